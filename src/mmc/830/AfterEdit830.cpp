// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h).
#include "mmc/830/Mmc830Group.h"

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

} // namespace

void mmc830::RegisterAfterEditRules()
{
    ClearedCellRules().Register(830, ClearedCell830);
}
