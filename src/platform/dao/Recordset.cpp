/*
 * Opens recordsets on a single table and carries their moves, finds and edits through to SQLite. A
 * SELECT is parsed and turned into SQL once per text, its rows are read into memory, and a cursor
 * index moves over them, while row ids tie each row to the table. Most public calls go through
 * Impl(), which refuses a closed recordset, and then Sync(), which rereads the held rows when the
 * table's data version has moved on. Update and Delete write by row id, raise the table's write
 * counter, adjust the rows in memory and take the new version as seen. A closing recordset may
 * leave its rows with the database for the next one of the same query.
 */
#include "platform/dao/DaoInternal.h"

#include <sqlite3.h>

#include <algorithm>

namespace dao {

using namespace runtime;
using detail::Stmt;
using detail::TableInfo;
using jet::QuoteName;

namespace {

// The columns stand in the order of the table's fields, so a field's index is also its place in
// the row read: shifted by one where rowid comes first, unshifted in the query by row id.
QString ColumnList(const TableInfo &t)
{
    QStringList cols;
    for (const FieldDef &f : t.fields)
        cols << QuoteName(f.name);
    return cols.join(QStringLiteral(", "));
}

// Texts sort without regard to case; numbers in their own order (so a key's index serves).
QString OrderTerm(const FieldDef &f)
{
    if (detail::IsNumericField(f.type))
        return QuoteName(f.name);
    return QuoteName(f.name) + QStringLiteral(" COLLATE ORVIK_NOCASE");
}

} // namespace

// A text is parsed and resolved the first time only; the same text, spelled exactly alike, then
// gets the stored entry. The reference points into the cache, so it is to be used before another
// query is added.
const DatabaseImpl::Query &DatabaseImpl::QueryFor(const QString &sql)
{
    // Comes before the look-up because an entry holds SQL and column numbers made from a table
    // definition.
    CheckTablesVersion();
    if (auto it = queries.constFind(sql); it != queries.constEnd())
        return it.value();
    jet::Statement st = jet::ParseStatement(sql);
    if (st.kind != jet::Statement::Select || st.into)
        throw DaoError(ErrInvalidOperation,
                       QStringLiteral("OpenRecordset takes a SELECT query; \"%1\" is an action statement.").arg(sql));
    auto table = Table(st.table);
    // Rereads, bookmarks, updates and deletes all address a row by its rowid, so a table without
    // one is refused at the start.
    if (table->withoutRowid)
        throw DaoError(ErrInvalidOperation,
                       QStringLiteral("The table '%1' has no row ids; it cannot be opened as a recordset.").arg(table->name));
    detail::ResolvedOn(path, [&] { jet::Resolve(st, *table); });

    const QString columns = ColumnList(*table);
    QString text = QStringLiteral("SELECT rowid, %1 FROM %2").arg(columns, QuoteName(table->name));
    if (st.where)
        text += QStringLiteral(" WHERE ") + jet::ToSql(*st.where, *table);
    // Rows come in the order asked for, then in key order, then in the order they were added.
    QStringList order;
    for (const jet::OrderTerm &t : st.order)
        order << OrderTerm(table->fields[t.column]) + (t.descending ? QStringLiteral(" DESC") : QString());
    for (int c : table->primaryKey)
        order << OrderTerm(table->fields[c]);
    // As rowid is unique, the order is total and equal sort values cannot change places between
    // two reads. A plain SELECT on a table keyed by a and b is ordered by a, b, rowid.
    order << QStringLiteral("rowid");
    text += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));

    // The cache is emptied whole, not entry by entry, when a new text finds 1024 of them. This has
    // to happen before the reference below is taken, as clearing would leave it dangling.
    if (queries.size() >= 1024)
        queries.clear();
    Query &q = queries[sql];
    q.table = table;
    q.select = text;
    q.selectByRowid = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(columns, QuoteName(table->name));
    // Set only for a whole table in the plain order of one numeric key column. Such rows can be
    // read without ORDER BY and sorted in memory by OpenRecordsetImpl.
    if (!st.where && st.order.empty() && table->primaryKey.size() == 1 &&
        detail::IsNumericField(table->fields[table->primaryKey[0]].type)) {
        q.scan = QStringLiteral("SELECT rowid, %1 FROM %2").arg(columns, QuoteName(table->name));
        q.sortColumn = table->primaryKey[0];
    }
    return q;
}

namespace {

// Rows kept for a query are handed on only while small: kept rows cost their memory for as long as
// the database stays open, or until a change of a table definition.
constexpr size_t MaxKeptRowBytes = size_t(2) << 20;
// A shift by 20 multiplies by 1048576, so one query may leave up to 2 MiB and a database holds up
// to 8 MiB. When a new set would pass the total, KeepRows drops all the others and does not pick
// among them.
constexpr size_t MaxKeptBytes = size_t(8) << 20; // of one database

// Gives a recordset just made the rows a recordset of its query left, when they are still what the
// file holds (the same data version of the table here, no other connection's change since).
bool TakeKeptRows(DatabaseImpl &db, RecordsetImpl &rs)
{
    const auto it = db.keptRows.find(rs.sql);
    if (it == db.keptRows.end())
        return false;
    // The entry leaves the map whether or not it still fits. A stale set is freed here, and a good
    // one belongs to this recordset alone, so a second recordset of the same query opened
    // meanwhile reads the table itself.
    const std::unique_ptr<DatabaseImpl::KeptRows> kept = std::move(it->second);
    db.keptRows.erase(it);
    if (kept->version != rs.seenVersion || kept->othersChangeCount != rs.othersChangeCount)
        return false;
    rs.rows = std::move(kept->rows);
    rs.store = std::move(kept->store);
    rs.keyOrder = kept->keyOrder;
    return true;
}

// The common end of both ways to open: makes the field objects, puts the cursor on the first row,
// or at -1 when there is none, and enters the recordset in the database's list. The list holds
// weak pointers, so it keeps no recordset alive, and expired ones are swept out at each opening.
std::shared_ptr<RecordsetImpl> Opened(const std::shared_ptr<DatabaseImpl> &db, const std::shared_ptr<RecordsetImpl> &rs,
                                      const TableInfo &table)
{
    rs->fields.reserve(table.fields.size());
    for (int i = 0; i < table.fields.size(); ++i)
        rs->fields.push_back(rs->MakeField(i));
    rs->cur = rs->rows.empty() ? -1 : 0;
    rs->open = true;

    std::erase_if(db->recordsets, [](const std::weak_ptr<RecordsetImpl> &w) { return w.expired(); });
    db->recordsets.push_back(rs);
    return rs;
}

} // namespace

std::shared_ptr<RecordsetImpl> OpenRecordsetImpl(const std::shared_ptr<DatabaseImpl> &db, const DatabaseImpl::Query &query,
                                                 const QString &sql, int type)
{
    const auto &table = query.table;
    auto rs = std::make_shared<RecordsetImpl>();
    rs->db = db;
    rs->sql = sql;
    rs->table = table;
    rs->snapshot = type == Snapshot || type == 8; // 8: forward-only, read as a snapshot
    rs->tableWrites = db->file->TableWrites(table->name);
    // Taken before the rows are read: a write in between then leaves this version behind the
    // table's, and the next Sync rereads the rows.
    rs->seenVersion = rs->DataVersion();
    rs->selectByRowidSql = query.selectByRowid;
    rs->types.reserve(table->fields.size());
    for (const FieldDef &f : table->fields)
        rs->types.push_back(f.type);
    // Without a WHERE, and ordered by the key alone, an edit that leaves the key as it was can
    // neither drop a row from the result nor move it. Update relies on this when it decides
    // whether the rows may still be handed on.
    rs->editsKeepRows = query.sortColumn >= 0;
    rs->orderKey = query.sortColumn;
    rs->othersChangeCount = db->OthersChangeCount(); // before the rows are read, so no change slips between
    // A negative count rules out taking kept rows, just as it stops KeepRows from leaving any.
    if (rs->othersChangeCount >= 0 && TakeKeptRows(*db, *rs))
        return Opened(db, rs, *table);
    auto read = [&](const QString &select) {
        Stmt s = db->Prepare(select, true);
        while (db->Step(s, "Reading the table", table->name) == SQLITE_ROW) {
            Row &row = rs->rows.emplace_back();
            row.rowid = sqlite3_column_int64(s, 0);
            rs->ReadRow(row, s, 1);
        }
    };
    bool sorted = false;
    if (query.sortColumn >= 0) {
        // Keys that are all whole numbers sort here as the query would sort them (key, then row id);
        // anything else (a Null key, a text, a fraction) is left to the query's own order.
        read(query.scan);
        const int k = query.sortColumn;
        // Freshly read rows differ only in these parts, so small records are sorted and written
        // back while the Row objects stay where they are.
        struct Keyed {
            int key;
            qint64 rowid;
            size_t cells;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(rs->rows.size());
        sorted = true;
        for (const Row &row : rs->rows) {
            const QVariant key = CellValue(rs->store.Cell(row.cells, k), rs->types[k]);
            // One key of another type ends the attempt for the whole table, which is then read a
            // second time with ORDER BY.
            if (key.typeId() != QMetaType::Int) {
                sorted = false;
                break;
            }
            keyed.push_back({*static_cast<const int *>(key.constData()), row.rowid, row.cells});
        }
        if (sorted) {
            const auto before = [](const Keyed &a, const Keyed &b) { return a.key != b.key ? a.key < b.key : a.rowid < b.rowid; };
            if (!std::is_sorted(keyed.begin(), keyed.end(), before)) // a file mostly holds them in order
                std::sort(keyed.begin(), keyed.end(), before);
            // The key is stored in the row as well, because FirstRowOfKey searches Row::key; only
            // then may keyOrder declare the rows ordered.
            for (size_t i = 0; i < keyed.size(); ++i) {
                rs->rows[i].rowid = keyed[i].rowid;
                rs->rows[i].cells = keyed[i].cells;
                rs->rows[i].key = keyed[i].key;
            }
            rs->keyOrder = k;
        } else {
            // The reading lambda appends, so without this the second pass would add every row
            // again.
            rs->ClearRows();
        }
    }
    if (!sorted)
        read(query.select);
    return Opened(db, rs, *table);
}

// Called by Close and by the destructor, hence noexcept: a failed allocation only means that
// nothing is kept. The rows are moved out, so the recordset cannot be read any further once this
// has run to its end.
void RecordsetImpl::KeepRows() noexcept
{
    // Only rows that read exactly as the file holds them now: none changed since by anyone else (the
    // counters) and none holding values of an edit, which may read otherwise than the file does. Only
    // while the database stays open for another recordset.
    if (!open || !asRead || !db || !db->db || db.use_count() < 2 || othersChangeCount < 0 || seenVersion != DataVersion() ||
        store.Bytes() > MaxKeptRowBytes)
        return;
    bool compact = false;
    for (const Row &row : rows) {
        if (!row.values.isEmpty())
            return;
        compact = compact || row.rewritten;
    }
    try {
        auto kept = std::make_unique<DatabaseImpl::KeptRows>();
        if (compact) { // cells left behind by rewritten rows are not handed on
            std::vector<size_t> cells;
            cells.reserve(rows.size());
            for (const Row &row : rows)
                cells.push_back(kept->store.CopyRow(store, row.cells, types.size()));
            for (size_t i = 0; i < rows.size(); ++i) {
                rows[i].cells = cells[i];
                rows[i].rewritten = false;
            }
        } else {
            kept->store = std::move(store);
        }
        size_t bytes = kept->store.Bytes();
        // An entry of the same query is about to be replaced, so its bytes do not count.
        for (const auto &[query, other] : db->keptRows)
            if (query != sql)
                bytes += other->store.Bytes();
        // With 7 MiB kept for other queries and 1.5 MiB here the sum of 8.5 MiB passes the limit:
        // the others go, and these 1.5 MiB are all that stays.
        if (bytes > MaxKeptBytes)
            db->DropKeptRows();
        kept->version = seenVersion;
        kept->othersChangeCount = othersChangeCount;
        kept->rows = std::move(rows);
        kept->keyOrder = keyOrder;
        db->keptRows[sql] = std::move(kept);
    } catch (...) { // out of memory: the next recordset reads the table
    }
    // A moved-from container has no promised content, and an exception may have left rows behind;
    // clearing makes both ways end with nothing held.
    rows.clear();
    store.Clear();
}

// A recordset dropped without Close still leaves its rows to the next one. After Close `open` is
// false and there is nothing more to hand on.
RecordsetImpl::~RecordsetImpl()
{
    if (open)
        KeepRows();
}

// ---------------------------------------------------------------- RecordsetImpl

void RecordsetImpl::CheckOpen() const
{
    // A recordset also counts as closed once its database has no connection, even though the
    // shared pointer keeps the database object itself alive.
    if (!open || !db || !db->db)
        throw DaoError(ErrObjectInvalid, QStringLiteral("The recordset is closed."));
}

// A snapshot keeps its rows as they were read; any other recordset rereads them when the version
// differs from the one last seen. Callers run this before they use the cursor, since a reread can
// take rows away and shift it.
void RecordsetImpl::Sync()
{
    if (!snapshot && seenVersion != DataVersion())
        Refresh();
}

// Reads again, by row id, just the rows already held: changed values come in and deleted rows go.
// Rows added to the table meanwhile are not picked up, and the old order stays even where a sort
// value has changed.
void RecordsetImpl::Refresh()
{
    const quint64 version = DataVersion();
    const int count = int(rows.size());
    std::vector<char> alive(count, 0);
    // The rows read again go to a store of their own, which replaces the old one once all are read.
    detail::RowStore fresh;
    std::vector<size_t> cells(count);
    // Up to 32 rows are looked up one at a time by row id. For more, one unordered pass over the
    // table is made, and the hash leads each row found back to its old position.
    if (count <= 32) {
        Stmt s = db->PrepareKept(selectByRowidSql, selectByRowidStmt);
        for (int i = 0; i < count; ++i) {
            sqlite3_bind_int64(s, 1, rows[i].rowid);
            if (db->Step(s, "Reading the table", table->name) == SQLITE_ROW) {
                cells[i] = fresh.Append(s, 0, types);
                alive[i] = 1;
            }
            // SQLite refuses a new binding on a statement that has been stepped and not reset, so
            // the next row id could not be bound without this.
            sqlite3_reset(s);
        }
    } else {
        QHash<qint64, int> index;
        index.reserve(count);
        for (int i = 0; i < count; ++i)
            index.insert(rows[i].rowid, i);
        Stmt s = db->Prepare(QStringLiteral("SELECT rowid, %1 FROM %2").arg(ColumnList(*table), QuoteName(table->name)));
        while (db->Step(s, "Reading the table", table->name) == SQLITE_ROW) {
            const auto it = index.constFind(sqlite3_column_int64(s, 0));
            if (it == index.constEnd())
                continue; // a row this recordset does not hold
            cells[it.value()] = fresh.Append(s, 1, types);
            alive[it.value()] = 1;
        }
    }
    // Rows gone from the table vanish; the current row keeps its place among the survivors.
    std::vector<Row> kept;
    kept.reserve(count);
    // Counts the survivors in front of the current row. With rows A, B, C, D and the cursor at 2,
    // losing A gives 1, which is still C. Losing C gives 2, now D, and the deleted mark tells that
    // D has not become current.
    int newCur = cur < 0 ? -1 : 0;
    bool newCurDeleted = curDeleted;
    for (int i = 0; i < count; ++i) {
        if (alive[i]) {
            if (i < cur)
                ++newCur;
            Row &row = kept.emplace_back(std::move(rows[i]));
            row.cells = cells[i];
            row.rewritten = false;
            row.values = QVariantList(); // what it held before the file changed
        } else if (i == cur) {
            newCurDeleted = true;
        }
    }
    if (cur >= count)
        newCur = int(kept.size());
    rows = std::move(kept);
    if (editMode == 1 && editValues.isEmpty()) { // the edited row as it was at Edit outlives its cells
        for (int i = 0; i < int(types.size()); ++i)
            editValues.append(detail::CellValue(store.Cell(editCells, i), types[i]));
    }
    // Cell places in the old store mean nothing from here on. The surviving rows got their new
    // places above, and an edit under way has its values copied out.
    store = std::move(fresh);
    // The indexes map values to row positions, and the reread may have changed both.
    DropIndexes();
    if (keyOrder >= 0) { // the order holds while every key is still a whole number in its place
        for (int i = 0; i < int(rows.size()) && keyOrder >= 0; ++i) {
            const QVariant key = Cell(i, keyOrder);
            if (key.typeId() != QMetaType::Int) {
                keyOrder = -1;
                break;
            }
            rows[size_t(i)].key = *static_cast<const int *>(key.constData());
            // Equal neighbours are allowed. Keys that now read 1, 5, 3 fail at the third row, and
            // finds on the key then use a value index or a scan.
            if (i > 0 && KeyAt(i - 1) > KeyAt(i))
                keyOrder = -1;
        }
    }
    cur = newCur;
    curDeleted = newCurDeleted && cur >= 0;
    seenVersion = version;
    asRead = false; // rows added to the file since are not among them
}

void RecordsetImpl::RequireCurrent() const
{
    // Tested before the range: after a delete the cursor points at the following row, which would
    // otherwise pass for the current one.
    if (curDeleted)
        throw DaoError(ErrRecordDeleted, QStringLiteral("The current record of '%1' was deleted.").arg(table->name));
    if (cur < 0 || cur >= int(rows.size()))
        throw DaoError(ErrNoCurrentRecord, QStringLiteral("No current record."));
}

int RecordsetImpl::FieldIndex(const QString &name) const
{
    for (int i = 0; i < table->fields.size(); ++i) // callers mostly spell the name as it is stored
        if (table->fields[i].name == name)
            return i;
    // Names of another length are ruled out before the caseless comparison is made.
    for (int i = 0; i < table->fields.size(); ++i)
        if (table->fields[i].name.size() == name.size() && table->fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw DaoError(
        ErrItemNotFound,
        QStringLiteral("Item not found in this collection: the recordset on '%1' has no field '%2'.").arg(table->name, name),
        TableConcerned{db->path, table->name});
}

void RecordsetImpl::CheckIndex(int index) const
{
    if (index < 0 || index >= table->fields.size())
        throw DaoError(ErrItemNotFound,
                       QStringLiteral("Item not found in this collection: field %1 of the recordset on '%2', which "
                                      "has %3 fields.")
                           .arg(index)
                           .arg(table->name)
                           .arg(table->fields.size()),
                       TableConcerned{db->path, table->name});
}

// During AddNew each field comes from the buffer, which starts with the defaults. During Edit an
// assigned field comes from the buffer and any other from the row as it was when Edit was called.
// Only outside an edit are the rows synchronised and the cursor's row read.
QVariant RecordsetImpl::Read(int index)
{
    CheckOpen();
    CheckIndex(index);
    if (editMode == 2 || (editMode == 1 && assigned[index]))
        return buffer[index];
    if (editMode == 1) {
        if (!editValues.isEmpty())
            return editValues[index];
        return detail::CellValue(store.Cell(editCells, index), types[index]);
    }
    Sync();
    RequireCurrent();
    return Cell(cur, index);
}

// A row has its values either as cells in the store, converted at each read, or in a list of its
// own. The list goes first, because an edit changes the list and leaves the cells as they were.
QVariant RecordsetImpl::Cell(int row, int column) const
{
    const Row &r = rows[row];
    if (!r.values.isEmpty())
        return r.values[column];
    return detail::CellValue(store.Cell(r.cells, column), types[column]);
}

// Turns the cells of a row into a value list the first time and returns that list to be changed in
// place. From then on reads use the list, and KeepRows will not hand the rows on.
QVariantList &RecordsetImpl::Held(int row)
{
    Row &r = rows[row];
    if (r.values.isEmpty()) {
        r.values.reserve(qsizetype(types.size()));
        for (int i = 0; i < int(types.size()); ++i)
            r.values.append(detail::CellValue(store.Cell(r.cells, i), types[i]));
    }
    return r.values;
}

void RecordsetImpl::ReadRow(Row &row, sqlite3_stmt *stmt, int firstColumn)
{
    row.cells = store.Append(stmt, firstColumn, types);
    row.values = QVariantList(); // what it held before the file changed
}

// The order mark goes with the rows, as whatever is read next may be ordered otherwise. The value
// indexes are not touched here; Close drops them itself.
void RecordsetImpl::ClearRows()
{
    rows.clear();
    store.Clear();
    keyOrder = -1;
}

// Gives the position of the first row whose key is not less than the one sought, or the row count
// when all are less. It holds only while keyOrder is set, since it relies on ascending Row::key.
int RecordsetImpl::FirstRowOfKey(qint64 key) const
{
    const int n = int(rows.size());
    if (n == 0)
        return 0;
    const Row *const first = rows.data();
    // Keys that number the rows one by one (1, 2, 3, ...) hold a key at its distance from the first.
    const qint64 guess = key - first->key;
    // Keys 10, 11, 12 and a sought 12 give the guess 2, which is right. With 10, 12, 12 the guess
    // 2 also holds 12, but the row before it is not smaller, so the search below runs and finds 1.
    if (guess >= 0 && guess < n && first[guess].key == key && (guess == 0 || first[guess - 1].key < key))
        return int(guess);
    // By halves, without a branch on the comparison (its outcome cannot be foreseen).
    const Row *base = first;
    // For 9 among 2, 5, 9, 14: base[2] is 9, not less, so base stays and len becomes 2; base[1] is
    // 5, less, so base moves to 1 and len becomes 1. The key there is still less than 9, so the
    // result is 1 + 1 = 2.
    for (int len = n; len > 1;) {
        const int half = len / 2;
        base = base[half].key < key ? base + half : base;
        len -= half;
    }
    return int(base - first) + (base->key < key ? 1 : 0);
}

// Changes the buffer and marks the field, nothing more; the table is written at Update, which
// binds the marked fields.
void RecordsetImpl::Write(int index, const QVariant &value)
{
    CheckOpen();
    CheckIndex(index);
    if (editMode == 0)
        throw DaoError(ErrUpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    buffer[index] = detail::ConvertForTableField(*table, index, value); // raises: the field keeps its value
    assigned[index] = true;
}

// Ends an edit without writing. Moves, finds, Delete and a new Edit or AddNew call it too, so each
// of them drops an edit not yet saved, and Update calls it once its work is done.
void RecordsetImpl::CancelEdit()
{
    // Out of an edit the buffer holds Nulls only and no field is marked, so the next Edit takes it
    // as it is: an edit drops just the values it assigned.
    if (editMode == 1) {
        for (size_t i = 0; i < assigned.size(); ++i) {
            if (assigned[i]) {
                buffer[qsizetype(i)] = QVariant();
                assigned[i] = 0;
            }
        }
    } else if (editMode == 2) { // every field holds a value (its default at least)
        buffer.clear();
        assigned.clear();
    }
    editMode = 0;
    if (!editValues.isEmpty())
        editValues = QVariantList();
}

// Tries the cheapest source first: the last shape with a new number at its end, the last shape by
// key, the table of shapes, the few whole texts kept, and at last a parse. The expression stays
// owned by these caches, and the next criterion of its shape overwrites its literals, so the
// reference serves one find at a time.
const jet::Expr &RecordsetImpl::Compile(const QString &criteria)
{
    // Finds in a loop mostly ask the shape of the last find with another number at its end
    // ("port_no = 12" after "port_no = 11"). A text that holds the shape's own text up to that number
    // and then one to nine digits has that shape, so the digits alone are read.
    if (lastShape && lastShapeNumberAt >= 0) {
        // For "port_no = 12" after "port_no = 11" the number's place is 10 and the text has 12
        // characters, so two digits remain and the loop builds 1, then 12.
        const qsizetype at = lastShapeNumberAt;
        const qsizetype digits = criteria.size() - at;
        const char16_t *text = reinterpret_cast<const char16_t *>(criteria.constData());
        // The length test comes first: with at least one character beyond the number's place,
        // memcmp cannot read past the end of a shorter text.
        if (digits >= 1 && digits <= 9 && std::memcmp(text, lastShape->first.constData(), size_t(at) * sizeof(char16_t)) == 0) {
            // Nine digits reach 999999999 at most, below the int limit of 2147483647, so the sum
            // cannot overflow.
            int value = 0;
            qsizetype i = at;
            for (; i < criteria.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
                value = value * 10 + (text[i] - u'0');
            if (i == criteria.size()) {
                jet::CriteriaTemplate &t = *lastShape->second;
                if (t.text != criteria) {
                    shapeScratch.literals.clear();
                    shapeScratch.literals.emplace_back(value);
                    jet::SetLiterals(t, shapeScratch.literals);
                    t.text = criteria;
                }
                return *t.expr;
            }
        }
    }
    // The shape first: a criterion of a known shape needs no hash of its whole text.
    const bool shaped = jet::ShapeOf(criteria, shapeScratch);
    if (shaped && lastShape && lastShape->first == shapeScratch.key) {
        jet::CriteriaTemplate &t = *lastShape->second;
        if (t.text != criteria) {
            jet::SetLiterals(t, shapeScratch.literals);
            t.text = criteria;
        }
        return *t.expr;
    }
    auto it = shaped ? criteriaShapes.find(shapeScratch.key) : criteriaShapes.end();
    // A null entry marks a shape whose parse did not hold exactly the shape's literals. Its
    // criteria are kept by their whole text further down.
    if (it != criteriaShapes.end() && it->second) {
        // Points at the map's own entry, which stays in place when others are added but not when
        // the map is cleared; whoever clears the map must reset this pointer too.
        lastShape = &*it;
        // Where the shape is its text with one number at the end, that number's place.
        const QString &key = it->first;
        lastShapeNumberAt = -1;
        // With two literals, as in "a = 5 AND b = 6", the short way above would set only one and
        // its comparison of the leading text would meet a mark, so it is allowed for a single
        // number at the very end.
        if (shapeScratch.literals.size() == 1 && key.endsWith(QChar(jet::CriteriaShape::NumberMark)) &&
            shapeScratch.literals.front().typeId() == QMetaType::Int)
            lastShapeNumberAt = key.size() - 1;
        jet::CriteriaTemplate &t = *it->second;
        if (t.text != criteria) {
            jet::SetLiterals(t, shapeScratch.literals);
            t.text = criteria;
        }
        return *t.expr;
    }
    // The stored hash rules out most slots without comparing whole texts.
    const size_t hash = qHash(criteria);
    for (const CompiledCriteria &c : criteriaCache)
        if (c.expr && c.hash == hash && c.text == criteria)
            return *c.expr;

    jet::ExprPtr e;
    if (shaped) {
        if (it == criteriaShapes.end()) {
            auto t = detail::ResolvedOn(
                db->path, [&] { return jet::MakeTemplate(jet::ParseCriteria(criteria), shapeScratch, *table, ErrUnknownName); });
            // The parse is already done here, so a criterion that raises leaves the table of
            // shapes as it was. At 64 shapes the table starts anew.
            if (criteriaShapes.size() >= 64) {
                criteriaShapes.clear();
                lastShape = nullptr;
            }
            if (t->usable) {
                t->text = criteria;
                // Taken before the move: the expression keeps its address while the pointer that
                // owns it passes into the map.
                const jet::Expr &expr = *t->expr;
                criteriaShapes.emplace(shapeScratch.key, std::move(t));
                return expr;
            }
            criteriaShapes.emplace(shapeScratch.key, nullptr);
            e = std::move(t->expr); // resolved
        }
    }
    if (!e) {
        e = jet::ParseCriteria(criteria);
        detail::ResolvedOn(db->path, [&] { jet::Resolve(*e, *table, ErrUnknownName); });
    }
    // The slots are reused in turn, so the expression put in longest ago is freed here, and a
    // reference returned for it earlier ends with it.
    CompiledCriteria &slot = criteriaCache[criteriaNext];
    criteriaNext = (criteriaNext + 1) % criteriaCache.size();
    slot.hash = hash;
    slot.text = criteria;
    slot.expr = std::move(e);
    return *slot.expr;
}

// Whole numbers, reals and texts have maps of their own. With `create` a missing list is made;
// without it null says that no row has the value. Kind None gives null either way, so such rows
// are in no list.
std::vector<int> *ColumnIndex::Slot(const jet::EqualityKey &key, bool create)
{
    switch (key.kind) {
    case jet::EqualityKey::Int:
        if (create)
            return &ints[key.i];
        if (auto it = ints.find(key.i); it != ints.end())
            return &it.value();
        return nullptr;
    case jet::EqualityKey::Real:
        if (create)
            return &reals[key.d];
        if (auto it = reals.find(key.d); it != reals.end())
            return &it.value();
        return nullptr;
    case jet::EqualityKey::Text:
        if (create)
            return &texts[key.s];
        if (auto it = texts.find(key.s); it != texts.end())
            return &it.value();
        return nullptr;
    case jet::EqualityKey::None: break;
    }
    return nullptr;
}

// Null means there is no index to use and the caller has to scan; an empty list means the index
// knows no row with the value. The positions are candidates only, and Find still evaluates the
// criterion on each.
const std::vector<int> *RecordsetImpl::Candidates(int column, const QVariant &literal)
{
    static const std::vector<int> none;
    const jet::EqualityKey key = jet::KeyOf(literal);
    if (key.kind == jet::EqualityKey::None)
        return nullptr;
    auto it = indexes.find(column);
    // The first three finds on a column go back to scanning. The fourth or a later one builds the
    // index, provided the recordset holds at least 16 rows.
    if (it == indexes.end()) {
        // A scan is cheaper than building an index for a find or two.
        if (++equalityFinds[column] < 4 || rows.size() < 16)
            return nullptr;
        it = indexes.emplace(column, ColumnIndex()).first;
        // Rows are taken in ascending order, which leaves each list sorted, as the binary searches
        // in Find and IndexChanged need.
        for (int i = 0; i < int(rows.size()); ++i)
            if (std::vector<int> *slot = it->second.Slot(jet::KeyOf(Cell(i, column)), true))
                slot->push_back(i);
    }
    const std::vector<int> *slot = it->second.Slot(key, false);
    return slot ? slot : &none;
}

// The row must already be in `rows`, since its value is read from there. It has the highest
// position of all, so adding it at the end keeps each list ascending.
void RecordsetImpl::IndexAppended(int row)
{
    for (auto &[column, index] : indexes)
        if (std::vector<int> *slot = index.Slot(jet::KeyOf(Cell(row, column)), true))
            slot->push_back(row);
}

// Moves a row from the list of its old value to that of the new one. It is called after the row
// has changed: the new value is read from the row, and the old one has to be passed in.
void RecordsetImpl::IndexChanged(int row, int column, const QVariant &before)
{
    auto it = indexes.find(column);
    if (it == indexes.end())
        return;
    if (std::vector<int> *old = it->second.Slot(jet::KeyOf(before), false)) {
        auto pos = std::lower_bound(old->begin(), old->end(), row);
        if (pos != old->end() && *pos == row)
            old->erase(pos);
    }
    if (std::vector<int> *slot = it->second.Slot(jet::KeyOf(Cell(row, column)), true))
        slot->insert(std::lower_bound(slot->begin(), slot->end(), row), row);
}

namespace {

// A row of a recordset as a find reads it.
class RowOf final : public jet::RowFields {
public:
    RowOf(const RecordsetImpl &rs, int row) : rs_(rs), row_(rs.rows[row]) {}
    // Reads as Cell() does, but lends a held value by reference and does not copy it. A value made
    // from cells lives in the caller's scratch, until that is used again.
    const QVariant &Field(int column, QVariant &scratch) const override
    {
        if (!row_.values.isEmpty())
            return row_.values[column];
        scratch = detail::CellValue(rs_.store.Cell(row_.cells, column), rs_.types[column]);
        return scratch;
    }

private:
    const RecordsetImpl &rs_;
    const Row &row_;
};

} // namespace

// Looks from `start`, in steps of 1 or -1, for the first row on which the criterion is true; Null
// counts as no match. It uses the key order, a value index or a plain scan, whichever is to be had
// first. A miss sets noMatch and leaves the cursor where it was.
void RecordsetImpl::Find(const QString &criteria, int start, int step)
{
    CheckOpen();
    const jet::Expr &e = Compile(criteria); // a criterion that does not parse changes nothing
    Sync();
    CancelEdit();
    const int n = int(rows.size());
    auto found = [&](int i) {
        cur = i;
        curDeleted = false;
        noMatch = false;
    };
    int column = -1;
    const QVariant *literal = nullptr;
    // The term is the whole criterion or part of its top-level AND chain, so a row that fails it
    // cannot match. Looking only at rows with that value therefore loses nothing.
    if (jet::EqualityTerm(e, column, literal)) {
        const jet::EqualityKey key = column == keyOrder ? jet::KeyOf(*literal) : jet::EqualityKey();
        if (key.kind == jet::EqualityKey::Int) {
            // The rows holding the number are one run of the ordered rows.
            const int lo = FirstRowOfKey(key.i);
            int end = lo;
            while (end < n && KeyAt(end) == key.i)
                ++end;
            // A lone "key = whole number" holds on exactly these rows: no row needs evaluating.
            const bool keyDecides =
                e.kind == jet::Expr::Compare && literal->typeId() == QMetaType::Int && detail::WholeNumberField(types[column]);
            // Keys 1, 3, 3, 7 and the number 3 give lo 1 and end 3. Forward from row 2 tests row
            // 2, and forward from row 3 tests none; backward from row 3 begins at row 2.
            if (step > 0) {
                for (int i = std::max(lo, start); i < end; ++i)
                    if (keyDecides || jet::Evaluate(e, RowOf(*this, i)) == 1)
                        return found(i);
            } else {
                for (int i = std::min(end - 1, start); i >= lo; --i)
                    if (keyDecides || jet::Evaluate(e, RowOf(*this, i)) == 1)
                        return found(i);
            }
            noMatch = true;
            return;
        }
        if (const std::vector<int> *rowsWithValue = Candidates(column, *literal)) {
            if (step > 0) {
                for (auto it = std::lower_bound(rowsWithValue->begin(), rowsWithValue->end(), start); it != rowsWithValue->end();
                     ++it)
                    if (jet::Evaluate(e, RowOf(*this, *it)) == 1)
                        return found(*it);
            } else {
                // The bound is the first position past `start`, so stepping back before reading
                // gives the last one at or before it. For positions 2, 5, 9 and a start of 5 the
                // search begins at 5; for a start of -1 it ends at once.
                for (auto it = std::upper_bound(rowsWithValue->begin(), rowsWithValue->end(), start);
                     it != rowsWithValue->begin();) {
                    --it;
                    if (jet::Evaluate(e, RowOf(*this, *it)) == 1)
                        return found(*it);
                }
            }
            noMatch = true;
            return;
        }
    }
    // A start outside the rows, such as -1 for FindLast on an empty recordset, ends the loop at
    // once and counts as no match.
    for (int i = start; i >= 0 && i < n; i += step) {
        if (jet::Evaluate(e, RowOf(*this, i)) == 1)
            return found(i);
    }
    noMatch = true;
}

// ---------------------------------------------------------------- Recordset

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(std::shared_ptr<RecordsetImpl> impl) : impl_(std::move(impl))
{}

// Const methods get a changeable impl, because even EOF or RecordCount may have to reread the rows
// through Sync.
RecordsetImpl &Recordset::Impl() const
{
    if (!impl_)
        throw DaoError(ErrObjectInvalid, QStringLiteral("The recordset is closed."));
    impl_->CheckOpen();
    return *impl_;
}

// Tests what Impl() tests, but answers where that raises.
bool Recordset::IsOpen() const
{
    return impl_ && impl_->open && impl_->db && impl_->db->db;
}

void Recordset::Close()
{
    if (!impl_)
        return;
    // Has to come first: KeepRows gives up once `open` is false, and it needs the rows that
    // ClearRows drops.
    impl_->KeepRows();
    impl_->open = false;
    impl_->ClearRows();
    impl_->CancelEdit();
    for (auto &c : impl_->criteriaCache)
        c = {};
    impl_->criteriaShapes.clear();
    impl_->lastShape = nullptr;
    impl_->DropIndexes();
}

// Answers after Close as well, as Table() does, since neither goes through Impl().
QString Recordset::Sql() const
{
    return impl_ ? impl_->sql : QString();
}
QString Recordset::Table() const
{
    return impl_ && impl_->table ? impl_->table->name : QString();
}

// The cursor runs from -1, before the first row, to the row count, past the last one. An empty
// recordset is at both ends at once.
bool Recordset::BOF() const
{
    RecordsetImpl &r = Impl();
    r.Sync();
    return r.rows.empty() || r.cur < 0;
}

bool Recordset::EOF() const
{
    RecordsetImpl &r = Impl();
    r.Sync();
    return r.rows.empty() || r.cur >= int(r.rows.size());
}

void Recordset::MoveFirst()
{
    RecordsetImpl &r = Impl();
    r.Sync();
    r.CancelEdit();
    if (r.rows.empty())
        throw DaoError(ErrNoCurrentRecord, QStringLiteral("No current record: the recordset is empty."));
    r.cur = 0;
    r.curDeleted = false;
}

void Recordset::MoveLast()
{
    RecordsetImpl &r = Impl();
    r.Sync();
    r.CancelEdit();
    if (r.rows.empty())
        throw DaoError(ErrNoCurrentRecord, QStringLiteral("No current record: the recordset is empty."));
    r.cur = int(r.rows.size()) - 1;
    r.curDeleted = false;
}

void Recordset::MoveNext()
{
    RecordsetImpl &r = Impl();
    r.Sync();
    r.CancelEdit();
    // From the last of three rows the cursor goes from 2 to 3, which is EOF, without raising; only
    // a further call raises.
    if (r.rows.empty() || r.cur >= int(r.rows.size()))
        throw DaoError(ErrNoCurrentRecord, QStringLiteral("No current record: already past the last row."));
    if (r.curDeleted)
        r.curDeleted = false; // the row after the deleted one
    else
        ++r.cur;
}

void Recordset::MovePrevious()
{
    RecordsetImpl &r = Impl();
    r.Sync();
    r.CancelEdit();
    if (r.rows.empty() || r.cur < 0)
        throw DaoError(ErrNoCurrentRecord, QStringLiteral("No current record: already before the first row."));
    r.curDeleted = false;
    // After a delete the cursor stands on the row that followed, so one step back gives the row
    // before the deleted one, with no correction needed.
    --r.cur;
}

void Recordset::Move(int n)
{
    RecordsetImpl &r = Impl();
    r.Sync();
    if (n == 0) {
        r.RequireCurrent();
        r.CancelEdit();
        return;
    }
    if (!r.HasCurrent() && !r.curDeleted)
        throw DaoError(ErrNoCurrentRecord, QStringLiteral("No current record."));
    r.CancelEdit();
    // When row 2 was deleted, its follower has moved into place 2, and Move(1) must land there: 2
    // + 1 - 1 = 2. A move back needs no such correction: 2 - 1 = 1.
    int target = r.cur + n;
    if (r.curDeleted && n > 0)
        --target;
    const int size = int(r.rows.size());
    // A move too far does not raise but stops at an end. With three rows, Move(5) from row 1 aims
    // at 6 and gives 3, which is EOF.
    r.cur = target < 0 ? -1 : target >= size ? size : target;
    r.curDeleted = false;
}

int Recordset::RecordCount() const
{
    RecordsetImpl &r = Impl();
    r.Sync();
    return int(r.rows.size());
}

// Counts from 0; -1 stands for no current row.
int Recordset::AbsolutePosition() const
{
    RecordsetImpl &r = Impl();
    r.Sync();
    return r.HasCurrent() ? r.cur : -1;
}

// The bookmark is the row id, not the position, so it still finds its row after a reread or a
// delete has shifted the others.
QVariant Recordset::Bookmark() const
{
    RecordsetImpl &r = Impl();
    r.Sync();
    r.RequireCurrent();
    return QVariant(r.rows[r.cur].rowid);
}

// Only rows held by this recordset are searched. A bookmark that is not found raises without
// cancelling an edit or moving the cursor to another row.
void Recordset::SetBookmark(const QVariant &bookmark)
{
    RecordsetImpl &r = Impl();
    r.Sync();
    bool ok = false;
    const qint64 rowid = bookmark.toLongLong(&ok);
    if (ok) {
        for (int i = 0; i < int(r.rows.size()); ++i) {
            if (r.rows[i].rowid == rowid) {
                r.CancelEdit();
                r.cur = i;
                r.curDeleted = false;
                return;
            }
        }
    }
    throw DaoError(ErrInvalidOperation, QStringLiteral("Not a valid bookmark of this recordset."));
}

void Recordset::FindFirst(const QString &criteria)
{
    Impl().Find(criteria, 0, 1);
}

void Recordset::FindLast(const QString &criteria)
{
    RecordsetImpl &r = Impl();
    // Compiling first makes a bad criterion raise before the rows are reread. Sync has to come
    // before the start is worked out, which depends on the row count; Find compiles once more,
    // which the caches make cheap.
    r.Compile(criteria);
    r.Sync();
    r.Find(criteria, int(r.rows.size()) - 1, -1);
}

void Recordset::FindNext(const QString &criteria)
{
    RecordsetImpl &r = Impl();
    r.Compile(criteria);
    r.Sync();
    // Before the first row the search starts at 0. After a delete the cursor already stands on the
    // next row, so that one must not be skipped.
    const int start = r.cur < 0 ? 0 : r.curDeleted ? r.cur : r.cur + 1;
    r.Find(criteria, start, 1);
}

void Recordset::FindPrevious(const QString &criteria)
{
    RecordsetImpl &r = Impl();
    r.Compile(criteria);
    r.Sync();
    // From past the end of five rows the search starts at 4, the last row. From before the first
    // row it starts at -2, which leaves nothing to search.
    const int start = std::min(r.cur, int(r.rows.size())) - 1;
    r.Find(criteria, start, -1);
}

bool Recordset::NoMatch() const
{
    return Impl().noMatch;
}

namespace {

void CheckUpdatable(const RecordsetImpl &r)
{
    if (r.snapshot)
        throw DaoError(ErrReadOnlyDatabase,
                       QStringLiteral("Cannot update: the recordset on '%1' is a snapshot.").arg(r.table->name));
    r.db->CheckWritable();
}

} // namespace

// The defaults go into the buffer so that reads show them, but no field is marked as assigned.
// Update then leaves such fields out of the INSERT, where the table's own defaults apply. The
// cursor does not move.
void Recordset::AddNew()
{
    RecordsetImpl &r = Impl();
    CheckUpdatable(r);
    r.Sync();
    r.CancelEdit();
    r.editMode = 2;
    r.buffer.resize(r.table->fields.size());
    for (int i = 0; i < r.table->fields.size(); ++i)
        r.buffer[i] = r.table->fields[i].defaultValue;
    r.assigned.assign(r.table->fields.size(), false);
}

void Recordset::Edit()
{
    RecordsetImpl &r = Impl();
    CheckUpdatable(r);
    r.Sync();
    r.RequireCurrent();
    r.CancelEdit();
    r.editMode = 1;
    const Row &row = r.rows[r.cur];
    // Update finds the row by this id, so a reread that shifts the cursor meanwhile does not
    // change which row is written.
    r.editRowid = row.rowid;
    // One of the two describes the row as it is now: its value list if it has one, else the place
    // of its cells. Read takes the fields not assigned from there.
    r.editValues = row.values;
    r.editCells = row.cells;
    if (r.buffer.size() != r.table->fields.size()) { // else Nulls left by the last edit
        r.buffer.clear();
        r.buffer.resize(r.table->fields.size());
    }
    r.assigned.assign(r.table->fields.size(), false);
}

// Writes the assigned fields and then brings the held rows into line without reading the whole
// table: a new row is read back and appended, an edited one is changed where it stands. The edit
// is ended last, so it stays open with its values if the statement raises.
void Recordset::Update()
{
    RecordsetImpl &r = Impl();
    if (r.editMode == 0)
        throw DaoError(ErrUpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    CheckUpdatable(r);
    r.Sync();
    DatabaseImpl &d = *r.db;
    const TableInfo &t = *r.table;

    // The statement text by edit mode and the fields assigned, built once per shape.
    QByteArray &shape = r.writeShapeScratch;
    // One character for the mode and one per field. An Edit on four fields with the second and
    // fourth assigned gives 10101, and `bound` then holds 1 and 3.
    shape.resize(t.fields.size() + 1);
    shape[0] = char('0' + r.editMode);
    std::vector<int> &bound = r.boundScratch;
    bound.clear();
    for (int i = 0; i < t.fields.size(); ++i) {
        shape[i + 1] = r.assigned[i] ? '1' : '0';
        if (r.assigned[i])
            bound.push_back(i);
    }
    // Rows of a save are written with one shape after another: the last one is tried first.
    if (!r.lastWrite || r.lastWriteShape != shape) {
        auto found = r.writeSql.find(shape);
        if (found == r.writeSql.end()) // a copy of its own, so the scratch shape stays unshared
            found = r.writeSql.insert(QByteArray(shape.constData(), shape.size()), {});
        r.lastWrite = &found.value(); // stays valid until the next insert, which sets it anew
        r.lastWriteShape = found.key();
    }
    QString &sql = r.lastWrite->sql;
    std::weak_ptr<detail::CachedStatement> &kept = r.lastWrite->stmt;
    const auto tableName = [&] { return QuoteName(t.name); };

    if (r.editMode == 2) {
        if (sql.isEmpty()) {
            QStringList names, values;
            int mark = 0;
            for (int i = 0; i < t.fields.size(); ++i) {
                if (r.assigned[i]) {
                    names << QuoteName(t.fields[i].name);
                    values << QStringLiteral("?%1").arg(++mark);
                } else if (t.fields[i].type == Counter) {
                    // A Counter field left unassigned is numbered inside the INSERT itself: one
                    // more than the highest value in the table. With 1, 2 and 7 there the new row
                    // gets 8; an empty table gives 0 + 1 = 1.
                    names << QuoteName(t.fields[i].name);
                    values << QStringLiteral("(SELECT COALESCE(MAX(%1), 0) + 1 FROM %2)")
                                  .arg(QuoteName(t.fields[i].name), tableName());
                }
            }
            // SQLite accepts no empty column list, so a row with no field to name needs the
            // DEFAULT VALUES form.
            sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tableName())
                                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(tableName(), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
        }
        qint64 rowid = 0;
        {
            Stmt s = d.PrepareKept(sql, kept);
            // `bound` lists the assigned fields in field order, and the marks were numbered in
            // that order, so mark k + 1 belongs to field bound[k]. This also holds for a statement
            // text kept from an earlier row of the same shape.
            for (int k = 0; k < int(bound.size()); ++k)
                detail::BindValue(s, k + 1, r.buffer[bound[k]]);
            d.Step(s, "Adding a row to", t.name);
            // Asked for right after the INSERT, before another one on this connection could
            // replace it.
            rowid = sqlite3_last_insert_rowid(d.db);
        }
        ++*r.tableWrites;
        Row row;
        row.rowid = rowid;
        {
            // Defaults and counter values are made by the table, so the row is read back to hold
            // what was really stored. The buffer stands in only when the row cannot be read.
            Stmt s = d.PrepareKept(r.selectByRowidSql, r.selectByRowidStmt);
            sqlite3_bind_int64(s, 1, rowid);
            if (d.Step(s, "Reading the new row of", t.name) == SQLITE_ROW)
                r.ReadRow(row, s, 0);
            else
                row.values = r.buffer;
        }
        // The new row joins the end of the recordset without becoming current.
        const bool atEnd = r.rows.empty() || r.cur >= int(r.rows.size());
        r.rows.push_back(std::move(row));
        // The row goes to the end whatever its key, and its Row::key is not set, so the search by
        // key order no longer applies.
        r.keyOrder = -1;
        r.asRead = false;
        r.IndexAppended(int(r.rows.size()) - 1);
        // Past the end the cursor equalled the old row count, which is now the new row's place.
        // Moving it on keeps the recordset at EOF and the new row from becoming current.
        if (atEnd)
            r.cur = int(r.rows.size());
    } else {
        // With no field assigned no statement is sent; the edit just ends.
        if (!bound.empty()) {
            if (sql.isEmpty()) {
                QStringList sets;
                int mark = 0;
                for (int i : bound)
                    sets << QStringLiteral("%1 = ?%2").arg(QuoteName(t.fields[i].name)).arg(++mark);
                // The row id takes the mark after those of the fields: with two fields assigned
                // they are ?1 and ?2, and the row id is ?3.
                sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                          .arg(tableName(), sets.join(QStringLiteral(", ")))
                          .arg(int(bound.size()) + 1);
            }
            Stmt s = d.PrepareKept(sql, kept);
            for (int k = 0; k < int(bound.size()); ++k)
                detail::BindValue(s, k + 1, r.buffer[bound[k]]);
            sqlite3_bind_int64(s, int(bound.size()) + 1, r.editRowid);
            d.Step(s, "Updating a row of", t.name);
            // SQLite counts a matched row as changed even when its values stay the same, so zero
            // means that no row has this id any more.
            if (sqlite3_changes(d.db) == 0)
                throw DaoError(ErrRecordDeleted, QStringLiteral("The edited record of '%1' was deleted.").arg(t.name));
            ++*r.tableWrites;
            int index = r.cur;
            // Mostly the cursor is still on the edited row. A reread by Sync may have shifted it,
            // and then the row is sought by id; -1 means the recordset no longer holds it, so only
            // the table was changed.
            if (index < 0 || index >= int(r.rows.size()) || r.rows[index].rowid != r.editRowid) {
                index = -1;
                for (int i = 0; i < int(r.rows.size()); ++i)
                    if (r.rows[i].rowid == r.editRowid)
                        index = i;
            }
            if (index < 0 || !r.editsKeepRows || std::find(bound.begin(), bound.end(), r.orderKey) != bound.end())
                r.asRead = false; // the row may have left the query's rows or its place among them
            if (index >= 0) {
                r.editValues = QVariantList(); // the row's values stay unshared, so they change in place
                Row &row = r.rows[index];
                // The values before, for the indexes on the fields written.
                QVariantList before;
                // Needed only where the cells may be replaced below, because the old values cannot
                // be read from the row after that. The list runs in step with `bound`, so fields
                // without an index get an empty entry to keep the places right.
                if (!r.indexes.empty() && row.values.isEmpty() && !row.rewritten)
                    for (int i : bound)
                        before.append(r.indexes.count(i) ? r.Cell(index, i) : QVariant());
                // A row written once gets new cells; one written again and again holds its values.
                const size_t rewritten = row.values.isEmpty() && !row.rewritten
                                             ? r.store.Rewrite(row.cells, r.types, r.buffer, r.assigned)
                                             : detail::RowStore::npos;
                if (rewritten != detail::RowStore::npos) {
                    row.cells = rewritten;
                    row.rewritten = true;
                    for (int k = 0; k < int(bound.size()); ++k)
                        if (!before.isEmpty())
                            r.IndexChanged(index, bound[k], before[k]);
                } else {
                    QVariantList &values = r.Held(index);
                    for (int i : bound) {
                        values[i].swap(r.buffer[i]); // the buffer, dropped below, keeps the value before
                        if (!r.indexes.empty())
                            r.IndexChanged(index, i, r.buffer[i]);
                    }
                }
                // The row's stored key is still the old number, and the row may now stand out of
                // order, so finds stop using the key order.
                for (int i : bound)
                    if (i == r.keyOrder)
                        r.keyOrder = -1;
            }
        }
    }
    r.seenVersion = r.DataVersion(); // this recordset already holds its own change
    r.CancelEdit();
}

void Recordset::CancelUpdate()
{
    RecordsetImpl &r = Impl();
    if (r.editMode == 0)
        throw DaoError(ErrUpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    r.CancelEdit();
}

void Recordset::Delete()
{
    RecordsetImpl &r = Impl();
    CheckUpdatable(r);
    r.Sync();
    r.RequireCurrent();
    r.CancelEdit();
    DatabaseImpl &d = *r.db;
    {
        Stmt s = d.Prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(QuoteName(r.table->name)), true);
        sqlite3_bind_int64(s, 1, r.rows[r.cur].rowid);
        d.Step(s, "Deleting a row of", r.table->name);
    }
    ++*r.tableWrites;
    // The cursor is not moved: it now points at the row that followed, or equals the row count
    // when the last row went. curDeleted keeps that row from being taken for the current one until
    // a move or a find lands.
    r.rows.erase(r.rows.begin() + r.cur);
    r.asRead = false;
    // The rows behind the deleted one have each moved down a place, so the positions in the
    // indexes no longer fit. The key order may stay, since taking a row out leaves the others
    // ascending.
    r.DropIndexes();
    r.curDeleted = true;
    r.seenVersion = r.DataVersion();
}

int Recordset::EditMode() const
{
    return Impl().editMode;
}

int Recordset::FieldCount() const
{
    return int(Impl().table->fields.size());
}

// The Field objects are made once at opening, in the order of the table's fields, and live in the
// impl. After Close the reference still points at one, but its calls raise through CheckOpen.
Field &Recordset::Fields(int index)
{
    RecordsetImpl &r = Impl();
    r.CheckIndex(index);
    return r.fields[index];
}

Field &Recordset::Fields(const QString &name)
{
    RecordsetImpl &r = Impl();
    return r.fields[r.FieldIndex(name)];
}

QVariant Recordset::Value(int index) const
{
    return Impl().Read(index);
}

QVariant Recordset::Value(const QString &name) const
{
    RecordsetImpl &r = Impl();
    return r.Read(r.FieldIndex(name));
}

void Recordset::SetValue(int index, const QVariant &value)
{
    Impl().Write(index, value);
}

void Recordset::SetValue(const QString &name, const QVariant &value)
{
    RecordsetImpl &r = Impl();
    r.Write(r.FieldIndex(name), value);
}

// ---------------------------------------------------------------- Field

QString Field::Name() const
{
    rs_->CheckOpen();
    return rs_->table->fields[index_].name;
}

FieldType Field::Type() const
{
    rs_->CheckOpen();
    return rs_->table->fields[index_].type;
}

// A size by type, not the length of the present value: bytes for numbers, dates and Yes/No, the
// defined size for Text, and 0 for Memo.
int Field::Size() const
{
    rs_->CheckOpen();
    const FieldDef &f = rs_->table->fields[index_];
    switch (f.type) {
    case Byte:
    case YesNo: return 1;
    case Integer: return 2;
    case Long:
    case Single:
    case Counter: return 4;
    case Double:
    case Currency:
    case DateTime: return 8;
    case Text: return f.size;
    case Memo: return 0;
    }
    // Reached only for a value outside the cases. The switch has no default, so compilers can warn
    // when a type is added and not handled here.
    return 0;
}

FieldDef Field::Def() const
{
    rs_->CheckOpen();
    return rs_->table->fields[index_];
}

// Takes the same way as Recordset::Value, so during an edit it gives the edited value and
// otherwise that of the current row.
QVariant Field::Value() const
{
    return rs_->Read(index_);
}

void Field::SetValue(const QVariant &value)
{
    rs_->Write(index_, value);
}

} // namespace dao
