// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h).
#include "mmc/800/Mmc800Group.h"

#include "platform/runtime/Convert.h"
#include "sheet/rules/ClearedCells.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell800(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 802:
    case 805:
    case 807:
    case 808:
    case 809:
    case 810:
    case 811:
    case 812:
    case 816:
    case 821:
    case 822:
    case 826:
    case 8071: cell.PutBack(); return;
    case 804:
        if (col != 6 && col != 8)
            cell.PutBack();
        return;
    case 824:
    case 8202:
        if (col == 3)
            cell.PutBack();
        return;
    case 823:
        if (runtime::Trim(cell.raw).isEmpty())
            cell.PutBack();
        return;
    default: return;
    }
}

} // namespace

void mmc800::RegisterAfterEditRules()
{
    ClearedCellRules().Register(800, ClearedCell800);
    ClearedCellRules().Register(810, ClearedCell800);
}
