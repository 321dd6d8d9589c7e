// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h)
// and which cells take the value rules of their MMCs (sheet/rules/AfterEditRules.h).
#include "mmc/700/Mmc700Group.h"

#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "shell/common/Globals.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell700(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 701:
    case 704: cell.PutBack(); return;
    case 7141:
        if (col == 5)
            cell.PutBack();
        return;
    case 707:
        if (col == 1)
            cell.Empty(2);
        else if (col == 2 && !cell.Text(1).isEmpty())
            cell.PutBack();
        return;
    case 702:
    case 703:
        if (col == 1)
            cell.EmptyRange(2, cell.Cols() - 1);
        else
            cell.PutBack();
        return;
    case 710:
        if (col == 1)
            cell.EmptyRange(2, 3);
        else if (col == 3 && !cell.Text(1).isEmpty())
            cell.PutBack();
        return;
    case 711:
        if (col % 3 == 1)
            cell.Empty(col + 1);
        else if (col % 3 == 2 && !cell.Text(col - 1).isEmpty())
            cell.PutBack();
        return;
    case 714:
        if (In(col, {3, 5, 7, 9, 11, 13}))
            cell.Empty(col - 1);
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage700(qint16 mmc, qint32, qint32 col)
{
    switch (mmc) {
    case 702:
    case 703:
    case 709:
    case 7091:
    case 7092: return col == 1 ? ValueStage::ValueRule : ValueStage::NoRule;
    case 708:
    case 714:
    case 715:
    case 718: return ValueStage::ValueRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc700::RegisterAfterEditRules()
{
    ClearedCellRules().Register(700, ClearedCell700);
    ClearedCellRules().Register(710, ClearedCell700);
    ValueStages().Register(700, ValueStage700);
    ValueStages().Register(710, ValueStage700);
}
