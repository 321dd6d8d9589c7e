/*
 * Writes sheet rows into recordsets by editing matching records, adding missing ones and, on
 * request, deleting leftovers. The writers of several rows first read the bookmarks and keys of
 * the selected records and match rows against that list, so moving the recordset in between does
 * not disturb the matching. The taken flag joins the two halves: WriteInto sets it, and
 * DeleteUntaken spares the records that carry it. The writers of one record go from EditOrAdd or
 * EditFoundOrAdd through the caller's write to Store. In both paths write runs only once a record
 * is open.
 */
#include "mmc/common/WriteStyles.h"

#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/RuntimeError.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"

#include <algorithm>

namespace writes {
namespace {

// A record as it stood before the first write: the bookmark that leads back to it, its key values,
// and whether a row has claimed it.
struct Stored {
    QVariant mark;
    QVariantList key;
    bool taken = false;
};

// With no key fields it still returns one entry per record, in reading order, which is what
// RewriteInOrder matches by.
QList<Stored> ReadKeys(dao::Recordset &rs, const QList<int> &keyFields)
{
    QList<Stored> records;
    SaveStep([&] {
        if (!rs.IsOpen() || rs.RecordCount() == 0)
            return;
        for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
            Stored s;
            s.mark = rs.Bookmark();
            for (int f : keyFields)
                s.key << rs.Value(f);
            records << s;
        }
    });
    return records;
}

bool SameKey(const QVariantList &a, const QVariantList &b)
{
    // Keys of different length never match, so keyOf must return as many values as there are key
    // fields.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!records::SameValue(a[i], b[i]))
            return false;
    return true;
}

// Makes `match` the record being written (Edit), or adds one (AddNew) with the key fields set to `key`,
// then has `write` fill it and stores it.
void WriteInto(dao::Recordset &rs, Stored *match, const QList<int> &keyFields, const QVariantList &key, int row,
               const WriteRow &write)
{
    const bool open = SaveStep([&] {
        if (match) {
            // Marked before the steps that can fail: a record that could not be opened still
            // belongs to its row, so DeleteUntaken does not remove it.
            match->taken = true;
            rs.SetBookmark(match->mark);
            rs.Edit();
        } else {
            rs.AddNew();
            for (int i = 0; i < keyFields.size() && i < key.size(); ++i)
                rs.SetValue(keyFields[i], key[i]);
        }
    });
    if (!open)
        return;
    // Created before write and held after it, so that a grid row named inside write still applies
    // when Store fails.
    RowOfFill named;
    write(rs, row, match == nullptr);
    named.Hold();
    Store(rs);
}

void DeleteUntaken(dao::Recordset &rs, const QList<Stored> &stored)
{
    for (const Stored &s : stored) {
        if (s.taken)
            continue;
        // Each deletion is a step of its own, so a record that cannot be deleted does not keep the
        // others from being tried.
        SaveStep([&] {
            rs.SetBookmark(s.mark);
            rs.Delete();
        });
    }
}

// Writes every row into the record of its key, or into a new one. A rewrite gives each record to one
// row (`eachRecordOnce`: a second row of a key gets a record of its own) and, with `deleteOthers`,
// removes the records no row took; an update finds the key's record every time.
void WriteRows(dao::Recordset &rs, const QList<int> &keyFields, int rows, const KeyOf &keyOf, const WriteRow &write,
               bool eachRecordOnce, bool deleteOthers, const ChangeScope &changed)
{
    if (!rs.IsOpen())
        return;
    QList<Stored> stored = ReadKeys(rs, keyFields);
    for (int row = 0; row < rows; ++row) {
        const QVariantList key = keyOf(row);
        Stored *match = nullptr;
        for (Stored &s : stored) {
            // In a rewrite of records with keys 1, 1, 2, three rows of key 1 take the first
            // record, the second record and then a new one, if that row changed. Without
            // eachRecordOnce all three rows write into the first record.
            if ((!s.taken || !eachRecordOnce) && SameKey(s.key, key)) {
                match = &s;
                break;
            }
        }
        if (!match && !changed(row))
            continue; // a row left as loaded gets no record
        WriteInto(rs, match, keyFields, key, row, write);
    }
    if (deleteOthers)
        DeleteUntaken(rs, stored);
}

} // namespace

ChangeScope ChangedRowsFrom(int first)
{
    // Row numbers here count from 0 within the written list: with first = 2, row 3 asks about grid
    // row 5.
    return [first](int row) { return RowChangedSinceLoad(first + row); };
}

ChangeScope ChangedGridRows(const std::function<int(int row)> &gridRow)
{
    // The function is captured by copy because the returned scope is called after this reference
    // parameter may be gone.
    return [gridRow](int row) { return RowChangedSinceLoad(gridRow(row)); };
}

namespace {

void Close(dao::Recordset &rs)
{
    SaveStep([&] {
        if (rs.IsOpen())
            rs.Close();
    });
}

} // namespace

void Rewrite(qint16 table, const QString &where, const QList<int> &keyFields, int rows, const KeyOf &keyOf, const WriteRow &write,
             RewriteScope scope, const ChangeScope &changed)
{
    dao::Recordset rs = OpenSheetRows(table, where);
    WriteRows(rs, keyFields, rows, keyOf, write, true, scope == ReplaceAll, changed);
    Close(rs);
}

void UpdateOrAdd(qint16 table, const QList<int> &keyFields, int rows, const KeyOf &keyOf, const WriteRow &write,
                 const ChangeScope &changed)
{
    dao::Recordset rs = OpenSheetRows(table, QString());
    // Records may be matched repeatedly and none is deleted: two rows with the same stored key
    // edit the same record in turn, and the later row's fields win.
    WriteRows(rs, keyFields, rows, keyOf, write, false, false, changed);
    Close(rs);
}

void RewriteInOrder(dao::Recordset &rs, int rows, const WriteRow &write, RewriteScope scope, const ChangeScope &changed)
{
    if (!rs.IsOpen())
        return;
    QList<Stored> stored = ReadKeys(rs, {});
    // The records are the rows in order: a row the user changed needs every row before it stored.
    int needed = std::min(rows, int(stored.size()));
    // The loop runs to the end so that the last changed row decides. With 2 records, 6 rows and
    // only row 4 changed, needed becomes 5: rows 2 and 3 are added to keep row 4 in its place, and
    // row 5 gets no record.
    for (int row = needed; row < rows; ++row)
        if (changed(row))
            needed = row + 1;
    rows = needed;
    for (int row = 0; row < rows; ++row)
        WriteInto(rs, row < stored.size() ? &stored[row] : nullptr, {}, {}, row, write);
    if (scope == ReplaceAll)
        DeleteUntaken(rs, stored);
}

void UpdateInPlace(qint16 table, const QString &where, const QList<int> &keyFields, const QVariantList &key,
                   const std::function<void(dao::Recordset &record, bool added)> &write, bool addMissing)
{
    dao::Recordset rs = OpenSheetRows(table, where);
    if (!rs.IsOpen())
        return;
    KeyValues keys;
    for (int i = 0; i < keyFields.size() && i < key.size(); ++i)
        keys.append({keyFields[i], key[i]});
    // The criteria are empty because where has already narrowed the recordset, so its first record
    // is the one to edit.
    WriteRecord(rs, QString(), keys, write, addMissing);
    Close(rs);
}

void UpdateColumnRecord(qint16 table, const std::function<void(dao::Recordset &record, bool added)> &write)
{
    UpdateInPlace(table, QString(), {}, {}, write, ColumnChangedSinceLoad(1));
}

bool EditOrAdd(dao::Recordset &rs, const QString &criteria, const KeyValues &keys, bool addMissing)
{
    if (!rs.IsOpen())
        return false;
    bool found = false;
    const bool stepped = SaveStep([&] {
        // An empty recordset leaves found false, which leads to the adding branch without a move
        // or a search.
        if (rs.RecordCount() == 0)
            return;
        rs.MoveFirst();
        if (!criteria.isEmpty())
            rs.FindFirst(criteria);
        // NoMatch counts only after a search; with empty criteria the first record is taken as
        // found.
        found = criteria.isEmpty() || !rs.NoMatch();
    });
    // A failed search is not treated as a missing record, which would add a duplicate of one that
    // may exist.
    return stepped && EditFoundOrAdd(rs, found, keys, addMissing);
}

bool EditFoundOrAdd(dao::Recordset &rs, bool found, const KeyValues &keys, bool addMissing)
{
    if (!found && !addMissing)
        return false; // left as loaded: no record
    return SaveStep([&] {
        if (found) {
            rs.Edit();
            return;
        }
        rs.AddNew();
        for (const auto &key : keys)
            rs.SetValue(key.first, key.second);
    });
}

bool Store(dao::Recordset &rs)
{
    return SaveStep([&] { StoreOrThrow(rs); });
}

void StoreOrThrow(dao::Recordset &rs)
{
    try {
        rs.Update();
    } catch (const runtime::RuntimeError &) {
        // The refused edit is dropped so that the recordset can take the next record. Errors of
        // the cancelling are kept apart, and the bare throw passes on the error of Update itself.
        runtime::SkipOnError([&] { rs.CancelUpdate(); });
        throw;
    }
}

namespace {

// Writes and stores the record EditOrAdd or EditFoundOrAdd opened (when `open`).
bool WriteOpened(dao::Recordset &rs, bool open, const WriteOne &write)
{
    if (!open)
        return false;
    RowOfFill named;
    // The opening functions report only that a record is open, so whether it is new is read from
    // the edit mode, which in DAO is 2 after AddNew.
    write(rs, rs.EditMode() == 2);
    named.Hold();
    return Store(rs);
}

} // namespace

bool WriteRecord(dao::Recordset &rs, const QString &criteria, const KeyValues &keys, const WriteOne &write, bool addMissing)
{
    return WriteOpened(rs, EditOrAdd(rs, criteria, keys, addMissing), write);
}

bool WriteFound(dao::Recordset &rs, bool found, const KeyValues &keys, const WriteOne &write, bool addMissing)
{
    return WriteOpened(rs, EditFoundOrAdd(rs, found, keys, addMissing), write);
}

} // namespace writes
