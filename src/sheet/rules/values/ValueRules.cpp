/*
 * Registers the framework's own value rules through the shared group registration.
 */
#include "sheet/rules/values/ValueRules.h"

#include "sheet/rules/values/EntryRules.h"

void RegisterValueRules()
{
    RegisterGroupRules(AfterEditRuleProcedures().valueRules);
}
