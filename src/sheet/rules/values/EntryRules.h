#pragma once
// Registration helpers of the value rules, one per file (see ValueRules.h).
#include "sheet/rules/AfterEditRules.h"

void RegisterEntryRules(QHash<qint16, ValueRule> &rules);
void RegisterNetworkRules(QHash<qint16, ValueRule> &rules);
void RegisterGroupRules(QHash<qint16, ValueRule> &rules);
