// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/500/Mmc500Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "sheet/window/SheetWindow.h"

namespace {

namespace aftertable {

using namespace afterrules;

void Mmc512(AfterEditContext &c)
{
    const QString one = Cell(c, c.row, 1);
    const QString two = Cell(c, c.row, 2);
    grid::FlexGrid &g = Grid(c);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (r == c.row || Cell(c, r, 1).isEmpty() || Cell(c, r, 2).isEmpty())
            continue;
        if (Cell(c, r, 1) == one && Cell(c, r, 2) == two) {
            Refuse(c, ClashMessage(c, r));
            return;
        }
    }
}

} // namespace aftertable

// Every number not named here keeps an emptied cell empty.
void ClearedCell500(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 505: cell.PutBack(); return;
    case 506:
        if (col == 2)
            cell.PutBack();
        return;
    case 511:
        if (col == 0)
            cell.PutBack();
        return;
    case 504:
        if (col == 1)
            cell.PutBack();
        return;
    case 513:
        if (col == 1)
            cell.Empty(2);
        else if (col == 2 && !cell.Text(1).isEmpty())
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage500(qint16 mmc, qint32, qint32)
{
    switch (mmc) {
    case 501: return ValueStage::ValueRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc500::RegisterAfterEditRules()
{
    ClearedCellRules().Register(500, ClearedCell500);
    ClearedCellRules().Register(510, ClearedCell500);
    ValueStages().Register(500, ValueStage500);
    ValueStages().Register(510, ValueStage500);
    AfterEditRuleProcedures().afterTableRules.insert(512, aftertable::Mmc512);
    AfterEditRuleProcedures().valueRules.insert(501, TimerValue);
}
