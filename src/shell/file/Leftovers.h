#pragma once
// What a program killed while it wrote a user's file leaves beside it. The user's file itself is
// whole: it stays as it was until the finished copy takes its place in one step. Each road makes its
// working copy beside the file it replaces (beside the file a link names), of a name made from the
// file's name F:
//
//   road                         working copy
//   download                     F.part
//   upgrade                      F.upgrade
//   conversion                   .F.XXXXXX.convert
//   File > New                   F.XXXXXX.new, F.XXXXXX.new.XXXXXX.tmp, F.XXXXXX.tmp
//   exported workbook            .F.XXXXXX
//   print file                   .F.XXXXXX (F.XXXXXX as the program named it before)
//   each of these                its "-journal"; it goes with its copy
//
// The database engine keeps more files beside a database than its journal: its log ("-wal") and the
// log's index ("-shm"), which it plays into the file and removes (runtime::DatabaseSideSuffixes). The
// program never writes them; one beside a copy's name is the user's, and no copy is opened with it
// beside it, nor made under that name.
//
// A copy is the program's only when the record of working copies proves it: the list of the copies
// the program keeps while it writes them (runtime::NoteWorkingCopy). A copy still on it was left by
// a killed run, whatever it holds, while it is provably the file the record names (its number and
// birth there, WorkingCopies.h); a user's file that took the number of a copy since removed is not.
// Neither a name nor what a file holds proves anything: "site.zvk.upgrade" the user copied from a
// download to keep holds what the program's copy would, and stays, as do "movie.mkv.part",
// "thesis.upgrade", any database, another user's file, a link, a folder. What a proven copy holds
// decides only what becomes of it: a sound download or upgrade copy whose file is missing takes its
// name; any other goes.
//
// Each road tidies the copies of its own file when it runs on the file or opens it (TidyLeftoversOf);
// the file dialogs tidy the program's folder of files they open on (TidyLeftovers) and list no proven
// leftover (IsProvenLeftover).
#include <QString>
#include <QStringList>

// The end of a conversion's working copy; its name is ".<file>.XXXXXX" and this.
inline const QString ConversionCopySuffix = QStringLiteral(".convert");

// Tidies the leftovers of every file of `folder`. Returns the number of files that were removed or
// took their file's name.
int TidyLeftovers(const QString &folder);

// Tidies the leftovers of the runs on `file` (the file a link names, in its own folder). Returns the
// number of files that were removed or took their file's name.
int TidyLeftoversOf(const QString &file);

// The names of the working copies of the table above (not their journals): "%1" stands for the name
// of their file, "XXXXXX" for the part made unique.
QStringList WorkingCopyNames();

// Whether `path` is a leftover the program can show it made (as the tidy would remove it).
bool IsProvenLeftover(const QString &path);

// Makes room for a working copy of a fixed name ("<file>.part", "<file>.upgrade"): a copy of the
// program's of that name goes, with its journal. False when a file the record does not prove the
// program's holds the name, or a file of the engine's names stands beside it (a journal without such
// a copy, a log, a log's index): that file stays, its path in `heldBy`, and no copy may be made there.
bool FreeWorkingCopyName(const QString &copy, QString *heldBy = nullptr);
// What to tell of the name `heldBy` that FreeWorkingCopyName found held: a file the program did not
// make (text 2570), or, where the record of working copies is damaged, a file the program cannot tell
// whether it made (text 2900, naming the record).
QString CopyNameTakenMessage(const QString &heldBy);
