// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/900/Mmc900Group.h"

#include "mmc/900/CardSlotRules.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell900(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 997:
        if (col == 1)
            cell.PutBack();
        return;
    case 999: cards::ClearCardSlot(cell.context); return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage900(qint16 mmc, qint32, qint32)
{
    switch (mmc) {
    case 999: return ValueStage::ValueRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc900::RegisterAfterEditRules()
{
    ClearedCellRules().Register(900, ClearedCell900);
    ValueStages().Register(900, ValueStage900);
}
