#pragma once
// The working copies the program is writing beside the user's files, on a record while they exist.
// A copy (a workbook, a converted file, a new file: what FileReplacement::CreateWork makes, and the
// print file's) goes on the record as soon as it exists, before anything is written into it, again
// each time the program has written it whole, and off it when it has taken its file's place (a scratch
// copy: when it is removed; one removed after a failure: when its folder is next tidied). A copy still
// on the record when the program next meets its folder was left by a run that was killed, and the
// record proves it the program's whatever it holds (nothing yet, half a workbook), as long as it is
// provably the same file: its path, the device and file number the system gave it, and the moment it
// was born there. The system gives a removed file's number to the next file it makes, so the number
// alone proves nothing: the notes a user saved under the name of a copy since removed may have its
// number, never its birth. Where the file system keeps no birth time, the copy must be as the record
// last saw it: of the same change time and size (a copy a killed run wrote on after that is then not
// proven, and stays as a file of the user's does). Nothing else proves a copy the program's: neither
// its name nor what it holds, since a user's file of the same look is not on the record.
//
// The record is a file of the user's folder ("working-copies.list"), one line a copy:
//   <device> <file number> <birth> <change> <size> <path, percent-encoded>
// the times in nanoseconds since 1970, the birth "-" where the file system keeps none. A line of an
// older program (device, number and path alone) proves nothing and is dropped when the record is next
// written. Each user runs one program at a time, so no copy on the record is being written by another
// one.
#include <QString>
#include <QStringList>

#include <functional>

namespace runtime {

// The names the database engine reads, writes or removes beside a database file of its own accord, by
// what it adds to the file's name: its rollback journal ("-journal", which it plays back into the file
// when it opens it), its write-ahead log ("-wal", which it plays into the file when it opens it, and
// removes when it closes it) and that log's index ("-shm", removed with it). A working copy is made
// only where none of them stands beside its name: the engine would take a file of the user's there
// for the copy's own.
const QStringList &DatabaseSideSuffixes();
// Whether any of those names stands beside `path` (as a file, a link or anything else).
bool HasDatabaseSideFile(const QString &path);

// Puts the copy at `path` on the record as it is now (just made, or just written whole), in place of
// what the record held under that path or of that file.
void NoteWorkingCopy(const QString &path);
// Puts the copy `copy` (a path, or the file open as `fd`) on the record under `at` before it takes that
// name, beside what the record holds there: a run killed just before the step or just after it leaves
// a copy the record proves, at either name. NoteWorkingCopy(at) then holds it alone.
void NoteComingWorkingCopy(const QString &copy, const QString &at);
void NoteComingWorkingCopy(int fd, const QString &at);
// Takes the copy at `path` off the record: what the record holds under that path, and the file there
// now. A copy that took its file's place is the file now: pass the file's path.
void ForgetWorkingCopy(const QString &path);
// Whether the file at `path` is a copy on the record: a plain file (no link) at the path on the record,
// and provably the file recorded there (see above).
bool IsRecordedWorkingCopy(const QString &path);
// Takes off the record the copies of `folder` that are no longer there as they were (removed after a
// failure, or a file of another birth under their name).
void ForgetVanishedWorkingCopies(const QString &folder);

// The record's path, and whether it is damaged: there, but not a file the program can read, or holding a
// line that is neither a line of the record nor an older program's. A copy whose line was lost with
// the damage is not proven, and the program cannot tell who made it.
QString WorkingCopyRecordPath();
bool WorkingCopyRecordDamaged();

// Called at each step of a working copy's life (made, written whole, put in place) before the step and
// after it: tests cut a run there (SetWorkingCopyStepHook) to see what each step leaves.
void WorkingCopyStep();
void SetWorkingCopyStepHook(std::function<void()> hook);

} // namespace runtime
