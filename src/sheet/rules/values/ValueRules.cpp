#include "sheet/rules/values/ValueRules.h"

#include "sheet/rules/values/DuplicateDialog.h"
#include "sheet/rules/values/EntryRules.h"

void RegisterValueRules()
{
    QHash<qint16, ValueRule> &rules = AfterEditRuleProcedures().valueRules;
    RegisterGroupRules(rules);
    RegisterEntryRules(rules);
    rules.insert(724, NumberingRule);
    AfterEditRuleProcedures().valueJudges.insert(724, JudgeNumberingValue);
    RegisterNetworkRules(rules);
}
