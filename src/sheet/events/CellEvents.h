#pragma once
// The event handlers of a sheet window's grid grdForm: entering and clicking a cell (OldCellText,
// editability), opening the editor, the key filter of the editor, the drop-down list offered when the
// editor opens, the after-edit checks and the marking of the sheet as modified, the function keys
// F1 to F10, and the page-break rule of printing.
//
// The sheet's MMC number is the numeric value of txtMmc; the rule MMC (under which the editing rules
// are asked) is the same, except on the MMC 845 sheet, where it is txtTemp (8450 or 8451).
// The editing rules are reached through EditRules() (sheet/events/EditRules.h); the MMC 841 and 8351
// sheets use their row rules (sheet/events/RowRules.h) instead.
#include <QStringList>
#include <QtGlobal>

class frmChild;

// Sets the grid events of sheet.grdForm (Click, EnterCell, DblClick, KeyDown, KeyPressEdit,
// BeforeEdit, AfterEdit, MouseUp) to the handlers below.
void ConnectGridEvents(frmChild &sheet);

void grdForm_Click(frmChild &sheet);
void grdForm_EnterCell(frmChild &sheet);
void grdForm_DblClick(frmChild &sheet);
// A key pressed while no editor is open: a plain key (not Up or Down) opens the editor; Editable goes
// to 0; F1..F10 run toolbar functions 14, 1, 3, 5, 6, 7, 9, 11, 12, 16 whatever the shift state.
void grdForm_KeyDown(frmChild &sheet, int &keyCode, int shift);
// A character typed into the editor of cell (row, col); a refused key is set to 0.
void grdForm_KeyPressEdit(frmChild &sheet, int row, int col, int &keyAscii);
// Sets grdForm's ComboList for the cell about to be edited. Never cancels.
void grdForm_BeforeEdit(frmChild &sheet, int row, int col, bool &cancel);
// The choices of the key feature named `feature` (its extra value on MMC 722 and 723): the applicable
// names of ids 400 to 410 for the feature of code 11, PERS, STN and SYS for code 16, none for any
// other feature. The drop-down of the extra value offers them.
QStringList KeyFeatureOptions(const QString &feature);
// After the editor of cell (row, col) closed: nothing when the trimmed text equals OldCellText;
// otherwise CellEditAccepted = -1, the checks run, and SheetModified = -1 while it stays -1.
// Paste runs it for every cell it writes.
void grdForm_AfterEdit(frmChild &sheet, int row, int col);
// Whether Delete empties a cell of the sheet of `mmc`, through the after-edit rules as a cell edited
// to "" goes (Cut empties the cells of every sheet so): the key sheets 722 and 723 (an emptied feature
// empties its extra value too), the port pairs of 217 (the partner's side is cleared too) and the
// group members of 615.
bool EmptiedCellMeetsTheRules(qint16 mmc);
// Printing the grid: no page break before a merged row.
void grdForm_BeforePageBreak(frmChild &sheet, int row, bool &breakOK);
