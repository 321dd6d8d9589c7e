// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h).
#include "mmc/110/Mmc110Group.h"

#include "sheet/rules/ClearedCells.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell110(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 110:
    case 119:
    case 120:
    case 121:
    case 122: cell.PutBack(); return;
    case 125:
        if (col == 2)
            cell.PutBack();
        return;
    case 115:
    case 1151:
        if (col == 2)
            cell.Empty(3);
        else if (col % 3 == 1)
            cell.EmptyRange(col, col + 2);
        else
            cell.PutBack();
        return;
    default: return;
    }
}

} // namespace

void mmc110::RegisterAfterEditRules()
{
    ClearedCellRules().Register(110, ClearedCell110);
}
