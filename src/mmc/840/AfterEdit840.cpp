// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h).
#include "mmc/840/Mmc840Group.h"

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

} // namespace

void mmc840::RegisterAfterEditRules()
{
    ClearedCellRules().Register(840, ClearedCell840);
}
