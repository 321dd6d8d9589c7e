// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/900/Mmc900Group.h"

#include "mmc/900/CardSlotRules.h"
#include "mmc/common/PairedPorts.h"
#include "sheet/rules/GroupEditRules.h"

namespace {

void ClearedCell900(ClearedCell &cell)
{
    // Sheet 999 keeps its cards in SlotCards too, so an emptied cell there must also free the
    // slot.
    switch (cell.mmc) {
    case 999: cards::ClearCardSlot(cell.context); return;
    default: return;
    }
}

} // namespace

void mmc900::RegisterAfterEditRules()
{
    // Column 1 of sheet 997 is a put-back cell in whatever row; 999 is listed because CardSlotRule
    // is registered under that number.
    RegisterGroupEditRules({.groups = {900},
                            .putBackCells = {{997, [](qint32, qint32 col) { return col == 1; }}},
                            .clearedCells = ClearedCell900,
                            .valueRuleSheets = {999},
                            .portChecks = WithPairedPortCopy({})});
}
