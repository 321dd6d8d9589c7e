#pragma once
// Keys into a grid's open cell editor as the user types them.
#include <QString>

class QLineEdit;

namespace grid {
class FlexGrid;
}

// The text field of the open cell editor of `g` (a line editor, or the field of an editable list);
// nothing when no editor is open or the editor is a pick-only list.
QLineEdit *CellEditorLine(grid::FlexGrid &g);

// Selects `length` characters from `start` in the open cell editor of `g` (puts the cursor at `start`
// when 0) and types `key` there: the editor's text afterwards, or "(no editor)" when none is open.
QString KeyOverEditorSelection(grid::FlexGrid &g, int start, int length, const QString &key);

// Closes the editor without writing and lets its widget go at once, so the next one is the one found.
void CloseCellEditor(grid::FlexGrid &g);

// Puts `text` into cell (row, col), opens its editor, types `key` as KeyOverEditorSelection does and
// closes the editor again: the editor's text after the key.
QString KeyOverCellSelection(grid::FlexGrid &g, int row, int col, const QString &text, int start, int length, const QString &key);

// Types `text` as the user does, one key press and release for each character, each to the widget that
// holds the keyboard when the key comes (the grid, then the editor the first key opened): a character
// of a key of an English keyboard with that key's code, any other one as a key without a code of its
// own.
void TypeKeys(const QString &text);
