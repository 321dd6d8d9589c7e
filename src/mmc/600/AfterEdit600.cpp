// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/600/Mmc600Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/after/LookupCells.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace {

namespace aftertable {

using namespace afterrules;

void Mmc601(AfterEditContext &c)
{
    if (c.row == 6 && Cell(c, 3, c.col) == GetItemText(c.items, 2))
        Range(c, 11, 250, WholeOf(c.editedText));
}

void UniqueInColumn(AfterEditContext &c)
{
    const QString mine = Cell(c, c.row, c.col);
    grid::FlexGrid &g = Grid(c);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (r != c.row && !Cell(c, r, c.col).isEmpty() && Cell(c, r, c.col) == mine) {
            Refuse(c, GetLangText(2038));
            return;
        }
    }
}

} // namespace aftertable

// Every number not named here keeps an emptied cell empty.
void ClearedCell600(ClearedCell &cell)
{
    const qint32 row = cell.row;
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 601:
        if (In(row, {3, 4, 9, 10, 11}))
            cell.PutBack();
        return;
    case 6011:
        if (row == 3 || row == 4)
            cell.PutBack();
        return;
    case 603:
        if (row == 2)
            cell.PutBack();
        return;
    case 6000:
        if (row == 1)
            cell.PutBack();
        return;
    case 607:
        if (col == 6)
            cell.Empty(7);
        else if (col == 15 || col == 18)
            cell.Empty(col + 1);
        else if (col == 16 || col == 19)
            cell.Empty(col - 1);
        else if (In(col, {11, 12, 14, 17}))
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage600(qint16 mmc, qint32 row, qint32)
{
    switch (mmc) {
    case 603:
    case 606:
    case 607:
    case 608:
    case 609:
    case 6011: return ValueStage::ValueRule;
    case 601: return row == 3 || row >= 32 ? ValueStage::ValueRule : ValueStage::RuleTable; // its other rows take the rule table
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc600::RegisterAfterEditRules()
{
    ClearedCellRules().Register(600, ClearedCell600);
    ValueStages().Register(600, ValueStage600);
    AfterEditRuleProcedures().afterTableRules.insert(601, aftertable::Mmc601);
    AfterEditRuleProcedures().afterTableRules.insert(604, aftertable::UniqueInColumn);
    AfterEditRuleProcedures().afterTableRules.insert(605, aftertable::UniqueInColumn);
    AfterEditRuleProcedures().valueRules.insert(607, DestinationCells);
    AfterEditRuleProcedures().valueRules.insert(6011, GroupColumns);
}
