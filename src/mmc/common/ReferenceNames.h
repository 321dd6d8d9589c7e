#pragma once
// The display name of a card or device type: field 1 of the first row of the reference recordset
// (card_define of the model's card kind, or device_define) whose key field equals the value and
// that applies to the open file or system.
#include "platform/dao/Dao.h"

#include <QString>
#include <QVariant>

// "" for Null, 255 (none) or a value without an applicable row. `key` is the key field's name
// ("card_id", "device_id").
QString ReferenceName(dao::Recordset &rows, const char *key, const QVariant &value);
