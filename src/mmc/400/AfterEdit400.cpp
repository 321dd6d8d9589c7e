// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/400/Mmc400Group.h"

#include "sheet/rules/GroupEditRules.h"
#include "shell/common/Globals.h"

void mmc400::RegisterAfterEditRules()
{
    RegisterGroupEditRules({.groups = {400, 410},
                            .putBackSheets = {400, 401, 402, 403, 407, 410, 411, 412, 413, 414, 415, 417, 418, 419},
                            .putBackCells = {{416, [](qint32, qint32 col) { return col == 2; }}},
                            .valueRuleCells = {{411, [](qint32, qint32 col) { return col == 2; }}}});
}
