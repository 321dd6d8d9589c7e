#pragma once
// Where the program writes. The program folder (AppPath) holds what comes with the program and is
// only read; what the program writes for the user who runs it lives in that user's own folder, and
// the scratch files of one running program in a private folder of that run.
#include <QString>

class QFileInfo;

namespace runtime {

// The user's folder, without a trailing separator: the standard application data location of the
// program's organisation and application ("Halvorn Electronics/Qam_100", as the settings use them;
// on Linux below $XDG_DATA_HOME, by default ~/.local/share). Created when it is missing.
QString UserPath();
// Points the user's folder elsewhere (tests); an empty path restores the default. Returns the setting
// it replaced ("" for the default), so a caller can put it back.
QString SetUserPath(const QString &path);

// A file the program writes for this user: `rel` written as AppFile takes it ("\DB_USER",
// "\DB_100\LinkInfo.mdb", "CommLog.log"), the native, cleaned path below UserPath(). The folder that
// holds it is created when missing. An empty rel gives UserPath().
QString UserFile(const QString &rel);
// A folder below the user's folder ("\DB_USER"), created when missing; native path.
QString UserFolder(const QString &rel);

// A scratch file of this running program (the on-line workdb.mdb): a path in a folder made for this
// process alone, readable only by its user, and removed when the program ends. Two programs running
// at once never share one.
QString ScratchFile(const QString &name);
// Points the scratch folder elsewhere (tests); an empty path restores the private folder. Returns the
// setting it replaced.
QString SetScratchPath(const QString &path);

// Removes the scratch folders that programs of this user left behind in `base` (the temporary folder
// when empty) because they ended without tidying up (killed, crashed): a folder whose lock no running
// program holds. A running program's folder stays, so does another user's and one without a lock
// that was made in the last minute (its program is still making it). Returns the number removed.
int RemoveAbandonedScratchFolders(const QString &base = QString());

// Whether the file or folder belongs to the user who runs the program (always, where files have no
// owner): what the program tidies away of its own leftovers, it takes only from this user.
bool OwnedByThisUser(const QFileInfo &info);

} // namespace runtime
