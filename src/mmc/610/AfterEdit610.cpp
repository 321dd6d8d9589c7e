// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/610/Mmc610Group.h"

#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell610(ClearedCell &cell)
{
    const qint32 row = cell.row;
    switch (cell.mmc) {
    case 611:
    case 612: cell.PutBack(); return;
    case 615:
        if (row == 1)
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage610(qint16 mmc, qint32 row, qint32)
{
    switch (mmc) {
    case 611:
    case 612:
    case 614: return ValueStage::ValueRule;
    case 615: return row >= 2 ? ValueStage::ValueRule : ValueStage::NoRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc610::RegisterAfterEditRules()
{
    ClearedCellRules().Register(610, ClearedCell610);
    ValueStages().Register(610, ValueStage610);
}
