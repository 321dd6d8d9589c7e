// MMC 112: up to three alarms per port, four columns per alarm side by side (alarm a in columns
// 2 + 4a to 5 + 4a). Three alarms on models up to 16 and 30 to 37, two on models 17 to 29; the
// records of further alarms are neither shown nor changed.
//
// Table 112, one record per port and alarm:
//   0 port_no   the port              } the key
//   1 alarm_no  0, 1 or 2             }
//   2 kind      item code of MMC 112; Null or 255 (and a port without records): code 0
//   3 hour      Null or 255: empty
//   4 minute    Null or 255: empty
//   5 text      up to 16 bytes; Null or blank: empty
#include "mmc/110/Mmc110Group.h"

#include "mmc/110/SheetColumns.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace mmc110 {
namespace {

constexpr qint16 NoAlarm = 0;
constexpr int AlarmTextBytes = 16;

QString AlarmCriterion(const QString &portText, int a)
{
    return portsheet::PortCriterion(portText) + QStringLiteral(" and alarm_no =") + QString::number(a);
}

} // namespace

int LastAlarm()
{
    return SystemModel >= 17 && SystemModel <= 29 ? 1 : 2;
}

QList<Cell> AlarmColumns(dao::Recordset &items, int a)
{
    using fieldcells::Fill;
    const int first = 2 + 4 * a;
    Cell kind = CodedColumn(112, first, 2, 0);
    kind.shown = Fill::Text(GetItemText(items, NoAlarm));
    kind.empty = Fill::Value(0);
    const Cell hour = fieldcells::NumberCell(first + 1, 3, fieldcells::NotSet::Byte, Fill::None(), Fill::None(), 0, 23);
    const Cell minute = fieldcells::NumberCell(first + 2, 4, fieldcells::NotSet::Byte, Fill::None(), Fill::None(), 0, 59);
    return {kind, hour, minute, fieldcells::TextCell(first + 3, 5, AlarmTextBytes)};
}

void Load112(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    SetPortRows(mmc, index1);
    dao::Recordset table = OpenSheetRows(112);
    for (int row = grid->FixedRows(); row < grid->Rows(); ++row) {
        const QString port = grid->TextMatrix(row, 0);
        for (int a = 0; a <= 2; ++a) {
            // Alarms beyond the model's last are shown only as the empty alarm of a port without any.
            if (a > LastAlarm() && portsheet::FindPort(table, port))
                continue;
            bool found = false;
            LoadStep([&] {
                if (!table.IsOpen())
                    return;
                table.FindFirst(AlarmCriterion(port, a));
                found = !table.NoMatch();
            });
            for (const Cell &column : AlarmColumns(items, a)) {
                if (column.at >= grid->Cols())
                    continue;
                LoadStep([&] {
                    if (!found) {
                        grid->SetTextMatrix(row, column.at, FreshText(column));
                        return;
                    }
                    const QVariant stored = table.Value(column.field);
                    portsheet::ShowStored(*grid, row, column.at, ShownText(items, column, stored), stored);
                });
            }
        }
    }
    LoadStep([&] { table.Close(); });
    // The third alarm of models 17 to 29 is never saved: its columns are hidden, not offered.
    for (int c = 0; c < grid->Cols(); ++c)
        LoadStep([&] { grid->SetColHidden(c, c >= 2 + 4 * (LastAlarm() + 1) && c < 2 + 4 * 3); });
}

void Save112(qint16, qint16, dao::Recordset &items)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset table = OpenSheetRows(112);
    if (!table.IsOpen())
        return; // the open failed the save
    SaveProblems problems;
    for (int row = grid->FixedRows(); row < grid->Rows(); ++row) {
        const SavingRow saving(row);
        const QString port = grid->TextMatrix(row, 0);
        for (int a = 0; a <= LastAlarm(); ++a) {
            const QList<Cell> columns = AlarmColumns(items, a);
            if (columns.back().at >= grid->Cols())
                break;
            // An alarm whose cells the user left as loaded gets no record.
            if (!writes::EditOrAdd(table, AlarmCriterion(port, a), {{0, runtime::Val(port)}, {1, a}},
                                   CellsChangedSinceLoad(row, columns.front().at, columns.back().at)))
                continue;
            for (const Cell &column : columns) {
                portsheet::SaveCell(table, column.field, *grid, row, column.at, [&] {
                    if (const std::optional<QVariant> value =
                            ValueToStore(items, column, grid->TextMatrix(row, column.at), *grid, row, problems))
                        records::SetField(table, column.field, *value);
                });
            }
            writes::Store(table);
        }
    }
    problems.Report();
    SaveStep([&] { table.Close(); });
}

} // namespace mmc110
