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
#include "mmc/840/CellSteps.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/WriteStyles.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/ItemText.h"

namespace mmc840 {
namespace {

dao::Recordset OpenUnit(qint16 unit)
{
    return OpenSheetRows(QStringLiteral("SELECT * FROM 845 WHERE qof_no = ") + QString::number(unit));
}

} // namespace

SheetMap Cells845(qint16 unit)
{
    if (unit != 0) {
        // The radio channel: 0 to 14; 15 or more shows nothing, and an emptied cell stores 15.
        Cell channel = fieldcells::NumberCell(6, 40, NotSet::AboveHigh, Fill::None(), Fill::Value(15), 0, 14);
        return SheetMap{8451,
                        {RunCell(1, 2, Kind::Address), RunCell(2, 6, Kind::Address), RunCell(3, 10, Kind::Address),
                         RunCell(4, 14, Kind::Hardware), RunCell(5, 20, Kind::Characters, 20), channel}};
    }
    SheetMap map{8450,
                 {RunCell(1, 2, Kind::Characters, 6), RunCell(2, 8, Kind::Characters, 5), RunCell(4, 14, Kind::Characters, 16),
                  RunCell(8, 38, Kind::Characters, 8), CodedCell(3, 13, 0, 1, 1), RunCell(5, 30, Kind::Address),
                  RunCell(6, 34, Kind::Address), RunCell(7, 52, Kind::Address)}};
    for (int r = 9; r <= 12; ++r)
        map.cells << CodedCell(r, r + 39, 20, 40, 255); // a base station group: "Group off" while not set
    return map;
}

void Load845(qint16 unit, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenUnit(unit);
    const SheetMap map = Cells845(unit);
    const CellContext cx{*g, items, true};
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
    for (const Cell &cell : map.cells)
        LoadStep([&] {
            if (record)
                LoadCell(cx, cell, cell.at, 1, rs);
            else
                g->SetTextMatrix(cell.at, 1, FreshText(items, cell));
        });
    if (unit == 0) {
        // Row 13: the flag bits of fields 47 and 46, bit 0 first, only shown.
        LoadStep([&] {
            g->SetTextMatrix(13, 1,
                             record ? netcells::BitText(FieldOf(rs, 47), 8, false) + netcells::BitText(FieldOf(rs, 46), 7, false)
                                    : QString(15, QLatin1Char('0')));
        });
        LoadStep([&] {
            g->SetRowHeightMin(0);
            for (int r : {3, 4, 8, 13})
                g->SetRowHeight(r, 0);
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save845(qint16 unit, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenUnit(unit);
    if (!rs.IsOpen())
        return;
    const SheetMap map = Cells845(unit);
    const CellContext cx{*g, items, true};
    // A unit without a record gets none while the sheet is as loaded.
    writes::KeyValues added{{0, unit}};
    if (unit == 0)
        added << qMakePair(46, QVariant(0)) << qMakePair(47, QVariant(0));
    writes::WriteRecord(
        rs, QString(), added,
        [&](dao::Recordset &record, bool) {
            for (const Cell &cell : map.cells)
                SaveCell(cx, cell, cell.at, 1, record);
        },
        SheetChangedSinceLoad());
    SaveStep([&] { rs.Close(); });
}

} // namespace mmc840
