/*
 * Keeps a copy of the texts a grid showed after its load and answers which cells differ from it
 * now. Remember stores the copy under the MMC number and scope; Changed compares one cell, and
 * RowChanged and AnyChanged build on it. Without a copy everything counts as changed, so a missing
 * Remember leads to more writing, not to lost edits.
 */
#include "mmc/common/LoadedCells.h"

#include "sheet/dispatch/SheetGroups.h"

#include <QHash>
#include <QPair>
#include <QStringList>

namespace loadedcells {
namespace {

struct Snapshot {
    int rows = 0;
    int cols = 0;
    // Cell (r, c) stands at r * cols + c: with 4 columns, row 2 column 1 is entry 9.
    QStringList cells; // row-major, every cell of the grid
};

QHash<QPair<qint16, qint32>, Snapshot> &Snapshots()
{
    static QHash<QPair<qint16, qint32>, Snapshot> snapshots;
    return snapshots;
}

// The pointer leads into the shared hash, so use it before the next Remember, which may move or
// replace the entry.
const Snapshot *Find(qint16 mmc, qint32 scope)
{
    const auto &all = Snapshots();
    const auto it = all.constFind(qMakePair(mmc, scope));
    return it == all.constEnd() ? nullptr : &*it;
}

} // namespace

void Remember(qint16 mmc, qint32 scope, const grid::FlexGrid &g)
{
    // A save that failed is rolled back: what stands in the table is still what was loaded.
    if (const SaveContext *save = SaveContext::Current(); save && save->Failed())
        return;
    Snapshot s;
    s.rows = g.Rows();
    s.cols = g.Cols();
    s.cells.reserve(s.rows * s.cols);
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.cols; ++c)
            s.cells.append(g.TextMatrix(r, c));
    Snapshots().insert(qMakePair(mmc, scope), s);
}

bool Changed(qint16 mmc, qint32 scope, const grid::FlexGrid &g, int row, int col)
{
    const Snapshot *s = Find(mmc, scope);
    if (!s || row >= s->rows || col >= s->cols)
        return true;
    return s->cells.at(row * s->cols + col) != g.TextMatrix(row, col);
}

bool RowChanged(qint16 mmc, qint32 scope, const grid::FlexGrid &g, int row)
{
    for (int c = g.FixedCols(); c < g.Cols(); ++c)
        if (Changed(mmc, scope, g, row, c))
            return true;
    return false;
}

bool AnyChanged(qint16 mmc, qint32 scope, const grid::FlexGrid &g)
{
    const Snapshot *s = Find(mmc, scope);
    // Compared first because the loop below visits only rows still present and would miss a
    // removed one.
    if (!s || s->rows != g.Rows() || s->cols != g.Cols())
        return true;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (RowChanged(mmc, scope, g, r))
            return true;
    return false;
}

} // namespace loadedcells
