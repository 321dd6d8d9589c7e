#pragma once
// Before a file the user chose is replaced (a download into it, its upgrade, a conversion or a new
// file in its place, an exported workbook, a print file): the user learns why it may not be, and is
// asked first when the new file could not keep the owner, group or extended attributes the file has.
// The messages of a file that opens but takes no change, and of a disk without room, belong here too,
// and the one way the program writes a file it keeps for the user (its logs, the verification's and
// the conversion's lists).
//
//   ReplaceRefusal("/team/site.zvk")  "This file belongs to another user (anna), so it was left as it
//                                      is. Only that user may change it." and the path
//   AgreesToReplace(...)              for a file of group "team" the user is not in: "The new file
//                                      cannot keep all that this file has ... - its group is ola
//                                      instead of team; Do you want to replace it all the same?"
#include "platform/runtime/FileReplacement.h"

#include <QString>

// Why no new file may take the place of `path`, naming the file (on a line of its own, when
// `namePath`) or the folder; "" when one may.
QString ReplaceRefusal(const QString &path, bool namePath = true);
// Whether the user agrees that a new file takes the place of `path`: when the file exists and
// `question` is given, or the new file could not keep what the file has, asks `question` followed by
// what would change (Yes/No, No the default, title `title`). True when nothing had to be asked.
bool AgreesToReplace(const QString &path, const QString &title, const QString &question = QString());
// ReplaceRefusal told (title `title`) and false, or AgreesToReplace.
bool MayReplaceFile(const QString &path, const QString &title, const QString &question = QString());

// What to say when the file at `path` opened but no change can be saved into it (`openedReadOnly`:
// the engine opened it for reading only); "" when changes can be saved.
QString NoSaveMessage(const QString &path, bool openedReadOnly);
// The Save's word for a file the engine refused to write: the folder that may not be written, or
// "" when the folder is not the reason.
QString FolderRefusesSave(const QString &path);

// A disk without room for a file: what the file needed, in which folder, and what was free.
QString NoRoomMessage(const runtime::NoRoom &noRoom);
// Whether the disk of `path`'s folder (the folder of the file a link names) has `bytes` free for a
// working copy beside it; when not, tells the user so (NoRoomMessage, title `title`) and returns false.
bool HasRoomBeside(const QString &path, qint64 bytes, const QString &title = QString());
// A save into the file at `path` that the disk had no room for: the room a save may need there (the
// engine keeps a copy of what it changes beside the file until it is written: up to the file's
// size) and what is free in the file's folder.
QString NoRoomToSaveMessage(const QString &path);

// What to tell the user of a file at `path` that could not be written (`error` the writer's reason,
// `noRoom` the room the disk lacked, when it lacked room): the file, why (the disk and folder without
// room, with what the file needed and what was free; the folder the user may not write in; else
// `error`), and, when there is one, that the file written before stays as it was.
QString UnwrittenFileMessage(const QString &path, const QString &error, const runtime::NoRoom &noRoom);
// A file the program writes for the user (a log, the verification's or the conversion's list) given
// `bytes` in one step: written whole beside it and put in its place (FileReplacement::ReplaceWith),
// after the copies killed runs left beside it are tidied. "" when written; else UnwrittenFileMessage,
// and the file is as it was.
QString WriteUserFile(const QString &path, const QByteArray &bytes);
