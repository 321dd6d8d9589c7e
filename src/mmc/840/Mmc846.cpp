// MMC 846: further network settings of the ports, one row per port of the tenant (SetPortRows), in
// the order SetPortRows made.
//
// Table 846, one record per port (fields by position):
//   0 port_no; 1, 2, 5 two-state settings (0, Null or 255: the first item text of the column, any
//   other value the second); 3, 4 numbers shown one higher (255: none); 6 a number (255: none);
//   7-10 IP address; 11-16 MAC address; 17, 18, 19 texts of up to 16 characters; 20-23 a 32-bit
//   number, high byte first; 24 a state: 0 or 1 the item texts 20 and 21, anything else not set
//   (language text 10000).
#include "mmc/840/Mmc840Group.h"
#include "mmc/840/SheetCells.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/NotSet.h"
#include "shell/common/LangText.h"

namespace mmc840 {
namespace {

constexpr int TextLength = 16;

// The item text of base, or of base + 1 for a set flag (anything but Null, 0 and 255).
QString FlagText(dao::Recordset &items, const QVariant &v, qint16 base)
{
    const bool set = !IsNotSetOrNoNumber(v) && runtime::CLng(v) != 0;
    return GetItemText(items, qint16(base + (set ? 1 : 0)));
}

QString CountText(const QVariant &v, int add)
{
    return IsNotSetOrNoNumber(v) ? QString() : QString::number(runtime::CLng(v) + add);
}

QString StateText(dao::Recordset &items, const QVariant &v)
{
    if (!dao::IsNull(v) && (runtime::CLng(v) == 0 || runtime::CLng(v) == 1))
        return GetItemText(items, qint16(20 + runtime::CLng(v)));
    return GetLangText(10000);
}

} // namespace

QStringList ShownColumns846(dao::Recordset &items, dao::Recordset &rs)
{
    QStringList texts = {FlagText(items, FieldOf(rs, 1), 0), FlagText(items, FieldOf(rs, 2), 10), CountText(FieldOf(rs, 3), 1),
                         CountText(FieldOf(rs, 4), 1), FlagText(items, FieldOf(rs, 5), 0), CountText(FieldOf(rs, 6), 0),
                         netcells::AddressText(FieldsOf(rs, 7, 4)), netcells::HardwareText(FieldsOf(rs, 11, 6))};
    for (int f = 17; f <= 19; ++f)
        texts << StoredText(FieldOf(rs, f));
    texts << QString::number(netcells::LongValue(FieldsOf(rs, 20, 4))) << StateText(items, FieldOf(rs, 24));
    return texts;
}

void Load846(qint16 mmc, qint16 index1)
{
    grid::FlexGrid *sheetGrid = portsheet::SheetGrid();
    if (!sheetGrid)
        return;
    SheetCells cells(*sheetGrid, SetSheetItemRs, false);
    portsheet::LoadSheetRows(mmc, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (!record) {
            g.SetTextMatrix(row, 2, GetItemText(SetSheetItemRs, 0));
            g.SetTextMatrix(row, 3, GetItemText(SetSheetItemRs, 10));
            g.SetTextMatrix(row, 4, QString());
            g.SetTextMatrix(row, 5, QString());
            g.SetTextMatrix(row, 6, GetItemText(SetSheetItemRs, 0));
            for (int c = 7; c <= 13; ++c)
                g.SetTextMatrix(row, c, QString());
            g.SetTextMatrix(row, 14, GetLangText(10000));
            return;
        }
        dao::Recordset &rs = *record;
        const QStringList texts = ShownColumns846(SetSheetItemRs, rs);
        const auto show = [&](int col, int first, int count = 1) { cells.Show(row, col, texts[col - 2], rs, first, count); };
        show(2, 1);
        show(3, 2);
        show(4, 3);
        show(5, 4);
        show(6, 5);
        show(7, 6);
        show(8, 7, 4);
        show(9, 11, 6);
        for (int c = 10; c <= 12; ++c)
            show(c, c + 7);
        show(13, 20, 4);
        show(14, 24);
    });
}

void Save846()
{
    grid::FlexGrid *sheetGrid = portsheet::SheetGrid();
    if (!sheetGrid)
        return;
    SheetCells cells(*sheetGrid, SaveSheetItemRs, false);
    const auto codes = [](int col) { return portsheet::ColumnCodes(846, col); };
    const auto c2 = codes(2), c3 = codes(3), c6 = codes(6), c14 = codes(14);
    const QString notSet = GetLangText(10000);
    const auto notAPort = [&](int row) {
        if (netcells::SplitWord(cells.Text(row, 0)))
            return false;
        cells.Refuse(NumberRangeText, row, 0, QStringLiteral("0"), QStringLiteral("65535"));
        return true;
    };
    portsheet::SaveSheetRows(
        846,
        [&](grid::FlexGrid &, dao::Recordset &rs, int row) {
            cells.SaveCoded(rs, 1, row, 2, 0, 0, c2);
            cells.SaveCoded(rs, 2, row, 3, 10, 0, c3);
            cells.SaveNumber(rs, 3, row, 4, 1, 255, 255, 1);
            cells.SaveNumber(rs, 4, row, 5, 1, 255, 255, 1);
            cells.SaveCoded(rs, 5, row, 6, 0, 0, c6);
            cells.SaveNumber(rs, 6, row, 7, 0, 254, 255);
            cells.SaveAddress(rs, 7, row, 8, QVariant());
            cells.SaveHardware(rs, 11, row, 9);
            for (int c = 10; c <= 12; ++c)
                cells.SaveText(rs, c + 7, row, c, TextLength);
            cells.SaveLong(rs, 20, row, 13);
            cells.SaveChanged(rs, 24, 1, row, 14, [&] {
                const QString text = cells.Text(row, 14);
                if (text.isEmpty() || text == notSet)
                    SetField(rs, 24, 255);
                else
                    cells.SaveCoded(rs, 24, row, 14, 20, QVariant(), c14);
            });
        },
        {.skip = notAPort});
}

} // namespace mmc840
