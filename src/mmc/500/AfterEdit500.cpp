// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/500/Mmc500Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/rules/GroupEditRules.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/window/SheetWindow.h"

namespace {

namespace aftertable {

using namespace afterrules;

// Refuses an edit that would give two rows the same pair in columns 1 and 2, compared as cell
// text. With 1 and 2 in row 4, the same pair typed in row 6 is refused, while 1 and 3 passes.
void Mmc512(AfterEditContext &c)
{
    const QString one = Cell(c, c.row, 1);
    const QString two = Cell(c, c.row, 2);
    grid::FlexGrid &g = Grid(c);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        // The edited row has to be skipped or it would match itself. Half-filled rows are skipped
        // too, so an incomplete pair clashes with nothing, whichever row holds it.
        if (r == c.row || Cell(c, r, 1).isEmpty() || Cell(c, r, 2).isEmpty())
            continue;
        if (Cell(c, r, 1) == one && Cell(c, r, 2) == two) {
            Refuse(c, ClashMessage(c, r));
            return;
        }
    }
}

} // namespace aftertable

void ClearedCell500(ClearedCell &cell)
{
    switch (cell.mmc) {
    case 513: cell.EntryAndValue(1, 2); return;
    default: return;
    }
}

} // namespace

void mmc500::RegisterAfterEditRules()
{
    // EditableRule in the cell rules tests the same columns of 506 and 511, so a moved column must
    // change there too.
    RegisterGroupEditRules({.groups = {500, 510},
                            .putBackSheets = {505},
                            .putBackCells = {{506, [](qint32, qint32 col) { return col == 2; }},
                                             {511, [](qint32, qint32 col) { return col == 0; }},
                                             {504, [](qint32, qint32 col) { return col == 1; }}},
                            .clearedCells = ClearedCell500,
                            .valueRuleSheets = {501},
                            .valueRules = {{501, TimerValue}},
                            .afterTableRules = {{512, aftertable::Mmc512}}});
}
