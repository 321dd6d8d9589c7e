#pragma once
// New system databases are copies of the template "\DB_100\daruzez.mdb".
#include <QString>

// Copies the template to `path` and opens the copy as SystemDb (the database open before is closed).
// The copy is written to a temporary file beside `path` (the user's alone), checked to open as a
// database, and only then put in place through runtime::FileReplacement, replacing a file of that
// name (the file a link names, keeping its mode).
// Returns true on success. On failure it shows one critical message (text 9340 when the template is
// missing or unreadable, 9341 when the copy cannot be written or put in place, each followed by a
// line break and the path concerned), leaves no new or partial file behind (a file that was at `path`
// before is kept as it was), leaves SystemDb as it was, and returns false.
bool CreateDatabaseFromTemplate(const QString &path);

// The template's path: the program's folder followed by "\DB_100\daruzez.mdb".
QString TemplateDatabasePath();

// The on-line scratch database workdb.mdb (made from the template when the program goes on line) is
// dropped when the link that needed it ends: SystemDb is closed when it is open on it, and the file
// and its journal go, with the connected system's data and passcode in them.
void DropOnlineScratch();
