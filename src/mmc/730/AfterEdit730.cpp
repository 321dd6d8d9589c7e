// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h)
// and which cells take the value rules of their MMCs (sheet/rules/AfterEditRules.h).
#include "mmc/730/Mmc730Group.h"

#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "shell/common/Globals.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell730(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 731:
    case 737:
    case 740:
    case 741:
    case 744:
    case 746:
    case 749:
    case 751:
    case 752:
    case 753:
    case 756:
    case 757: cell.PutBack(); return;
    case 743:
        if (col == 4)
            cell.PutBack();
        return;
    case 761:
        if (col == 1)
            cell.PutBack();
        return;
    case 730:
        if (col == 1)
            cell.Empty(2);
        return;
    case 732:
        if (col == 1 || col == 2)
            cell.EmptyRange(2, 3);
        return;
    case 733:
        if (In(col, {10, 13, 16, 19}))
            cell.EmptyRange(col, col + 1);
        else if (col == 22)
            cell.PutBack();
        return;
    case 760:
        if (col == 1)
            cell.EmptyRange(2, 9);
        else if (Between(col, 2, 9))
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage730(qint16 mmc, qint32, qint32)
{
    switch (mmc) {
    case 732:
    case 733:
    case 760: return ValueStage::ValueRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc730::RegisterAfterEditRules()
{
    ClearedCellRules().Register(730, ClearedCell730);
    ClearedCellRules().Register(740, ClearedCell730);
    ClearedCellRules().Register(750, ClearedCell730);
    ValueStages().Register(730, ValueStage730);
    ValueStages().Register(740, ValueStage730);
    ValueStages().Register(750, ValueStage730);
}
