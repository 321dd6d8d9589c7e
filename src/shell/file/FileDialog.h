#pragma once
// Choosing the system database file to work on: the file dialog of File New, Open and Save As, and
// the test whether a file (off line) or the connected system (on line) is of a supported model.
#include <QString>

#include <functional>

class QDialog;

// Dialog kinds: the index of the File menu item.
inline constexpr qint16 FileKindNew = 0;
inline constexpr qint16 FileKindOpen = 1;
inline constexpr qint16 FileKindSaveAs = 3;

// Shows the file dialog of that kind (the save dialog for Save As, the open dialog otherwise) on the
// folder DB_USER, enables the main window again, sets DbPath and leads on: Open of an existing file
// of a supported model shows the passcode dialog, of a file that is not (damaged, foreign, unreadable,
// unsupported) tells why; Open of a missing name offers to create it, except for an upload (TransferKind 1),
// which sends an existing file: it is told that the name holds none, and the upload ends; New and Save As ask before
// replacing an existing file, then show the new-file dialog. Cancel clears TransferKind.
void SelectDatabaseFile(qint16 kind);

// The path for a chosen name: unchanged when the file's name holds a ".", else followed by ".zvk"
// (a dot in a folder of the path does not count).
QString DbPathFor(const QString &fileName);

// -1 when the model is supported (9 to 16), else 0. On line: the first field of table 20000 of
// SystemDb (the connection's scratch database). Off line: the file DbPath, checked and read
// read-only; SystemDb is not touched.
qint16 IsSupportedSystem();

// Shows a dialog of the file road modally. Tests install a handler that drives the dialog instead of
// waiting for a user; SetModalHandler returns the handler installed before (empty: exec()).
void ShowModal(QDialog *dialog);
std::function<void(QDialog *)> SetModalHandler(std::function<void(QDialog *)> handler);
