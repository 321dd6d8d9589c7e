/*
 * Passes the events of grdToll on to the rules registered for the sheet's MMC number.
 * WirePortGridEvents ties the grid's callbacks to the handlers, which look up the rules when the
 * event comes and do without a step that is empty. A click stores the cell's text in the global
 * OldCellText, and the end of an edit compares the new text with it to tell a real change.
 */
#include "sheet/dispatch/PortGrid.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

#include <QHash>

namespace {

QHash<qint16, SecondGridRules> &RegisteredSecondGrids()
{
    // Built on the first call, so a registration made during static initialisation already finds
    // the map.
    static QHash<qint16, SecondGridRules> rules;
    return rules;
}

} // namespace

void RegisterSecondGridRules(qint16 mmc, SecondGridRules rules)
{
    RegisteredSecondGrids().insert(mmc, std::move(rules));
}

const SecondGridRules &SecondGridRulesOf(qint16 mmc)
{
    static const SecondGridRules none;
    const auto found = RegisteredSecondGrids().constFind(mmc);
    // The reference points into the map, so it must not be kept across a later registration, which
    // can replace or move the entry.
    return found == RegisteredSecondGrids().constEnd() ? none : *found;
}

void grdToll_Click(frmChild &sheet)
{
    grid::FlexGrid &g = *sheet.grdToll;
    const int row = g.Row();
    const int col = g.Col();
    OldCellText = g.TextMatrix(row, col);
    if (const auto &click = SecondGridRulesOf(sheet.MmcNumber()).click)
        click(sheet);
}

void grdToll_DblClick(frmChild &sheet)
{
    if (sheet.grdToll->Editable() == 2)
        sheet.grdToll->EditCell();
}

void grdToll_KeyDown(frmChild &sheet)
{
    if (const auto &keyDown = SecondGridRulesOf(sheet.MmcNumber()).keyDown)
        keyDown(sheet);
}

void grdToll_BeforeEdit(frmChild &sheet, int col)
{
    // Emptied before the rule runs, so that the list of a cell edited earlier does not appear in a
    // column whose rule sets none.
    sheet.grdToll->SetComboList(QString());
    if (const auto &beforeEdit = SecondGridRulesOf(sheet.MmcNumber()).beforeEdit)
        beforeEdit(sheet, col);
}

void grdToll_KeyPressEdit(frmChild &sheet, int row, int &keyAscii)
{
    if (const auto &keyPressEdit = SecondGridRulesOf(sheet.MmcNumber()).keyPressEdit) {
        keyPressEdit(sheet, row, keyAscii);
    } else {
        keyAscii = 0;
    }
}

void grdToll_AfterEdit(frmChild &sheet, int row, int col)
{
    grid::FlexGrid &g = *sheet.grdToll;
    const QString text = runtime::Trim(g.TextMatrix(row, col));
    // An edit that leaves the text as it was ends here: no rule runs and the sheet is not marked
    // modified.
    if (text == OldCellText)
        return;
    CellEditAccepted = vbTrue;
    const qint16 mmc = sheet.MmcNumber();
    if (const auto &afterEdit = SecondGridRulesOf(mmc).afterEdit)
        afterEdit(sheet, row, col, text);
    sheet.Modified = vbTrue;
}

void WirePortGridEvents(frmChild &sheet)
{
    // A handler that fails (a missing reference table) ends there; the grid goes on.
    grid::FlexGrid *g = sheet.grdToll;
    // The callbacks hold this plain pointer, so the window must live as long as they can be
    // called.
    frmChild *w = &sheet;
    g->Click = [w] { runtime::SkipOnError([&] { grdToll_Click(*w); }); };
    g->DblClick = [w] { runtime::SkipOnError([&] { grdToll_DblClick(*w); }); };
    g->KeyDown = [w](int &, int) { runtime::SkipOnError([&] { grdToll_KeyDown(*w); }); };
    g->BeforeEdit = [w](int, int col, bool &) { runtime::SkipOnError([&] { grdToll_BeforeEdit(*w, col); }); };
    g->KeyPressEdit = [w](int row, int, int &key) { runtime::SkipOnError([&] { grdToll_KeyPressEdit(*w, row, key); }); };
    g->AfterEdit = [w](int row, int col) { runtime::SkipOnError([&] { grdToll_AfterEdit(*w, row, col); }); };
}
