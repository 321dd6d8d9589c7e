#pragma once
// The record-level pieces the write styles (WriteStyles.h) and the savers share: comparing a stored
// value with a new one, writing a field only when its value differs (so that an unchanged sheet leaves
// its table as it was, Null, unknown values and fields that no cell covers included), and bookmarks.
#include "platform/dao/Dao.h"

#include <QList>
#include <QVariant>

#include <functional>

namespace records {

// True when the stored value and the new one are the same (Null only equals Null; numbers by value).
bool SameValue(const QVariant &stored, const QVariant &value);

// True when the record set is open and stands on a record (a failure to tell reads as none).
bool HasRecord(dao::Recordset &rs);

// Sets field `field` of the current record (in Edit or AddNew) when `value` differs from what it
// holds; true when it wrote. Each write is one save step: a value the field refuses is recorded.
bool SetIfChanged(dao::Recordset &rs, int field, const QVariant &value);

// The bookmark of the record just added (a new record joins the end of the record set).
QVariant NewRecordMark(dao::Recordset &rs);
// Removes every record of `rs` except those at the bookmarks kept; each removal is a save step.
void DeleteOthers(dao::Recordset &rs, const QList<QVariant> &kept);

} // namespace records
