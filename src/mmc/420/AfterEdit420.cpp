// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h).
#include "mmc/420/Mmc420Group.h"

#include "platform/runtime/Convert.h"
#include "sheet/rules/ClearedCells.h"
#include "shell/common/Globals.h"

namespace {

// Every number not named here keeps an emptied cell empty. Not 434: its empty cell is the trunk's "none", which its Save stores.
void ClearedCell420(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 422:
    case 424:
    case 427:
    case 429:
    case 431:
    case 436: cell.PutBack(); return;
    case 425:
        if (Between(col, 3, 6))
            cell.PutBack();
        return;
    case 4251:
        if (Between(col, 3, 5))
            cell.PutBack();
        return;
    case 430:
        if (Between(col, 2, 5) || Between(col, 24, 26))
            cell.PutBack();
        return;
    case 435:
        if (runtime::Trim(cell.raw).isEmpty())
            cell.PutBack();
        return;
    case 426:
        if (In(col, {7, 9, 11, 13, 15, 17}))
            cell.Empty(col - 1);
        else if (col == 18 || col == 19)
            cell.PutBack();
        return;
    default: return;
    }
}

} // namespace

void mmc420::RegisterAfterEditRules()
{
    ClearedCellRules().Register(420, ClearedCell420);
    ClearedCellRules().Register(430, ClearedCell420);
}
