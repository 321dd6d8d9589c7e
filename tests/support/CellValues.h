#pragma once
// The values a test gives a sheet's cells as the user gives them, through the cell's editor and its
// rules: the values the save net tries for a cell, and the edit that types one and leaves the cell.
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class frmChild;
namespace grid {
class FlexGrid;
}
namespace ui {
class ScriptedService;
}

// The grid the user sees and edits: the second grid where the sheet's view shows it instead of the
// first (the FX view of 807 and 8071), else the first.
grid::FlexGrid &ShownGrid(frmChild &sheet);

// Goes to cell (row, col) of `g` as the user does: a cell of the second grid takes an edit once it was
// clicked.
void GoToCell(frmChild &sheet, grid::FlexGrid &g, int row, int col);

// The values a user might give cell (row, col) instead of what it shows, in the order tried: the other
// entries of the cell's own list; for a cell that takes typing, the numbers beside the one it shows,
// what other rows show in its column, small numbers, station numbers of a starting numbering, short
// texts, a passcode and an address; last an empty cell. Nothing for a cell that takes no edit.
QStringList OtherValuesOf(frmChild &sheet, int row, int col);

// Types `value` into cell (row, col) as the user types or picks it and leaves the cell, with its rules:
// true when its own rule took it and no message came. `refusal` receives why the rule refused it. The
// value is first judged as the Save judges it, alone; not with `judgedAlone` false (a value that
// stands only once another cell of its row has one, as a key's feature and its station).
bool EditThrough(frmChild &sheet, ui::ScriptedService &ui, int row, int col, const QString &value, QString *refusal = nullptr,
                 bool judgedAlone = true);

// Whether cell (row, col) of the sheet's first grid is one the user types into: it takes an edit once
// entered, and its editor is a text field, no list (whose arrow keys pick entries and whose characters
// the cell's key filter may refuse). The cell is left current, its editor closed.
bool TakesTyping(frmChild &sheet, int row, int col);

// The cell Tab goes to from cell (row, col) of `g`: the next shown cell (the first of a merged range)
// that takes an edit once entered, along the row and then the rows below; nothing when none does
// within a few screens of cells. The cells are entered on the way: the one found is left current.
std::optional<QPoint> CellTabGoesTo(grid::FlexGrid &g, int row, int col);
