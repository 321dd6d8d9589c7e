#pragma once
// Choosing an entry of a cell's drop-down list as the user does: a click and a double-click on the
// cell open its editor, Alt+Down drops the list, a click on the entry takes it.
#include <QString>
#include <QStringList>

namespace grid {
class FlexGrid;
}

// Chooses `entry` in the list of cell (row, col) of `g` (its window is shown first when it is not).
// True once the entry was clicked and the edit has ended; false, with the editor closed and the cell
// as it was, when the cell opens no list or its list has no such entry.
bool ChooseInCellList(grid::FlexGrid &g, int row, int col, const QString &entry);

// The entries the list of cell (row, col) drops down, as the user sees them; the editor is closed
// again without a choice. Empty when the cell opens no list.
QStringList CellListEntries(grid::FlexGrid &g, int row, int col);
