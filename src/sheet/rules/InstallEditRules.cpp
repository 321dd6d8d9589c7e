/*
 * Connects the sheet window's slots to the rule procedures; the slots are taken by reference,
 * since filling a copy would install nothing.
 */
#include "sheet/rules/InstallEditRules.h"

#include "sheet/events/EditRules.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/CellRules.h"

void InstallEditRules()
{
    EditRuleSlots &installed = EditRules();
    installed.DecideCellEditable = DecideCellEditable;
    installed.FilterKeyPress = FilterKeyPress;
    installed.AfterEditCell = AfterEditCell;
    installed.SetCellComboList = SetCellComboList;
    installed.CheckCellRange = CheckCellRange;
    installed.JudgeValue = JudgeCellValueRules;
}
