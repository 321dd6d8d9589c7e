#pragma once
// The rule that judges a value for a cell however it came there: typed, pasted from the toolbar or
// into the editor, repeated or filled.
//
// A value is judged as if the user typed it: the cell is entered (EnterCell decides whether it may be
// edited), the editor is opened (BeforeEdit sets its pick list), the value is picked from a pick-only
// list or goes character by character through the key filter (allowed characters, the byte limit in
// the code page texts are stored in). What the key filter drops is not cut off: the value is refused
// whole. A value that stands then meets the after-edit rules when the caller commits it.
#include <QString>

class frmChild;
namespace grid {
class FlexGrid;
}

enum class CellVerdict {
    NotEditable, // the cell takes no edit: nothing to judge
    Stands,      // the value passes
    KeyRefused,  // a character the cell refuses, or more than it holds
    NotAChoice,  // a pick-only list lacks it
};

// Types `value` into cell (row, col) of `grid` as described above. On Stands the editor stays open
// with the value in it, for the caller to commit; in every other case it is closed.
CellVerdict TypeCellValue(grid::FlexGrid &grid, int row, int col, const QString &value);

// The message that names the value, the row (its station or entry, else its number) and the column
// (its caption) of a refused value.
QString CellRefusalText(const grid::FlexGrid &grid, int row, int col, const QString &value, CellVerdict verdict);

// Shows that message (a paste, a fill or an insertion into the editor that did not go in).
void TellCellRefused(const grid::FlexGrid &grid, int row, int col, const QString &value, CellVerdict verdict);
