#pragma once
// The working copies the program is writing beside the user's files, on a record while they exist.
// A copy (a workbook, a converted file, a new file: what FileReplacement::CreateWork makes, and the
// print file's) goes on the record as soon as it exists, before anything is written into it, and off
// it when it has taken its file's place. A copy still on the record when the program next meets its
// folder was left by a run that was killed, and the record proves it the program's whatever it holds
// (nothing yet, half a workbook): its path together with the device and file number the system gave
// it, which no other file has while the copy exists. A name alone proves nothing: a user's file of the
// same look is not on the record, nor is a file that took the number of a copy since removed.
//
// The record is a file of the user's folder ("working-copies.list"), one line a copy:
//   <device> <file number> <path, percent-encoded>
// Each user runs one program at a time, so no copy on the record is being written by another one.
#include <QString>

class QFileDevice;

namespace runtime {

// Puts the copy just made at `path` on the record.
void NoteWorkingCopy(const QString &path);
// Puts an open working file whose name is not given (QSaveFile's) on the record, under the name it has
// in `folder`; one that has none there (the system keeps it nameless until it is the file) needs none.
void NoteWorkingCopy(const QFileDevice &file, const QString &folder);
// Takes the copy at `path` off the record. A copy that took its file's place is the file now: pass the
// file's path.
void ForgetWorkingCopy(const QString &path);
// Whether the file at `path` is a copy on the record: a plain file (no link) of the path, device and
// file number on the record.
bool IsRecordedWorkingCopy(const QString &path);
// Takes off the record the copies of `folder` that are no longer there as they were (removed after a
// failure).
void ForgetVanishedWorkingCopies(const QString &folder);

} // namespace runtime
