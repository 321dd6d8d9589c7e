#pragma once
// The event handlers of a sheet window's grid grdForm: entering and clicking a cell (OldCellText,
// editability), opening the editor, the key filter of the editor, the drop-down list offered when the
// editor opens, the after-edit checks and the marking of the sheet as modified, the function keys
// F1 to F10, and the page-break rule of printing.
//
// The sheet's MMC number is the numeric value of txtMmc; the rule MMC (under which the editing rules
// are asked) is the same, except on the MMC 845 sheet, where it is the window's DrawnAsMmc (8450 or 8451).
// The editing rules are reached through EditRules() (sheet/events/EditRules.h); a sheet whose group
// registered row rules for it (sheet/events/RowRules.h) uses those instead. What a group's sheets do
// besides in these events, the group registers (CellEventRules() below).
#include "sheet/dispatch/GroupHooks.h"

#include <QStringList>
#include <QtGlobal>

#include <functional>

class frmChild;

// What the sheets of a group do in the cell events besides the editing rules, as the group registers
// it; what it leaves empty is what a sheet without a rule of its own does:
//
//     CellEventRules().Register(700, mmc700::CellEvents700());
struct SheetCellEvents {
    // A data cell (row, col) of the sheet was clicked or entered (a cell of the fixed rows is entered
    // with its row): what the sheet remembers of it.
    std::function<void(frmChild &sheet, qint16 mmc, int row)> entered = {};
    // The key filter of the group's sheets where it takes the place of the editing rules' filter: true
    // when it decided the key typed into the editor of (row, col), which holds n bytes with the key
    // (a refused key is set to 0); false leaves the key to the editing rules.
    std::function<bool(frmChild &sheet, qint16 mmc, int row, int col, int n, int &keyAscii)> keyPressEdit = {};
    // Whether Delete empties a cell of the sheet, through the after-edit rules as a cell edited to ""
    // goes (EmptiedCellMeetsTheRules).
    std::function<bool(qint16 mmc)> deleteEmpties = {};
};
inline constexpr auto CellEventRules = GroupHooks<SheetCellEvents>::Of<struct CellEventRulesTag>;

// For a group's key filter: whether the typed character is a digit, and the key dropped (set to 0)
// unless it passes.
bool IsDigitKey(int keyAscii);
void RefuseKeyUnless(int &keyAscii, bool pass);

// Sets the grid events of sheet.grdForm (Click, EnterCell, DblClick, KeyDown, KeyPressEdit,
// BeforeEdit, AfterEdit, MouseUp) to the handlers below, and has Tab go from cell to cell.
void ConnectGridEvents(frmChild &sheet);

void grdForm_Click(frmChild &sheet);
void grdForm_EnterCell(frmChild &sheet);
void grdForm_DblClick(frmChild &sheet);
// A key pressed while no editor is open, meaning what it means in an open editor: a key that types a
// character (with or without Shift) and Backspace open the editor; Return goes one shown row down;
// Editable goes to 0; F1..F10 run toolbar functions 14, 1, 3, 5, 6, 7, 9, 11, 12, 16 whatever the shift
// state. No other key opens the editor. (Tab is the grid's: the next cell that takes an edit.)
void grdForm_KeyDown(frmChild &sheet, int &keyCode, int shift);
// A character typed into the editor of cell (row, col); a refused key is set to 0.
void grdForm_KeyPressEdit(frmChild &sheet, int row, int col, int &keyAscii);
// Sets grdForm's ComboList for the cell about to be edited. Never cancels.
void grdForm_BeforeEdit(frmChild &sheet, int row, int col, bool &cancel);
// After the editor of cell (row, col) closed: nothing when the trimmed text equals OldCellText;
// otherwise CellEditAccepted = -1, the checks run, and SheetModified = -1 while it stays -1.
// Paste runs it for every cell it writes.
void grdForm_AfterEdit(frmChild &sheet, int row, int col);
// Whether Delete empties a cell of the sheet of `mmc`, through the after-edit rules as a cell edited
// to "" goes (Cut empties the cells of every sheet so): where its group says so (the key sheets, whose
// emptied feature empties its extra value too, the port pairs, whose partner's side is cleared too, and
// the group members).
bool EmptiedCellMeetsTheRules(qint16 mmc);
// Printing the grid: no page break before a merged row.
void grdForm_BeforePageBreak(frmChild &sheet, int row, bool &breakOK);
