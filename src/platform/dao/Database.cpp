/*
 * Opens, creates, repairs and compacts SQLite files, and runs action statements, transactions and
 * changes of table definitions on them. A Database handle forwards to a shared DatabaseImpl, which
 * owns the connection and its caches of statements, definitions, queries and kept rows.
 * Connections of this process to one file meet in a FileState: a change moves its counters once
 * the statement has succeeded, and the caches compare them with the value they last saw before
 * use. SQL text goes through the jet parser, is resolved against the table's definition, and is
 * rebuilt as SQLite SQL before it is prepared. Checks come before the first write, and work of
 * several statements runs in a Savepoint, so that a failure leaves the file as it was.
 */
#include "platform/dao/DaoInternal.h"
#include "platform/runtime/PathKind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace dao {

using namespace runtime;
using detail::Stmt;
using detail::TableInfo;
using jet::QuoteName;

std::shared_ptr<RecordsetImpl> OpenRecordsetImpl(const std::shared_ptr<DatabaseImpl> &db, const DatabaseImpl::Query &query,
                                                 const QString &sql, int type);

namespace detail {

// The map holds weak pointers, so a state lives as long as some connection holds it; the next call
// after that starts a new one with both versions at 1. The path must be canonical: two spellings
// of one file would otherwise get two states, and one connection would miss the other's writes.
std::shared_ptr<FileState> FileStateFor(const QString &canonicalPath)
{
    static QHash<QString, std::weak_ptr<FileState>> states;
    auto &slot = states[canonicalPath];
    auto state = slot.lock();
    if (!state) {
        state = std::make_shared<FileState>();
        slot = state;
    }
    return state;
}

std::shared_ptr<quint64> FileState::TableWrites(const QString &table)
{
    // Recordsets keep this pointer and add its number to dataVersion, so a counter once made must
    // stay the same object for as long as the state lives.
    auto &slot = tableWrites_[table.toLower()];
    if (!slot)
        slot = std::make_shared<quint64>(0);
    return slot;
}

QString NormalisePath(const QString &path)
{
    QString p = path;
    // "data\DB_100" becomes "data/DB_100" here and is then made absolute against the current
    // folder. Where '\' is the separator the text is left alone.
    if (QDir::separator() != QLatin1Char('\\'))
        p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(p).absoluteFilePath();
}

Stmt::~Stmt()
{
    // A holder that was moved from has no statement left and nothing to give back.
    if (!s_)
        return;
    if (cached_ && !cached_->dropped) {
        // The reset also ends a read that stopped before its last row; without it the statement
        // would keep its read lock on the file while it lies in the cache.
        sqlite3_reset(s_); // every holder of a kept statement binds all its parameters anew
        cached_->busy = false;
    } else {
        // Reached by a holder's own statement and by a cached one that DropStatements marked as
        // dropped while it was busy; nobody else finalises that one.
        sqlite3_finalize(s_);
    }
}

} // namespace detail

namespace {

// How long SQLite itself keeps trying a locked file before a call comes back with SQLITE_BUSY.
constexpr int BusyTimeoutMs = 1000;
// A file's recordsets prepare a few statements per table; beyond this the cache starts afresh.
constexpr int MaxCachedStatements = 512;

// A file that does not start with the SQLite header is not a database of ours; it is only read.
void CheckDatabaseHeader(const QString &path)
{
    QFileInfo info(path);
    if (!info.exists())
        throw DaoError(ErrFileNotFound, QStringLiteral("Could not find the file '%1'.").arg(path));
    if (info.isDir())
        throw DaoError(ErrCannotOpenFile, QStringLiteral("'%1' is a folder, not a database file.").arg(path));
    // Opening a named pipe would wait until another program writes into it; a device is no file.
    if (runtime::KindOfPath(path) != runtime::PathKind::File)
        throw DaoError(ErrCannotOpenFile,
                       QStringLiteral("'%1' is a named pipe, a device or a socket, not a database file.").arg(path));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DaoError(ErrCannotOpenFile,
                       QStringLiteral("The database file '%1' cannot be opened: %2.").arg(path, f.errorString()));
    // The SQLite header takes 100 bytes and begins with 16 fixed ones, the closing zero included,
    // hence the explicit length. An empty file is refused here too, although SQLite would take it
    // as a new, empty database.
    const QByteArray head = f.read(100);
    if (head.size() < 100 || !head.startsWith(QByteArray("SQLite format 3\0", 16)))
        throw DaoError(ErrUnrecognisedDatabase,
                       QStringLiteral("Unrecognized database format '%1': the file is not a database.").arg(path));
}

// Turns an SQLite result code into the DaoError the program knows. With a connection the text is
// that of its last failed call, so no other call on it may come between the failure and this one;
// without one (it is closed already) the text is made from the code alone.
[[noreturn]] void FailFor(sqlite3 *db, const QString &path, int rc, const QString &what)
{
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff gives
    // 19, SQLITE_CONSTRAINT. The branches below that compare the whole `rc` need the extended
    // code.
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw DaoError(ErrUnrecognisedDatabase,
                       QStringLiteral("Unrecognized database format '%1': the file is damaged (%2).").arg(path, message));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw DaoError(ErrFileInUse,
                       QStringLiteral("The database file '%1' is locked by another user or program (%2).").arg(path, what));
    case SQLITE_READONLY:
        throw DaoError(ErrReadOnlyDatabase, QStringLiteral("Cannot write: the database '%1' is read-only (%2).").arg(path, what));
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        throw DaoError(ErrCannotOpenFile, QStringLiteral("The database file '%1' cannot be opened: %2.").arg(path, message));
    case SQLITE_FULL:
        throw DaoError(ErrDiskFull, QStringLiteral("%1 failed in '%2': the disk is full (%3).").arg(what, path, message));
    case SQLITE_CONSTRAINT:
        if (rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_UNIQUE)
            throw DaoError(ErrDuplicateKey,
                           QStringLiteral("%1: the changes would create duplicate values in a key (%2).").arg(what, message));
        if (rc == SQLITE_CONSTRAINT_NOTNULL)
            throw DaoError(ErrFieldRequired, QStringLiteral("%1: a required field holds Null (%2).").arg(what, message));
        // Other constraints, and a plain SQLITE_CONSTRAINT without its extended part, end as the
        // general error at the bottom.
        break;
    case SQLITE_ERROR: {
        // A table removed since its definition was read (by another program, say) is named as a
        // missing table is, so that a reader can tell the user which one.
        static const QRegularExpression noSuchTable(QStringLiteral("^no such table: (?:main\\.)?(.+)$"));
        // For "no such table: main.Ports" the captured name is "Ports". An SQLITE_ERROR with
        // another text falls through to the general error.
        const QRegularExpressionMatch missing = noSuchTable.match(message);
        if (missing.hasMatch())
            throw DaoError(
                ErrTableNotFound,
                QStringLiteral("The database engine cannot find the table '%1' in '%2'.").arg(missing.captured(1), path),
                TableConcerned{path, missing.captured(1)});
        break;
    }
    default: break;
    }
    throw DaoError(ErrInvalidOperation, QStringLiteral("%1 failed in '%2': %3.").arg(what, path, message));
}

// The names come in the order of the definition, so column i of a SELECT built from them belongs
// to fields[i]; Execute reads its rows by that rule. The prefix is put once before the whole list,
// not before each name.
QString ColumnList(const TableInfo &t, const QString &prefix = QString())
{
    QStringList cols;
    for (const FieldDef &f : t.fields)
        cols << QuoteName(f.name);
    return prefix + cols.join(QStringLiteral(", "));
}

// One column as CREATE TABLE and ALTER TABLE ADD COLUMN take it. The primary key is left out on
// purpose: it may span several fields, so CreateTableSql writes it as a clause of its own.
QString ColumnSql(const FieldDef &f)
{
    QString sql = QuoteName(f.name) + QLatin1Char(' ') + detail::DeclaredType(f);
    if (f.required)
        sql += QStringLiteral(" NOT NULL");
    // An invalid default writes no DEFAULT clause, and new rows then get Null. A valid one is
    // converted to the field's type first, so that the literal in the file has the form the
    // field's values have.
    if (f.defaultValue.isValid())
        sql += QStringLiteral(" DEFAULT ") + detail::SqlLiteral(detail::ConvertForField(f, f.defaultValue));
    return sql;
}

// Runs before any SQL, so a refused list leaves the file untouched.
void CheckFieldDefs(const QString &table, const QList<FieldDef> &fields)
{
    if (fields.isEmpty())
        throw DaoError(ErrInvalidOperation, QStringLiteral("The table '%1' needs at least one field.").arg(table));
    for (int i = 0; i < fields.size(); ++i) {
        const FieldDef &f = fields[i];
        if (f.name.trimmed().isEmpty())
            throw DaoError(ErrInvalidProperty, QStringLiteral("A field of the table '%1' has no name.").arg(table));
        if (!f.allowZeroLength && detail::IsTextField(f.type))
            throw DaoError(ErrInvalidProperty,
                           QStringLiteral("The field '%1': text fields always accept an empty text here.").arg(f.name));
        // Each field is compared with those before it. Qt ignores the case of all letters, SQLite
        // that of ASCII letters alone, so "Ä" and "ä" are refused here as one name though SQLite
        // would take both.
        for (int j = 0; j < i; ++j)
            if (fields[j].name.compare(f.name, Qt::CaseInsensitive) == 0)
                throw DaoError(ErrObjectExists,
                               QStringLiteral("The field '%1' is defined twice in the table '%2'.").arg(f.name, table));
    }
}

// A key field a (Long) and a field b (Text, 8) give, quotes left out, CREATE TABLE t (a LONG, b
// TEXT(8), PRIMARY KEY (a)). The fields of a key stand in the order they have in the list.
QString CreateTableSql(const QString &table, const QList<FieldDef> &fields)
{
    QStringList parts;
    QStringList key;
    for (const FieldDef &f : fields) {
        parts << ColumnSql(f);
        if (f.primaryKey)
            key << QuoteName(f.name);
    }
    if (!key.isEmpty())
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(key.join(QStringLiteral(", ")));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(QuoteName(table), parts.join(QStringLiteral(", ")));
}

// A savepoint that rolls back unless released.
class Savepoint {
public:
    // Works inside a transaction and outside one: outside, the savepoint starts a transaction of
    // its own and its RELEASE is the commit. When Exec raises here the object was never made, so
    // the destructor does not run.
    Savepoint(DatabaseImpl &db, const char *name) : db_(db), name_(QString::fromLatin1(name))
    {
        db_.Exec(QStringLiteral("SAVEPOINT ") + name_);
    }
    ~Savepoint()
    {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, hence the RELEASE after
        // it. The call goes to SQLite directly and its result is dropped, because Exec may raise,
        // and an exception leaving a destructor ends the program.
        if (!done_) {
            sqlite3_exec(db_.db, QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(name_).toUtf8().constData(), nullptr, nullptr,
                         nullptr);
        }
    }
    void Release()
    {
        // Marked as done after the statement succeeded: a RELEASE that fails, for instance as a
        // commit on a locked file, raises, and the destructor then rolls back.
        db_.Exec(QStringLiteral("RELEASE ") + name_);
        done_ = true;
    }

private:
    DatabaseImpl &db_;
    QString name_;
    bool done_ = false;
};

} // namespace

// ---------------------------------------------------------------- DatabaseImpl

DatabaseImpl::~DatabaseImpl()
{
    // A RecordsetImpl holds the database by a shared pointer as well, so the connection stays open
    // until the last handle and the last recordset are gone.
    Close();
}

// May be called again at no cost, as a null `db` marks the closed state. The order matters:
// recordsets first, then the open transaction, then the statements, and the connection last.
void DatabaseImpl::Close()
{
    if (!db)
        return;
    for (auto &weak : recordsets) {
        // A recordset may outlive the connection in the caller's hands, so it is emptied and
        // marked closed here; an edit under way is given up.
        if (auto rs = weak.lock()) {
            rs->open = false;
            rs->ClearRows();
            rs->editMode = 0;
        }
    }
    recordsets.clear();
    DropKeptRows();
    changeCountStmt.reset();
    if (transactionLevel > 0) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        transactionLevel = 0;
        // The writes now undone had moved the file's shared counters, so these move again and the
        // other connections in this process do not go on with what they read meanwhile.
        SchemaChanged();
    }
    DropStatements();
    tables.clear();
    queries.clear();
    schema.clear();
    schemaRead = false;
    // The v2 form accepts statements that a holder further up still has in use: SQLite frees the
    // connection when the last of them is finalised.
    sqlite3_close_v2(db);
    db = nullptr;
}

void DatabaseImpl::CheckOpen() const
{
    if (!db)
        throw DaoError(ErrObjectInvalid, QStringLiteral("The database is not open."));
}

void DatabaseImpl::CheckWritable() const
{
    CheckOpen();
    if (readOnly)
        throw DaoError(ErrReadOnlyDatabase, QStringLiteral("Cannot write: the database '%1' was opened read-only.").arg(path));
}

void DatabaseImpl::Fail(int rc, const QString &what) const
{
    FailFor(db, path, rc, what);
}

void DatabaseImpl::DataChanged(const QString &table)
{
    ++*file->TableWrites(table);
}

// Moves both versions: schemaVersion makes every connection to the file forget its definitions and
// statements, this one included, and dataVersion makes the recordsets on all its tables refresh.
void DatabaseImpl::SchemaChanged()
{
    ++file->schemaVersion;
    ++file->dataVersion;
}

void DatabaseImpl::DropKeptRows()
{
    keptRows.clear();
}

// Commits of this connection itself do not move this number; those are told by the counters in
// FileState. A failed step gives -1, unknown, instead of an error.
qint64 DatabaseImpl::OthersChangeCount()
{
    // Moves with every change another connection commits to the file, this program's or another's.
    Stmt s = PrepareKept(QStringLiteral("PRAGMA data_version"), changeCountStmt);
    if (sqlite3_step(s) != SQLITE_ROW)
        return -1;
    return sqlite3_column_int64(s, 0);
}

void DatabaseImpl::DropStatements()
{
    for (const auto &entry : std::as_const(statementCache)) {
        // A busy statement is still being stepped or read by its holder; finalising it here would
        // leave that holder with a dangling pointer.
        if (entry->busy)
            entry->dropped = true; // its holder finalises it
        else
            sqlite3_finalize(entry->s);
    }
    statementCache.clear();
}

// Gives a statement ready to bind. The cache is keyed by the exact SQL text, so it pays for texts
// that come back unchanged; texts with literals in them are better prepared without it.
Stmt DatabaseImpl::Prepare(const QString &sql, bool cached)
{
    CheckOpen();
    if (cached) {
        // Compared before the look-up, so that a statement made for the old definitions is not
        // handed out.
        if (statementsVersion != file->schemaVersion) {
            DropStatements();
            statementsVersion = file->schemaVersion;
        }
        if (auto it = statementCache.constFind(sql); it != statementCache.constEnd()) {
            if (!it.value()->busy) {
                it.value()->busy = true;
                return Stmt(it.value());
            }
            cached = false; // in use further up: this holder gets its own
        }
    }
    sqlite3_stmt *s = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // The persistent flag tells SQLite that the statement will live long, so it takes its memory
    // from the general heap and not from the small pool kept for short-lived objects.
    const int rc =
        sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), cached ? SQLITE_PREPARE_PERSISTENT : 0, &s, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        Fail(rc, QStringLiteral("The statement \"%1\"").arg(sql));
    }
    if (!cached)
        return Stmt(s);
    // At 512 entries the whole cache is emptied, not just its oldest entry. This happens before
    // the new entry goes in, which therefore stays.
    if (statementCache.size() >= MaxCachedStatements)
        DropStatements();
    auto entry = std::make_shared<detail::CachedStatement>();
    entry->s = s;
    entry->busy = true;
    statementCache.insert(sql, entry);
    return Stmt(entry);
}

Stmt DatabaseImpl::PrepareKept(const QString &sql, std::weak_ptr<detail::CachedStatement> &kept)
{
    CheckOpen();
    if (statementsVersion == file->schemaVersion) {
        // An idle statement dies with its cache entry, so a failing lock() means it was finalised.
        // A busy one lives on in its holder, with `dropped` set if the cache let it go, and must
        // not be taken either.
        if (auto entry = kept.lock(); entry && !entry->busy && !entry->dropped) {
            entry->busy = true;
            return Stmt(std::move(entry));
        }
    }
    Stmt s = Prepare(sql, true);
    // When the cached statement was in use, Prepare gave an own one, whose Cached() is null;
    // `kept` is then empty and the next call looks the text up again.
    kept = s.Cached();
    return s;
}

// On a row or at the end the statement stays as it is, and whoever steps it again with new values
// must reset it first. On an error it is reset here, so it holds no lock while the exception
// travels up.
int DatabaseImpl::Step(sqlite3_stmt *stmt, const char *action, const QString &table)
{
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE)
        return rc;
    // Read before the reset, since a later call on the connection may replace it. It separates a
    // duplicate key from a missing required value; the plain result is used when there is none.
    const int ext = sqlite3_extended_errcode(db);
    sqlite3_reset(stmt);
    QString what = QString::fromLatin1(action);
    if (!table.isEmpty())
        what += QStringLiteral(" '%1'").arg(table);
    Fail(ext ? ext : rc, what);
}

// Runs every statement in the text, which is why Rollback can pass two in one string. SQLite's
// copy of the message is freed at once because Fail asks the connection for it.
void DatabaseImpl::Exec(const QString &sql)
{
    CheckOpen();
    char *err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK)
        Fail(sqlite3_extended_errcode(db), QStringLiteral("The statement \"%1\"").arg(sql));
}

void DatabaseImpl::ExecKept(const QString &sql)
{
    // Preparing stops after the first statement of a text, so this suits single statements such as
    // BEGIN or RELEASE; a pair joined by a semicolon has to go through Exec.
    Stmt s = Prepare(sql, true);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        const int ext = sqlite3_extended_errcode(db);
        sqlite3_reset(s);
        Fail(ext ? ext : rc, QStringLiteral("The statement \"%1\"").arg(sql));
    }
}

void DatabaseImpl::CheckTablesVersion()
{
    if (tablesVersion != file->schemaVersion) {
        // `queries` holds pointers to these definitions and SQL built from them, so both go
        // together.
        tables.clear();
        queries.clear();
        DropKeptRows();
        // The cookie alone would not do. Say the schema was read at cookie 8 inside a transaction,
        // a rollback puts it back to 7, and another change makes it 8 again: the numbers agree but
        // the tables differ. Clearing the flag forces a new read.
        schemaRead = false;
        tablesVersion = file->schemaVersion;
    }
}

namespace {

// Table names as SQLite matches them: letter case ignored for ASCII letters only.
QString AsciiFolded(const QString &name)
{
    QString folded = name;
    // "PORTS" becomes "ports", while "Ä" stays as it is. toLower() would change it and so join two
    // names that SQLite keeps apart.
    for (QChar &c : folded)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    return folded;
}

// Definitions read from the files of this process by table name and CREATE statement: the same
// statement always gives the same definition, and the program's files share their tables' layouts,
// so a file opened anew (a download's copy, a template) does not query its fields table by table.
std::shared_ptr<TableInfo> KnownDefinition(const QString &name, const QString &createSql,
                                           const std::shared_ptr<TableInfo> &made = nullptr)
{
    static QMutex lock; // the simulated system reads its own files on a thread of its own
    static QHash<QString, std::shared_ptr<TableInfo>> known;
    // The zero character keeps the two parts apart: without it "ab" + "c" and "a" + "bc" would be
    // the same key.
    const QString key = name + QChar(0) + createSql;
    QMutexLocker locked(&lock);
    // Without `made` this is a look-up that gives null for an unknown definition; with it, the
    // definition is stored.
    if (!made)
        return known.value(key);
    // Emptying the map hurts nobody who uses a definition, as each connection holds its own shared
    // pointer to it.
    if (known.size() >= 8192)
        known.clear();
    // From here on several Database objects may hold this one TableInfo, so it must not be changed
    // any more. Methods that need altered fields copy the list first, as Execute and
    // SetFieldDefault do.
    known.insert(key, made);
    return made;
}

} // namespace

void DatabaseImpl::ReadSchema()
{
    // The schema cookie moves with every change of a definition, by any connection or program.
    qint64 cookie = -1;
    {
        Stmt s = PrepareKept(QStringLiteral("PRAGMA schema_version"), schemaCookieStmt);
        if (Step(s, "Reading the table definitions") == SQLITE_ROW)
            cookie = sqlite3_column_int64(s, 0);
    }
    // Asking for the cookie is one small read; the pass over sqlite_master below is saved as long
    // as the cookie stands still.
    if (schemaRead && cookie == schemaCookie)
        return;
    schema.clear();
    // The underscore is escaped because LIKE takes a bare one as any character; a table named
    // "sqliteX1" would then be hidden along with SQLite's own tables.
    Stmt s = Prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                    "'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"),
                     true);
    while (Step(s, "Reading the table definitions") == SQLITE_ROW) {
        const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
        const auto *sql = reinterpret_cast<const char *>(sqlite3_column_text(s, 1));
        if (!name)
            continue;
        const QString stored = QString::fromUtf8(name);
        const QString key = AsciiFolded(stored);
        if (!schema.contains(key))
            schema.insert(key, {stored, sql ? QString::fromUtf8(sql) : QString()});
    }
    // Noted after the loop: when a step raises half-way the old cookie stays on record, and the
    // next call sees the difference and reads again.
    schemaCookie = cookie;
    schemaRead = true;
}

// Looks in three places, cheapest first: this connection's `tables`, the definitions known to the
// process, and at last the file's column list. A definition found in `tables` is returned without
// asking the file, so a table dropped by another program shows when a statement on it fails, and
// FailFor then reports it as missing.
std::shared_ptr<TableInfo> DatabaseImpl::Table(const QString &name, bool mustExist)
{
    CheckOpen();
    CheckTablesVersion();
    const QString key = name.toLower();
    if (auto it = tables.constFind(key); it != tables.constEnd())
        return it.value();

    // The names and CREATE statements of every table, read in one pass and kept while the schema
    // stays as it is, instead of one look-up in sqlite_master per table.
    ReadSchema();
    const auto found = schema.constFind(AsciiFolded(name));
    if (found == schema.constEnd()) {
        if (mustExist)
            throw DaoError(ErrTableNotFound,
                           QStringLiteral("The database engine cannot find the table '%1' in '%2'.").arg(name, path),
                           TableConcerned{path, name});
        // Nothing is noted for a missing name, so a table created later is found by the next call.
        return nullptr;
    }
    // References into `schema`: nothing between here and the end of the method may read the schema
    // again, or they would dangle.
    const QString &storedName = found->first;
    const QString &createSql = found->second;
    if (auto known = KnownDefinition(storedName, createSql)) {
        tables.insert(key, known);
        return known;
    }
    auto info = std::make_shared<TableInfo>();
    info->name = storedName;
    static const QRegularExpression withoutRowid(QStringLiteral("\\)\\s*WITHOUT\\s+ROWID\\s*;?\\s*$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // Such a table has no rowid column, and SQL that names one fails on it; Execute and
    // SetFieldDefault look at this flag before they do.
    info->withoutRowid = withoutRowid.match(createSql).hasMatch();

    Stmt cols = Prepare(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteName(info->name)));
    QList<QPair<int, int>> keyColumns; // (position in key, column)
    while (Step(cols, "Reading the fields of", info->name) == SQLITE_ROW) {
        auto text = [&](int c) {
            const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(cols, c));
            return p ? QString::fromUtf8(p) : QString();
        };
        // The column's place in the primary key, counted from 1; 0 for a column outside it.
        const int pk = sqlite3_column_int(cols, 5);
        info->fields << detail::FieldDefFromDeclared(text(1), text(2), sqlite3_column_int(cols, 3) != 0, text(4), pk > 0);
        if (pk > 0)
            keyColumns.append({pk, int(info->fields.size()) - 1});
    }
    // The columns arrive in table order, the key may have another. With fields a, b and the key
    // (b, a) the pairs are (2, 0) and (1, 1); sorted, they give primaryKey = 1, 0.
    std::sort(keyColumns.begin(), keyColumns.end());
    for (const auto &k : keyColumns)
        info->primaryKey << k.second;
    // A definition without a CREATE statement to know it by is not shared.
    if (!createSql.isEmpty())
        KnownDefinition(storedName, createSql, info);
    tables.insert(key, info);
    return info;
}

// ---------------------------------------------------------------- Database

Database::Database() = default;
Database::~Database() = default;
Database::Database(std::shared_ptr<DatabaseImpl> impl) : impl_(std::move(impl))
{}

DatabaseImpl &Database::Impl() const
{
    // Catches a handle that never had a connection. One that was closed still has its impl_, so
    // callers that need the file call CheckOpen as well.
    if (!impl_)
        throw DaoError(ErrObjectInvalid, QStringLiteral("The database is not open."));
    return *impl_;
}

Database Database::Open(const QString &rawPath, OpenMode mode)
{
    const QString path = detail::NormalisePath(rawPath);
    // Done before SQLite sees the path, so that a wrong file gets its own error number.
    CheckDatabaseHeader(path);
    const bool readOnly = mode == ReadOnly;
    // A connection serves one thread (see Dao.h): it needs no lock of its own around every call.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        // SQLite usually hands back a connection even when opening failed, and it has to be
        // closed. Its message is copied first, as it goes with the connection.
        sqlite3_close_v2(db);
        throw DaoError(ErrCannotOpenFile, QStringLiteral("The database file '%1' cannot be opened: %2.").arg(path, message));
    }
    // From here on results carry the extended codes, by which FailFor tells a duplicate key from a
    // missing required value.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    jet::RegisterFunctions(db);

    // Reading the table definitions proves the file is a readable database.
    const int check = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (check != SQLITE_OK) {
        const int ext = sqlite3_extended_errcode(db);
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        // Not left to FailFor: a lock met while opening is ErrCannotOpenFile, as Dao.h states,
        // whereas one met later is ErrFileInUse.
        switch (ext & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw DaoError(ErrCannotOpenFile,
                           QStringLiteral("The database file '%1' cannot be opened: it is locked by another user or "
                                          "program.")
                               .arg(path));
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            throw DaoError(ErrUnrecognisedDatabase,
                           QStringLiteral("Unrecognized database format '%1': the file is damaged (%2).").arg(path, message));
        default:
            throw DaoError(ErrCannotOpenFile, QStringLiteral("The database file '%1' cannot be opened: %2.").arg(path, message));
        }
    }
    // The user's programming must survive a crash of the machine too, so writes wait for the disk.
    // Outside a transaction every Update is one such wait: code that writes many rows (a save, a
    // received table) runs inside BeginTrans/CommitTrans and pays it once.
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (mode == ScratchCopy) {
        sqlite3_exec(db, "PRAGMA journal_mode = MEMORY", nullptr, nullptr, nullptr);
        // Nothing of a transaction reaches the copy before its commit: the room the commit needs is
        // known before it (FileSize), and a full disk meets the commit, never a write midway.
        sqlite3_exec(db, "PRAGMA cache_spill = OFF", nullptr, nullptr, nullptr);
    }
    auto impl = std::make_shared<DatabaseImpl>();
    impl->db = db;
    impl->path = path;
    // A file the user may not write (its read-only mark, a read-only folder or medium) opens for
    // reading only, even when writing was asked for; it then refuses writes as a read-only one.
    impl->readOnly = readOnly || sqlite3_db_readonly(db, "main") == 1;
    // The canonical path resolves links, so two ways to the same file share one set of counters;
    // `path` keeps the caller's way to it for the messages.
    impl->file = detail::FileStateFor(QFileInfo(path).canonicalFilePath());
    return Database(impl);
}

Database Database::Create(const QString &path)
{
    const QString p = detail::NormalisePath(path);
    if (QFileInfo::exists(p))
        throw DaoError(ErrDatabaseExists, QStringLiteral("The database '%1' already exists.").arg(p));
    if (!QFileInfo(QFileInfo(p).absolutePath()).isDir())
        throw DaoError(ErrCannotOpenFile,
                       QStringLiteral("The database '%1' cannot be created: its folder does not exist.").arg(p));
    {
        sqlite3 *db = nullptr;
        // SQLite puts nothing into a new file until the first write. Left at that, the file would
        // be empty and the header check in Open below would refuse it.
        int rc = sqlite3_open_v2(p.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "PRAGMA user_version = 0", nullptr, nullptr, nullptr); // writes the header
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close_v2(db);
        if (rc != SQLITE_OK) {
            // A half-made file left behind would make the next Create raise ErrDatabaseExists.
            QFile::remove(p);
            throw DaoError(ErrCannotOpenFile, QStringLiteral("The database '%1' cannot be created: %2.").arg(p, message));
        }
    }
    // The connection used for creating is closed by now; opening anew gives the file the same
    // settings as any other.
    return Open(p);
}

void Database::Close()
{
    // Copies of the handle share the connection, so this closes it for all of them. Path() and
    // IsReadOnly() still answer afterwards.
    if (impl_)
        impl_->Close();
}

bool Database::IsOpen() const
{
    return impl_ && impl_->db;
}
QString Database::Path() const
{
    return impl_ ? impl_->path : QString();
}
bool Database::IsReadOnly() const
{
    return impl_ && impl_->readOnly;
}

Recordset Database::OpenRecordset(const QString &sql, int type)
{
    DatabaseImpl &d = Impl();
    d.CheckOpen();
    // A copy, because QueryFor returns a reference into the `queries` cache, which
    // CheckTablesVersion empties when a definition has moved on.
    const DatabaseImpl::Query query = d.QueryFor(sql);
    return Recordset(OpenRecordsetImpl(impl_, query, sql, type));
}

// Parses and resolves the text before anything is written, so an unknown field or a syntax error
// changes nothing. Returns the number of rows copied, deleted or updated, and 0 for DROP TABLE.
int Database::Execute(const QString &sql)
{
    DatabaseImpl &d = Impl();
    d.CheckOpen();
    jet::Statement st = jet::ParseStatement(sql);
    switch (st.kind) {
    case jet::Statement::Select: {
        if (!st.into)
            throw DaoError(ErrInvalidOperation, QStringLiteral("Execute runs action statements; \"%1\" selects rows.").arg(sql));
        // SELECT * INTO t [IN 'file'] FROM s [WHERE ...]: a new table with the fields (names, types, sizes)
        // of the source and its rows; like the engine's make-table query it copies no defaults or keys.
        auto from = d.Table(st.table);
        detail::ResolvedOn(d.path, [&] { jet::Resolve(st, *from); });
        // Either a second handle on this same connection or a connection of its own to the other
        // file, which must exist already since Open creates none.
        Database target = st.intoFile.isEmpty() ? *this : Database::Open(st.intoFile);
        DatabaseImpl &t = target.Impl();
        t.CheckWritable();
        if (t.Table(st.intoTable, false))
            throw DaoError(ErrObjectExists, QStringLiteral("The table '%1' already exists in '%2'.").arg(st.intoTable, t.path));
        QList<FieldDef> fields = from->fields;
        for (FieldDef &f : fields) {
            f.defaultValue = QVariant();
            f.required = false;
            f.primaryKey = false;
        }
        QString select = QStringLiteral("SELECT %1 FROM %2").arg(ColumnList(*from), QuoteName(from->name));
        if (st.where)
            select += QStringLiteral(" WHERE ") + jet::ToSql(*st.where, *from);
        // The new table has no key, so the order in which its rows are written is the one thing
        // that keeps them sorted. For a key field a this reads ORDER BY a COLLATE ORVIK_NOCASE,
        // rowid.
        QStringList order;
        for (int c : from->primaryKey)
            order << QuoteName(from->fields[c].name) + QStringLiteral(" COLLATE ORVIK_NOCASE");
        if (!from->withoutRowid)
            order << QStringLiteral("rowid");
        if (!order.isEmpty())
            select += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
        // Prepared before the new table is made, so a source that cannot be read fails before the
        // target is touched.
        Stmt read = d.Prepare(select);

        int copied = 0;
        {
            // Makes the table and its rows one step: an error midway leaves no half-filled table.
            // `insert` is declared after it and so is finalised before a rollback runs.
            Savepoint sp(t, "orvik_make_table");
            t.Exec(CreateTableSql(st.intoTable, fields));
            QStringList marks;
            for (int i = 0; i < fields.size(); ++i)
                marks << QStringLiteral("?%1").arg(i + 1);
            QStringList names;
            for (const FieldDef &f : fields)
                names << QuoteName(f.name);
            Stmt insert =
                t.Prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(QuoteName(st.intoTable), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
            while (d.Step(read, "Copying the table", from->name) == SQLITE_ROW) {
                // Parameters count from 1, result columns from 0.
                for (int i = 0; i < fields.size(); ++i)
                    detail::BindValue(insert, i + 1, detail::ReadColumn(read, i, fields[i].type));
                t.Step(insert, "Copying the table", from->name);
                // A statement that has run takes new values only after a reset; without it the
                // next row's binding would be refused.
                sqlite3_reset(insert);
                ++copied;
            }
            sp.Release();
        }
        t.SchemaChanged();
        // Only a connection opened here is closed. Without IN 'file' the target shares the
        // caller's own connection, and closing it would close the caller's database.
        if (!st.intoFile.isEmpty())
            target.Close();
        return copied;
    }
    case jet::Statement::Delete: {
        d.CheckWritable();
        auto table = d.Table(st.table);
        detail::ResolvedOn(d.path, [&] { jet::Resolve(st, *table); });
        QString text = QStringLiteral("DELETE FROM ") + QuoteName(table->name);
        if (st.where)
            text += QStringLiteral(" WHERE ") + jet::ToSql(*st.where, *table);
        Stmt s = d.Prepare(text);
        d.Step(s, "Deleting rows of", table->name);
        // This count belongs to the last finished write on the connection, so it is read before
        // anything else runs there.
        const int n = sqlite3_changes(d.db);
        // A statement that met no row leaves the counter alone, which spares the recordsets on
        // this table a needless refresh.
        if (n > 0)
            d.DataChanged(table->name);
        return n;
    }
    case jet::Statement::Update: {
        d.CheckWritable();
        auto table = d.Table(st.table);
        detail::ResolvedOn(d.path, [&] { jet::Resolve(st, *table); });
        QStringList sets;
        // The right-hand sides see the row as it was before the statement, so SET a = b, b = a
        // swaps the two values.
        for (const jet::Assignment &a : st.sets)
            sets << QuoteName(table->fields[a.column].name) + QStringLiteral(" = ") + jet::ToSql(*a.value, *table);
        QString text = QStringLiteral("UPDATE %1 SET %2").arg(QuoteName(table->name), sets.join(QStringLiteral(", ")));
        if (st.where)
            text += QStringLiteral(" WHERE ") + jet::ToSql(*st.where, *table);
        Stmt s = d.Prepare(text);
        d.Step(s, "Updating rows of", table->name);
        // Counts the rows the WHERE matched, also those whose new value equals the old one.
        const int n = sqlite3_changes(d.db);
        if (n > 0)
            d.DataChanged(table->name);
        return n;
    }
    case jet::Statement::DropTable: DropTable(st.table); return 0;
    }
    return 0;
}

// ---------------------------------------------------------------- transactions

void Database::BeginTrans()
{
    DatabaseImpl &d = Impl();
    d.CheckOpen();
    if (d.transactionLevel >= 5)
        throw DaoError(ErrInvalidOperation, QStringLiteral("Could not start a transaction: five are already nested."));
    // SQLite has no nested BEGIN, so inner levels are savepoints named after the level they start
    // from: the second BeginTrans finds level 1, opens orvik_trans_1 and leaves level 2. With five
    // levels the names run from 1 to 4.
    if (d.transactionLevel == 0)
        d.ExecKept(QStringLiteral("BEGIN"));
    else
        d.ExecKept(QStringLiteral("SAVEPOINT orvik_trans_%1").arg(d.transactionLevel));
    ++d.transactionLevel;
}

void Database::CommitTrans()
{
    DatabaseImpl &d = Impl();
    d.CheckOpen();
    if (d.transactionLevel == 0)
        throw DaoError(ErrNoTransaction, QStringLiteral("Commit without BeginTrans."));
    // An inner commit merely joins its changes to the level around it, whose Rollback still undoes
    // them; the outermost COMMIT makes them last. At level 2 this releases orvik_trans_1, the
    // savepoint the second BeginTrans opened.
    if (d.transactionLevel == 1)
        d.ExecKept(QStringLiteral("COMMIT"));
    else
        d.ExecKept(QStringLiteral("RELEASE orvik_trans_%1").arg(d.transactionLevel - 1));
    // Reached after the statement succeeded: a COMMIT that fails on a lock leaves the level as it
    // was, so the caller can try again or roll back.
    --d.transactionLevel;
}

void Database::Rollback()
{
    DatabaseImpl &d = Impl();
    d.CheckOpen();
    if (d.transactionLevel == 0)
        throw DaoError(ErrNoTransaction, QStringLiteral("Rollback without BeginTrans."));
    // At level 3 the text is ROLLBACK TO orvik_trans_2; RELEASE orvik_trans_2, and level 2 goes on
    // with what it had written. Without the RELEASE the savepoint would stay open beneath the next
    // one of that name.
    if (d.transactionLevel == 1)
        d.Exec(QStringLiteral("ROLLBACK"));
    else
        d.Exec(QStringLiteral("ROLLBACK TO orvik_trans_%1; RELEASE orvik_trans_%1").arg(d.transactionLevel - 1));
    --d.transactionLevel;
    d.SchemaChanged(); // rows and table definitions may have come back
}

int Database::TransactionLevel() const
{
    return impl_ ? impl_->transactionLevel : 0;
}

qint64 Database::FileSize() const
{
    DatabaseImpl &d = Impl();
    qint64 values[2] = {0, 0};
    const QString pragmas[2] = {QStringLiteral("PRAGMA page_count"), QStringLiteral("PRAGMA page_size")};
    for (int i = 0; i < 2; ++i) {
        Stmt s = d.Prepare(pragmas[i], false);
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW)
            d.Fail(rc, QStringLiteral("Reading the size of the file"));
        values[i] = sqlite3_column_int64(s, 0);
    }
    // SQLite counts pages that are not committed yet too: 250 pages of 4096 bytes give 1,024,000.
    return values[0] * values[1];
}

// ---------------------------------------------------------------- table definitions

QStringList Database::TableNames() const
{
    DatabaseImpl &d = Impl();
    // Asks the file and not the `schema` hash, which has no order; by rowid the names come in the
    // order of the entries in sqlite_master.
    Stmt s = d.Prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                      "'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    QStringList names;
    while (d.Step(s, "Listing the tables") == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    return names;
}

bool Database::TableExists(const QString &table) const
{
    // The look-up also loads the definition, so a following TableFields or OpenRecordset finds it
    // ready.
    return Impl().Table(table, false) != nullptr;
}

QList<FieldDef> Database::TableFields(const QString &table) const
{
    return Impl().Table(table)->fields;
}

void Database::CreateTable(const QString &table, const QList<FieldDef> &fields)
{
    DatabaseImpl &d = Impl();
    d.CheckWritable();
    if (table.trimmed().isEmpty())
        throw DaoError(ErrInvalidProperty, QStringLiteral("A table needs a name."));
    if (d.Table(table, false))
        throw DaoError(ErrObjectExists, QStringLiteral("The table '%1' already exists in '%2'.").arg(table, d.path));
    CheckFieldDefs(table, fields);
    d.Exec(CreateTableSql(table, fields));
    d.SchemaChanged();
}

void Database::AddField(const QString &table, const FieldDef &field)
{
    DatabaseImpl &d = Impl();
    d.CheckWritable();
    auto info = d.Table(table);
    // The new field is checked together with the present ones, which also catches a name the table
    // already has.
    QList<FieldDef> all = info->fields;
    all << field;
    CheckFieldDefs(info->name, all);
    if (field.primaryKey)
        throw DaoError(
            ErrInvalidOperation,
            QStringLiteral("The field '%1' cannot join the key of the existing table '%2'.").arg(field.name, info->name));
    // SQLite refuses a required field without a default here, since the rows already there would
    // hold Null in it; Exec raises that.
    d.Exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QuoteName(info->name), ColumnSql(field)));
    d.SchemaChanged();
}

namespace {

// Gives the position, so that callers can write the name in its stored spelling into their SQL.
int ExistingField(const TableInfo &info, const QString &field)
{
    const int i = info.IndexOf(field);
    if (i < 0)
        throw DaoError(ErrItemNotFound, QStringLiteral("The field '%1' is not a field of the table '%2'.").arg(field, info.name));
    return i;
}

} // namespace

void Database::DropField(const QString &table, const QString &field)
{
    DatabaseImpl &d = Impl();
    d.CheckWritable();
    auto info = d.Table(table);
    const int i = ExistingField(*info, field);
    // SQLite refuses to drop a field that belongs to the key or to an index; Exec raises and the
    // table stays as it was.
    d.Exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(QuoteName(info->name), QuoteName(info->fields[i].name)));
    d.SchemaChanged();
}

void Database::RenameField(const QString &table, const QString &oldName, const QString &newName)
{
    DatabaseImpl &d = Impl();
    d.CheckWritable();
    auto info = d.Table(table);
    const int i = ExistingField(*info, oldName);
    // -1 when the new name is free, `i` when it is this very field in other letter case, otherwise
    // the position of another field that has the name.
    const int clash = info->IndexOf(newName);
    if (newName.trimmed().isEmpty())
        throw DaoError(ErrInvalidProperty, QStringLiteral("A field needs a name."));
    if (clash >= 0 && clash != i)
        throw DaoError(ErrObjectExists, QStringLiteral("The table '%1' already has a field '%2'.").arg(info->name, newName));
    const QString current = info->fields[i].name;
    if (current == newName)
        return;
    Savepoint sp(d, "orvik_rename_field");
    // Filled by one arg() call with all three names, so that a "%2" inside a name is not taken for
    // a place to fill.
    const QString rename = QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3");
    if (clash == i) { // only the letter case changes: go through a free name
        const QString temp = QStringLiteral("orvik_renaming_%1").arg(i);
        d.Exec(rename.arg(QuoteName(info->name), QuoteName(current), QuoteName(temp)));
        d.Exec(rename.arg(QuoteName(info->name), QuoteName(temp), QuoteName(newName)));
    } else {
        d.Exec(rename.arg(QuoteName(info->name), QuoteName(current), QuoteName(newName)));
    }
    sp.Release();
    d.SchemaChanged();
}

void Database::SetFieldDefault(const QString &table, const QString &field, const QVariant &defaultValue)
{
    DatabaseImpl &d = Impl();
    d.CheckWritable();
    auto info = d.Table(table);
    const int i = ExistingField(*info, field);
    QList<FieldDef> fields = info->fields;
    // An invalid value takes the default away.
    fields[i].defaultValue = defaultValue.isValid() ? detail::ConvertForField(fields[i], defaultValue) : QVariant();

    // SQLite cannot change a default in place: rebuild the table with the same rows, row ids and indexes.
    QStringList indexes;
    {
        // Read now because DROP TABLE below removes the indexes with the table. Those SQLite made
        // for a key have no SQL text and come back with CREATE TABLE. The block ends the statement
        // before the drop, which an unfinished read would block.
        Stmt s = d.Prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 "
                                          "AND sql IS NOT NULL"));
        const QByteArray utf8 = info->name.toUtf8();
        sqlite3_bind_text(s, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        while (d.Step(s, "Reading the indexes of", info->name) == SQLITE_ROW)
            indexes << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    }
    const QString temp = QStringLiteral("orvik_rebuild");
    Savepoint sp(d, "orvik_set_default");
    d.Exec(CreateTableSql(temp, fields));
    const QString cols = ColumnList(*info);
    // Row ids are copied by name, since open recordsets find their rows again by them; a plain
    // insert would number the rows anew. A WITHOUT ROWID table has none to copy.
    if (info->withoutRowid)
        d.Exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(QuoteName(temp), cols, QuoteName(info->name)));
    else
        d.Exec(QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT rowid, %2 FROM %3")
                   .arg(QuoteName(temp), cols, QuoteName(info->name)));
    // The old table must go before the new one can take its name, and the indexes follow last, as
    // their stored statements name the table by it.
    d.Exec(QStringLiteral("DROP TABLE %1").arg(QuoteName(info->name)));
    d.Exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(QuoteName(temp), QuoteName(info->name)));
    for (const QString &index : std::as_const(indexes))
        d.Exec(index);
    sp.Release();
    d.SchemaChanged();
}

void Database::RenameTable(const QString &oldName, const QString &newName)
{
    DatabaseImpl &d = Impl();
    d.CheckWritable();
    auto info = d.Table(oldName);
    if (newName.trimmed().isEmpty())
        throw DaoError(ErrInvalidProperty, QStringLiteral("A table needs a name."));
    auto clash = d.Table(newName, false);
    // A clash with the same stored name is the table itself asked for in other letter case, which
    // is allowed.
    if (clash && clash->name != info->name)
        throw DaoError(ErrObjectExists, QStringLiteral("The table '%1' already exists in '%2'.").arg(newName, d.path));
    if (info->name == newName)
        return;
    Savepoint sp(d, "orvik_rename_table");
    const QString rename = QStringLiteral("ALTER TABLE %1 RENAME TO %2");
    if (clash) { // only the letter case changes
        const QString temp = QStringLiteral("orvik_renaming_table");
        d.Exec(rename.arg(QuoteName(info->name), QuoteName(temp)));
        d.Exec(rename.arg(QuoteName(temp), QuoteName(newName)));
    } else {
        d.Exec(rename.arg(QuoteName(info->name), QuoteName(newName)));
    }
    sp.Release();
    d.SchemaChanged();
}

void Database::DropTable(const QString &table)
{
    DatabaseImpl &d = Impl();
    d.CheckWritable();
    auto info = d.Table(table);
    d.Exec(QStringLiteral("DROP TABLE %1").arg(QuoteName(info->name)));
    d.SchemaChanged();
}

void Database::CopyTableDef(const Database &from, const QString &table, const QString &newName)
{
    auto info = from.Impl().Table(table);
    // Goes through CreateTable, so a taken name or a read-only target is refused there. Indexes of
    // the source are not copied.
    CreateTable(newName.isEmpty() ? info->name : newName, info->fields);
}

// ---------------------------------------------------------------- repair and compact

namespace {

// A bare connection without a DatabaseImpl: the caller has to close it, and must tell the file's
// other users of changes through NotifyChanged.
sqlite3 *OpenForMaintenance(const QString &p)
{
    CheckDatabaseHeader(p);
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(p.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw DaoError(ErrCannotOpenFile, QStringLiteral("The database file '%1' cannot be opened.").arg(p));
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    return db;
}

// "ok", or the first problem reported; raises for a file that cannot be read at all.
QString IntegrityCheck(sqlite3 *db, const QString &p)
{
    sqlite3_stmt *s = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
    QString result;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(s);
        // A sound file gives the single row "ok"; for a damaged one the first problem is enough
        // for the message.
        if (rc == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE && rc != SQLITE_OK) {
        const int ext = sqlite3_extended_errcode(db);
        // When this raises, the connection is closed already and the caller must not close it
        // again. The code is read before that, and FailFor gets no connection to ask.
        sqlite3_close_v2(db);
        FailFor(nullptr, p, ext, QStringLiteral("Checking the file"));
    }
    return result;
}

void NotifyChanged(const QString &p)
{
    // Does by hand what SchemaChanged does for a Database, so that those open on the file in this
    // process read definitions and rows again.
    auto state = detail::FileStateFor(QFileInfo(p).canonicalFilePath());
    ++state->schemaVersion;
    ++state->dataVersion;
}

} // namespace

void RepairDatabase(const QString &path)
{
    const QString p = detail::NormalisePath(path);
    sqlite3 *db = OpenForMaintenance(p);
    // A sound file is not written to, so no counter moves either.
    if (IntegrityCheck(db, p) == u"ok") {
        sqlite3_close_v2(db);
        return;
    }
    // Damaged: rebuild the indexes and the file, then check again.
    sqlite3_exec(db, "REINDEX", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr);
    // The results of the two rebuilding statements are not looked at; this second check decides
    // whether the file is usable.
    const QString after = IntegrityCheck(db, p);
    sqlite3_close_v2(db);
    // Told before the error is raised, because a repair that did not succeed may have changed the
    // file as well.
    NotifyChanged(p);
    if (after != u"ok")
        throw DaoError(ErrUnrecognisedDatabase,
                       QStringLiteral("Unrecognized database format '%1': the file is damaged and cannot be repaired "
                                      "(%2).")
                           .arg(p, after));
}

void CompactDatabase(const QString &path)
{
    const QString p = detail::NormalisePath(path);
    sqlite3 *db = OpenForMaintenance(p);
    const int rc = sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr);
    // Read before closing, as the code goes with the connection. VACUUM fails, for instance, while
    // another connection is writing to the file.
    const int ext = sqlite3_extended_errcode(db);
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK)
        FailFor(nullptr, p, ext, QStringLiteral("Compacting the file"));
    NotifyChanged(p);
}

// ---------------------------------------------------------------- quoting helpers

QString SqlString(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("Null");
    QString text = detail::ValueText(value);
    // Doubling the quote is all a literal needs here, as SQLite gives the backslash no special
    // meaning inside one.
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString SqlNumber(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("Null");
    const int id = value.typeId();
    // Tested before the whole numbers, so that True becomes -1, the value a YesNo field reads, and
    // not 1.
    if (id == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    if (id == QMetaType::Double || id == QMetaType::Float)
        return detail::ValueText(value);
    if (detail::IsNumberType(id))
        return QString::number(value.toLongLong());
    const QString text = value.toString().trimmed();
    bool ok = false;
    // Whole numbers are tried first because a double holds 53 bits: 9007199254740993 would come
    // back as 9007199254740992. The result is written from the parsed number, not from the text,
    // so " 012 " gives 12.
    const qlonglong n = text.toLongLong(&ok);
    if (ok)
        return QString::number(n);
    // Read by the C locale, so the decimal separator is a point whatever the user's settings are.
    const double d = QLocale::c().toDouble(text, &ok);
    // "inf" and "nan" parse as doubles but are no SQL literals, so they raise like any other text.
    // The shortest form that reads back as the same number is written: "2.50" gives 2.5.
    if (ok && std::isfinite(d))
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    throw DaoError(ErrTypeMismatch, QStringLiteral("'%1' is not a number.").arg(value.toString()));
}

} // namespace dao
