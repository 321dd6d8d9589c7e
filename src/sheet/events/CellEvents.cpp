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

bool IsDigit(int key)
{
    return key >= '0' && key <= '9';
}

// What the filters below read as the editor's byte length n (EditorBytesWithKey); -1 when the code
// page texts are stored in has no byte form for the key: under the Western code page a Korean
// syllable would be stored as a '?'.
int BytesWithKey(const grid::FlexGrid &g, int keyAscii)
{
    if (!StorableText(QString(QChar(char16_t(keyAscii)))))
        return -1;
    return EditorBytesWithKey(g, keyAscii);
}

// MMC 112, columns 5, 9 and 13: nothing may be typed for a port of these device types, and at most
// 17 bytes otherwise. A port missing from table 724 is treated as a port of another type.
bool Mmc112KeyPasses(const frmChild &sheet, int row, int n)
{
    const qint32 port = qint32(runtime::RoundHalfEven(runtime::Val(sheet.grdForm->TextMatrix(row, 0))));
    dao::Recordset rs = OpenSheetRows(724, QStringLiteral("port_no =") + dao::SqlNumber(port));
    if (!rs.IsOpen())
        return false; // a type that cannot be read takes no key
    int device = -1;
    if (!rs.EOF() && !rs.Fields(1).IsNull())
        device = runtime::CInt(rs.Value(1));
    rs.Close();
    switch (device) {
    case 5:
    case 6:
    case 19:
    case 29:
    case 45:
    case 106:
    case 111: return false;
    default: return n < 17;
    }
}

void Refuse(int &key, bool pass)
{
    if (!pass)
        key = 0;
}

} // namespace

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
    if (mmc == 999)
        sheet.CardSlotIndex = quint8(row - 1);
    if (mmc == 845) {
        EditRules().DecideCellEditable(sheet, sheet.RuleMmc(), row, col);
    } else if (UsesRowRules(mmc)) {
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
    if (sheet.MmcNumber() == 999)
        sheet.CardSlotIndex = row < g->FixedRows() ? 0 : quint8(row - g->FixedRows());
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
// entered and decided as a click on it decides (the row rules of 841 and 8351 decide a click) until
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
    return mmc == 722 || mmc == 723 || mmc == 217 || mmc == 615;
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
    // Shift with a cursor key extends the selection and opens nothing; Shift with a letter types it.
    const bool plain = shift == 0 && keyCode != KeyUp && keyCode != KeyDown;
    if (plain || (shift == 1 && TypesACharacter(keyCode))) {
        // A sheet just opened (or saved) stands on the grid's fixed corner: what the user types goes
        // into the first cell he can edit.
        if (TypesACharacter(keyCode)) {
            if (g->Row() < g->FixedRows() || g->Col() < g->FixedCols())
                EnterFirstEditableCell(sheet);
            else
                // An editor that closed where it stood (Tab, Escape, a commit on the last row) left
                // the cell not editable (below): a typed key has it decided again, as entering the
                // cell decides it, and goes into it.
                grdForm_EnterCell(sheet);
        }
        g->EditCell();
    }
    g->SetEditable(0);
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
        if (g->Row() < g->Rows() - 1)
            g->SetRow(g->Row() + 1);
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
    const bool digit = IsDigit(keyAscii);
    if (mmc == 112 && (col == 5 || col == 9 || col == 13)) {
        Refuse(keyAscii, Mmc112KeyPasses(sheet, row, n));
    } else if ((mmc == 601 || mmc == 603 || mmc == 615) && row >= 26) {
        Refuse(keyAscii, (digit && n < 5) || keyAscii == '*' || keyAscii == '#');
    } else if (mmc == 715 && row >= 26) {
        Refuse(keyAscii, n < 9);
    } else if (mmc == 716) {
        const int group = sheet.cboGroup->currentIndex();
        if (group == 1 && col == 1)
            Refuse(keyAscii, digit && n < 4);
        else if (group == 2 && col == 1)
            Refuse(keyAscii, digit && n < 10);
    } else if (mmc == 804 && col == 8) {
        const bool own = runtime::Trim(g->TextMatrix(row, 1)) == QStringLiteral("Orvik");
        Refuse(keyAscii, digit && n < (own ? 4 : 5));
    } else if (mmc == 805 && row >= 65) {
        Refuse(keyAscii, digit && n == 0);
    } else if (mmc == 837 && (row == 26 || row == 27)) {
        Refuse(keyAscii, digit && n < 12);
    } else if (mmc == 8351 && UsesRowRules(mmc)) {
        RowRuleKeyPress(sheet, row, n, keyAscii);
    } else if (mmc == 840 && col == 11) {
        Refuse(keyAscii, (keyAscii == '0' || keyAscii == '1') && n < 9);
    } else if (mmc == 841 && UsesRowRules(mmc)) {
        RowRuleKeyPress(sheet, row, n, keyAscii);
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
    if (mmc == 845) {
        EditRules().AfterEditCell(sheet, sheet.RuleMmc(), row, col);
    } else if (UsesRowRules(mmc)) {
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
