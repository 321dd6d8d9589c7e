#pragma once
// Saving a sheet whose table is rewritten from the grid (one record per grid row, or one record for
// the whole sheet) so that a Save changes only what differs: the records are matched to the rows in
// order, a field is written only when its new value differs from the stored one, records beyond the
// rows are deleted and rows beyond the records are added. An unchanged sheet thus leaves its table as
// it was, Null, unknown values and fields that no cell covers included.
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

// Matches the records of `rs` in its order to `rows` rows: write(rs, row) fills record `row`
// (already in Edit or AddNew) through SetIfChanged and returns true when it changed something; an
// unchanged record is not updated. Records after the last row are deleted, rows after the last record
// are added. `bookmarks`, when given, limits the records taken to those (in that order).
void RewriteInOrder(dao::Recordset &rs, int rows, const std::function<bool(dao::Recordset &rs, int row)> &write,
                    const QList<QVariant> *bookmarks = nullptr);

// As RewriteInOrder, but the records after the last row are kept as they are: a sheet that shows a fixed
// number of rows (or one record) leaves the records it does not show alone. With `firstGridRow` (row i
// shown in grid row firstGridRow + i), rows beyond the records are added only up to the last one the
// user changed: the rows left as loaded after it get no record.
void RewriteShown(dao::Recordset &rs, int rows, const std::function<bool(dao::Recordset &rs, int row)> &write,
                  int firstGridRow = -1);

// The bookmark of the record just added (a new record joins the end of the record set).
QVariant NewRecordMark(dao::Recordset &rs);
// Removes every record of `rs` except those at the bookmarks kept; each removal is a save step.
void DeleteOthers(dao::Recordset &rs, const QList<QVariant> &kept);

} // namespace records
