// MMC 211, 212 and 214: ports that name other ports, shown and typed as station numbers.
//
// Table 211, one record per port: 0 port_no, 1 to 6 the ports of grid columns 2 to 7 (32767 or
//   Null: none). Shown by the port's number in tenant 1, or in tenant 2 when it has none there.
// Table 212, one record per port: 0 port_no, c - 2 the port of grid column c (from column 3), 7 the
//   name of column 2 (up to 16 bytes). Shown by the port's number in the sheet's tenant.
// Table 214, one record per tenant (models 17 and 18: per ring3 value): fields 0 to k - 1 the ports of
//   row 2, columns 0 to k - 1 (k = 2 on models 17 and 18, else 6); the tenant in field 6 (17 and 18:
//   ring3 in field 2).
#include "mmc/210/Mmc210Group.h"

#include "mmc/common/GroupCells.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <algorithm>

using namespace tenantcells;

namespace mmc210 {
namespace {

constexpr quint8 NameBytes = 16;
constexpr int NameField = 7;
constexpr int NameColumn = 2;
constexpr qint16 TextNoSuchStationAny = 11813;

// 211: the port's number in tenant 1, else in tenant 2; "" for none.
QString Shown211(const QVariant &stored)
{
    const QString first = PortShown(stored, 0);
    return first.isEmpty() ? PortShown(stored, 1) : first;
}

// 211: the port of a typed number, looked up in tenant 1, then in tenant 2.
std::optional<QVariant> PortToStore211(const QString &cell, const QString &where)
{
    const QString text = runtime::Trim(cell);
    if (text.isEmpty())
        return QVariant(qint16(32767));
    if (const std::optional<qint16> port = PortOfStationAnyTenant(text))
        return QVariant(*port);
    QString message =
        GetLangTextOr(TextNoSuchStationAny, QStringLiteral("There is no station %1 (%2). Choose a station that exists."));
    SaveFailure(message.arg(text, where));
    return std::nullopt;
}

bool RingSheetModel()
{
    return SystemModel == 17 || SystemModel == 18;
}

} // namespace

void Load211(qint16 mmc, qint16 index1)
{
    const auto fill = [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        for (int c = mmc == 211 ? 2 : g.FixedCols(); c < g.Cols(); ++c) {
            if (!record)
                g.SetTextMatrix(row, c, QString());
            else if (mmc == 211)
                ShowStored(g, row, c, Shown211(record->Value(c - 1)), record->Value(c - 1));
            else if (c == NameColumn)
                portsheet::ShowText(g, row, c, record->Value(NameField));
            else
                groupcells::ShowPortCell(g, row, c, record->Value(c - 2), index1);
        }
    };
    grid::FlexGrid *g = portsheet::LoadSheetRows(mmc, index1, fill, {.tableRequired = true});
    if (g && mmc == 211)
        portsheet::DayNightHeader(*g, 2);
}

void Save211(qint16 mmc, qint16 index1)
{
    portsheet::SaveSheetRows(mmc, [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
        const QString where = RowWhere(mmc, g, row);
        if (mmc == 211) {
            for (int c = 2; c <= std::min(7, g.Cols() - 1); ++c) {
                SaveCell(record, c - 1, g, row, c,
                         [&] { records::SetField(record, c - 1, PortToStore211(g.TextMatrix(row, c), where)); });
            }
            return;
        }
        SaveCell(record, NameField, g, row, NameColumn, [&] {
            records::SetField(record, NameField, LeftBytes(runtime::Trim(g.TextMatrix(row, NameColumn)), NameBytes));
        });
        for (int c = g.FixedCols() + 1; c < g.Cols(); ++c) {
            if (c - 2 == NameField || c - 2 < 1)
                continue;
            SaveCell(record, c - 2, g, row, c,
                     [&] { records::SetField(record, c - 2, PortToStore(g.TextMatrix(row, c), index1, where)); });
        }
    });
}

void Load214(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const bool ring = RingSheetModel();
    const int k = ring ? 2 : 6;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 214 WHERE %1 = %2")
                           .arg(ring ? QStringLiteral("ring3") : QStringLiteral("tenant_no"))
                           .arg(index1));
    if (!rs.IsOpen())
        return;
    LoadStep([&] { g->Clear(1); });
    const bool has = !rs.EOF();
    for (int i = 0; i < k; ++i) {
        // A port that the numbering does not hold shows empty; the next cells still load.
        LoadStep([&] {
            if (has)
                groupcells::ShowPortCell(*g, 2, i, rs.Value(i), index1);
            else
                g->SetTextMatrix(2, i, QString());
        });
    }
    portsheet::DayNightHeader(*g, 0);
    LoadStep([&] { rs.Close(); });
}

void Save214(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g || g->Rows() < 3)
        return;
    const bool ring = RingSheetModel();
    const int k = ring ? 2 : 6;
    const int selector = ring ? 2 : 6;
    const QString where = QStringLiteral("%1 = %2").arg(ring ? QStringLiteral("ring3") : QStringLiteral("tenant_no")).arg(index1);
    RewriteRecord(
        214, where,
        [&](const QVariantList &) {
            QMap<int, QVariant> set{{selector, index1}};
            // One ring station per column; no SavingRow, so that no message names a row.
            for (int i = 0; i < k && i < g->Cols(); ++i) {
                if (const auto port = groupcells::PortValue(*g, 2, i, index1, Where(214, runtime::Trim(g->TextMatrix(1, i)))))
                    set.insert(i, *port);
            }
            return set;
        },
        2);
}

} // namespace mmc210
