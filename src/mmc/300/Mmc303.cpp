// MMC 303: lists of a key station and up to four members. Table 303 holds its records one after
// another (fields 0 to 4: the ports of columns 0 to 4; 32767 empty); the grid shows record k in data
// row k, each port as its station number in tenant 1, or in tenant 2 when it has none in tenant 1.
// The tenant selector only decides how many rows the sheet offers (one per station of the tenant);
// a table with more records than that shows them all.
//
// Saving rewrites the table in grid order: a row without a key station is not saved (a row that the
// user left with members but no key station is reported instead of being dropped; one stored that way,
// or stored as an emptied list, and not changed is kept), a station number is looked up
// among the tenant 1 numbers and then the tenant 2 numbers, and a number no port carries is reported.
// A cell the user did not change keeps its stored port. With no row to save a table that held records
// keeps one record of five empty ports; an empty table stays empty.
#include "mmc/300/Mmc300Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include <array>

namespace mmc300 {
namespace {

constexpr int Columns = 5;
constexpr qint16 NoPort = 32767;
constexpr qint16 TextNoKeyStation = 11301; // Row %1 has members but no key station ...
constexpr qint16 TextListRow = 11302;      // MMC 303, row %1

// The station number of a stored port: tenant 1, else tenant 2; "" for none.
QString StationOf(const QVariant &port)
{
    if (IsNotSetWord(port))
        return QString();
    const QString first = runtime::Trim(portsheet::StationOfPort(port, 0));
    return first.isEmpty() ? runtime::Trim(portsheet::StationOfPort(port, 1)) : first;
}

QString ListRowWhere(int dataRow)
{
    QString text = GetLangTextOr(TextListRow, QStringLiteral("MMC 303, row %1"));
    return text.arg(dataRow);
}

// True when the cell stands for a port: it shows a station number, or it is unchanged and its stored
// port is set (a port without a number shows an empty cell).
bool CellHolds(const grid::FlexGrid &g, int row, int col)
{
    if (col >= g.Cols())
        return false;
    if (!runtime::Trim(g.TextMatrix(row, col)).isEmpty())
        return true;
    const std::optional<QVariant> stored = StoredValue(g, row, col);
    return stored && !IsNotSetWord(*stored);
}

} // namespace

void Load303(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = OpenSheetRows(303);
    qint16 sheetMmc = 303;
    qint16 tenant = index1;
    SetPortRows(sheetMmc, tenant);
    if (!table.IsOpen())
        return;
    int row = g->FixedRows();
    LoadStep([&] {
        for (; !table.EOF(); table.MoveNext(), ++row) {
            if (row >= g->Rows())
                g->SetRows(row + 1); // every stored record is shown
            for (int c = 0; c < Columns && c < g->Cols(); ++c) {
                const QVariant port = table.Value(c);
                LoadStep([&] { ShowStored(*g, row, c, StationOf(port), port); });
            }
        }
    });
    LoadStep([&] { table.Close(); });
}

void Save303(qint16)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    QList<std::array<QVariant, Columns>> records;
    QList<int> gridRows; // the grid row of each record
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const int dataRow = r - g->FixedRows() + 1;
        if (!CellHolds(*g, r, 0)) {
            bool members = false;
            for (int c = 1; c < Columns; ++c)
                members = members || CellHolds(*g, r, c);
            if (KeepsStoredValues(*g, {r, r, 0, Columns - 1})) {
                // A record stored that way (members without a key station, or an emptied list) stays as
                // it is and in its place, until the user changes its row.
                std::array<QVariant, Columns> fields;
                for (int c = 0; c < Columns; ++c)
                    fields[c] = c < g->Cols() ? StoredValue(*g, r, c).value_or(QVariant(NoPort)) : QVariant(NoPort);
                records.append(fields);
                gridRows.append(r);
            } else if (members) {
                QString text = GetLangTextOr(
                    TextNoKeyStation,
                    QStringLiteral(
                        "%1 has members but no key station. Type the key station in the first column, or empty the row."));
                SaveFailure(text.arg(ListRowWhere(dataRow)));
            }
            continue;
        }
        std::array<QVariant, Columns> fields;
        for (int c = 0; c < Columns; ++c) {
            fields[c] = QVariant(NoPort);
            if (c >= g->Cols())
                continue;
            if (const std::optional<QVariant> stored = StoredValue(*g, r, c)) {
                fields[c] = *stored;
                continue;
            }
            const QString text = runtime::Trim(g->TextMatrix(r, c));
            if (text.isEmpty())
                continue;
            if (const std::optional<qint16> port = tenantcells::PortOfStationAnyTenant(text)) {
                fields[c] = *port;
                continue;
            }
            QString message = GetLangTextOr(11813, QStringLiteral("There is no station %1 (%2). Choose a station that exists."));
            SaveFailure(message.arg(text, ListRowWhere(dataRow)));
        }
        records.append(fields);
        gridRows.append(r);
    }
    if (SaveContext *save = SaveContext::Current(); save && save->Failed())
        return;

    dao::Recordset table;
    table = OpenSheetRows(QStringLiteral("SELECT * FROM 303"));
    if (!table.IsOpen())
        return;
    if (records.isEmpty()) {
        // An empty table stays empty; one whose lists were all emptied keeps one empty record.
        bool stored = false;
        SaveStep([&] { stored = !table.EOF(); });
        if (!stored) {
            SaveStep([&] { table.Close(); });
            return;
        }
        records.append({QVariant(NoPort), QVariant(NoPort), QVariant(NoPort), QVariant(NoPort), QVariant(NoPort)});
    }
    writes::RewriteInOrder(
        table, int(records.size()),
        [&](dao::Recordset &rs, int k, bool) {
            for (int c = 0; c < Columns; ++c)
                records::SetField(rs, c, records[k][c]);
        },
        writes::ReplaceAll, writes::ChangedGridRows([&](int k) { return gridRows.value(k, -1); }));
    SaveStep([&] { table.Close(); });
}

} // namespace mmc300
