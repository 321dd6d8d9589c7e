// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/100/Mmc100Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "shell/common/ItemText.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell100(ClearedCell &cell)
{
    const qint32 row = cell.row;
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 100:
    case 103:
    case 109:
    case 1031: cell.PutBack(); return;
    case 102:
    case 1021:
        if ((col == 4 || col == 5) && GetItemCode(cell.context.items, cell.Text(2)) == 4)
            cell.Grid().SetTextMatrix(row, 2, GetItemText(cell.context.items, 0));
        else if (col == 2)
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage100(qint16 mmc, qint32, qint32)
{
    switch (mmc) {
    case 101: return ValueStage::ValueRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc100::RegisterAfterEditRules()
{
    ClearedCellRules().Register(100, ClearedCell100);
    ValueStages().Register(100, ValueStage100);
}
