#pragma once
// The program folder: the base of every data, log, help and template path.
#include <QString>

namespace runtime {

// The program folder, without a trailing separator. By default the executable's folder.
QString AppPath();
// Points the program folder elsewhere (tests use a temporary folder). An empty path restores the
// default. Returns the setting it replaced ("" for the default), so a caller can put it back.
QString SetAppPath(const QString &path);

// A path below the program folder written the way the procedures write it, with backslashes and a
// leading separator or without one ("\DB_100\SheetInfo.mdb", "DB_USER\x.zvk"); gives the native,
// cleaned path under AppPath(). An empty rel gives AppPath().
QString AppFile(const QString &rel);

} // namespace runtime
