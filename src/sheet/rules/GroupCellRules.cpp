/*
 * Hands one group's cell procedures to their hooks, once for each group number, then registers its
 * list kinds.
 */
#include "sheet/rules/GroupCellRules.h"

namespace {

template <typename Proc>
void RegisterGiven(GroupHooks<Proc> &hooks, qint16 group, const Proc &proc)
{
    // A member left at its default tests false, so no empty procedure is entered for the group.
    if (proc)
        hooks.Register(group, proc);
}

} // namespace

void RegisterGroupCellRules(std::initializer_list<qint16> groups, const GroupCellRules &rules)
{
    for (const qint16 group : groups) {
        RegisterGiven(EditableRules(), group, rules.editable);
        RegisterGiven(EveryCellEditable(), group, rules.everyCellEditable);
        RegisterGiven(PickListRules(), group, rules.pickList);
        RegisterGiven(OwnComboLists(), group, rules.ownComboList);
        RegisterGiven(ComboListChanges(), group, rules.comboListChanges);
        RegisterGiven(KindFourKeyRules(), group, rules.kindFourKeys);
        RegisterGiven(ExtraKeyRules(), group, rules.extraKeys);
        RegisterGiven(CellChoiceRules(), group, rules.cellChoices);
        RegisterGiven(TenantOneNumbers(), group, rules.tenantOneNumbers);
    }
    // List kinds go by their own number, not by group, so they stay outside the loop and are
    // registered once per call.
    for (const auto &[kind, rule] : rules.listKinds)
        RegisterListKind(kind, rule);
}
