// MMC 840: the network settings of the IP ports, one row per port of the tenant (SetPortRows), sorted
// by station number after loading.
//
// Table 840, one record per port (fields by position):
//   0 port_no; 1-4 IP address; 5-10 MAC address; 11 text (16); 12 text (8); 13, 14, 15 codes shown
//   as item text + 0, + 10, + 20; from database version 2.06: 16, 17 codes (+ 30 both); 18 eight flags
//   (bit 7 first); 19-20 and 21-22 two numbers, high byte first; 23-24 the software version of the
//   device, high byte first (Null or 255 in either: "Disconnect").
//
// Columns: 0 port, 1 station, 2 IP, 3 MAC, 4, 5 texts, 6-8 codes, 9-14 from 2.06 as above.
#include "mmc/840/Mmc840Group.h"
#include "mmc/840/SheetCells.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/NotSet.h"

namespace mmc840 {
namespace {

const QString Disconnect = QStringLiteral("Disconnect");

QString VersionText(dao::Recordset &rs)
{
    const QVariant high = FieldOf(rs, 23), low = FieldOf(rs, 24);
    if (IsNotSetOrNoNumber(high) || IsNotSetOrNoNumber(low))
        return Disconnect;
    return netcells::HexVersionText(int(netcells::WordValue(high, low)));
}

} // namespace

void Load840(qint16 mmc, qint16 index1)
{
    grid::FlexGrid *sheetGrid = portsheet::SheetGrid();
    if (!sheetGrid)
        return;
    SheetCells cells(*sheetGrid, SetSheetItemRs, false);
    const bool longLayout = LongLayout();
    std::optional<portsheet::CodeRange> codes[11];
    for (int c = 6; c <= 10; ++c)
        codes[c] = portsheet::ColumnCodes(840, c);
    portsheet::LoadSheetRows(mmc, index1, [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        if (!record) {
            for (int c = 2; c <= 5; ++c)
                g.SetTextMatrix(row, c, QString());
            g.SetTextMatrix(row, 6, GetItemText(SetSheetItemRs, 0));
            g.SetTextMatrix(row, 7, GetItemText(SetSheetItemRs, 10));
            g.SetTextMatrix(row, 8, GetItemText(SetSheetItemRs, 21));
            if (longLayout) {
                g.SetTextMatrix(row, 9, GetItemText(SetSheetItemRs, 31));
                g.SetTextMatrix(row, 10, GetItemText(SetSheetItemRs, 32));
                g.SetTextMatrix(row, 11, QStringLiteral("00000000"));
                g.SetTextMatrix(row, 12, QStringLiteral("6000"));
                g.SetTextMatrix(row, 13, QStringLiteral("9000"));
                g.SetTextMatrix(row, 14, QString());
            }
            return;
        }
        dao::Recordset &rs = *record;
        cells.ShowAddress(row, 2, rs, 1);
        cells.ShowHardware(row, 3, rs, 5);
        cells.ShowTextField(row, 4, rs, 11);
        cells.ShowTextField(row, 5, rs, 12);
        cells.ShowCoded(row, 6, rs, 13, 0, 0, codes[6]);
        cells.ShowCoded(row, 7, rs, 14, 10, 10, codes[7]);
        cells.ShowCoded(row, 8, rs, 15, 20, 21, codes[8]);
        if (!longLayout)
            return;
        cells.ShowCoded(row, 9, rs, 16, 30, 31, codes[9]);
        cells.ShowCoded(row, 10, rs, 17, 30, 32, codes[10]);
        cells.Show(row, 11, netcells::BitText(FieldOf(rs, 18), 8, true), rs, 18);
        cells.Show(row, 12, QString::number(netcells::WordValue(FieldOf(rs, 19), FieldOf(rs, 20))), rs, 19, 2);
        cells.Show(row, 13, QString::number(netcells::WordValue(FieldOf(rs, 21), FieldOf(rs, 22))), rs, 21, 2);
        cells.Show(row, 14, VersionText(rs), rs, 23, 2);
    });
}

void Save840()
{
    grid::FlexGrid *sheetGrid = portsheet::SheetGrid();
    if (!sheetGrid)
        return;
    SheetCells cells(*sheetGrid, SaveSheetItemRs, false);
    const bool longLayout = LongLayout();
    std::optional<portsheet::CodeRange> codes[11];
    for (int c = 6; c <= 10; ++c)
        codes[c] = portsheet::ColumnCodes(840, c);
    // A row whose port cell holds no port number is never saved over port 0.
    const auto notAPort = [&](int row) {
        const auto port = netcells::SplitWord(cells.Text(row, 0));
        if (port)
            return false;
        cells.Refuse(NumberRangeText, row, 0, QStringLiteral("0"), QStringLiteral("65535"));
        return true;
    };
    portsheet::SaveSheetRows(
        840,
        [&](grid::FlexGrid &, dao::Recordset &rs, int row) {
            cells.SaveAddress(rs, 1, row, 2, QVariant());
            cells.SaveHardware(rs, 5, row, 3);
            cells.SaveText(rs, 11, row, 4, 16);
            cells.SaveText(rs, 12, row, 5, 8);
            cells.SaveCoded(rs, 13, row, 6, 0, 0, codes[6]);
            cells.SaveCoded(rs, 14, row, 7, 10, 0, codes[7]);
            cells.SaveCoded(rs, 15, row, 8, 20, 1, codes[8]);
            if (!longLayout)
                return; // fields 16 to 24 keep what they hold
            cells.SaveCoded(rs, 16, row, 9, 30, 1, codes[9]);
            cells.SaveCoded(rs, 17, row, 10, 30, 1, codes[10]);
            cells.SaveBits(rs, 18, row, 11, 8, true);
            cells.SaveWord(rs, 19, row, 12);
            cells.SaveWord(rs, 21, row, 13);
            cells.SaveChanged(rs, 23, 2, row, 14, [&] {
                const QString text = cells.Text(row, 14);
                if (text.isEmpty() || text == Disconnect) {
                    SetField(rs, 23, 255);
                    SetField(rs, 24, 255);
                    return;
                }
                const auto v = netcells::ParseHexVersion(text);
                if (!v) {
                    cells.Refuse(VersionFormText, row, 14);
                    return;
                }
                SetField(rs, 23, *v >> 8);
                SetField(rs, 24, *v & 0xFF);
            });
        },
        {.skip = notAPort});
}

} // namespace mmc840
