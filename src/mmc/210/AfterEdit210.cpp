// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/210/Mmc210Group.h"

#include "platform/runtime/Convert.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/after/PortRules.h"
#include "shell/common/Globals.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell210(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 210:
    case 218:
    case 221:
    case 223: cell.PutBack(); return;
    case 219:
        if (col == 0)
            cell.PutBack();
        return;
    case 2101:
        if (col == 1)
            cell.PutBack();
        return;
    case 224:
        if (col == 2 && cell.raw.isEmpty())
            cell.PutBack();
        return;
    case 217:
        // A partner cleared frees the other side of the pair too.
        FreeFormerPartner(cell.context, runtime::Trim(OldCellText));
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage210(qint16 mmc, qint32, qint32)
{
    switch (mmc) {
    case 222: return ValueStage::ValueRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc210::RegisterAfterEditRules()
{
    ClearedCellRules().Register(210, ClearedCell210);
    ValueStages().Register(210, ValueStage210);
    AfterEditRuleProcedures().afterTableRules.insert(217, PortPairRule);
}
