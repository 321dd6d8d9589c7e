/*
 * Passes the program's current file globals to FillDialNumberPlan in one call.
 */
#include "shell/file/DialNumberPlan.h"

#include "shell/common/Globals.h"

void InitialDialNumberPlan()
{
    FillDialNumberPlan(SystemDb, SheetInfoDb, SystemModel, CountryCode, ActiveVersion);
}
