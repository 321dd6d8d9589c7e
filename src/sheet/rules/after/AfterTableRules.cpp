// The port checks of rule kind 7 (the one procedure of all MMCs).
#include "sheet/rules/after/AfterTableRules.h"

void RegisterAfterTableRules()
{
    AfterEditRuleProcedures().portChecks = AfterEditPortChecks;
}
