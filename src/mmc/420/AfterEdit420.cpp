// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h)
// and which cells take the value rules of their MMCs (sheet/rules/AfterEditRules.h).
#include "mmc/420/Mmc420Group.h"

#include "platform/runtime/Convert.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "shell/common/Globals.h"

namespace {

// Every number not named here keeps an emptied cell empty. Not 434: its empty cell is the trunk's "none", which its Save stores.
void ClearedCell420(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 422:
    case 424:
    case 427:
    case 429:
    case 431:
    case 436: cell.PutBack(); return;
    case 425:
        if (Between(col, 3, 6))
            cell.PutBack();
        return;
    case 4251:
        if (Between(col, 3, 5))
            cell.PutBack();
        return;
    case 430:
        if (Between(col, 2, 5) || Between(col, 24, 26))
            cell.PutBack();
        return;
    case 435:
        if (runtime::Trim(cell.raw).isEmpty())
            cell.PutBack();
        return;
    case 426:
        if (In(col, {7, 9, 11, 13, 15, 17}))
            cell.Empty(col - 1);
        else if (col == 18 || col == 19)
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage420(qint16 mmc, qint32, qint32)
{
    switch (mmc) {
    case 426: return ValueStage::ValueRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc420::RegisterAfterEditRules()
{
    ClearedCellRules().Register(420, ClearedCell420);
    ClearedCellRules().Register(430, ClearedCell420);
    ValueStages().Register(420, ValueStage420);
    ValueStages().Register(430, ValueStage420);
}
