#pragma once
// The check of a system database file before it is opened. It only reads: the file stays byte for
// byte as it was, whatever it holds, so that a damaged file is never "mended" before its passcode has
// been given. The one exception is the rollback journal a save cut off by a crash left beside the
// file: it is rolled back first (as any program writing the file would), which puts the file back
// as it was before that save.
#include <QString>

enum class FileCheck {
    Sound,      // a database that passes the integrity check and holds a table file_info
    Missing,    // no such file
    Unreadable, // it exists but cannot be read (locked, no access, a hot journal it may not roll back)
    Damaged,    // not a database, or a database that fails the integrity check
    Foreign,    // a sound database without a table file_info: not one of our system database files
};

// Rolls back a journal left by an interrupted save, then opens the file read-only, runs the engine's integrity check and looks for the table file_info.
FileCheck CheckSystemFile(const QString &path);

// The message that tells the user why the file cannot be opened (naming it); "" for Sound.
QString FileCheckMessage(FileCheck check, const QString &path);
