#pragma once
// What the program registers at start: every subsystem's procedures in the hooks through which the
// lower layers reach them (the shell's Services() and FileHooks(), the sheet window's SheetHooks(),
// the group lists' GroupListHooks(), the link's LinkHooks()), and the check that none was left unset.
#include <QStringList>

// Registers the procedures of every subsystem, in the order the program starts them.
void RegisterEveryService();

// The hooks left unset, each named as "Services().OpenMmcSheet", and each sheet a group serves whose
// print (PrintRoutes.h) is not registered or names no printer or writer; empty when all is set.
QStringList UnsetHooks();

// True when every hook is set. Else the user is told which are missing (and so is the error output),
// and the program must not start: a missing hook would fail only when its command is chosen.
bool EveryHookSet();
