#pragma once
// Which group serves an MMC follows from the groups' registrations: a test that puts a loader and a
// saver of its own in place of a group's (RegisterSheetGroup with two procedures, which keeps the
// numbers the group serves) first registers the numbers every group serves, as the program does.
#include "mmc/common/MmcGroups.h"
#include "sheet/dispatch/SheetGroups.h"

#include <QList>

// The groups RegisterMmcGroups registers.
inline const QList<qint16> BuiltGroups = {100, 110, 200, 210, 300, 310, 400, 410, 420, 430, 500, 510, 600,
                                          610, 700, 710, 720, 730, 740, 750, 800, 810, 830, 840, 850, 900};

// Every group with the numbers it serves and what its sheets do besides their load and save, without
// its loader and saver: each sheet opens as one of a group that is not built until the test registers
// procedures for its group.
inline void RegisterBuiltRoutes()
{
    RegisterMmcGroups();
    for (const qint16 group : BuiltGroups)
        RegisterSheetGroup(group, SheetProc{}, SheetProc{});
}

// Takes every group out again, numbers and all.
inline void UnregisterBuiltGroups()
{
    for (const qint16 group : BuiltGroups)
        RegisterSheetGroup(group, SheetGroupProcs{});
}
