// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h).
#include "mmc/900/Mmc900Group.h"

#include "mmc/900/CardSlotRules.h"
#include "sheet/rules/ClearedCells.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell900(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 997:
        if (col == 1)
            cell.PutBack();
        return;
    case 999: cards::ClearCardSlot(cell.context); return;
    default: return;
    }
}

} // namespace

void mmc900::RegisterAfterEditRules()
{
    ClearedCellRules().Register(900, ClearedCell900);
}
