// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h).
#include "mmc/700/Mmc700Group.h"

#include "sheet/rules/ClearedCells.h"
#include "shell/common/Globals.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell700(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 701:
    case 704: cell.PutBack(); return;
    case 7141:
        if (col == 5)
            cell.PutBack();
        return;
    case 707:
        if (col == 1)
            cell.Empty(2);
        else if (col == 2 && !cell.Text(1).isEmpty())
            cell.PutBack();
        return;
    case 702:
    case 703:
        if (col == 1)
            cell.EmptyRange(2, cell.Cols() - 1);
        else
            cell.PutBack();
        return;
    case 710:
        if (col == 1)
            cell.EmptyRange(2, 3);
        else if (col == 3 && !cell.Text(1).isEmpty())
            cell.PutBack();
        return;
    case 711:
        if (col % 3 == 1)
            cell.Empty(col + 1);
        else if (col % 3 == 2 && !cell.Text(col - 1).isEmpty())
            cell.PutBack();
        return;
    case 714:
        if (In(col, {3, 5, 7, 9, 11, 13}))
            cell.Empty(col - 1);
        return;
    default: return;
    }
}

} // namespace

void mmc700::RegisterAfterEditRules()
{
    ClearedCellRules().Register(700, ClearedCell700);
    ClearedCellRules().Register(710, ClearedCell700);
}
