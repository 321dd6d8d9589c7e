// MMC 716: four views of a tenant in one table, chosen in the group selector.
//
// Table 716: 0 tenant_no, 1 item_no (the view), 2 port_no (view 3; else 32767), 3 entry_data (view 0
// the option code, views 1 and 2 entry - 1, view 3 PIN No - 1; 255 none), 4 the code (views 1 and 2),
// 5 the use-PIN code (view 1; else 255). Option codes show as item texts from 10, use-PIN codes from
// 20. View 3 lists the tenant's stations (port in the hidden column 0, station in the fixed column 1).
// A save writes the rows the user changed into the records of the tenant and view; codes and PINs are
// never named in a message.
#include "mmc/700/Mmc700Group.h"
#include "mmc/700/Sheet700.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace mmc700 {
namespace {

using portsheet::SheetGrid;

constexpr qint16 NoViewText = 11502;
constexpr int OptionCodes = 10;
constexpr int PinUseCodes = 20;

QString Query(qint16 index1, qint16 index2)
{
    return QStringLiteral("716 WHERE tenant_no = ") + QString::number(index1) + QStringLiteral(" and item_no =") +
           QString::number(index2);
}

void Layout(grid::FlexGrid &g, int fixedCols, int rows, int cols, std::initializer_list<int> widths,
            std::initializer_list<QString> header)
{
    g.SetFixedRows(1);
    g.SetFixedCols(fixedCols);
    if (rows >= 0)
        g.SetRows(rows);
    g.SetCols(cols);
    int c = 0;
    for (int w : widths) {
        g.SetColWidth(c, w);
        g.SetColAlignment(c, grid::AlignCenterCenter);
        ++c;
    }
    c = 0;
    for (const QString &h : header) {
        if (!h.isNull())
            g.SetTextMatrix(0, c, h);
        ++c;
    }
}

// A coded cell of the view: blank stores 255, "None" 0 (use-PIN only), an item text of the range its
// code less the base; anything else is refused.
void SaveCodeFrom(dao::Recordset &rs, int field, const grid::FlexGrid &g, int row, int col, int base, bool noneIsZero,
                  dao::Recordset &items)
{
    SaveCell(rs, field, g, row, col, [&] {
        const QString text = CellText(g, row, col);
        if (text.isEmpty()) {
            records::SetField(rs, field, 255);
            return;
        }
        if (noneIsZero && text == QLatin1String("None")) {
            records::SetField(rs, field, 0);
            return;
        }
        const int code = portsheet::IsItemText(items, text) ? GetItemCode(items, text) : -1;
        if (code >= base && code < base + 10)
            records::SetField(rs, field, code - base);
        else
            tenantcells::RefuseChoice(text, Where(716, g, col));
    });
}

} // namespace

int CodeEntries716(int view)
{
    return view == 1 ? 16 : 4;
}

void Load716(qint16 index1, qint16 index2, dao::Recordset &items)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + Query(index1, index2));
    g->Clear(1);
    switch (index2) {
    case 0:
        Layout(*g, 1, 2, 2, {1500, 1500}, {GetLangText(8289), GetLangText(8534)});
        g->SetTextMatrix(1, 0, QStringLiteral("CCC Option"));
        if (!rs.IsOpen() || rs.EOF())
            g->SetTextMatrix(1, 1, GetItemText(items, OptionCodes)); // stored when saved
        else
            LoadStep([&] { portsheet::ShowCoded(*g, 1, 1, items, rs.Value(3), OptionCodes, OptionCodes); });
        break;
    case 1:
    case 2: {
        const bool pins = index2 == 1;
        if (pins)
            Layout(*g, 1, CodeEntries716(index2) + 1, 3, {1100, 1100, 1100},
                   {QStringLiteral("Entry"), QStringLiteral("Code"), QStringLiteral("Use PIN")});
        else
            Layout(*g, 1, CodeEntries716(index2) + 1, 2, {1100, 1500}, {QStringLiteral("Entry"), QStringLiteral("Code")});
        for (int r = 1; r < g->Rows(); ++r) {
            g->SetTextMatrix(r, 0, QString::number(r));
            if (!FindRecord(rs, QStringLiteral("entry_data =") + QString::number(r - 1))) {
                g->SetTextMatrix(r, 1, QString());
                if (pins)
                    g->SetTextMatrix(r, 2, GetItemText(items, PinUseCodes));
                continue;
            }
            LoadStep([&] {
                portsheet::ShowText(*g, r, 1, rs.Value(4));
                if (pins)
                    portsheet::ShowCoded(*g, r, 2, items, rs.Value(5), PinUseCodes, PinUseCodes);
            });
        }
        if (pins && (SystemModel == 17 || SystemModel == 18))
            g->SetColWidth(2, 0);
        break;
    }
    case 3: {
        Layout(*g, 2, -1, 3, {0, 1100, 1100}, {QString(), QStringLiteral("Station"), QStringLiteral("PIN No")});
        if (frmChild *sheet = ActiveSheet())
            LoadStep([&] { SetPortRows(*sheet, 716, index1); });
        for (int r = g->FixedRows(); r < g->Rows(); ++r) {
            if (!FindRecord(rs, QStringLiteral("port_no =") + QString::number(qint64(runtime::Val(g->TextMatrix(r, 0)))))) {
                g->SetTextMatrix(r, 2, QString());
                continue;
            }
            LoadStep([&] {
                const QVariant v = rs.Value(3);
                ShowStored(*g, r, 2, IsNotSetByte(v) ? QString() : QString::number(runtime::CLng(v) + 1), v);
            });
        }
        if (g->Rows() > g->FixedRows()) {
            g->SetColSort(1, grid::SortGenericAscending);
            g->Select(g->FixedRows(), 1, g->Rows() - 1, 1);
            g->SetSort(grid::SortUseColSort);
        }
        break;
    }
    default: g->SetRows(1); break;
    }
    runtime::SkipOnError([&] { rs.Close(); });
}

void Save716(qint16 index1, qint16 index2, dao::Recordset &items)
{
    grid::FlexGrid *g = SheetGrid();
    if (!g)
        return;
    if (index2 < 0 || index2 > 3) {
        SaveFailure(GetLangTextOr(NoViewText, QStringLiteral("MMC 716: no view is chosen.")));
        return;
    }
    const QString where =
        QStringLiteral("tenant_no = ") + QString::number(index1) + QStringLiteral(" and item_no = ") + QString::number(index2);
    // The fields a new record takes besides the cells: the tenant and view, and the "none" values of
    // the fields the view does not show.
    const auto fillNew = [&](dao::Recordset &rs, int r) {
        records::SetField(rs, 0, index1);
        records::SetField(rs, 1, quint8(index2));
        if (index2 != 3)
            records::SetField(rs, 2, 32767);
        if (index2 == 1 || index2 == 2)
            records::SetField(rs, 3, r - 1);
        if (index2 != 1)
            records::SetField(rs, 5, 255);
    };
    if (index2 == 0) {
        // One record: the option code.
        if (!AnyCellChanged(*g, {1, g->Rows() - 1, 1, 1}))
            return;
        writes::UpdateInPlace(
            716, where, {}, {},
            [&](dao::Recordset &rs, bool added) {
                const SavingRow saving(1);
                if (added)
                    fillNew(rs, 1);
                SaveCodeFrom(rs, 3, *g, 1, 1, OptionCodes, false, items);
            },
            RowChangedSinceLoad(1));
        return;
    }
    // Views 1 and 2: a record per entry (entry_data); view 3: a record per port. Only the rows the user
    // changed are written, each into the first record of its key or a new one.
    QList<int> changed;
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        if (AnyCellChanged(*g, {r, r, g->FixedCols(), g->Cols() - 1}))
            changed << r;
    if (changed.isEmpty())
        return;
    const bool ports = index2 == 3;
    writes::Rewrite(
        716, where, {ports ? 2 : 3}, int(changed.size()),
        [&](int i) {
            const int r = changed[i];
            return QVariantList{ports ? QVariant(qint16(runtime::Val(g->TextMatrix(r, 0)))) : QVariant(r - 1)};
        },
        [&](dao::Recordset &rs, int i, bool added) {
            const int r = changed[i];
            const SavingRow saving(r);
            if (added)
                fillNew(rs, r);
            if (ports) {
                SaveNumber(rs, 3, *g, r, 2, 255, -1, Range{0, 254}, 716);
                return;
            }
            SaveText(rs, 4, *g, r, 1, TextWidth(rs, 4, 10), QVariant());
            if (index2 == 1)
                SaveCodeFrom(rs, 5, *g, r, 2, PinUseCodes, true, items);
        },
        writes::KeepUnmatched, writes::ChangedGridRows([&](int i) { return changed[i]; }));
}

} // namespace mmc700
