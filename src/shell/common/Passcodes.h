#pragma once
// Passcodes are never shown, printed or traced. This is the one list of the stored fields that hold
// a passcode; the sheets, the difference viewer, the print file and the link trace all read it.
//
//   table 101, field 1      a station's passcode
//   table 201, field 1      a tenant's passcode
//   table 801, field 0      the system passcode
//   table 841, fields 16/17 the administrator and the maintenance passcode
//   table 20000, field 4    the system passcode of the connect reply (scratch database only)
//
// A view shows PasscodeMark where a passcode is stored and nothing where none is, whatever its length.
// (The file's own passcode in file_info is read only by the passcode check and never shown.)
#include <QList>
#include <QString>
#include <QVariant>

struct PasscodeField {
    qint16 table;
    int field; // 0-based
};

// Every field of the list, in table order.
const QList<PasscodeField> &PasscodeFields();

// Whether field `field` (0-based) of table `table` holds a passcode.
bool IsPasscodeField(qint16 table, int field);

inline const QString PasscodeMark = QStringLiteral("****");

// What a view shows for a stored passcode field: PasscodeMark when the field holds a passcode (a text
// that is not empty or blank), else "".
QString PasscodeCellText(const QVariant &stored);
