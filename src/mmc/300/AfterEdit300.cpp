// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h).
#include "mmc/300/Mmc300Group.h"

#include "platform/runtime/Convert.h"
#include "sheet/rules/ClearedCells.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell300(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 300:
    case 304:
    case 312:
    case 314:
    case 317:
    case 318:
    case 433:
    case 3141: cell.PutBack(); return;
    case 316:
        if (col == 3)
            cell.PutBack();
        return;
    case 305:
    case 319:
        if (runtime::Trim(cell.raw).isEmpty())
            cell.PutBack();
        return;
    default: return;
    }
}

} // namespace

void mmc300::RegisterAfterEditRules()
{
    ClearedCellRules().Register(300, ClearedCell300);
    ClearedCellRules().Register(310, ClearedCell300);
}
