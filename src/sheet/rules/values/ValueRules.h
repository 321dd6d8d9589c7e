#pragma once
// The value rules the sheet framework keeps for the groups: the numbering rule of MMC 724 with the
// duplicate-number dialog (NumberingRules.cpp, DuplicateDialog.h), the choice check of coded cells
// (ChoiceRule.h), what the value rules share (ValueRuleSupport.h), and the value rule of MMC
// 222 as the value stage had it (GroupValueRules.cpp). Each group registers the value rules of its
// sheets, its own (mmc/<group>/AfterEdit<group>.cpp) and these, with the after-edit rules
// (AfterEditRules.h). RegisterValueRules registers that of 222, which the trunk group's own rule
// replaces. Call once at program start, next to InstallEditRules().
void RegisterValueRules();
