// MMC 110 and 1101: station options, one coded option per data column. Both tables have the same
// form; every column from FixedCols on shows field c - 1 (hidden columns too).
//
// Table 110 / 1101, one record per port:
//   0    port_no  the port
//   1 .. option codes of the MMC's item texts, field k in column k + 1; Null or 255: the column's
//        default text. Column 4 (field 3) uses the item codes from 5: stored code + 5.
#include "mmc/110/Mmc110Group.h"

#include "mmc/110/SheetColumns.h"
#include "mmc/common/PortSheet.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace mmc110 {
namespace {

constexpr int OffsetColumn = 4;
constexpr qint16 ColumnFourOffset = 5;
constexpr int WideColumn = 1100;

void SetWidth(grid::FlexGrid &g, int col, int width)
{
    if (col < g.Cols())
        LoadStep([&] { g.SetColWidth(col, width); });
}

// Columns shown by country, model and version; a hidden column is still loaded and saved.
void SetColumnWidths(grid::FlexGrid &g, qint16 mmc)
{
    for (int col = g.FixedCols(); col < g.Cols(); ++col)
        if (const std::optional<int> width = OptionColumnWidth(mmc, col))
            SetWidth(g, col, *width);
}

} // namespace

std::optional<int> OptionColumnWidth(qint16 mmc, int col)
{
    if (mmc == 1101)
        return CountryCode == 1 && col == 12 ? std::optional<int>(0) : std::nullopt;
    std::optional<int> width;
    if (col == 16 && CountryCode == 1 && SystemModel == 21)
        width = WideColumn;
    if (col == 18) {
        if (SystemModel > 16)
            width = 0;
        const bool evenSmallModel = SystemModel >= 2 && SystemModel <= 16 && SystemModel % 2 == 0;
        if (ActiveVersion >= 206 && SystemModel < 30 && !evenSmallModel)
            width = 0;
        if (ActiveVersion >= 208 && SystemModel >= 30)
            width = WideColumn;
    }
    if (col == 19 && (SystemModel > 16 || ActiveVersion < 200 || CountryCode != 0))
        width = 0;
    return width;
}

bool OptionColumnHidden(qint16 mmc, int col)
{
    const std::optional<int> width = OptionColumnWidth(mmc, col);
    return width && *width == 0;
}

SheetMap OptionColumns(qint16 mmc, int firstCol, int lastCol, dao::Recordset *defaults)
{
    SheetMap columns{mmc, {}};
    for (int c = firstCol; c <= lastCol; ++c) {
        Cell column = CodedColumn(mmc, c, c - 1, c == OffsetColumn ? ColumnFourOffset : 0);
        if (defaults)
            column.shown = fieldcells::Fill::Text(GetDefaultText(*defaults, qint16(c), 1, 1, 0));
        // An emptied option stores code 0; column 4 has no code 0 and refuses an empty cell.
        if (c != OffsetColumn)
            column.empty = fieldcells::Fill::Value(0);
        columns.cells << column;
    }
    return columns;
}

void Load110(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset table = OpenSheetRows(mmc);
    SetPortRows(mmc, index1);
    LoadColumns(*grid, table, items, OptionColumns(mmc, grid->FixedCols(), grid->Cols() - 1, &defaults));
    SetColumnWidths(*grid, mmc);
    LoadStep([&] { table.Close(); });
}

void Save110(qint16 mmc, qint16, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset table = OpenSheetRows(mmc);
    SaveColumns(*grid, table, items, OptionColumns(mmc, grid->FixedCols(), grid->Cols() - 1, &defaults));
    SaveStep([&] {
        if (table.IsOpen())
            table.Close();
    });
}

} // namespace mmc110
