// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h).
#include "mmc/500/Mmc500Group.h"

#include "sheet/rules/ClearedCells.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell500(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 505: cell.PutBack(); return;
    case 506:
        if (col == 2)
            cell.PutBack();
        return;
    case 511:
        if (col == 0)
            cell.PutBack();
        return;
    case 504:
        if (col == 1)
            cell.PutBack();
        return;
    case 513:
        if (col == 1)
            cell.Empty(2);
        else if (col == 2 && !cell.Text(1).isEmpty())
            cell.PutBack();
        return;
    default: return;
    }
}

} // namespace

void mmc500::RegisterAfterEditRules()
{
    ClearedCellRules().Register(500, ClearedCell500);
    ClearedCellRules().Register(510, ClearedCell500);
}
