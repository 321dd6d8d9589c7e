/*
 * Runs the registrations the sheets depend on, first the editing rules, then the rules after the
 * rule table, then the MMC groups.
 */
#include "mmc/common/MmcGroups.h"

#include "mmc/100/Mmc100Group.h"
#include "mmc/110/Mmc110Group.h"
#include "mmc/200/Mmc200Group.h"
#include "mmc/300/Mmc300Group.h"
#include "mmc/400/Mmc400Group.h"
#include "mmc/420/Mmc420Group.h"
#include "mmc/500/Mmc500Group.h"
#include "mmc/600/Mmc600Group.h"
#include "mmc/700/Mmc700Group.h"
#include "mmc/720/Mmc720Group.h"
#include "mmc/730/Mmc730Group.h"
#include "mmc/800/Mmc800Group.h"
#include "mmc/830/Mmc830Group.h"
#include "mmc/840/Mmc840Group.h"
#include "mmc/850/Mmc850Group.h"
#include "mmc/900/Mmc900Group.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/rules/after/AfterTableRules.h"

void RegisterMmcGroups()
{
    // The calls do not follow the group numbers: 500 and 600 come before 400, 300 follows 420, and
    // 730 is last. Do not sort them; a new group needs its include above and its call here.
    RegisterMmc100Group();
    RegisterMmc110Group();
    RegisterMmc200Group();
    RegisterMmc500Group();
    RegisterMmc600Group();
    RegisterMmc400Group();
    RegisterMmc420Group();
    RegisterMmc300Group();
    RegisterMmc830Group();
    RegisterMmc840Group();
    RegisterMmc850Group();
    RegisterMmc900Group();
    RegisterMmc700Group();
    RegisterMmc720Group();
    RegisterMmc800Group();
    RegisterMmc730Group();
}

void RegisterSheetRulesAndGroups()
{
    InstallEditRules();
    RegisterAfterTableRules();
    RegisterMmcGroups();
}
