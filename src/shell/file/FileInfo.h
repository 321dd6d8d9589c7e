#pragma once
// The identity of a system database file: the row of its table file_info that describes it, and the
// test whether the file holds a system model this program supports.
#include "platform/dao/Dao.h"
#include "shell/file/FileCheck.h"

#include <QString>
#include <QVariant>

// Supported system models: 9 to 16.
inline constexpr quint8 FirstSupportedModel = 9;
inline constexpr quint8 LastSupportedModel = 16;
// The current database version (3.03): files below it need the version upgrade.
inline constexpr qint16 CurrentDbVersion = 303;

// True when a stored system id names a supported model: not Null, not 255, 9 to 16.
bool IsSupportedModel(const QVariant &systemId);

struct FileIdentity {
    QVariant SystemId;      // the model as stored (Null when not given)
    quint8 FileModel = 1;   // the model when given (neither Null nor 255), else 1
    quint8 FileCountry = 1; // country_id when given, else 1
    qint16 FileVersion = 0; // ver_major x 100 + ver_minor (3 and 04 give 304)
    QString StoredPasscode; // passcode without blanks around it; "" when Null or blank
};

// Reads the identity from "SELECT * FROM file_info" of an open database. A file_info of 10 fields
// (older files: the model is its first field) and one of 11 fields are read from the row whose use is
// true; a file_info of any other field count from its first row, model in System_id.
// Raises RuntimeError when the table cannot be read, has no row to read (none, or none with use true
// where one is looked for), or a version field is Null.
FileIdentity ReadFileIdentity(dao::Database &db);

// The test of a file before it is opened off line, without writing to it: the read-only check, then
// the identity read from a read-only opening.
struct FileTest {
    FileCheck check = FileCheck::Missing;
    bool readable = false;  // the identity could be read
    bool supported = false; // readable and a supported model
    FileIdentity identity;
    // Why the file cannot be opened (shown with the critical icon, no title); "" when supported.
    QString refusal;
};
FileTest TestSystemFile(const QString &path);
