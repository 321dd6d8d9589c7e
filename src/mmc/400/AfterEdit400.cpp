// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/400/Mmc400Group.h"

#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell400(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 400:
    case 401:
    case 402:
    case 403:
    case 407:
    case 410:
    case 411:
    case 412:
    case 413:
    case 414:
    case 415:
    case 417:
    case 418:
    case 419: cell.PutBack(); return;
    case 416:
        if (col == 2)
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage400(qint16 mmc, qint32, qint32 col)
{
    switch (mmc) {
    case 411: return col == 2 ? ValueStage::ValueRule : ValueStage::NoRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc400::RegisterAfterEditRules()
{
    ClearedCellRules().Register(400, ClearedCell400);
    ClearedCellRules().Register(410, ClearedCell400);
    ValueStages().Register(400, ValueStage400);
    ValueStages().Register(410, ValueStage400);
}
