#pragma once
// The record-level pieces the write styles (WriteStyles.h) and the savers share: comparing a stored
// value with a new one, writing a field only when its value differs (so that an unchanged sheet leaves
// its table as it was, Null, unknown values and fields that no cell covers included), and bookmarks.
#include "platform/dao/Dao.h"

#include <QList>
#include <QVariant>

#include <functional>
#include <optional>

namespace records {

// True when the stored value and the new one are the same (Null only equals Null; numbers by value, a
// Boolean as the number a field stores for it: -1 or 0).
bool SameValue(const QVariant &stored, const QVariant &value);

// True when the record set is open and stands on a record (a failure to tell reads as none).
bool HasRecord(dao::Recordset &rs);

// The one setter of every saver: sets field `field` of the record being written (in Edit or AddNew) to
// `value`, and leaves the field alone when it already holds that value (SameValue), so that an
// unchanged field keeps its bytes and a stored value its field would refuse today (32767 in a byte
// field) stays as it is. A field the record lacks (an older layout) is not written. The whole of it is
// one save step: a value the field refuses is recorded as a failed step, and the rest of the record
// is still written. True when it wrote.
bool SetField(dao::Recordset &record, int field, const QVariant &value);
// The same for a value the saver may not have (a cell it refused): nothing is written without one.
template <class T>
bool SetField(dao::Recordset &record, int field, const std::optional<T> &value)
{
    return value && SetField(record, field, QVariant(*value));
}

// The bookmark of the record just added (a new record joins the end of the record set).
QVariant NewRecordMark(dao::Recordset &rs);
// Removes every record of `rs` except those at the bookmarks kept; each removal is a save step.
void DeleteOthers(dao::Recordset &rs, const QList<QVariant> &kept);

} // namespace records
