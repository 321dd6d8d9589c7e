// The port sheets with one record per port and one value per column, described as value columns:
//
// MMC 111  0 port_no; 1 the ring tone, counted from 0 (shown from 1); unset: "5"; emptied: 4
// MMC 114  0 port_no; 1..6 six levels and timers, counted from 0; unset: the column's default text;
//          emptied: 4 (columns 2 to 4) or 13 (columns 5 to 7)
// MMC 119  0 port_no; 1..3 item codes of one list shared by every column; unset: code 0; emptied: 0
// MMC 120  0 port_no; 1..5 item codes in blocks of ten (column 2 + k shows code 10 k + value); unset:
//          codes 0, 10, 20, 31, 40; emptied: 0 (1 in column 5); 6 a number, unset "1", emptied 1
// MMC 121  0 port_no; 1 an item code; missing record: code 8 in country 18, else 1; unset: code 1;
//          emptied: 0
// MMC 122  0 port_no; 1 a number shown as stored; unset: "3"; emptied: 3
#include "mmc/110/Mmc110Group.h"

#include "mmc/110/SheetColumns.h"
#include "mmc/common/PortSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace mmc110 {
namespace {

using fieldcells::Fill;

// A number in column `col`, field col - 1: shown as stored, or counted from 1 (stored + 1); `low` to
// `high` are the stored values a changed cell may hold.
Cell Number(int col, bool counted, const QString &unset, int empty, int low, int high)
{
    Cell c = fieldcells::NumberCell(col, col - 1, fieldcells::NotSet::Byte, Fill::Text(unset), Fill::Value(empty), low, high);
    if (counted)
        c.kind = fieldcells::Kind::Counted;
    return c;
}

Cell Coded(qint16 mmc, dao::Recordset &items, int col, qint16 base, qint16 unsetCode, int empty)
{
    Cell c = CodedColumn(mmc, col, col - 1, base);
    c.shown = Fill::Text(GetItemText(items, unsetCode));
    c.empty = Fill::Value(empty);
    return c;
}

} // namespace

SheetMap ValueSheetMap(qint16 mmc, int firstCol, int lastCol, dao::Recordset &items, dao::Recordset &defaults)
{
    SheetMap columns{mmc, {}};
    switch (mmc) {
    case 111:
        columns.cells << Number(2, true, QStringLiteral("5"), 4, 0, 7); // the ring tones 1 to 8 of the cell's rule
        break;
    case 114:
        for (int col = 2; col <= 7; ++col) {
            const QString text = GetDefaultText(defaults, qint16(col), 1, 1, 0);
            columns.cells << Number(col, true, text, col <= 4 ? 4 : 13, 0, 254);
        }
        break;
    case 119:
        for (int col = firstCol; col <= lastCol; ++col)
            columns.cells << Coded(mmc, items, col, 0, 0, 0);
        break;
    case 120:
        for (int k = 0; k <= 4; ++k)
            columns.cells << Coded(mmc, items, 2 + k, qint16(10 * k), qint16(k == 3 ? 31 : 10 * k), k == 3 ? 1 : 0);
        columns.cells << Number(7, false, QStringLiteral("1"), 1, 0, 254);
        break;
    case 121: {
        Cell c = Coded(mmc, items, 2, 0, 1, 0);
        c.fresh = Fill::Text(GetItemText(items, CountryCode == 18 ? 8 : 1));
        columns.cells << c;
        break;
    }
    case 122: columns.cells << Number(2, false, QStringLiteral("3"), 3, 0, 254); break;
    default: break;
    }
    return columns;
}

void LoadValues(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset table = OpenSheetRows(mmc);
    SetPortRows(mmc, index1);
    LoadColumns(*grid, table, items, ValueSheetMap(mmc, grid->FixedCols(), grid->Cols() - 1, items, defaults));
    LoadStep([&] { table.Close(); });
}

void SaveValues(qint16 mmc, qint16, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset table = OpenSheetRows(mmc);
    SaveColumns(*grid, table, items, ValueSheetMap(mmc, grid->FixedCols(), grid->Cols() - 1, items, defaults));
    SaveStep([&] {
        if (table.IsOpen())
            table.Close();
    });
}

} // namespace mmc110
