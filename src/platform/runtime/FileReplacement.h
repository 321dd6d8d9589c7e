#pragma once
// The one way the program puts a new file in the place of a file the user chose (a download into a
// file, the upgrade of an old file, a model conversion, a new file, an exported workbook). The new
// content is made whole in a working copy beside the file, the user's alone while it is written, and
// takes the file's place in one rename, only when all went well: a failure leaves the file as it was.
//
//   the user chose          the copy is made beside and replaces      the new file's mode
//   a file                  that file                                 the replaced file's
//   a symbolic link         the file the link names; the link stays   that file's
//   a name of no file yet   a new file of that name                   Private: the user's alone (0600)
//                                                                      Usual: what the umask gives
//   a read-only file        nothing: the caller refuses (IsReadOnly) before anything is made
//
// Example: "DB_USER/site.zvk" links to "/backup/site.zvk" (mode 0640). A download copies
// /backup/site.zvk to /backup/site.zvk.part (0600), fills the copy and renames it over
// /backup/site.zvk, which has mode 0640 again; "DB_USER/site.zvk" is still the link.
#include <QString>

namespace runtime {

// The mode of a file that did not exist before: Private for a file that can hold a passcode (a system
// database file), Usual for the others.
enum class NewFileAccess { Private, Usual };

class FileReplacement {
public:
    explicit FileReplacement(const QString &chosen, NewFileAccess access = NewFileAccess::Private);

    // The file that is replaced: the chosen path (a backslash taken for a separator), absolute, with its
    // symbolic links followed.
    const QString &Target() const { return target_; }
    bool Exists() const;
    // The target exists and may not be written: it has no write mark for its owner, or this user may
    // not write it.
    bool IsReadOnly() const;

    // A new, empty working file beside the target, the user's alone: `pattern` is its name, whose
    // "XXXXXX" is made unique and whose "%1" stands for the target's name (".%1.XXXXXX.convert").
    // "" when it could not be made, with the reason in `error`. Like CopyToWork's copy, it is on the
    // record of working copies (WorkingCopies.h) until Commit puts it in place.
    QString CreateWork(const QString &pattern, QString *error = nullptr) const;
    // `from` copied whole into `work` (which appears whole or not at all), the user's alone and on the
    // disk before it returns; a file at `work` is replaced.
    static bool CopyToWork(const QString &from, const QString &work, QString *error = nullptr);
    // Puts `work` in the place of the target in one step, with the target's mode (a new target: the
    // mode its NewFileAccess gives). False with the reason in `error`; `work` then stays for the
    // caller to remove.
    bool Commit(const QString &work, QString *error = nullptr) const;

private:
    QString target_;
    NewFileAccess access_;
};

} // namespace runtime
