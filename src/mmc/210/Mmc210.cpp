// MMC 210 and MMC 2101: tenant settings shown as item texts of the MMC.
//
// Table 210, one record per tenant and item:
//   0 tenant_no, 1 item_no (the item number in grid column 0), 2 the item's code (255 or Null: the
//   item's default in the country, digit CountryCode + 1 of item_info field 5), 3 kept as stored.
// Table 2101, one record per tenant: 0 tenant_no, field r the code of grid row r (255 or Null: the
//   row's default, code 1 for rows 1, 5 and 14, 0 for the others); fields the sheet has no row for
//   are kept as stored.
#include "mmc/210/Mmc210Group.h"

#include "mmc/common/GroupCells.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

using namespace tenantcells;

namespace mmc210 {
namespace {

constexpr int ItemDataField = 5;

// The default code of item n in the country: the first applicable item_info row of MMC 210.
qint16 DefaultOfItem(dao::Recordset &itemInfo, int n)
{
    qint16 code = 0;
    runtime::SkipOnError([&] {
        const QString criteria = QStringLiteral("id=") + QString::number(n);
        for (itemInfo.FindFirst(criteria); !itemInfo.NoMatch(); itemInfo.FindNext(criteria)) {
            const QString country = runtime::Trim(runtime::CStr(itemInfo.Value(QStringLiteral("country"))));
            const QString system = runtime::Trim(runtime::CStr(itemInfo.Value(QStringLiteral("System"))));
            const QString version = runtime::Trim(runtime::CStr(itemInfo.Value(QStringLiteral("Version"))));
            if (IsItemApplicable(country, system, version) != vbTrue)
                continue;
            const QString digits = StoredTextAsIs(itemInfo.Value(ItemDataField));
            const int position = CountryCode; // 0-based position of character CountryCode + 1
            if (position < digits.size() && digits.at(position).isDigit())
                code = qint16(digits.at(position).digitValue());
            return;
        }
    });
    return code;
}

dao::Recordset OpenItemInfo()
{
    return SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 210"), dao::Dynaset);
}

int ItemOfRow(grid::FlexGrid &g, int row)
{
    return int(runtime::Val(runtime::Trim(g.TextMatrix(row, 0))));
}

qint16 Default2101(int row)
{
    return (row == 1 || row == 5 || row == 14) ? 1 : 0;
}

const int Hidden2101[] = {3, 4, 9, 10, 11, 12, 15, 16, 18, 19, 20};

} // namespace

QString Shown210(dao::Recordset &items, int n, const QVariant &stored)
{
    dao::Recordset itemInfo;
    qint16 code = 0;
    runtime::SkipOnError([&] {
        itemInfo = OpenItemInfo();
        code = DefaultOfItem(itemInfo, n);
        itemInfo.Close();
    });
    return CodeShown(items, stored, code);
}

QString Shown2101(dao::Recordset &items, int row, const QVariant &stored)
{
    return CodeShown(items, stored, Default2101(row));
}

void Load210(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset itemInfo;
    dao::Recordset rows;
    if (!LoadStep([&] { itemInfo = OpenItemInfo(); }))
        return;
    rows = OpenSheetRows(210, QStringLiteral("tenant_no = %1").arg(index1));
    if (!rows.IsOpen())
        return;
    for (int r = 1; r < g->Rows(); ++r) {
        LoadStep([&] {
            const int n = ItemOfRow(*g, r);
            rows.FindFirst(QStringLiteral("item_no=") + QString::number(n));
            const bool found = !rows.NoMatch();
            const QVariant stored = found ? rows.Value(2) : QVariant();
            const QString shown = CodeShown(items, stored, DefaultOfItem(itemInfo, n));
            if (found)
                ShowStored(*g, r, 2, shown, stored);
            else
                g->SetTextMatrix(r, 2, shown);
        });
    }
    LoadStep([&] { rows.Close(); });
    LoadStep([&] { itemInfo.Close(); });
}

void Save210(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    // Each shown item replaces the tenant's record(s) of that item; items the sheet does not show keep
    // theirs, and so does field 3, which the sheet does not show.
    for (int r = 1; r < g->Rows(); ++r) {
        const SavingRow saving(r);
        const int n = ItemOfRow(*g, r);
        RewriteRecord(
            210, QStringLiteral("tenant_no = %1 and item_no = %2").arg(index1).arg(n),
            [&](const QVariantList &) {
                QMap<int, QVariant> set{{0, index1}, {1, n}};
                if (const auto code =
                        groupcells::CodeValue(items, *g, r, 2, 0, 0, Where(210, runtime::Trim(g->TextMatrix(r, 1)))))
                    set.insert(2, *code);
                return set;
            },
            r);
    }
}

void Load2101(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(2101, QStringLiteral("tenant_no = %1").arg(index1));
    if (!rs.IsOpen())
        return;
    LoadStep([&] {
        g->Select(g->FixedRows(), 0, g->Rows() - 1, 0);
        g->SetFillStyle(1);
        g->SetCellAlignment(grid::AlignLeftCenter);
    });
    const bool has = !rs.EOF();
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            const QVariant stored = has ? rs.Value(r) : QVariant();
            const QString shown = CodeShown(items, stored, Default2101(r));
            if (has)
                ShowStored(*g, r, 1, shown, stored);
            else
                g->SetTextMatrix(r, 1, shown);
        });
    }
    LoadStep([&] { g->SetRowHeightMin(0); });
    for (int r : Hidden2101)
        if (r < g->Rows())
            LoadStep([&] { g->SetRowHeight(r, 0); });
    LoadStep([&] { rs.Close(); });
}

void Save2101(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g || !ColumnChangedSinceLoad(1))
        return; // the record is column 1: left as loaded, nothing is written
    RewriteRecord(2101, QStringLiteral("tenant_no = %1").arg(index1), [&](const QVariantList &) {
        QMap<int, QVariant> set{{0, index1}};
        for (int r = g->FixedRows(); r < g->Rows(); ++r) {
            const SavingRow saving(r);
            if (const auto code = groupcells::CodeValue(items, *g, r, 1, 0, 0, Where(2101, runtime::Trim(g->TextMatrix(r, 0)))))
                set.insert(r, *code);
        }
        return set;
    });
}

} // namespace mmc210
