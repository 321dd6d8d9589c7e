#include "sheet/dispatch/StoredCells.h"

#include "sheet/dispatch/SheetGroups.h"

#include <QMetaType>

namespace {

// The cell data of a remembered cell: the text it showed and, for a stored field, the field's value.
struct LoadedCell {
    std::optional<QVariant> stored;
    QString shown;
};

} // namespace

Q_DECLARE_METATYPE(LoadedCell)

namespace {

// The grid's number of rows at its load (a grid property: rows removed since leave no cell behind).
constexpr char LoadedRows[] = "storedCellsLoadedRows";

std::optional<LoadedCell> LoadedOf(const grid::FlexGrid &grid, int row, int col)
{
    const QVariant data = grid.CellData(row, col);
    if (data.metaType() != QMetaType::fromType<LoadedCell>())
        return std::nullopt;
    return data.value<LoadedCell>();
}

constexpr int EditModeAdding = 2;

} // namespace

void ShowStored(grid::FlexGrid &grid, int row, int col, const QString &text, const QVariant &stored)
{
    grid.SetTextMatrix(row, col, text);
    grid.SetCellData(row, col, QVariant::fromValue(LoadedCell{stored, text}));
}

void ForgetStored(grid::FlexGrid &grid, int row, int col)
{
    grid.SetCellData(row, col, QVariant());
}

void RememberShownTexts(grid::FlexGrid &grid)
{
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            if (CellChanged(grid, r, c))
                grid.SetCellData(r, c, QVariant::fromValue(LoadedCell{std::nullopt, grid.TextMatrix(r, c)}));
    grid.setProperty(LoadedRows, grid.Rows());
}

void ForgetLoad(grid::FlexGrid &grid)
{
    grid.setProperty(LoadedRows, QVariant());
}

bool LoadRemembered(const grid::FlexGrid &grid)
{
    return grid.property(LoadedRows).isValid();
}

bool IsUnchanged(const grid::FlexGrid &grid, int row, int col)
{
    return StoredValue(grid, row, col).has_value();
}

bool HasStoredValue(const grid::FlexGrid &grid, int row, int col)
{
    const std::optional<LoadedCell> loaded = LoadedOf(grid, row, col);
    return loaded && loaded->stored;
}

std::optional<QVariant> StoredValue(const grid::FlexGrid &grid, int row, int col)
{
    const std::optional<LoadedCell> loaded = LoadedOf(grid, row, col);
    if (!loaded || grid.TextMatrix(row, col) != loaded->shown)
        return std::nullopt;
    return loaded->stored;
}

void SaveCell(dao::Recordset &record, int field, const grid::FlexGrid &grid, int row, int col,
              const std::function<void()> &writeChanged)
{
    std::optional<QVariant> stored;
    SaveStep([&] { stored = StoredValue(grid, row, col); });
    if (!stored) {
        writeChanged();
        return;
    }
    SaveStep([&] {
        if (record.EditMode() == EditModeAdding)
            record.SetValue(field, *stored);
    });
}

bool CellChanged(const grid::FlexGrid &grid, int row, int col)
{
    const std::optional<LoadedCell> loaded = LoadedOf(grid, row, col);
    return !loaded || grid.TextMatrix(row, col) != loaded->shown;
}

bool RowChanged(const grid::FlexGrid &grid, int row)
{
    if (row < grid.FixedRows() || row >= grid.Rows())
        return false;
    if (!LoadRemembered(grid))
        return true;
    for (int c = 0; c < grid.Cols(); ++c)
        if (CellChanged(grid, row, c))
            return true;
    return false;
}

bool ColumnChanged(const grid::FlexGrid &grid, int col)
{
    if (col < grid.FixedCols() || col >= grid.Cols())
        return false;
    if (!LoadRemembered(grid))
        return true;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (CellChanged(grid, r, col))
            return true;
    return false;
}

bool GridChanged(const grid::FlexGrid &grid)
{
    if (!LoadRemembered(grid) || grid.property(LoadedRows).toInt() != grid.Rows())
        return true;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (RowChanged(grid, r))
            return true;
    return false;
}
