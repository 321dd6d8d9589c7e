#pragma once
// The port grid grdToll of a sheet window: a sheet whose second grid has rules of its own (the card
// configuration sheet, the counts of MMC 807 and 8071) has them registered by its group
// (RegisterSecondGridRules).
#include <QString>

#include <functional>

class frmChild;

// What the second grid of one MMC's sheet does, registered by the group of that sheet. Each step may
// be empty: the grid then does what it does on a sheet without rules of its own.
struct SecondGridRules {
    // After a load of the sheet (`group` the index of the group selector): shows the grids the sheet
    // shows; without a rule grdForm shows.
    std::function<void(frmChild &sheet, int group)> shown;
    // grdToll clicked: decides whether its current cell may be edited.
    std::function<void(frmChild &sheet)> click;
    // A key pressed on grdToll (not in its editor).
    std::function<void(frmChild &sheet)> keyDown;
    // Before an edit of column `col` of grdToll (its list has just been emptied).
    std::function<void(frmChild &sheet, int col)> beforeEdit;
    // A key typed into the editor of grdToll; setting keyAscii to 0 refuses it (without a rule
    // every key is refused).
    std::function<void(frmChild &sheet, int row, int &keyAscii)> keyPressEdit;
    // A changed cell of grdToll (`text` its trimmed new text), before the sheet is marked modified.
    std::function<void(frmChild &sheet, int row, int col, const QString &text)> afterEdit;
    // A data row of the main grid entered, `group` the index of the group selector (0 for none).
    std::function<void(frmChild &sheet, int group, int row)> rowEntered;
    // A Save of the sheet succeeded: what the sheet keeps beside its grids remembers what it shows.
    std::function<void(frmChild &sheet)> saved;
};
// Registers the rules of the second grid of `mmc`'s sheet (again: replaces them).
void RegisterSecondGridRules(qint16 mmc, SecondGridRules rules);
// The rules registered for `mmc` (empty steps for an MMC without).
const SecondGridRules &SecondGridRulesOf(qint16 mmc);

// The event handlers of grdToll (see WirePortGridEvents).
void grdToll_Click(frmChild &sheet);
void grdToll_DblClick(frmChild &sheet);
void grdToll_KeyDown(frmChild &sheet);
void grdToll_BeforeEdit(frmChild &sheet, int col);
void grdToll_KeyPressEdit(frmChild &sheet, int row, int &keyAscii);
void grdToll_AfterEdit(frmChild &sheet, int row, int col);

// Connects the events of the sheet window's grdToll to the handlers above.
void WirePortGridEvents(frmChild &sheet);
