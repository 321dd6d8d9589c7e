// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h)
// and which cells take the value rules of their MMCs (sheet/rules/AfterEditRules.h).
#include "mmc/840/Mmc840Group.h"

#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "shell/common/Globals.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell840(ClearedCell &cell)
{
    const qint32 row = cell.row;
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 840:
        if (col == 6 || col == 7)
            cell.PutBack();
        return;
    case 841:
        if (In(row, {12, 36, 37, 39}) || Between(row, 18, 20))
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage840(qint16 mmc, qint32, qint32 col)
{
    switch (mmc) {
    case 848:
    case 8480: return col == 2 ? ValueStage::ValueRule : ValueStage::NoRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc840::RegisterAfterEditRules()
{
    ClearedCellRules().Register(840, ClearedCell840);
    ValueStages().Register(840, ValueStage840);
}
