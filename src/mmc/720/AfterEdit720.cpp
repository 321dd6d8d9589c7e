// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/720/Mmc720Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "sheet/rules/values/DuplicateDialog.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/common/Globals.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell720(ClearedCell &cell)
{
    const qint32 row = cell.row;
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 726:
        if (Between(row, 1, 5))
            cell.PutBack();
        return;
    case 722:
    case 723:
    case 728:
        if (col == 1)
            cell.Empty(2);
        return;
    case 724:
        if (col == 5 || col == 6) {
            const double port = runtime::Val(cell.Grid().TextMatrix(row, 0));
            if (port >= 0 && port < Mmc724Ports.size()) {
                Mmc724Port &p = Mmc724Ports[int(port)];
                (col == 5 ? p.tenant1_no : p.tenant2_no).clear();
            }
        }
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage720(qint16 mmc, qint32, qint32)
{
    switch (mmc) {
    case 722:
    case 723:
    case 724: return ValueStage::ValueRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc720::RegisterAfterEditRules()
{
    ClearedCellRules().Register(720, ClearedCell720);
    ValueStages().Register(720, ValueStage720);
    AfterEditRuleProcedures().valueRules.insert(722, KeyCells);
    AfterEditRuleProcedures().valueRules.insert(723, KeyCells);
    AfterEditRuleProcedures().valueRules.insert(724, NumberingRule);
    AfterEditRuleProcedures().valueJudges.insert(724, JudgeNumberingValue);
}
