// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h).
#include "mmc/610/Mmc610Group.h"

#include "sheet/rules/ClearedCells.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell610(ClearedCell &cell)
{
    const qint32 row = cell.row;
    switch (cell.mmc) {
    case 611:
    case 612: cell.PutBack(); return;
    case 615:
        if (row == 1)
            cell.PutBack();
        return;
    default: return;
    }
}

} // namespace

void mmc610::RegisterAfterEditRules()
{
    ClearedCellRules().Register(610, ClearedCell610);
}
