#pragma once
// The one rule that judges a value for a cell, however it came there: typed, pasted from the toolbar
// or the editor's menu, repeated, filled, or about to be saved.
//
// A value is judged as if the user typed it: the cell is entered (EnterCell decides whether it may be
// edited), the editor is opened (BeforeEdit sets its pick list), the value is picked from a pick-only
// list or goes character by character through the key filter (allowed characters, the byte limit in
// the code page texts are stored in). What the key filter drops is not cut off: the value is refused
// whole. A value that stands then meets the after-edit rules: on the edit road (paste, Repeat, fill)
// by committing it, which runs them with their messages; at Save through the checks of those rules
// that change nothing (EditRuleSlots::JudgeValue), since nothing may change while a sheet is saved.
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
    RuleRefused, // a check of the after-edit rules refuses it (at Save)
};

// Types `value` into cell (row, col) of `grid` as described above. On Stands the editor stays open
// with the value in it, for the caller to commit; in every other case it is closed.
CellVerdict TypeCellValue(grid::FlexGrid &grid, int row, int col, const QString &value);

// Judges `value` for cell (row, col) of the sheet's grdForm without changing anything: the editor is
// closed again, the current cell, OldCellText and CellEditAccepted are put back. `why` receives the
// after-edit rule's reason of a RuleRefused.
CellVerdict JudgeCellValue(frmChild &sheet, int row, int col, const QString &value, QString &why);

// The message that names the value, the row (its station or entry, else its number) and the column
// (its caption) of a refused value.
QString CellRefusalText(const grid::FlexGrid &grid, int row, int col, const QString &value, CellVerdict verdict,
                        const QString &why = QString());

// Shows that message (a paste, a fill or an insertion into the editor that did not go in).
void TellCellRefused(const grid::FlexGrid &grid, int row, int col, const QString &value, CellVerdict verdict);

// The byte length the key filters read for the open editor of `grid` when `keyAscii` is typed: the
// bytes (StoredBytes, in the code page texts are stored in) of the text the cell would hold with the
// key added, less one, at most 255. "length < limit" then lets a key in only when the whole text fits,
// the second byte of a double-byte character included; for a single-byte key it is the length before
// the key. The key replaces what is selected in the editor (the whole old text when the editor has
// just opened), so the selected part is not counted.
int EditorBytesWithKey(const grid::FlexGrid &grid, int keyAscii);

// Judges every data cell of grdForm changed since the load or last Save (CellChanged; nothing when the
// grid remembers no load): the messages of the refused values, in row order; empty when all stand.
QStringList JudgeChangedCells(frmChild &sheet);
