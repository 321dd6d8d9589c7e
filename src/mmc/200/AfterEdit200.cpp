// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/200/Mmc200Group.h"

#include "sheet/rules/GroupEditRules.h"
#include "shell/common/Globals.h"

void mmc200::RegisterAfterEditRules()
{
    RegisterGroupEditRules({.groups = {200}, .putBackSheets = {206, 207, 208}, .putBackCells = {{209, [](qint32, qint32 col) {
                                                                                                     return col == 3;
                                                                                                 }}}});
}
