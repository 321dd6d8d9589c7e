// The grid event handlers of the sheet window: cell entry, editability, key filter, after-edit checks.
#include "sheet/events/CellEvents.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/events/EditRules.h"
#include "sheet/events/RowRules.h"
#include "sheet/window/CellRule.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr int KeyEnter = 13;
constexpr int KeyBack = 8;
constexpr int KeyUp = 38;
constexpr int KeyDown = 40;
constexpr int KeyDelete = 46;

// What the filters below read as the editor's byte length n (EditorBytesWithKey); -1 when the code
// page texts are stored in has no byte form for the key: under the Western code page a Korean
// syllable would be stored as a '?'.
int BytesWithKey(const grid::FlexGrid &g, int keyAscii)
{
    if (!StorableText(QString(QChar(char16_t(keyAscii)))))
        return -1;
    return EditorBytesWithKey(g, keyAscii);
}

} // namespace

bool IsDigitKey(int keyAscii)
{
    return keyAscii >= '0' && keyAscii <= '9';
}

void RefuseKeyUnless(int &keyAscii, bool pass)
{
    if (!pass)
        keyAscii = 0;
}

void ConnectGridEvents(frmChild &sheet)
{
    frmChild *s = &sheet;
    grid::FlexGrid *g = sheet.grdForm;
    g->Click = [s] { grdForm_Click(*s); };
    g->EnterCell = [s] { grdForm_EnterCell(*s); };
    g->DblClick = [s] { grdForm_DblClick(*s); };
    g->KeyDown = [s](int &keyCode, int shift) { grdForm_KeyDown(*s, keyCode, shift); };
    g->KeyPressEdit = [s](int row, int col, int &key) { grdForm_KeyPressEdit(*s, row, col, key); };
    g->BeforeEdit = [s](int row, int col, bool &cancel) { grdForm_BeforeEdit(*s, row, col, cancel); };
    g->AfterEdit = [s](int row, int col) { grdForm_AfterEdit(*s, row, col); };
    g->InsertRefused = [g](int row, int col, const QString &text) {
        TellCellRefused(*g, row, col, text, CellVerdict::KeyRefused);
    };
    g->MouseUp = [](int, int, int, int) {};
    // Tab and Shift+Tab go from cell to cell, as in every grid: what is typed next lands in the cell the
    // focus then shows.
    g->SetTabBehavior(grid::TabCells);
}

void grdForm_Click(frmChild &sheet)
{
    grid::FlexGrid *g = sheet.grdForm;
    const int row = g->Row();
    const int col = g->Col();
    if (row < g->FixedRows() || col < g->FixedCols())
        return;
    OldCellText = runtime::Trim(g->TextMatrix(row, col));
    const qint16 mmc = sheet.MmcNumber();
    if (const auto entered = CellEventRules().For(mmc).entered)
        entered(sheet, mmc, row);
    if (UsesRowRules(mmc)) {
        RowRuleClick(sheet, row);
    } else {
        EditRules().DecideCellEditable(sheet, sheet.RuleMmc(), row, col);
    }
}

void grdForm_EnterCell(frmChild &sheet)
{
    grid::FlexGrid *g = sheet.grdForm;
    const int row = g->Row();
    const int col = g->Col();
    if (row < 0 || col < 0 || row >= g->Rows() || col >= g->Cols())
        return;
    OldCellText = runtime::Trim(g->TextMatrix(row, col));
    const qint16 mmc = sheet.MmcNumber();
    if (const auto entered = CellEventRules().For(mmc).entered)
        entered(sheet, mmc, row);
    EditRules().DecideCellEditable(sheet, sheet.RuleMmc(), row, col);
}

void grdForm_DblClick(frmChild &sheet)
{
    if (sheet.grdForm->Editable() == 2)
        sheet.grdForm->EditCell();
}

// A key that types a character (letters, digits, space, the keypad's and the punctuation keys, and
// the grid's code 223 of a key another keyboard has for its own letters); with Shift held it types a
// capital or a sign, so it opens the editor like a plain key does.
static bool TypesACharacter(int keyCode)
{
    return keyCode == 32 || (keyCode >= 48 && keyCode <= 90) || (keyCode >= 96 && keyCode <= 111) ||
           (keyCode >= 186 && keyCode <= 223);
}

// Makes the first data cell the user can edit the current one: the shown cells row by row, each
// entered and decided as a click on it decides (a sheet's row rules decide a click) until
// one may be edited. The search ends after the cells of a few screens; a sheet without such a cell
// there keeps its current cell.
static void EnterFirstEditableCell(frmChild &sheet)
{
    constexpr int MaxCellsTried = 400;
    grid::FlexGrid &g = *sheet.grdForm;
    const int row = g.Row(), col = g.Col();
    int tried = 0;
    for (int r = g.FixedRows(); r < g.Rows() && tried < MaxCellsTried; ++r) {
        if (g.RowHidden(r) || g.RowHeight(r) == 0)
            continue;
        for (int c = g.FixedCols(); c < g.Cols() && tried < MaxCellsTried; ++c) {
            if (g.ColHidden(c) || g.ColWidth(c) == 0)
                continue;
            ++tried;
            g.Select(r, c);
            grdForm_Click(sheet);
            if (g.Editable() != 0) {
                g.ShowCell(r, c);
                return;
            }
        }
    }
    if (row >= 0 && col >= 0 && row < g.Rows() && col < g.Cols())
        g.Select(row, col);
}

bool EmptiedCellMeetsTheRules(qint16 mmc)
{
    const auto deleteEmpties = CellEventRules().For(mmc).deleteEmpties;
    return deleteEmpties && deleteEmpties(mmc);
}

// Delete on a cell of those sheets empties it as an edit to "" would: the after-edit rules see it and
// the sheet counts as modified.
static void EmptyCellOnDelete(frmChild &sheet)
{
    grid::FlexGrid *g = sheet.grdForm;
    const int row = g->Row();
    const int col = g->Col();
    if (row < g->FixedRows() || col < g->FixedCols() || row >= g->Rows() || col >= g->Cols())
        return;
    OldCellText = runtime::Trim(g->TextMatrix(row, col));
    EditRules().DecideCellEditable(sheet, sheet.RuleMmc(), row, col);
    if (g->Editable() == 0 || OldCellText.isEmpty())
        return;
    g->SetTextMatrix(row, col, QString());
    grdForm_AfterEdit(sheet, row, col);
}

// Return ends an edit and goes one row down, to the next row the sheet shows; on its last one it stays.
static void MoveDownByReturn(grid::FlexGrid &g)
{
    for (int r = g.Row() + 1; r < g.Rows(); ++r) {
        if (g.RowHidden(r) || g.RowHeight(r) == 0)
            continue;
        g.SetRow(r);
        if (g.Row() == r && g.Col() >= 0 && g.Col() < g.Cols())
            g.ShowCell(r, g.Col());
        return;
    }
}

void grdForm_KeyDown(frmChild &sheet, int &keyCode, int shift)
{
    grid::FlexGrid *g = sheet.grdForm;
    // Shift, Ctrl or Alt pressed alone changes nothing yet: the key that comes with it decides.
    if (keyCode == 16 || keyCode == 17 || keyCode == 18)
        return;
    // Delete types nothing: it opens no editor (which would take it as a character). On the key
    // sheets, the port pairs and the group members it empties the cell.
    if (keyCode == KeyDelete) {
        if (shift == 0 && EmptiedCellMeetsTheRules(sheet.MmcNumber()))
            EmptyCellOnDelete(sheet);
        keyCode = 0;
        return;
    }
    // Every key means on a cell what it means in the cell's open editor: a key that types (Shift with a
    // letter types it too) and Backspace open the editor and go into it; Return goes one row down, Tab
    // (the grid's own) to the next cell; the cursor keys move, Escape has nothing to cancel, a function
    // key runs its function. None of them opens an editor that the next key would find open.
    const bool typed = (shift == 0 || shift == 1) && TypesACharacter(keyCode);
    if (typed || (shift == 0 && keyCode == KeyBack)) {
        // A sheet just opened (or saved) stands on the grid's fixed corner: what the user types goes
        // into the first cell he can edit.
        if (g->Row() < g->FixedRows() || g->Col() < g->FixedCols()) {
            if (typed)
                EnterFirstEditableCell(sheet);
        } else {
            // An editor that closed where it stood (Escape, a commit on the last row) left the cell not
            // editable (below): a typed key has it decided again, as entering the cell decides it, and
            // goes into it.
            grdForm_EnterCell(sheet);
        }
        g->EditCell();
    }
    g->SetEditable(0);
    if (keyCode == KeyEnter && shift == 0 && g->Row() >= g->FixedRows() && g->Col() >= g->FixedCols()) {
        MoveDownByReturn(*g);
        return;
    }
    quint8 function = 0;
    switch (keyCode) {
    case 112: function = FnHelp; break;
    case 113: function = FnSave; break;
    case 114: function = FnPrint; break;
    case 115: function = FnCut; break;
    case 116: function = FnCopy; break;
    case 117: function = FnPaste; break;
    case 118: function = FnFind; break;
    case 119: function = FnPrevious; break;
    case 120: function = FnNext; break;
    case 121: function = FnClose; break;
    default: return;
    }
    // Paste types each value into its cell as the user types it, and the key has just left the
    // current cell not editable: it is decided again as a click on it decides, as the toolbar's Paste
    // finds it.
    if (function == FnPaste)
        grdForm_Click(sheet);
    sheet.ExcutetbrChildFunction(function);
}

void grdForm_KeyPressEdit(frmChild &sheet, int row, int col, int &keyAscii)
{
    grid::FlexGrid *g = sheet.grdForm;
    if (keyAscii == KeyEnter) {
        MoveDownByReturn(*g);
        return;
    }
    if (keyAscii == KeyBack)
        return;
    const int n = BytesWithKey(*g, keyAscii);
    if (n < 0) {
        keyAscii = 0;
        return;
    }
    const qint16 mmc = sheet.MmcNumber();
    const auto groupFilter = CellEventRules().For(mmc).keyPressEdit;
    if (UsesRowRules(mmc)) {
        RowRuleKeyPress(sheet, row, n, keyAscii);
    } else if (groupFilter && groupFilter(sheet, mmc, row, col, n, keyAscii)) {
        // the group's own filter decided the key
    } else {
        qint16 key = qint16(keyAscii);
        EditRules().FilterKeyPress(sheet, sheet.RuleMmc(), row, col, key);
        // The rules hold the key in 16 bits: a character from U+8000 on (every Hangul syllable)
        // comes back negative and is read again as the character it was, not as no character.
        keyAscii = int(quint16(key));
    }
}

void grdForm_AfterEdit(frmChild &sheet, int row, int col)
{
    grid::FlexGrid *g = sheet.grdForm;
    if (runtime::Trim(g->TextMatrix(row, col)) == OldCellText)
        return;
    CellEditAccepted = vbTrue;
    const qint16 mmc = sheet.MmcNumber();
    if (UsesRowRules(mmc)) {
        RowRuleAfterEdit(sheet, row, col);
    } else {
        EditRules().AfterEditCell(sheet, sheet.RuleMmc(), row, col);
    }
    if (CellEditAccepted == vbTrue)
        sheet.Modified = vbTrue;
}

void grdForm_BeforePageBreak(frmChild &sheet, int row, bool &breakOK)
{
    if (row >= 0 && row < sheet.grdForm->Rows() && sheet.grdForm->MergeRow(row))
        breakOK = false;
}
