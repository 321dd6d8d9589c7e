// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/200/Mmc200Group.h"

#include "sheet/rules/ClearedCells.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell200(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 206:
    case 207:
    case 208: cell.PutBack(); return;
    case 209:
        if (col == 3)
            cell.PutBack();
        return;
    default: return;
    }
}

} // namespace

void mmc200::RegisterAfterEditRules()
{
    ClearedCellRules().Register(200, ClearedCell200);
}
