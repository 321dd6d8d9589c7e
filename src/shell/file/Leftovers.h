#pragma once
// What a program killed while it wrote a user's file leaves beside it: the working copy of a download
// ("<file>.part"), of a version upgrade ("<file>.upgrade") or of a model conversion
// (".<file>.XXXXXX.convert") and the rollback journal of each ("-journal"). The user's file itself is
// whole: it stays as it was until the finished copy takes its place in one step. Whenever the program
// meets a folder of the user's files (the file dialogs open on it, a file of it is chosen) it tidies
// up what it can show it made, and the dialogs never list these names:
//
//   the program's copy is      a file of one of these names, of this user, no link, holding the tables
//                              of a system database file (a copy of the user's file or of the template)
//   its journal is             the "-journal" beside such a copy; it goes with its copy
//   the user's file is there   the copy goes
//   the user's file is missing a sound download or upgrade copy takes its name (a replace cut between
//                              its two steps); any other copy goes
//   anything else              stays: "movie.mkv.part", "thesis.upgrade", "notes.part-journal", a
//                              database of another program, another user's file, a link, a folder
//
// A conversion's copy always goes: it is a sound file from its first step on, so nothing tells a
// finished one from one cut midway.
#include <QString>
#include <QStringList>

// The end of a conversion's working copy; its name is ".<file>.XXXXXX" and this.
inline const QString ConversionCopySuffix = QStringLiteral(".convert");

// The names of the leftovers, as wildcard patterns.
const QStringList &LeftoverPatterns();

// Tidies the leftovers of `folder` that the program can show it made. Returns the number of files
// that were removed or took their file's name.
int TidyLeftovers(const QString &folder);

// Makes room for a working copy of a fixed name ("<file>.part", "<file>.upgrade"): a copy of the
// program's of that name goes, with its journal. False when a file that is not the program's holds the
// name: it stays, and no copy may be made there.
bool FreeWorkingCopyName(const QString &copy);
