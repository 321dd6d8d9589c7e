#pragma once
// Which group serves an MMC follows from the groups' registrations: a test that puts a loader and a
// saver of its own in place of a group's (RegisterSheetGroup with two procedures, which keeps the
// numbers the group serves) first registers the numbers every group serves, as the program does.
#include "mmc/common/MmcGroups.h"
#include "sheet/dispatch/SheetGroups.h"

#include <QList>

// The groups registered now (after RegisterMmcGroups: the groups it registers), as the program's
// registry answers for every group number.
inline QList<qint16> BuiltGroups()
{
    QList<qint16> groups;
    for (qint16 group = 0; group < 10000; ++group) {
        const SheetGroupProcs procs = SheetGroupOf(group);
        if (procs.Load || procs.Save || !procs.Numbers.isEmpty())
            groups << group;
    }
    return groups;
}

// Every group with the numbers it serves and what its sheets do besides their load and save, without
// its loader and saver: each sheet opens as one of a group that is not built until the test registers
// procedures for its group.
inline void RegisterBuiltRoutes()
{
    RegisterMmcGroups();
    for (const qint16 group : BuiltGroups())
        RegisterSheetGroup(group, SheetProc{}, SheetProc{});
}

// Takes every group out again, numbers and all.
inline void UnregisterBuiltGroups()
{
    for (const qint16 group : BuiltGroups())
        RegisterSheetGroup(group, SheetGroupProcs{});
}
