#pragma once
// Registration helper of the value rule of GroupValueRules.cpp (see ValueRules.h).
#include "sheet/rules/AfterEditRules.h"

void RegisterGroupRules(QHash<qint16, ValueRule> &rules);
