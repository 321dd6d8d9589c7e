// The after-edit rules the group keeps for its sheets: what emptying a cell does (sheet/rules/ClearedCells.h).
#include "mmc/210/Mmc210Group.h"

#include "platform/runtime/Convert.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/after/PortRules.h"
#include "shell/common/Globals.h"

namespace {

// Every number not named here keeps an emptied cell empty.
void ClearedCell210(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 210:
    case 218:
    case 221:
    case 223: cell.PutBack(); return;
    case 219:
        if (col == 0)
            cell.PutBack();
        return;
    case 2101:
        if (col == 1)
            cell.PutBack();
        return;
    case 224:
        if (col == 2 && cell.raw.isEmpty())
            cell.PutBack();
        return;
    case 217:
        // A partner cleared frees the other side of the pair too.
        FreeFormerPartner(cell.context, runtime::Trim(OldCellText));
        return;
    default: return;
    }
}

} // namespace

void mmc210::RegisterAfterEditRules()
{
    ClearedCellRules().Register(210, ClearedCell210);
}
