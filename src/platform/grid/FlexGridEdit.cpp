// FlexGrid: the current cell, the cell editor and the user's mouse and keyboard actions.
#include "platform/grid/FlexGridImpl.h"
#include "platform/grid/FlexGridView.h"
#include "platform/runtime/RuntimeError.h"

#include <algorithm>

namespace grid {

namespace {

// Virtual key codes the grid handles itself.
enum : int {
    // Backspace, Return and Escape have the same values as their ASCII control characters, so
    // TypeEditKey can test one number whether it came as a typed character or as a key code.
    VkBack = 8,
    VkTab = 9,
    VkReturn = 13,
    VkEscape = 27,
    VkSpace = 32,
    // The codes from here to VkDown must stay contiguous: HandleKeyDown recognises the cursor keys
    // by the range VkPageUp to VkDown.
    VkPageUp = 33,
    VkPageDown = 34,
    VkEnd = 35,
    VkHome = 36,
    VkLeft = 37,
    VkUp = 38,
    VkRight = 39,
    VkDown = 40,
};

constexpr int ShiftMask = 1;
constexpr int CtrlMask = 2;

// Clears a flag when a scope ends, however it ends.
struct FlagGuard {
    bool &flag;
    // The destructor writes false instead of restoring the earlier value, so two guards on one
    // flag must not nest. CommitEdit ensures this by returning early while committing is set.
    explicit FlagGuard(bool &f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Current cell

bool FlexGrid::Impl::MoveTo(int r, int c, int rSel, int cSel)
{
    // A move made by a ValidateEdit handler skips this block, because the commit that called the
    // handler is already under way.
    if (editing && !committing) {
        if (!q->CommitEdit())
            return false; // ValidateEdit refused: the editor stays open and the cursor stays
        CheckCell(r, c);  // AfterEdit may have shrunk the grid
        CheckCell(rSel, cSel);
    }
    // Compared after the commit, whose handlers may have moved the cursor. A change of the
    // selection alone raises neither LeaveCell nor EnterCell, but the view is still told.
    const bool changed = r != row || c != col;
    if (changed && q->LeaveCell)
        q->LeaveCell();
    // Assigned between the two events: LeaveCell still sees the old cell as current, EnterCell
    // sees the new one. A cursor move made inside LeaveCell is overwritten here.
    row = r;
    col = c;
    rowSel = rSel;
    colSel = cSel;
    Changed(ChangeCursor);
    if (changed && q->EnterCell)
        q->EnterCell();
    // True says that the move was made, not that the cursor is still there, since EnterCell may
    // have moved it on. Callers that depend on the cell compare row and col again.
    return true;
}

// ---------------------------------------------------------------------------------------------
// Combo list and edit mask

void FlexGrid::Impl::ParseComboList()
{
    comboEntries.clear();
    // A leading bar marks an editable combo and is not an entry: "|Red|Blue" gives Red and Blue
    // with free typing, "Red|Blue" gives the same two as a pick-only list.
    comboEditable = comboList.startsWith(QLatin1Char('|'));
    // Splitting an empty string would yield one empty entry, and a non-empty comboEntries is what
    // makes the editor a list.
    if (comboList.isEmpty())
        return;
    comboEntries = (comboEditable ? comboList.mid(1) : comboList).split(QLatin1Char('|'));
}

QString FlexGrid::Impl::ApplyMask(const QString &text) const
{
    // The result is as long as the mask, with the digits of the text put into the # places in
    // order. Mask "##/##/####" with text "1a23" gives "12/3 /" and four spaces.
    QString out = editMask;
    int next = 0;
    for (int i = 0; i < out.size(); ++i) {
        if (out[i] != QLatin1Char('#'))
            continue;
        // Whatever is not a digit is skipped, the text's own separators included, so a text that
        // already carries the mask's slashes can be passed in again.
        while (next < text.size() && !text[next].isDigit())
            ++next;
        // Places left over when the digits run out become spaces; digits left over after the last
        // place are dropped.
        out[i] = next < text.size() ? text[next++] : QLatin1Char(' ');
    }
    return out;
}

QString FlexGrid::ComboList() const
{
    return d->comboList;
}

void FlexGrid::SetComboList(const QString &list)
{
    d->comboList = list;
    d->ParseComboList();
}

QStringList FlexGrid::ComboEntries() const
{
    return d->comboEntries;
}
bool FlexGrid::ComboEditable() const
{
    return d->comboEditable;
}

int FlexGrid::ComboIndex() const
{
    // During an edit the index follows the text being edited and is -1 for a text outside the
    // list. Afterwards it is the index kept by the last commit, so an AfterEdit handler can still
    // ask for it.
    if (d->editing)
        return d->comboEntries.isEmpty() ? -1 : int(d->comboEntries.indexOf(d->editText));
    return d->lastComboIndex;
}

void FlexGrid::SetComboIndex(int index)
{
    if (!d->editing || d->comboEntries.isEmpty())
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("No list editor is open"));
    if (index < 0 || index >= d->comboEntries.size())
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid list index"));
    d->editText = d->comboEntries[index];
    // The picked entry counts as edited text: in an editable combo the next typed character is
    // appended to it instead of replacing it.
    d->editReplacePending = false;
    if (d->view)
        d->view->SyncEditor();
}

QString FlexGrid::EditMask() const
{
    return d->editMask;
}

void FlexGrid::SetEditMask(const QString &mask)
{
    d->editMask = mask;
}

int FlexGrid::Editable() const
{
    return d->editable;
}

void FlexGrid::SetEditable(int editable)
{
    // 0 keeps EditCell from opening an editor, 1 and 2 allow it. The difference between these two
    // is the mouse: a click toggles a checkbox at 2, while the space bar does so at 1 as well.
    if (editable < 0 || editable > 2)
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid Editable value"));
    d->editable = editable;
}

int FlexGrid::TabBehavior() const
{
    return d->tabBehavior;
}

void FlexGrid::SetTabBehavior(int behavior)
{
    if (behavior != TabControls && behavior != TabCells)
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("Invalid TabBehavior value"));
    d->tabBehavior = behavior;
}

// ---------------------------------------------------------------------------------------------
// The editor

bool FlexGrid::IsEditing() const
{
    return d->editing;
}
int FlexGrid::EditRow() const
{
    return d->editRow;
}
int FlexGrid::EditCol() const
{
    return d->editCol;
}
QString FlexGrid::EditText() const
{
    return d->editing ? d->editText : QString();
}
bool FlexGrid::EditReplacesText() const
{
    return d->editing && d->editReplacePending;
}

QString FlexGrid::EditTextWithKey(QChar key) const
{
    // This is a preview that changes nothing. With no edit open the key alone is the answer, as a
    // first typed key replaces the cell's text.
    if (!d->editing)
        return QString(key);
    QString text = d->editText;
    int start = 0, length = 0, cursor = 0;
    // Without a mask the view's own selection and cursor decide. For "abcd" and key X, a selection
    // of two characters from 1 gives "aXd"; no selection and cursor 1 gives "aXbcd".
    if (d->editMask.isEmpty() && d->view && d->view->EditorSelection(start, length, cursor)) {
        const int size = int(text.size());
        // Start, length and cursor are limited to the size of editText, so positions reported by
        // the view cannot reach past its end.
        if (length > 0 && start >= 0 && start < size)
            return text.replace(start, std::min(length, size - start), key);
        return text.insert(std::clamp(cursor, 0, size), key);
    }
    // With no selection to go by, this follows the rule of TypeEditKey for plain text: replace
    // everything while the first key is pending, append after that.
    return d->editReplacePending ? QString(key) : text + key;
}

void FlexGrid::EditCell()
{
    // A negative row or column means that there is no current cell. Refusals are silent, so
    // callers test editing afterwards to learn whether the editor opened.
    if (d->editing || d->row < 0 || d->col < 0)
        return;
    if (d->editable == 0 || d->IsFixed(d->row, d->col))
        return;
    const int r = d->row;
    const int c = d->col;
    bool cancel = false;
    if (BeforeEdit)
        BeforeEdit(r, c, cancel);
    // The handler may refuse, open the editor itself or move the cursor.
    if (cancel || d->editing || d->row != r || d->col != c || r >= d->RowCount() || c >= d->ColCount())
        return;
    d->editing = true;
    d->editRow = r;
    d->editCol = c;
    // The edit works on a copy. The cell keeps its stored text until CommitEdit writes the new
    // one, which is why CancelEdit has nothing to restore.
    const QString &text = d->rows[r].texts[c];
    d->editText = d->editMask.isEmpty() ? text : d->ApplyMask(text);
    // The first typed key replaces the old text, as if it were selected. SetEditText,
    // SetComboIndex and the first key handled by TypeEditKey end this state.
    d->editReplacePending = true;
    d->maskCursor = 0;
    d->OpenEditorWidget();
}

void FlexGrid::SetEditText(const QString &text)
{
    if (!d->editing)
        return;
    // Tested before anything is assigned, so a refused text leaves the edit as it was. An editable
    // combo accepts texts outside its list.
    if (!d->comboEntries.isEmpty() && !d->comboEditable && !d->comboEntries.contains(text))
        Impl::Raise(runtime::ErrInvalidProperty, QStringLiteral("The text is not an entry of the list"));
    d->editText = d->editMask.isEmpty() ? text : d->ApplyMask(text);
    d->editReplacePending = false;
    // The mask position goes to the end: backspace then clears from the last # place backwards,
    // while further digits find no place and are dropped.
    d->maskCursor = int(d->editText.size());
    if (d->view)
        d->view->SyncEditor();
}

bool FlexGrid::TypeEditKey(int keyAscii)
{
    if (!d->editing)
        return false;
    int key = keyAscii;
    // The handler works on a copy of the key: it can replace the character or set it to 0 to drop
    // it.
    if (KeyPressEdit)
        KeyPressEdit(d->editRow, d->editCol, key);
    if (!d->editing || key == 0)
        return false; // dropped, or the handler ended the edit (moved the cursor)
    if (key == VkReturn) {
        // The result of the commit is not passed on. True tells the caller that the key was used,
        // even when ValidateEdit refused and the editor is still open.
        CommitEdit();
        return true;
    }
    if (key == VkEscape) {
        CancelEdit();
        return true;
    }
    QString &t = d->editText;
    // Taken and cleared before the branches, so a key that turns out to change nothing also ends
    // the replace state.
    const bool replace = d->editReplacePending;
    d->editReplacePending = false;
    if (!d->comboEntries.isEmpty() && !d->comboEditable) {
        // A pick-only list: a character picks the next entry that begins with it.
        if (key >= 32) {
            const QString ch(QChar(static_cast<char16_t>(key)));
            const int n = int(d->comboEntries.size());
            // The search starts behind the current entry and wraps round. With Red, Green, Rose
            // and Red current, "r" picks Rose and a second "r" returns to Red. A text outside the
            // list gives -1, which makes the first entry the first one tried.
            const int from = int(d->comboEntries.indexOf(t));
            for (int i = 1; i <= n; ++i) {
                const QString &e = d->comboEntries[(from + i + n) % n];
                if (e.startsWith(ch, Qt::CaseInsensitive)) {
                    t = e;
                    break;
                }
            }
        }
    } else if (!d->editMask.isEmpty()) {
        const QString &m = d->editMask;
        // The first key starts from an empty mask, so no digits of the old text remain behind the
        // new ones.
        if (replace) {
            t = d->ApplyMask(QString());
            d->maskCursor = 0;
        }
        if (key == VkBack) {
            // The nearest # before the position is blanked and fixed characters are stepped over.
            // In "##/##" with the position at 3, the slash at 2 is passed, the digit at 1 cleared
            // and the position becomes 1.
            for (int i = std::min(d->maskCursor, int(m.size())) - 1; i >= 0; --i) {
                if (m[i] == QLatin1Char('#')) {
                    t[i] = QLatin1Char(' ');
                    d->maskCursor = i;
                    break;
                }
            }
        } else if (key >= '0' && key <= '9') {
            // A digit goes into the next # place at or after the position. In "##/##" a third
            // digit starts at 2, passes the slash, fills 3 and leaves the position at 4.
            for (int i = d->maskCursor; i < m.size(); ++i) {
                if (m[i] == QLatin1Char('#')) {
                    t[i] = QChar(static_cast<char16_t>(key));
                    d->maskCursor = i + 1;
                    break;
                }
            }
        } else {
            // A fixed character moves past its next place in the mask.
            const int at = int(m.indexOf(QChar(static_cast<char16_t>(key)), d->maskCursor));
            // A typed # would match a placeholder, which is not a fixed character, so it must not
            // move the position.
            if (at >= 0 && m[at] != QLatin1Char('#'))
                d->maskCursor = at + 1;
        }
    } else if (key == VkBack) {
        // Backspace as the first key empties the whole text, in line with the replace state; later
        // it removes one character.
        if (replace)
            t.clear();
        else
            t.chop(1);
    } else if (key >= 32 || key == '\t') {
        // Tab is the one control character taken as text here; the others are ignored.
        const QChar ch(static_cast<char16_t>(key));
        if (replace)
            t = QString(ch);
        else
            t.append(ch);
    }
    if (d->view)
        d->view->SyncEditor();
    return true;
}

void FlexGrid::TypeEditText(const QString &text)
{
    for (QChar ch : text) {
        // A return in the text commits, an escape cancels, and a handler may end the edit too.
        // With no editor open the remaining characters are dropped.
        if (!d->editing)
            return;
        TypeEditKey(ch.unicode());
    }
}

bool FlexGrid::CommitEdit()
{
    // True also means that there is nothing to wait for. Callers treat false as a refusal by
    // ValidateEdit and stop what they were doing.
    if (!d->editing || d->committing)
        return true;
    const int r = d->editRow;
    const int c = d->editCol;
    {
        // The guard covers ValidateEdit and the store but ends before AfterEdit, so that handler
        // can open and commit another edit.
        FlagGuard guard(d->committing);
        bool cancel = false;
        if (ValidateEdit)
            ValidateEdit(r, c, cancel);
        if (cancel)
            return false;
        if (!d->editing)
            return true; // the handler cancelled the edit itself
        // Read after ValidateEdit, so a text the handler set through SetEditText is the one that
        // is stored.
        const QString text = d->editText;
        d->lastComboIndex = d->comboEntries.isEmpty() ? -1 : int(d->comboEntries.indexOf(text));
        d->editing = false;
        d->editRow = d->editCol = -1;
        d->editText.clear();
        d->CloseEditorWidget();
        // ValidateEdit may have removed the row or column. The text is then dropped, but AfterEdit
        // still runs with the old position.
        if (r < d->RowCount() && c < d->ColCount()) {
            d->rows[r].texts[c] = text;
            d->Changed(ChangeCells);
        }
    }
    // By now the edit is closed and the cell holds its new text, so the handler can read the cell,
    // move the cursor or start another edit.
    if (AfterEdit)
        AfterEdit(r, c);
    return true;
}

void FlexGrid::CancelEdit()
{
    if (!d->editing)
        return;
    // The state is cleared before the widget closes, so a commit or cancel called during the
    // closing finds no edit and does nothing. The combo index of the last commit is kept.
    d->editing = false;
    d->editRow = d->editCol = -1;
    d->editText.clear();
    d->CloseEditorWidget();
}

bool FlexGrid::SimulateEdit(int row, int col, const QString &typed)
{
    Select(row, col);
    EditCell();
    if (!d->editing)
        return false;
    TypeEditText(typed);
    if (d->editing)
        TypeEditKey(VkReturn);
    // A KeyPressEdit handler may have dropped or changed the return, so the commit is then asked
    // for directly. The method returns true once an editor had opened, even if ValidateEdit
    // refuses again.
    if (d->editing)
        CommitEdit();
    return true;
}

void FlexGrid::Impl::OpenEditorWidget()
{
    // With no visible view the edit still runs on the state in Impl alone, which is what lets the
    // Simulate methods work without a window.
    if (view && view->isVisible())
        view->OpenEditor(editRow, editCol);
}

void FlexGrid::Impl::CloseEditorWidget()
{
    // Visibility is not tested here, as the view may have been hidden since the editor was opened.
    if (view)
        view->CloseEditor();
}

// ---------------------------------------------------------------------------------------------
// Mouse

void FlexGrid::Impl::ToggleCheck(int r, int c)
{
    // A toggle counts as a complete edit without an editor: BeforeEdit can refuse it and AfterEdit
    // reports it, but ValidateEdit is not raised.
    bool cancel = false;
    if (q->BeforeEdit)
        q->BeforeEdit(r, c, cancel);
    if (cancel || r >= RowCount() || c >= ColCount())
        return;
    CellFormat *f = FormatFor(r, c);
    // The grey states alternate between themselves, as do the normal ones. Greyed goes to Checked,
    // and toggling does not lead back to it. A cell without a checkbox is left alone and raises no
    // AfterEdit.
    switch (f->checked) {
    case Checked: f->checked = Unchecked; break;
    case Unchecked: f->checked = Checked; break;
    case CheckedGrey: f->checked = UncheckedGrey; break;
    case UncheckedGrey: f->checked = CheckedGrey; break;
    case Greyed: f->checked = Checked; break;
    default: return;
    }
    Changed(ChangeCells);
    if (q->AfterEdit)
        q->AfterEdit(r, c);
}

void FlexGrid::SimulateMouseDown(int row, int col, int button, int shift)
{
    d->CheckCell(row, col);
    if (button == 1 && (shift & ShiftMask) && d->row >= 0 && d->col >= 0) {
        // A shift click moves just the far end of the selection and bypasses MoveTo, so the open
        // edit has to be committed here.
        if (d->editing && !CommitEdit())
            return;
        d->rowSel = row;
        d->colSel = col;
        d->Changed(ChangeCursor);
        return;
    }
    // A click on a fixed cell selects the row, the column or everything beside it.
    const int lastRow = d->RowCount() - 1;
    const int lastCol = d->ColCount() - 1;
    const bool fixedRow = row < d->fixedRows;
    const bool fixedCol = col < d->fixedCols;
    if (fixedRow || fixedCol) {
        if ((fixedRow && d->fixedRows > lastRow) || (fixedCol && d->fixedCols > lastCol))
            return; // nothing but fixed cells in that direction
        // With 10 rows, 5 columns and one fixed of each, a click on (0, 3) makes (1, 3) current
        // and selects down to (9, 3); a click on (0, 0) selects (1, 1) to (9, 4).
        const int r1 = fixedRow ? d->fixedRows : row;
        const int c1 = fixedCol ? d->fixedCols : col;
        d->MoveTo(r1, c1, fixedRow ? lastRow : row, fixedCol ? lastCol : col);
        return;
    }
    if (!d->MoveTo(row, col, row, col))
        return;
    // The position is compared again because EnterCell may have made another cell current, and
    // then the click must not toggle this one.
    if (button == 1 && d->editable == 2 && !d->IsFixed(row, col) && d->row == row && d->col == col &&
        CellCheckedAt(row, col) != NoCheckbox)
        d->ToggleCheck(row, col);
}

void FlexGrid::SimulateMouseUp(int row, int col, int button, int shift)
{
    // Row and column serve just this check; the handlers are given the position 0, 0.
    d->CheckCell(row, col);
    if (MouseUp)
        MouseUp(button, shift, 0, 0);
    if (button == 1 && Click)
        Click();
}

void FlexGrid::SimulateClick(int row, int col, int shift)
{
    SimulateMouseDown(row, col, 1, shift);
    SimulateMouseUp(row, col, 1, shift);
}

void FlexGrid::SimulateDblClick(int row, int col)
{
    SimulateClick(row, col);
    if (DblClick)
        DblClick();
}

void FlexGrid::SimulateWheel(int delta)
{
    // A handler takes over the wheel completely, and the grid does not scroll by itself.
    if (MouseWheel) {
        MouseWheel(delta);
        return;
    }
    // The clamp below needs an upper bound that is not under 0, which an empty grid cannot give.
    if (d->RowCount() == 0)
        return;
    const int step = delta > 0 ? -3 : 3;
    SetTopRow(std::clamp(d->topRow + step, 0, d->RowCount() - 1));
}

// ---------------------------------------------------------------------------------------------
// Keyboard

void FlexGrid::Impl::MoveCursorByKey(int keyCode, int shift)
{
    if (row < 0 || col < 0)
        return;
    const int n = RowCount();
    const int m = ColCount();
    // With nothing but fixed rows, the last row stands in as the first, so the index stays valid.
    const int firstRow = std::min(fixedRows, n - 1);
    const int firstCol = std::min(fixedCols, m - 1);
    const bool extend = (shift & ShiftMask) != 0;
    // With Shift the movement starts from the far end of the selection, while the current cell
    // stays as the anchor.
    int r = extend ? rowSel : row;
    int c = extend ? colSel : col;
    // Hidden rows are passed over: down from 4 with row 5 hidden gives 6. With no shown row in
    // that direction the start is returned, so the cursor stays.
    auto stepRow = [&](int from, int dir) {
        for (int x = from + dir; x >= firstRow && x < n; x += dir)
            if (RowShown(x))
                return x;
        return from;
    };
    auto stepCol = [&](int from, int dir) {
        for (int x = from + dir; x >= firstCol && x < m; x += dir)
            if (ColShown(x))
                return x;
        return from;
    };
    // A page is the number of rows fully in view: top row 10 and last row 19 make 10. At least 1
    // keeps the key working when not even one row fits.
    const int page = std::max(1, LastVisibleRow(false) - topRow + 1);
    switch (keyCode) {
    case VkLeft: c = stepCol(c, -1); break;
    case VkRight: c = stepCol(c, +1); break;
    case VkUp: r = stepRow(r, -1); break;
    case VkDown: r = stepRow(r, +1); break;
    case VkPageUp: r = std::max(firstRow, r - page); break;
    case VkPageDown: r = std::min(n - 1, r + page); break;
    case VkHome:
        c = firstCol;
        if (shift & CtrlMask)
            r = firstRow;
        break;
    case VkEnd:
        c = m - 1;
        if (shift & CtrlMask)
            r = n - 1;
        break;
    default: return;
    }
    // A cursor standing on a fixed cell is brought to the data cells by whichever of these keys is
    // pressed.
    r = std::max(r, firstRow);
    c = std::max(c, firstCol);
    if (extend) {
        rowSel = r;
        colSel = c;
        Changed(ChangeCursor);
    } else if (!MoveTo(r, c, r, c)) {
        return;
    }
    // The handlers run by MoveTo may have shrunk the grid below the target.
    if (r < RowCount() && c < ColCount())
        q->ShowCell(r, c);
}

void FlexGrid::Impl::MoveByTab(bool back)
{
    // The cells tried for one that takes an edit: those of a few screens.
    constexpr int MaxCellsTried = 400;
    const int n = RowCount();
    const int m = ColCount();
    // The data cells in the order the rows read, from the current cell on: a fixed cell lies before
    // the data cells of its row (and a fixed row before every data row).
    const auto step = [&](int &r, int &c) {
        // With one fixed column and four columns, forward from (2, 3) gives (3, 1), and back from
        // (3, 1) gives (2, 3). False means that the data cells are used up, and r and c may then
        // lie outside the grid.
        if (!back) {
            if (r < fixedRows) {
                r = fixedRows;
                c = fixedCols;
            } else if (c < fixedCols) {
                c = fixedCols;
            } else if (++c >= m) {
                c = fixedCols;
                ++r;
            }
            return r < n && c < m;
        }
        if (r < fixedRows)
            return false;
        if (c <= fixedCols) {
            --r;
            c = m - 1;
        } else {
            --c;
        }
        return r >= fixedRows && c >= fixedCols;
    };
    const int fromRow = row, fromCol = col;
    // The starting cell's whole merged range is left out of the search, so Tab does not stop again
    // inside the cell it came from. In a QRect, x is the column and y the row.
    const QRect from = fromRow >= 0 && fromCol >= 0 && fromRow < n && fromCol < m ? q->MergedRange(fromRow, fromCol)
                                                                                  : QRect(fromCol, fromRow, 1, 1);
    int r = fromRow, c = fromCol, tried = 0;
    // Tells the end of the search whether the cursor has to be brought back. If it was not moved,
    // no MoveTo has ended the open edit, so that is done separately.
    bool moved = false;
    while (tried < MaxCellsTried && step(r, c)) {
        // A merged range is one cell, entered at its first one.
        if (!RowShown(r) || !ColShown(c) || from.contains(c, r) || q->MergedRange(r, c).topLeft() != QPoint(c, r))
            continue;
        // Hidden cells and inner cells of merged ranges do not count towards the limit, just the
        // cells really entered.
        ++tried;
        if (!MoveTo(r, c, r, c))
            return; // ValidateEdit refused: the editor stays open where it was
        moved = true;
        // Editable is read after the move, since an EnterCell handler may set it for the cell just
        // entered. A cell that does not take edits is left again by the next round.
        if (editable != 0 && row == r && col == c) {
            q->ShowCell(r, c);
            return;
        }
        // EnterCell may have made another cell current: the search goes on from there.
        r = row;
        c = col;
    }
    // No cell after it takes an edit: the edit ends where it stands.
    if (moved)
        MoveTo(fromRow, fromCol, fromRow, fromCol);
    else if (editing)
        q->CommitEdit();
}

void FlexGrid::Impl::HandleKeyDown(int keyCode, int shift, int ch)
{
    if (editing) {
        // Keys that reach the open editor.
        if (keyCode == VkTab && tabBehavior == TabCells && !(shift & (CtrlMask | 4))) {
            MoveByTab(shift & ShiftMask);
        } else if (keyCode == VkEscape) {
            // Escape goes straight to the cancel and does not pass through KeyPressEdit.
            q->CancelEdit();
        } else if (ch != 0) {
            // A typed character takes precedence over the key code, so the editor receives what
            // the keyboard produced.
            q->TypeEditKey(ch);
        } else if (keyCode == VkReturn || keyCode == VkBack) {
            q->TypeEditKey(keyCode);
        } else if ((keyCode == VkUp || keyCode == VkDown) && comboEntries.isEmpty()) {
            // Up and Down leave a plain editor and move on when the commit is accepted. Shift is
            // passed as 0, so the selection is not extended; in a list editor these keys are not
            // handled here.
            if (q->CommitEdit())
                MoveCursorByKey(keyCode, 0);
        }
        return;
    }
    // The handler gets a copy that it can change to another key, or set to 0 to stop the grid's
    // own handling.
    int key = keyCode;
    if (q->KeyDown)
        q->KeyDown(key, shift);
    if (key == 0)
        return;
    // DEL (127, what the Delete key types on some platforms) is no character of a cell.
    const bool printable = ch >= 32 && ch != 127 && !(shift & (CtrlMask | 4));
    if (editing) {
        // The handler opened the editor: the typed character goes into it.
        if (printable || ch == VkBack)
            q->TypeEditKey(ch);
    } else if (key >= VkPageUp && key <= VkDown) {
        MoveCursorByKey(key, shift);
    } else if (key == VkTab && tabBehavior == TabCells && !(shift & (CtrlMask | 4))) {
        MoveByTab(shift & ShiftMask);
    } else if (printable && editable >= 1 && row >= 0 && col >= 0 && !IsFixed(row, col)) {
        // On a cell with a checkbox the space bar toggles the box instead of opening the editor
        // with a space in it.
        if (ch == VkSpace && q->CellCheckedAt(row, col) != NoCheckbox) {
            ToggleCheck(row, col);
        } else {
            // EditCell may refuse. If it opens, the pending replace makes this character the whole
            // new text.
            q->EditCell();
            if (editing)
                q->TypeEditKey(ch);
        }
    }
}

void FlexGrid::Impl::HandleKeyUp(int keyCode, int shift)
{
    if (editing || !q->KeyUp)
        return;
    int key = keyCode;
    q->KeyUp(key, shift);
}

void FlexGrid::SimulateKey(int keyCode, int shift, const QString &text)
{
    // Remembered beforehand, so a key that went to the editor raises no KeyUp even if it closed
    // the edit. HandleKeyUp itself covers the opposite case, a key that opened one.
    const bool wasEditing = d->editing;
    d->HandleKeyDown(keyCode, shift, text.isEmpty() ? 0 : text[0].unicode());
    if (!wasEditing)
        d->HandleKeyUp(keyCode, shift);
}

} // namespace grid
