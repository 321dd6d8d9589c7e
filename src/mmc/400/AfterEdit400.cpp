// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h).
#include "mmc/400/Mmc400Group.h"

#include "sheet/rules/ClearedCells.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell400(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 400:
    case 401:
    case 402:
    case 403:
    case 407:
    case 410:
    case 411:
    case 412:
    case 413:
    case 414:
    case 415:
    case 417:
    case 418:
    case 419: cell.PutBack(); return;
    case 416:
        if (col == 2)
            cell.PutBack();
        return;
    default: return;
    }
}

} // namespace

void mmc400::RegisterAfterEditRules()
{
    ClearedCellRules().Register(400, ClearedCell400);
    ClearedCellRules().Register(410, ClearedCell400);
}
