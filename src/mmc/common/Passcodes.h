#pragma once
// Passcodes are never shown: a sheet cell (and any other view of a table) shows "****" where a
// passcode is stored and nothing where none is. The stored passcode fields: the station passcodes
// (table 101, field 1), the tenant passcodes (table 201, field 1) and the system passcode (table
// 801, field 0).
#include <QString>
#include <QVariant>

namespace portsheet {

inline const QString PasscodeMark = QStringLiteral("****");

// What a cell shows for a stored passcode field: PasscodeMark when the field holds a passcode (a
// text that is not empty or blank), else "".
QString PasscodeCellText(const QVariant &stored);

// Whether field `field` (0-based) of table `table` holds a passcode.
bool IsPasscodeField(qint16 table, int field);

} // namespace portsheet
