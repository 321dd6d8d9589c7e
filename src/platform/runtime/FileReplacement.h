#pragma once
// The one way the program puts a new file in the place of a file the user chose (a download into a
// file, the upgrade of an old file, a model conversion, a new file, an exported workbook) or of a
// file it writes for the user (its logs, the verification's and the conversion's lists). The new
// content is made whole in a working copy beside the file, the user's alone while it is written, and
// takes the file's place in one rename, only when all went well: a failure leaves the file as it was.
//
//   the user chose          the copy is made beside and replaces      the new file's mode
//   a file                  that file                                 the replaced file's
//   a symbolic link         the file the link names; the link stays   that file's
//   a name of no file yet   a new file of that name                   Private: the user's alone (0600)
//                                                                      Usual: what the umask gives
//   a read-only file        nothing: the caller refuses (WhyRefused) before anything is made
//
// The new file takes over what the replaced one had: besides its mode, its owner and group and its
// extended attributes (the access list, ACL, among them). What this user may not give a file (another
// user as owner, a group the user is not in, an attribute only the administrator sets) the new file
// cannot keep: WhatCannotBeKept names it before anything is made, so that the caller can ask first.
//
// Example: "DB_USER/site.zvk" links to "/backup/site.zvk" (mode 0640, group "team"). A download copies
// /backup/site.zvk to /backup/site.zvk.part (0600), fills the copy and renames it over
// /backup/site.zvk, which has mode 0640 and group "team" again; "DB_USER/site.zvk" is still the link.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace runtime {

// The mode of a file that did not exist before: Private for a file that can hold a passcode (a system
// database file), Usual for the others.
enum class NewFileAccess { Private, Usual };

// Why the user may not put a new file in the target's place.
enum class Refusal {
    None,
    ReadOnlyMark,     // the file has no write mark for its owner
    AnotherUsersFile, // the file belongs to another user, who alone may change it
    ReadOnlyFolder,   // the user may not write in the target's folder (or the medium is read-only)
};

// What a new file in the target's place would have otherwise than the target: its owner and group
// (each "" when kept) and the extended attributes it would lack, by name.
struct Losses {
    QString owner, newOwner;
    QString group, newGroup;
    QStringList attributes;
    bool IsEmpty() const { return owner.isEmpty() && group.isEmpty() && attributes.isEmpty(); }
};

// A working copy the disk has no room for: the bytes it needs and the bytes free in its folder.
struct NoRoom {
    qint64 needed = 0;
    qint64 free = 0;
    QString folder;
};

// The user the program runs as, as far as the files it makes go.
struct FileUser {
    uint id = 0;
    uint group = 0;             // the group its new files get
    QList<uint> groups;         // every group it belongs to
    bool administrator = false; // may give a file any owner, group and attribute
};
FileUser CurrentFileUser();
// Makes the replacements act as `user` (std::nullopt: as the user the program runs as), so that tests
// play a user of other rights than their own.
void ActAsFileUser(std::optional<FileUser> user);

// The bytes free for this user on the disk of `folder`; -1 when unknown.
qint64 FreeDiskSpace(const QString &folder);
// Makes the disk of `disk` (the folder and everything below it; every disk when "") show `bytes` free
// (std::nullopt: what the disks have), so that tests play a full disk.
void SetFreeDiskSpace(std::optional<qint64> bytes, const QString &disk = QString());
// Whether `path` is `folder` or lies below it (both made absolute and clean).
bool IsAtOrBelow(const QString &path, const QString &folder);

class FileReplacement {
public:
    explicit FileReplacement(const QString &chosen, NewFileAccess access = NewFileAccess::Private);

    // The file that is replaced: the chosen path (a backslash taken for a separator), absolute, with its
    // symbolic links followed.
    const QString &Target() const { return target_; }
    bool Exists() const;
    // The target's folder.
    QString Folder() const;
    // The name of the target's owner ("" when it does not exist).
    QString OwnerName() const;
    // The target exists and may not be written: it has no write mark for its owner, or this user may
    // not write it.
    bool IsReadOnly() const;
    // Why no new file may take the target's place; Refusal::None when one may.
    Refusal WhyRefused() const;
    // What a new file in the target's place could not have as the target has it: empty when the target
    // does not exist or when all is kept.
    Losses WhatCannotBeKept() const;
    // The shortage when the disk of the target's folder has fewer than `bytes` free.
    std::optional<NoRoom> LacksRoomFor(qint64 bytes) const;

    // A new, empty working file beside the target, the user's alone: `pattern` is its name, whose
    // "XXXXXX" is made unique and whose "%1" stands for the target's name (".%1.XXXXXX.convert").
    // "" when it could not be made, with the reason in `error`. Like CopyToWork's copy, it is on the
    // record of working copies (WorkingCopies.h) until Commit puts it in place.
    QString CreateWork(const QString &pattern, QString *error = nullptr) const;
    // `from` copied whole into `work` (which appears whole or not at all), the user's alone and on the
    // disk before it returns; a file at `work` is replaced. When the disk has no room for the copy,
    // `noRoom` (when given) says how much it needed.
    static bool CopyToWork(const QString &from, const QString &work, QString *error = nullptr, NoRoom *noRoom = nullptr);
    // `bytes` written into `work` as CopyToWork writes a copy.
    static bool WriteWork(const QByteArray &bytes, const QString &work, QString *error = nullptr, NoRoom *noRoom = nullptr);
    // The target replaced by `bytes` in one call: a working copy made beside it (CreateWork, named
    // ".<name>.XXXXXX"), written whole (WriteWork) and put in its place (Commit). False with the reason
    // in `error` (and the room the disk lacked in `noRoom`); the target is then as it was, and the
    // working copy is gone.
    bool ReplaceWith(const QByteArray &bytes, QString *error = nullptr, NoRoom *noRoom = nullptr) const;
    // Puts `work` in the place of the target in one step, with the target's mode, owner, group and
    // extended attributes, less what WhatCannotBeKept names (a new target: the mode its NewFileAccess
    // gives). False with the reason in `error`; `work` then stays for the caller to remove.
    bool Commit(const QString &work, QString *error = nullptr) const;

private:
    QString target_;
    NewFileAccess access_;
};

} // namespace runtime
