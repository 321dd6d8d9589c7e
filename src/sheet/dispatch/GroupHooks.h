#pragma once
// Code of a group's own that the framework runs for the group's sheets where a value in the table of
// its sheets (SheetBehaviour) cannot say it: a rule that reads the cells of the edited row, the list a
// cell opens, ... Each kind of hook is one registry of this shape (Of), named in the header of the
// framework file that runs it; a group registers its procedure once in its Register procedure, for
// each group number its tables register (700 and 710 alike), and the procedure switches over its own
// MMC numbers:
//
//     EditableRules().Register(700, mmc700::EditableRule);
//     EditableRules().Register(710, mmc700::EditableRule);
//
// The framework asks by MMC number (For): the hook of the group that serves it (GroupOfMmc), or an
// empty procedure when that group registered none, which means "no rule of its own". Asked with no
// group registered at all, it stops the process (RequireGroupsRegistered): every sheet would run
// without its rules.
#include "sheet/dispatch/SheetGroups.h"

#include <QHash>

#include <utility>

template <typename Proc>
class GroupHooks {
public:
    // The one registry of a kind of hook, which its header names once:
    //
    //     inline constexpr auto EditableRules = GroupHooks<EditableRuleProc>::Of<struct EditableRulesTag>;
    //
    // The tag keeps two kinds apart whose procedures have the same type (EveryCellEditable and
    // TenantOneNumbers).
    template <typename Tag>
    static GroupHooks &Of()
    {
        static GroupHooks hooks;
        return hooks;
    }
    // Replaces what the group registered before and returns it, so that a test can put it back.
    Proc Register(qint16 group, Proc proc)
    {
        Proc before = hooks_.value(group);
        hooks_.insert(group, std::move(proc));
        return before;
    }
    Proc For(qint16 mmc) const
    {
        RequireGroupsRegistered(mmc);
        return hooks_.value(GroupOfMmc(mmc));
    }

private:
    QHash<qint16, Proc> hooks_;
};
