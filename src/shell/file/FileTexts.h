#pragma once
// The messages of the file procedures that name a file: a language text, a line break and the file's
// path. The texts numbered here are new to the language table; until a language table carries them,
// their English wording below is shown.
#include <QString>

inline constexpr qint16 TextDamagedFile = 2133;      // the file is damaged or is no database
inline constexpr qint16 TextForeignFile = 2134;      // a database, but no system database file
inline constexpr qint16 TextUploadNeedsFile = 2135;  // an upload sends an existing file: none is made for it
inline constexpr qint16 TextNoFileInfoRow = 2136;    // the template has no file_info row for model and country
inline constexpr qint16 TextUnreadableFile = 2138;   // the file cannot be read (missing, locked, no access)
inline constexpr qint16 TextReadOnlyFile = 2489;     // the file opens, but may not be written: nothing can be saved
inline constexpr qint16 TextReadOnlyKept = 2145;     // the file is read-only: it is not replaced or written into
inline constexpr qint16 TextFileNotWritten = 2630;   // a file written for the user could not be, and why
inline constexpr qint16 TextEarlierFileKept = 2634;  // the file written before it stays
inline constexpr qint16 TextDiskFull = 2631;         // why: the disk and the folder without room for it
inline constexpr qint16 TextFolderUnwritable = 2632; // why: the user may not write in the folder
inline constexpr qint16 TextCopyNameTaken = 2570;    // a file not the program's holds its working copy's name (%1)
inline constexpr qint16 TextCopyMakerUnknown = 2900; // a file holds that name (%1), and the record (%2) is damaged

// GetLangText of the number; for the numbers above, their English wording when the language table
// has no text of that number.
QString FileText(qint16 number);

// FileText(number), a line break (CR LF) and the path in the platform's separators.
QString FileMessage(qint16 number, const QString &path);

// Every name the user gives a road that opens or replaces a file (File > Open, New and Save As, the
// file of a download or an upload, a conversion's source, a workbook to import, a program file, a
// print file) is looked at before anything opens it: one that stands for no file of data (a folder, a
// named pipe, a device, a socket) is refused at once. The message says what the name stands for and
// names it ("This is not a file but a named pipe, so it was not opened. Choose a file." and the
// path); "" for a file, or a name that holds nothing yet.
QString NotAFileMessage(const QString &path);
// Tells NotAFileMessage (title `title`, or the program's) and returns true; false, telling nothing,
// when the name may be opened.
bool RefusedAsNotAFile(const QString &path, const QString &title = QString());
