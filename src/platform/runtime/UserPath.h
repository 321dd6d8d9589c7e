#pragma once
// Where the program writes. The program folder (AppPath) holds what comes with the program and is
// only read; what the program writes for the user who runs it lives in that user's own folder, and
// the scratch files of one running program in a private folder of that run.
#include <QByteArray>
#include <QString>

class QFileInfo;

namespace runtime {

// The user's folder, without a trailing separator: the standard application data location of the
// program's organisation and application ("Halvorn Electronics/Qam_100", as the settings use them;
// on Linux below $XDG_DATA_HOME, by default ~/.local/share). Created when it is missing, the user's
// alone (as are the folders below it that the program makes).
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

// Scratch files live in a folder of the program's own in the user's cache location, in a folder for
// each running program (two programs running at once never share one), the user's alone, that carries
// the mark the program wrote when it made it and a lock its program holds while it runs:
//
//   ~/.cache/Halvorn Electronics/Qam_100/scratch/run-Ab12Cd/scratch.mark   the mark
//                                                           scratch.lock   the running program's lock
//                                                           workdb.mdb     a scratch file
//
// A program removes its own folder when it ends; a later one removes only a folder of that parent that
// carries the mark.
inline const QString ScratchMarkName = QStringLiteral("scratch.mark");
inline const QByteArray ScratchMarkText =
    QByteArrayLiteral("The scratch folder of one running program of Qam_100. The program removes it.\n");

// The program's own parent of the scratch folders ($XDG_CACHE_HOME, by default ~/.cache, followed by
// "Halvorn Electronics/Qam_100/scratch"); "" where there is no cache location.
QString ScratchParent();
// A scratch file of this running program (the on-line workdb.mdb, the verification's copy): a path in
// the running program's scratch folder.
QString ScratchFile(const QString &name);
// Points the scratch folder elsewhere (tests); an empty path restores the private folder. Returns the
// setting it replaced.
QString SetScratchPath(const QString &path);
// Removes scratch file `name` and its journal, when the work that needed it has ended; a working copy
// made there (FileReplacement::CopyToWork) leaves the record of working copies with it.
void RemoveScratchFile(const QString &name);

// Removes the scratch folders that programs of this user left behind in `parent` (the program's own
// scratch parent when empty) because they ended without tidying up (killed, crashed): a folder that
// carries the program's mark and whose lock no running program holds. Nothing else is touched: a
// folder without the mark (whatever its name or age), a link, another user's folder, a running
// program's, and one without a lock made in the last minute (its program is still making it). Returns
// the number removed.
int RemoveAbandonedScratchFolders(const QString &parent = QString());

// Whether the file or folder belongs to the user who runs the program (always, where files have no
// owner): what the program tidies away of its own leftovers, it takes only from this user.
bool OwnedByThisUser(const QFileInfo &info);

} // namespace runtime
