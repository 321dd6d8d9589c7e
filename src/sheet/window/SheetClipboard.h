#pragma once
// The clipboard and fill functions of the sheet window: Cut (5), Copy (6), Paste (7) on the grid that
// has the focus, and Repeat (20) on grdForm. ExcutetbrChildFunction runs them after its common steps.
//
// A paste writes cell by cell through the grid's own edit road, as if the user typed the value: the
// cell is entered (EnterCell records its old text and decides whether it may be edited), the editor is
// opened (BeforeEdit sets its pick list), every character passes the key filter (KeyPressEdit) and the
// value is committed, which runs the after-edit rules (AfterEdit). A cell that may not be edited is
// skipped; a dropped key, a value not in a pick-only list or a refused value ends the paste with the
// cell's old text in place, and the user is told which cell refused what (the after-edit rules tell
// of their own refusals).
#include <QString>
#include <QStringList>

class frmChild;
namespace grid {
class FlexGrid;
}

void CopyCells(frmChild &sheet, grid::FlexGrid &target);
void CutCells(frmChild &sheet, grid::FlexGrid &target);
void PasteCells(frmChild &sheet, grid::FlexGrid &target);
void RepeatFill(frmChild &sheet);

// Writes one value into cell (row, col) of a grid through its edit road (see above). Returns false
// when the paste must end: a key was dropped, the value is not an entry of a pick-only list, or the
// after-edit rules refused it (CellEditAccepted 0). A cell that cannot be edited is left alone and
// gives true (the caller goes on).
bool PasteIntoCell(grid::FlexGrid &grid, int row, int col, const QString &value);

// Splits clipboard text into rows (CR, CR LF or LF) and cells (tab). A final line break is dropped.
QList<QStringList> SplitClipText(const QString &text);

// The prefix and number of a Repeat start value: "A-7" -> ("A-", "7"); "100" -> ("", "100").
void SplitRepeatStart(const QString &answer, QString &prefix, QString &number);
