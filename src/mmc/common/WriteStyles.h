#pragma once
// The ways a saver writes its table, each written once:
//   - Rewrite: the records a criterion selects are replaced by one record per sheet row;
//   - RewriteInOrder: the same for a table whose records have no key (a record's place is its row);
//   - UpdateOrAdd: each sheet row edits the record of its key, or adds one;
//   - UpdateInPlace: one record (of a tenant, or of the whole table) is edited, or added (UpdateColumnRecord
//     names the form for the one record a sheet shows down its column 1);
//   - EditOrAdd / WriteRecord: the same for one record of a recordset the saver keeps open (the record a
//     criterion finds, or the first one), for savers that write several records through one recordset.
// They match sheet rows to records by key (the values of the key fields; RewriteInOrder by place), so
// that a Save changes only what differs: a row whose record exists edits it, and `write` sets its
// fields through records::SetField or SaveCell, which leave a field alone when it already holds the value. Fields
// that `write` does not set keep what the record held (a rewrite thus carries over, by key, the fields
// its sheet does not show). A rewrite deletes the selected records that no row took, and adds a record
// for a row whose key has none; its records stay where they are stored when nothing changed.
//
// Each of them owns the one rule for a record that is not stored yet: it is added only within the
// change scope its caller gives, a required argument of every style (never a default): for a write
// of rows a ChangeScope, for a write of one record `addMissing`, each asking whether the user changed
// what the record is saved from (the row, column, cells or sheet: RowChangedSinceLoad and its kin in
// SheetGroups.h). AddMissing is the scope of a write that adds every record it lacks, where the Save
// stores a list whole or a record the user's change calls for. A Save with nothing changed adds no record.
//
// Every step runs as a SaveStep: a failing one is recorded in the save and the rest goes on.
// A record whose `write` named its grid row (SavingRow) is stored under that name too (RowOfFill): a
// record the file refuses names the row it was written for.
#include "platform/dao/Dao.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace writes {

// The key of sheet row `row`: the values of the key fields, in the order of `keyFields`.
using KeyOf = std::function<QVariantList(int row)>;
// Sets the fields of the record of sheet row `row` (in Edit or AddNew); `added` is true for a new one.
using WriteRow = std::function<void(dao::Recordset &record, int row, bool added)>;

// The change scope of a write of rows: true when row `row` may get the record its key lacks, because
// the user changed what the row is saved from; a row left as loaded stays without one.
using ChangeScope = std::function<bool(int row)>;
// Row i shown in grid row first + i: the grid row changed since the load.
ChangeScope ChangedRowsFrom(int first);
// Row i shown in grid row gridRow(i): that grid row changed since the load.
ChangeScope ChangedGridRows(const std::function<int(int row)> &gridRow);

// The scope of a write that gives every row, or its one record, the record it lacks: a list the Save
// stores whole, the record of a setting the user changed. It stands where a ChangeScope or an
// `addMissing` is asked for.
struct AddMissingRecords {
    constexpr bool operator()(int) const { return true; }
    constexpr operator bool() const { return true; }
};
inline constexpr AddMissingRecords AddMissing{};

// Writes rows 0 .. rows - 1 into the records `where` selects in `table`, each row into the first record
// of its key that no earlier row took, or into a new one (within `changed`). The records no row takes
// (keys the sheet does not show, rows of other models or versions, repeated keys) stay as stored;
// only a list whose rows the user closed up (ReplaceAll) loses the records beyond its rows.
enum RewriteScope { KeepUnmatched, ReplaceAll };
void Rewrite(qint16 table, const QString &where, const QList<int> &keyFields, int rows, const KeyOf &keyOf, const WriteRow &write,
             RewriteScope scope, const ChangeScope &changed);

// For a table whose records have no key: row i writes into the i-th record of `rs` (in the order they
// are read), or into a new one. Since a record's place is its row, a row beyond the records gets one
// only when it or a row after it is in `changed`: the rows left as loaded after the last changed one
// get none. The records beyond the rows stay (KeepUnmatched) or are deleted (ReplaceAll).
void RewriteInOrder(dao::Recordset &rs, int rows, const WriteRow &write, RewriteScope scope, const ChangeScope &changed);

// Edits the record of each row's key in `table`, or adds one (within `changed`); other records stay
// as they are.
void UpdateOrAdd(qint16 table, const QList<int> &keyFields, int rows, const KeyOf &keyOf, const WriteRow &write,
                 const ChangeScope &changed);

// Edits the first record `where` selects in `table` (the whole table when empty), or adds one with
// the key fields set to `key`; with `addMissing` false (the user changed none of the cells the record
// is saved from) none is added.
void UpdateInPlace(qint16 table, const QString &where, const QList<int> &keyFields, const QVariantList &key,
                   const std::function<void(dao::Recordset &record, bool added)> &write, bool addMissing);

// UpdateInPlace for a sheet that shows the one record of `table` down its column 1 (a field per row):
// the first record is edited; an empty table gets one only when the user changed a cell of column 1.
void UpdateColumnRecord(qint16 table, const std::function<void(dao::Recordset &record, bool added)> &write);

// ---------------------------------------------------------------- one record of an open recordset

// (field, value) pairs that a record added by EditOrAdd is given.
using KeyValues = QList<QPair<int, QVariant>>;

// Makes the first record of `rs` that `criteria` finds (the first record when `criteria` is empty)
// the one being written (Edit); without one, adds a record (AddNew) with the `keys` fields set, but
// only when `addMissing`. False when no record is open for writing: none found and none to add, a
// closed recordset, or a step that failed (it is recorded).
bool EditOrAdd(dao::Recordset &rs, const QString &criteria, const KeyValues &keys, bool addMissing);

// As EditOrAdd, for a saver that finds the record its own way: `found` tells that `rs` stands on it.
bool EditFoundOrAdd(dao::Recordset &rs, bool found, const KeyValues &keys, bool addMissing);

// Stores the record being written (Update; a refused one is cancelled). True when it was stored.
bool Store(dao::Recordset &rs);
// The same for a step that is no save's (a loader that completes its tables in a transaction of its
// own): a refused Update is cancelled and its error passes on to the caller.
void StoreOrThrow(dao::Recordset &rs);

// EditOrAdd (EditFoundOrAdd), then write(record, added) and Store. True when a record was stored.
using WriteOne = std::function<void(dao::Recordset &record, bool added)>;
bool WriteRecord(dao::Recordset &rs, const QString &criteria, const KeyValues &keys, const WriteOne &write, bool addMissing);
bool WriteFound(dao::Recordset &rs, bool found, const KeyValues &keys, const WriteOne &write, bool addMissing);

} // namespace writes
