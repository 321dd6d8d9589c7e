// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/210/Mmc210Group.h"

#include "platform/runtime/Convert.h"
#include "sheet/rules/GroupEditRules.h"
#include "sheet/rules/after/PortRules.h"
#include "shell/common/Globals.h"

namespace {

void ClearedCell210(ClearedCell &cell)
{
    switch (cell.mmc) {
    case 224: cell.PutBackIf(cell.col == 2 && cell.raw.isEmpty()); return;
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
    RegisterGroupEditRules({.groups = {210},
                            .putBackSheets = {210, 218, 221, 223},
                            .putBackCells = {{219, [](qint32, qint32 col) { return col == 0; }},
                                             {2101, [](qint32, qint32 col) { return col == 1; }}},
                            .clearedCells = ClearedCell210,
                            .valueRuleSheets = {222},
                            .afterTableRules = {{217, PortPairRule}}});
}
