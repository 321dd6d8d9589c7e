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

ValueColumn Number(int col, qint16 offset, const QString &unset, int empty, int low, int high)
{
    ValueColumn c;
    c.col = col;
    c.field = col - 1;
    c.kind = ColumnKind::Number;
    c.offset = offset;
    c.missingText = unset;
    c.unsetText = unset;
    c.emptyValue = QVariant(empty);
    c.minShown = low;
    c.maxShown = high;
    return c;
}

ValueColumn Coded(qint16 mmc, dao::Recordset &items, int col, qint16 offset, qint16 unsetCode, int empty)
{
    ValueColumn c = CodedColumn(mmc, col, col - 1, offset);
    c.unsetText = GetItemText(items, unsetCode);
    c.missingText = c.unsetText;
    c.emptyValue = QVariant(empty);
    return c;
}

} // namespace

std::vector<ValueColumn> ValueColumnsOf(qint16 mmc, int firstCol, int lastCol, dao::Recordset &items,
                                        dao::Recordset &defaults)
{
    std::vector<ValueColumn> columns;
    switch (mmc) {
    case 111:
        columns.push_back(Number(2, 1, QStringLiteral("5"), 4, 1, 8)); // the ring tones 1 to 8 of the cell's rule
        break;
    case 114:
        for (int col = 2; col <= 7; ++col) {
            const QString text = GetDefaultText(defaults, qint16(col), 1, 1, 0);
            columns.push_back(Number(col, 1, text, col <= 4 ? 4 : 13, 1, 255));
        }
        break;
    case 119:
        for (int col = firstCol; col <= lastCol; ++col)
            columns.push_back(Coded(mmc, items, col, 0, 0, 0));
        break;
    case 120:
        for (int k = 0; k <= 4; ++k)
            columns.push_back(Coded(mmc, items, 2 + k, qint16(10 * k), qint16(k == 3 ? 31 : 10 * k), k == 3 ? 1 : 0));
        columns.push_back(Number(7, 0, QStringLiteral("1"), 1, 0, 254));
        break;
    case 121: {
        ValueColumn c = Coded(mmc, items, 2, 0, 1, 0);
        c.missingText = GetItemText(items, CountryCode == 18 ? 8 : 1);
        columns.push_back(c);
        break;
    }
    case 122:
        columns.push_back(Number(2, 0, QStringLiteral("3"), 3, 0, 254));
        break;
    default:
        break;
    }
    return columns;
}

void LoadValues(qint16 mmc, qint16 index1)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset table = OpenSheetRows(mmc);
    SetPortRows(mmc, index1);
    LoadColumns(*grid, table, SetSheetItemRs, ValueColumnsOf(mmc, grid->FixedCols(), grid->Cols() - 1, SetSheetItemRs, SetSheetDefaultRs));
    LoadStep([&] { table.Close(); });
}

void SaveValues(qint16 mmc, qint16)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset table = OpenSheetRows(mmc);
    SaveColumns(mmc, *grid, table, SaveSheetItemRs, ValueColumnsOf(mmc, grid->FixedCols(), grid->Cols() - 1, SaveSheetItemRs, SaveSheetDefaultRs));
    SaveStep([&] { if (table.IsOpen()) table.Close(); });
}

} // namespace mmc110
