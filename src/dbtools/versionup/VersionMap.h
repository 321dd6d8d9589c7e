#pragma once
// On line the reference rows and layouts are chosen by ActiveVersion, a database version, while the
// telephone system reports its own software version (major x 100 + minor). These turn the one into the
// other by a fixed step table.
#include <QtGlobal>

// The database version that serves a system's software version (139 -> 303, 140 and above -> 304).
qint16 DatabaseVersionOfSoftware(qint16 softwareVersion);

// Sets ActiveVersion from SourceVersion; nothing else. Cannot fail.
void MapSystemVersion();

// Makes MapSystemVersion reachable through the shell's services (mode 4 and the passcode dialog).
void RegisterVersionMapServices();
