// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h)
// and which cells take the value rules of their MMCs (sheet/rules/AfterEditRules.h).
#include "mmc/830/Mmc830Group.h"

#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "shell/common/Globals.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell830(ClearedCell &cell)
{
    const qint32 row = cell.row;
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 830: cell.PutBack(); return;
    case 831:
        if (col == 17)
            cell.PutBack();
        return;
    case 8301:
        if (row == 4)
            cell.PutBack();
        return;
    case 8311:
        if (col == 7 || col == 8)
            cell.PutBack();
        return;
    case 8321: // an emptied name is the entry's none, stored as Null
        if (col == 9)
            cell.PutBack();
        return;
    case 834:
        if (In(row, {1, 2}) || Between(row, 4, 9) || Between(row, 16, 20))
            cell.PutBack();
        return;
    case 8341:
        if (Between(row, 2, 7) || row == 9 || Between(row, 11, 14))
            cell.PutBack();
        return;
    case 835:
        if (Between(row, 1, 5) || row == 10)
            cell.PutBack();
        return;
    case 8351:
        if (Between(row, 1, 5) || In(row, {9, 16, 17, 19}))
            cell.PutBack();
        return;
    case 836:
        if (row == 2 || row == 3 || Between(row, 10, 13))
            cell.PutBack();
        return;
    case 8361:
        if (Between(row, 1, 4) || Between(row, 11, 14) || row == 16)
            cell.PutBack();
        return;
    case 839:
        if (col == 4 || col == 5)
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage830(qint16 mmc, qint32, qint32)
{
    switch (mmc) {
    case 834:
    case 836:
    case 838:
    case 8301:
    case 8311: return ValueStage::ValueRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc830::RegisterAfterEditRules()
{
    ClearedCellRules().Register(830, ClearedCell830);
    ValueStages().Register(830, ValueStage830);
}
