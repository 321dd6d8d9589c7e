/*
 * Holds which rows or columns of a grid go to print, as one list of keys with a chosen flag each.
 * The constructor reads the keys in grid order with none chosen, and both sides of the selection
 * are filtered views of that list, so moved entries keep grid order. Nothing reaches the grid
 * until Apply writes sizes into it.
 */
#include "print/preview/RangeSelection.h"

#include "sheet/dispatch/PrintRoutes.h"

#include <QSet>

#include <algorithm>

namespace preview {

int RangeKeyIndex(qint16 mmc)
{
    const std::optional<PrintRoute> print = PrintRouteOf(mmc);
    // An MMC without a print route falls back to key column 1, and in SelectsColumns to selection
    // by rows.
    return print ? print->rangeKeyColumn : 1;
}

bool SelectsColumns(qint16 mmc)
{
    const std::optional<PrintRoute> print = PrintRouteOf(mmc);
    return print && print->selectsColumns;
}

namespace {

// The row that holds a column's key: row 0 for MMC 615, row 1 for the other column sheets.
int ColumnKeyRow(qint16 mmc)
{
    return mmc == 615 ? 0 : 1;
}

} // namespace

RangeSelection::RangeSelection(qint16 mmc, const GridCopy &grid)
    : mmc_(mmc), keyIndex_(RangeKeyIndex(mmc)), columns_(SelectsColumns(mmc))
{
    if (columns_) {
        for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
            entries_.append({grid.TextMatrix(ColumnKeyRow(mmc), c).trimmed(), false});
    } else {
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            entries_.append({grid.TextMatrix(r, keyIndex_).trimmed(), false});
    }
}

QStringList RangeSelection::KeysWhere(bool chosen) const
{
    QStringList keys;
    for (const Entry &e : entries_)
        if (e.chosen == chosen)
            keys.append(e.key);
    return keys;
}

void RangeSelection::AddAll()
{
    for (Entry &e : entries_)
        e.chosen = true;
}

void RangeSelection::DeleteAll()
{
    for (Entry &e : entries_)
        e.chosen = false;
}

void RangeSelection::Move(const QList<int> &positions, bool toChosen)
{
    // Positions count within the side being left, copied before any flag changes, so moving 0 and
    // 2 of A, B, C takes A and C. Positions out of range are skipped.
    const QStringList side = KeysWhere(!toChosen);
    QStringList texts;
    for (int pos : positions)
        if (pos >= 0 && pos < side.size())
            texts.append(side[pos]);
    for (const QString &text : texts) {
        // Of equal keys, the first still on the old side moves.
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry &e) { return e.chosen != toChosen && e.key == text; });
        if (it != entries_.end())
            it->chosen = toChosen;
    }
}

void RangeSelection::Add(const QList<int> &inputPositions)
{
    Move(inputPositions, true);
}
void RangeSelection::Delete(const QList<int> &outputPositions)
{
    Move(outputPositions, false);
}

void RangeSelection::Apply(GridCopy &grid) const
{
    const QStringList output = Output();
    // Matching is by key text: if two rows share key 5 and one is chosen, both get height 300.
    const QSet<QString> chosen(output.cbegin(), output.cend());
    if (columns_) {
        for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
            grid.SetColWidth(c, chosen.contains(grid.TextMatrix(ColumnKeyRow(mmc_), c).trimmed()) ? 1400 : 0);
    } else {
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            grid.SetRowHeight(r, chosen.contains(grid.TextMatrix(r, keyIndex_).trimmed()) ? 300 : 0);
    }
}

} // namespace preview
