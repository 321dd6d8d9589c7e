#pragma once
// The objects behind Database and Recordset handles.
#include "platform/dao/Dao.h"
#include "platform/dao/FieldTypes.h"
#include "platform/dao/JetSql.h"

#include <QHash>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

namespace detail {

// What every connection of this process to one file shares: counters that move when data or table
// definitions change, so recordsets know when to refresh their rows. A write moves only its own
// table's counter, so a recordset on one table keeps its rows while another table is written;
// changes that may touch every table (definitions, a rollback) move dataVersion.
struct FileState {
    quint64 dataVersion = 1;
    quint64 schemaVersion = 1;
    // The write counter of a table (by lower-case name), shared by every recordset on it.
    std::shared_ptr<quint64> TableWrites(const QString &table);

private:
    QHash<QString, std::shared_ptr<quint64>> tableWrites_;
};
std::shared_ptr<FileState> FileStateFor(const QString &canonicalPath);

// Turns '\' into '/' (where '\' is no separator) and makes the path absolute.
QString NormalisePath(const QString &path);

// A statement kept in a connection's cache. While a holder uses it, it is busy and not handed out
// again; a statement dropped from the cache while busy is finalised by its holder.
struct CachedStatement {
    sqlite3_stmt *s = nullptr;
    bool busy = false;
    bool dropped = false;
};

// A prepared statement: an own one is finalised when the holder ends, a cached one reset and freed
// for the next holder.
class Stmt {
public:
    explicit Stmt(sqlite3_stmt *s) : s_(s) {}
    explicit Stmt(std::shared_ptr<CachedStatement> cached) : s_(cached->s), cached_(std::move(cached)) {}
    Stmt(Stmt &&other) noexcept : s_(other.s_), cached_(std::move(other.cached_)) { other.s_ = nullptr; }
    Stmt(const Stmt &) = delete;
    Stmt &operator=(const Stmt &) = delete;
    ~Stmt();
    sqlite3_stmt *get() const { return s_; }
    const std::shared_ptr<CachedStatement> &Cached() const { return cached_; }
    operator sqlite3_stmt *() const { return s_; }

private:
    sqlite3_stmt *s_;
    std::shared_ptr<CachedStatement> cached_;
};

// Runs `resolve` (a jet::Resolve or MakeTemplate on a table of the file at `path`): a name the table
// lacks is told as a failure of that file's table.
template <class F>
decltype(auto) ResolvedOn(const QString &path, F &&resolve)
{
    try {
        return resolve();
    } catch (DaoError &error) {
        error.SetDatabaseOfTable(path);
        throw;
    }
}

} // namespace detail

struct DatabaseImpl {
    sqlite3 *db = nullptr;
    QString path;
    bool readOnly = false;
    std::shared_ptr<detail::FileState> file;
    int transactionLevel = 0;
    QHash<QString, std::shared_ptr<detail::TableInfo>> tables; // by lower-case name
    quint64 tablesVersion = 0;
    // Statements prepared once and reused, by SQL text; dropped when a table definition of the file
    // changes (schemaVersion moves) and when the database closes.
    QHash<QString, std::shared_ptr<detail::CachedStatement>> statementCache;
    quint64 statementsVersion = 0;
    // What OpenRecordset made of a query text: its table and the SQLite query; dropped with `tables`.
    struct Query {
        std::shared_ptr<detail::TableInfo> table;
        QString select;
        QString selectByRowid;
        // For a whole table in the order of a one-field numeric key: the rows in the file's order
        // and the key's column, sorted in memory (no index walk); -1 where the query asks otherwise.
        QString scan;
        int sortColumn = -1;
    };
    const Query &QueryFor(const QString &sql);
    QHash<QString, Query> queries;
    std::vector<std::weak_ptr<RecordsetImpl>> recordsets;
    // The rows of recordsets that ended while they still held exactly what their query reads, by
    // query text: the next recordset of the same query takes them instead of reading the table again,
    // as long as nothing changed the file since they were read (see KeepRows, TakeKeptRows).
    struct KeptRows;
    std::unordered_map<QString, std::unique_ptr<KeptRows>> keptRows;
    void DropKeptRows();
    // The file's change count as other connections (and other programs) move it; -1 when unknown.
    qint64 OthersChangeCount();
    std::weak_ptr<detail::CachedStatement> changeCountStmt;

    ~DatabaseImpl();
    void Close();
    void CheckOpen() const;
    void CheckWritable() const;

    // The table's definition; raises ErrTableNotFound (3078) when mustExist and it is missing.
    std::shared_ptr<detail::TableInfo> Table(const QString &name, bool mustExist = true);
    void CheckTablesVersion(); // forgets the table definitions when the file's moved on
    // Every table's name as stored and CREATE statement, by name with ASCII letter case folded;
    // read again when the file's schema cookie moved (another connection or program changed it).
    QHash<QString, QPair<QString, QString>> schema;
    bool schemaRead = false;
    qint64 schemaCookie = -1;
    std::weak_ptr<detail::CachedStatement> schemaCookieStmt;
    void ReadSchema();
    // A statement of the SQL text. A cached one is reused by the next Prepare of the same text once
    // its holder ended; while it is held, the same text gets a statement of its own.
    detail::Stmt Prepare(const QString &sql, bool cached = false);
    // Prepare(sql, true) for a caller that runs the same text again and again: `kept` remembers the
    // statement, so the next call skips the look-up by text while the statement is still cached.
    detail::Stmt PrepareKept(const QString &sql, std::weak_ptr<detail::CachedStatement> &kept);
    void DropStatements();
    void Exec(const QString &sql);     // one statement without results
    void ExecKept(const QString &sql); // the same through a kept statement (transaction control)
    // SQLITE_ROW or SQLITE_DONE; raises on error, naming the action and the table.
    int Step(sqlite3_stmt *stmt, const char *action, const QString &table = QString());
    [[noreturn]] void Fail(int rc, const QString &what) const;

    void DataChanged(const QString &table); // after every write to the table
    void SchemaChanged();                   // after every change of a table definition
};

namespace detail {

// The cells of a recordset's rows as the file gave them, in one growing block of memory: a row is
// the offset of its cells, and a cell becomes a QVariant only when it is read.
class RowStore {
public:
    RowStore() = default;
    RowStore(const RowStore &) = delete;
    RowStore &operator=(const RowStore &) = delete;
    RowStore(RowStore &&other) noexcept { Swap(other); }
    RowStore &operator=(RowStore &&other) noexcept
    {
        Swap(other);
        return *this;
    }
    ~RowStore() { Clear(); }

    // Appends the current row of `stmt` (one column per type from `firstColumn`); returns its offset.
    size_t Append(sqlite3_stmt *stmt, int firstColumn, const std::vector<FieldType> &types);
    RawCell Cell(size_t row, int column) const;
    // Appends a copy of `row` whose columns marked in `assigned` hold the values of `values` instead;
    // returns its offset, or npos when a value has no cell of its own (a date: the caller keeps it).
    // The values are as ConvertForField makes them, and read back as they are.
    size_t Rewrite(size_t row, const std::vector<FieldType> &types, const QVariantList &values,
                   const std::vector<char> &assigned);
    static constexpr size_t npos = size_t(-1);
    void Clear();
    void Swap(RowStore &other) noexcept;

private:
    struct Slot {
        RawCell::Kind kind;
        int size;
        union {
            qint64 i;
            double d;
            size_t offset; // of a text's or binary's bytes
        };
    };
    // Room for `bytes` more at the end; returns where it starts.
    size_t Grow(size_t bytes)
    {
        if (size_ + bytes > capacity_)
            Reserve(bytes);
        const size_t at = size_;
        size_ += bytes;
        return at;
    }

public:
    // Appends a copy of row `row` of `from` (its cells only, no space it left behind); returns its offset.
    size_t CopyRow(const RowStore &from, size_t row, size_t columns);
    size_t Bytes() const { return size_; }

private:
    void Reserve(size_t bytes);
    char *data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

} // namespace detail

struct Row {
    qint64 rowid = 0;
    size_t cells = 0; // where its cells are in the recordset's store
    // Its cells were written anew by an Update; the next Update makes it hold values (so the store
    // holds at most two copies of a row).
    bool rewritten = false;
    // The ordering key's whole number while the rows are in key order (RecordsetImpl::keyOrder), beside
    // the row so that a search by halves reads one place per step.
    int key = 0;
    QVariantList values; // the row's values once it was edited (or added from the buffer); empty: its cells
};

// Row positions by value of one field, for finds on "field = value".
struct ColumnIndex {
    QHash<qint64, std::vector<int>> ints;
    QHash<double, std::vector<int>> reals;
    QHash<QString, std::vector<int>> texts;
    std::vector<int> *Slot(const jet::EqualityKey &key, bool create);
};

struct DatabaseImpl::KeptRows {
    quint64 version = 0; // the table's data version the rows are as of (RecordsetImpl::DataVersion)
    qint64 othersChangeCount = -1;
    std::vector<Row> rows;
    detail::RowStore store;
    int keyOrder = -1;
};

struct RecordsetImpl {
    std::shared_ptr<DatabaseImpl> db;
    bool open = false;
    bool snapshot = false;
    QString sql;
    std::shared_ptr<detail::TableInfo> table;
    std::vector<Field> fields;
    std::vector<FieldType> types; // of the fields, in column order
    std::vector<Row> rows;
    detail::RowStore store; // the cells of the rows
    // The column whose whole numbers the rows are in ascending order of (finds on it search by
    // halves); -1 once a row is added, that column edited or the rows read again.
    int keyOrder = -1;
    int KeyAt(int row) const { return rows[size_t(row)].key; }
    int FirstRowOfKey(qint64 key) const; // of the rows in key order: the first whose key is not below `key`
    int cur = -1;                        // -1 before the first row; rows.size() after the last
    bool curDeleted = false;             // the current row was deleted; `cur` is the row that followed it
    bool noMatch = false;
    std::shared_ptr<quint64> tableWrites; // the file's write counter of this table
    quint64 seenVersion = 0;
    // Moves whenever this recordset's rows may have changed in the file.
    quint64 DataVersion() const { return db->file->dataVersion + *tableWrites; }

    // The rows are exactly what opening the query again would read, but for changes to the file since
    // (rows added, deleted or read again, or edits that may move a row or drop it from the query clear it).
    bool asRead = true;
    bool editsKeepRows = false;    // edits of fields other than the ordering key leave the rows as read
    int orderKey = -1;             // that key's column
    qint64 othersChangeCount = -1; // the file's count of other connections' changes before the rows were read
    ~RecordsetImpl();
    // Hands the rows to the database for the next recordset of the query, when they may be.
    void KeepRows() noexcept;

    int editMode = 0; // 0 none, 1 Edit, 2 AddNew
    qint64 editRowid = 0;
    // AddNew: every field. Edit: the assigned fields; the others read from the edited row as it was
    // at Edit (its values, or else its cells).
    QVariantList buffer;
    std::vector<char> assigned; // by field: 1 once assigned
    QVariantList editValues;
    size_t editCells = 0;

    // The criteria compiled last (finds repeat a criterion: FindFirst, then FindNext), and one resolved
    // expression per shape of criteria ("port_no = 1", "port_no = 2", ... share one) whose literals
    // take the values of the criterion asked for.
    struct CompiledCriteria {
        size_t hash = 0;
        QString text;
        jet::ExprPtr expr;
    };
    std::array<CompiledCriteria, 16> criteriaCache;
    size_t criteriaNext = 0;
    std::unordered_map<QString, std::unique_ptr<jet::CriteriaTemplate>> criteriaShapes; // nullptr: parsed each time
    // The usable shape found last (finds in a loop repeat one shape); null after criteriaShapes clears.
    std::pair<const QString, std::unique_ptr<jet::CriteriaTemplate>> *lastShape = nullptr;
    qsizetype lastShapeNumberAt = -1; // where its key is its text with one number at the end: the number's place
    jet::CriteriaShape shapeScratch;
    QString selectByRowidSql;
    std::weak_ptr<detail::CachedStatement> selectByRowidStmt;
    struct WriteStatement {
        QString sql;
        std::weak_ptr<detail::CachedStatement> stmt;
    };
    QHash<QByteArray, WriteStatement> writeSql; // by edit mode and assigned fields
    WriteStatement *lastWrite = nullptr;        // the entry of writeSql used last, and its key
    QByteArray lastWriteShape;
    QByteArray writeShapeScratch; // reused by every Update
    std::vector<int> boundScratch;

    // Indexes are built for a field once finds on it repeat; they follow appended and edited rows and
    // are dropped when rows vanish (positions shift).
    std::unordered_map<int, ColumnIndex> indexes;
    std::unordered_map<int, int> equalityFinds;
    const std::vector<int> *Candidates(int column, const QVariant &literal);
    void DropIndexes() { indexes.clear(); }
    void IndexAppended(int row);
    void IndexChanged(int row, int column, const QVariant &before);

    void CheckOpen() const;
    void Sync();    // refreshes the rows when the file changed since they were read
    void Refresh(); // re-reads the rows still in the table; rows gone from it vanish
    bool HasCurrent() const { return !curDeleted && cur >= 0 && cur < int(rows.size()); }
    void RequireCurrent() const;
    int FieldIndex(const QString &name) const; // raises ErrItemNotFound
    void CheckIndex(int index) const;
    QVariant Read(int index);
    QVariant Cell(int row, int column) const;                    // the value of a field of a row
    QVariantList &Held(int row);                                 // the row's values, made from its cells when it has none
    void ReadRow(Row &row, sqlite3_stmt *stmt, int firstColumn); // the row's cells from the statement
    void ClearRows();
    void Write(int index, const QVariant &value);
    void CancelEdit();
    void Find(const QString &criteria, int start, int step);
    const jet::Expr &Compile(const QString &criteria);

    Field MakeField(int index) { return Field(this, index); }
};

} // namespace dao
