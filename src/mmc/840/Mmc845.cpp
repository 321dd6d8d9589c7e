// MMC 845: the ZUB card (unit 0, sheet 8450) and the base stations QOF 1 to 8 (units 1 to 8, sheet
// 8451), one unit at a time as chosen in the group selector; table 845 holds one record per unit,
// key qof_no, every field one byte or Null. Values stand in column 1.
//
// ZUB card (8450):                                   Base station (8451):
//   row 1  fields 2-7    text of 6 characters          row 1  fields 2-5    IP address
//   row 2  fields 8-12   text of 5 characters          row 2  fields 6-9    IP address
//   row 3  field 13      code (hidden)                 row 3  fields 10-13  IP address
//   row 4  fields 14-29  text of 16 characters (hidden) row 4 fields 14-19  MAC address
//   row 5  fields 30-33  IP address                    row 5  fields 20-39  text of 20 characters
//   row 6  fields 34-37  IP address                    row 6  field 40      0 to 14; 15 or more: none
//   row 7  fields 52-55  IP address
//   row 8  fields 38-45  text of 8 characters (hidden)
//   rows 9-12 fields 48-51 codes (item text - 20)
//   row 13 fields 47, 46 flag bits, bit 0 first, shown only (hidden)
//
// A text is stored one ANSI character per field, blanks after it; it is cut to its run and never
// runs on into the fields after it. A control character in a stored text shows as the escape \xNN, and
// an edited text turns such escapes back into the character. Saving writes the chosen unit's record only, and only what the
// user changed; field 1, and fields 46 and 47 of the ZUB card, are never written from the sheet.
#include "mmc/840/Mmc840Group.h"
#include "mmc/840/SheetCells.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace mmc840 {
namespace {

struct Run {
    int row;
    int first;
    int width;
};

const QList<Run> CardTexts = {{1, 2, 6}, {2, 8, 5}, {4, 14, 16}, {8, 38, 8}};
const QList<std::pair<int, int>> CardAddresses = {{5, 30}, {6, 34}, {7, 52}};

dao::Recordset OpenUnit(qint16 unit)
{
    return OpenSheetRows(QStringLiteral("SELECT * FROM 845 WHERE qof_no = ") + QString::number(unit));
}

} // namespace

QString GroupText845(dao::Recordset &items, const QVariant &stored)
{
    return portsheet::CodedText(items, stored, 40, 20);
}

QString ChannelText845(const QVariant &stored)
{
    const bool none = dao::IsNull(stored) || runtime::CLng(stored) >= 15;
    return none ? QString() : QString::number(runtime::CLng(stored));
}

void Load845(qint16 unit)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenUnit(unit);
    SheetCells cells(*g, SetSheetItemRs, true);
    LoadStep([&] {
        g->Select(g->FixedRows(), 0, g->Rows() - 1, 0);
        g->SetFillStyle(1);
        g->SetCellAlignment(grid::AlignLeftCenter);
    });
    LoadStep([&] {
        g->Select(g->FixedRows(), g->FixedCols(), g->Rows() - 1, g->Cols() - 1);
        g->SetFillStyle(1);
        g->Clear(1);
    });
    const bool record = HasRecord(rs);
    if (unit == 0) {
        if (!record) {
            LoadStep([&] { g->SetTextMatrix(3, 1, GetItemText(SetSheetItemRs, 1)); });
            for (int r = 9; r <= 12; ++r)
                LoadStep([&] { g->SetTextMatrix(r, 1, GetItemText(SetSheetItemRs, 40)); });
            LoadStep([&] { g->SetTextMatrix(13, 1, QString(15, QLatin1Char('0'))); });
        } else {
            for (const Run &run : CardTexts)
                LoadStep([&] { cells.Show(run.row, 1, netcells::EscapeControls(netcells::CharacterText(FieldsOf(rs, run.first, run.width))), rs, run.first, run.width); });
            LoadStep([&] { cells.ShowCoded(3, 1, rs, 13, 0, 1); });
            for (const auto &[row, first] : CardAddresses)
                LoadStep([&] { cells.ShowAddress(row, 1, rs, first); });
            for (int r = 9; r <= 12; ++r)
                LoadStep([&] { cells.Show(r, 1, GroupText845(SetSheetItemRs, FieldOf(rs, r + 39)), rs, r + 39); });
            LoadStep([&] {
                g->SetTextMatrix(13, 1, netcells::BitText(FieldOf(rs, 47), 8, false) + netcells::BitText(FieldOf(rs, 46), 7, false));
            });
        }
        LoadStep([&] {
            g->SetRowHeightMin(0);
            for (int r : {3, 4, 8, 13})
                g->SetRowHeight(r, 0);
        });
    } else if (record) {
        for (int r = 1; r <= 3; ++r)
            LoadStep([&] { cells.ShowAddress(r, 1, rs, 2 + 4 * (r - 1)); });
        LoadStep([&] { cells.ShowHardware(4, 1, rs, 14); });
        LoadStep([&] { cells.Show(5, 1, netcells::EscapeControls(netcells::CharacterText(FieldsOf(rs, 20, 20))), rs, 20, 20); });
        LoadStep([&] { cells.Show(6, 1, ChannelText845(FieldOf(rs, 40)), rs, 40); });
    }
    LoadStep([&] { rs.Close(); });
}

void Save845(qint16 unit)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenUnit(unit);
    if (!rs.IsOpen())
        return;
    SheetCells cells(*g, SaveSheetItemRs, true);
    // A unit without a record gets none while the sheet is as loaded.
    writes::KeyValues added{{0, unit}};
    if (unit == 0)
        added << qMakePair(46, QVariant(0)) << qMakePair(47, QVariant(0));
    writes::WriteRecord(rs, QString(), added, [&](dao::Recordset &record, bool) {
        if (unit == 0) {
            for (const Run &run : CardTexts)
                cells.SaveCharacters(record, run.first, run.width, run.row, 1);
            cells.SaveCoded(record, 13, 3, 1, 0, 1);
            for (const auto &[row, first] : CardAddresses)
                cells.SaveAddress(record, first, row, 1, QVariant());
            for (int r = 9; r <= 12; ++r)
                cells.SaveCoded(record, r + 39, r, 1, 20, 255);
        } else {
            for (int r = 1; r <= 3; ++r)
                cells.SaveAddress(record, 2 + 4 * (r - 1), r, 1, QVariant()); // empty: Null, as it loads
            cells.SaveHardware(record, 14, 4, 1);
            cells.SaveCharacters(record, 20, 20, 5, 1);
            cells.SaveNumber(record, 40, 6, 1, 0, 14, 15);
        }
    }, SheetChangedSinceLoad());
    SaveStep([&] { rs.Close(); });
}

} // namespace mmc840
