// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h).
#include "mmc/730/Mmc730Group.h"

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

} // namespace

void mmc730::RegisterAfterEditRules()
{
    ClearedCellRules().Register(730, ClearedCell730);
    ClearedCellRules().Register(740, ClearedCell730);
    ClearedCellRules().Register(750, ClearedCell730);
}
