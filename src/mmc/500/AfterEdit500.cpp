// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h)
// and which cells take the value rules of their MMCs (sheet/rules/AfterEditRules.h).
#include "mmc/500/Mmc500Group.h"

#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"

namespace {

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
}
