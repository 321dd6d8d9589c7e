#pragma once
// LinkInfo.mdb, the stored link sites: table comm_info with the fields, in this order,
//   address Text(255), port Text(21), kind Byte (1 LAN site, 2 modem site), upgrade Yes/No
// (True on rows carried over from the older three-field layout).
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>

// The current layout of comm_info.
QList<dao::FieldDef> CommInfoFields();

// The user's link sites: "\DB_100\LinkInfo.mdb" in the user's folder (runtime::UserFile).
QString LinkInfoPath();

// Copies the sites file `from` (the one a previous installation kept beside the program) to `to`
// when `to` does not exist yet, whole or not at all; the source is left as it is. True when copied.
bool TakeOverLinkInfo(const QString &from, const QString &to);

// Opens LinkInfoPath() into LinkInfoDb, after taking over a LinkInfo.mdb found in the program's
// DB_100 folder when the user has none yet. An existing file whose comm_info lacks the field
// "upgrade" is brought to the current layout (MigrateCommInfo). A missing file is created with an
// empty comm_info (CreateLinkInfoDatabase). Failures raise runtime::RuntimeError.
void OpenLinkInfoDatabase();

// Brings comm_info of `db` to the current layout, keeping its rows in order (address and port
// trimmed, kind the number of its trimmed text; a kind outside 0..255 becomes 255) with upgrade True.
// Runs in one transaction: on any failure the table and its rows are left exactly as they were and
// the error is raised again. A table without one of the fields address, port, kind fails so.
void MigrateCommInfo(dao::Database &db);

// Creates the database file with an empty comm_info and returns it open. When `source` is open and
// holds a table named comm_info, its rows are copied in order (address and port trimmed, Null when
// Null or blank; kind the source value, 255 when Null; upgrade False). On failure no file is left.
dao::Database CreateLinkInfoDatabase(const QString &path, const dao::Database &source);
