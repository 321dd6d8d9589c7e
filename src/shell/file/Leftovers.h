#pragma once
// What a program killed while it wrote a user's file leaves beside it. The user's file itself is
// whole: it stays as it was until the finished copy takes its place in one step. Each road makes its
// working copy beside the file it replaces (beside the file a link names), of a name made from the
// file's name F:
//
//   road                         working copy                      proof that it is the program's
//   download                     F.part                            the record, or what it holds
//   upgrade                      F.upgrade                         the record, or what it holds
//   conversion                   .F.XXXXXX.convert                 the record, or what it holds
//   File > New                   F.XXXXXX.new, F.XXXXXX.new.XXXXXX.tmp, F.XXXXXX.tmp
//                                                                  the record, or what it holds
//   exported workbook            .F.XXXXXX                         the record
//   print file                   F.XXXXXX                          the record
//   each of these                its "-journal"                    its copy's; it goes with its copy
//
// "What it holds" is the proof of a system database file (HoldsSystemFileSchema: the template's
// tables with their columns and a file_info row the program writes), never a table's name alone. The
// record is the list of working copies the program keeps while it writes them
// (runtime::NoteWorkingCopy): a copy still on it was left by a killed run, whatever it holds, while it
// is provably the file the record names (its number and birth there, WorkingCopies.h); a user's file
// that took the number of a copy since removed is not.
// Anything else stays: "movie.mkv.part", "thesis.upgrade", another program's database of any tables,
// another user's file, a link, a folder.
//
// A copy of the program's goes; a sound download or upgrade copy whose file is missing takes its name
// instead. Each road tidies the copies of its own
// file when it runs on the file or opens it (TidyLeftoversOf); the file dialogs tidy the program's
// folder of files they open on (TidyLeftovers) and list no proven leftover (IsProvenLeftover).
#include <QString>

// The end of a conversion's working copy; its name is ".<file>.XXXXXX" and this.
inline const QString ConversionCopySuffix = QStringLiteral(".convert");

// Tidies the leftovers of every file of `folder`. Returns the number of files that were removed or
// took their file's name.
int TidyLeftovers(const QString &folder);

// Tidies the leftovers of the runs on `file` (the file a link names, in its own folder). Returns the
// number of files that were removed or took their file's name.
int TidyLeftoversOf(const QString &file);

// Whether `path` is a leftover the program can show it made (as the tidy would remove it).
bool IsProvenLeftover(const QString &path);

// Makes room for a working copy of a fixed name ("<file>.part", "<file>.upgrade"): a copy of the
// program's of that name goes, with its journal. False when a file that is not the program's holds the
// name: it stays, and no copy may be made there.
bool FreeWorkingCopyName(const QString &copy);
