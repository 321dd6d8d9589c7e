#pragma once
// What a group registers with the cell rules for its sheets, in one call written with designated
// initializers, as its sheet table (RegisterSheetTable):
//
//     RegisterGroupCellRules({300, 310}, {.editable = mmc300::EditableRule, .pickList = mmc300::PickList});
//
// A group makes this call in the RegisterCellRules() of its CellRules<group>.cpp, which keeps the
// procedures to itself.
//
// Each procedure given is registered with its hook (CellRules.h, PickLists.h, CellSelection.h) for
// every group number the group's tables register; a member left out is what a sheet without a rule of
// its own does.
#include "sheet/events/PickLists.h"
#include "sheet/rules/CellRules.h"
#include "sheet/rules/CellSelection.h"

#include <QList>

#include <initializer_list>
#include <utility>

struct GroupCellRules {
    EditableRuleProc editable = {};
    EveryCellEditableProc everyCellEditable = {};
    PickListProc pickList = {};
    OwnComboListProc ownComboList = {};
    ComboListChangeProc comboListChanges = {};
    KindFourKeysProc kindFourKeys = {};
    ExtraKeyProc extraKeys = {};
    CellChoicesProc cellChoices = {};
    TenantOneNumbersProc tenantOneNumbers = {};
    // The list kinds the group owns, by their numbers (RegisterListKind).
    QList<std::pair<qint16, ListKindRule>> listKinds = {};
};
void RegisterGroupCellRules(std::initializer_list<qint16> groups, const GroupCellRules &rules);
