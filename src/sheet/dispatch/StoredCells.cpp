#include "sheet/dispatch/StoredCells.h"

#include "sheet/dispatch/SheetGroups.h"

#include <QMetaType>

namespace {

// The cell data a loader leaves: the field's value as read and the text the cell showed.
struct LoadedCell {
    QVariant stored;
    QString shown;
};

} // namespace

Q_DECLARE_METATYPE(LoadedCell)

namespace {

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

void ForgetChangedCells(grid::FlexGrid &grid)
{
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            if (const std::optional<LoadedCell> loaded = LoadedOf(grid, r, c); loaded && grid.TextMatrix(r, c) != loaded->shown)
                ForgetStored(grid, r, c);
}

bool IsUnchanged(const grid::FlexGrid &grid, int row, int col)
{
    return StoredValue(grid, row, col).has_value();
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
