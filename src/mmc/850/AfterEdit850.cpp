// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h).
#include "mmc/850/Mmc850Group.h"

#include "sheet/rules/ClearedCells.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell850(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 852:
    case 853:
    case 8511: cell.PutBack(); return;
    case 854:
        if (col == 1)
            cell.Empty(2);
        else if (col == 2 && !cell.Text(1).isEmpty())
            cell.PutBack();
        return;
    default: return;
    }
}

} // namespace

void mmc850::RegisterAfterEditRules()
{
    ClearedCellRules().Register(850, ClearedCell850);
}
