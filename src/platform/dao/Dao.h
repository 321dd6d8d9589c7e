#pragma once
// The database layer: Database, Recordset, Field and table definitions over SQLite 3 files.
//
// Every database file the program uses (the system files, the reference databases, the template,
// the scratch database) is an SQLite 3 file that keeps the name and extension the program gives it.
// The layer speaks the engine's SQL dialect and its criteria (see JetSql.h for the grammar) and keeps
// its semantics:
//  - Values are QVariant; Null is an invalid QVariant (IsNull(v) == !v.isValid()).
//  - Text comparison ignores letter case (WHERE, ORDER BY of texts, find criteria); field and table
//    names ignore case.
//  - A recordset holds its rows (row id + values) in memory. Finds and walks run on them; writes go
//    to the file at once and are seen at once by every other Database object on the same file.
//  - A recordset survives a DELETE of its own rows by Execute: the deleted rows vanish from its finds
//    and walks, and it still takes AddNew.
//  - Every failure raises runtime::RuntimeError (mostly as dao::DaoError) with the engine's error
//    number and leaves its target unchanged.
//
// Building SQL or criteria from outside values (a cell text, a file, a reply of the telephone system):
// use SqlString() / SqlNumber() below, never paste the raw value between quotes.
//
// Paths may use '\' as separator (the program appends "\DB_100\..." to its folder).
//
// One thread: every object is used from the thread that made it. Writes are handed to the operating
// system at once but not waited onto the disk (a crash of the program loses nothing; after a crash of
// the machine RepairDatabase checks the file). Zero-length texts are allowed in every text field.
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

// The engine's vocabulary has Recordset.EOF and .BOF; the C library's EOF macro would break them.
// Code that includes this header compares with std::char_traits<char>::eof() instead.
#ifdef EOF
#undef EOF
#endif

namespace dao {

// A value a field refused, in words a user can read: where (the table and the field's position,
// when the refusal happened in a table), the value, and why. `reason` holds "%1" where the value
// goes, so that a caller may show it masked.
struct RefusedValue {
    QString table;
    int field = -1; // from 0
    QVariant value;
    QString reason; // "the text %1 is longer than the 8 characters the field holds"

    // The value as a message shows it: a text in quotes, a number as it is.
    QString ShownValue() const;
    // "Table 832, field 3: the text "..." is longer than ..."; the value as `shown` (ShownValue() when empty).
    QString Words(const QString &shown = QString()) const;
};

// The table a failure concerns when the table cannot be read as its reader expects: it is missing,
// or lacks a field the reader names. `database` is the path of the file that holds (or lacks) it.
struct TableConcerned {
    QString database;
    QString table;
};

class DaoError : public runtime::RuntimeError {
public:
    using runtime::RuntimeError::RuntimeError;
    DaoError(int number, RefusedValue refused);
    DaoError(int number, QString description, TableConcerned concerned);
    // Set when a field refused a value.
    const std::optional<RefusedValue> &Refused() const { return refused_; }
    // Set when the table could not be read as expected (ErrTableNotFound, a field it lacks).
    const std::optional<TableConcerned> &Concerned() const { return concerned_; }
    // Names the file of a concerned table that names none yet (the layers that know only the table).
    void SetDatabaseOfTable(const QString &database)
    {
        if (concerned_ && concerned_->database.isEmpty())
            concerned_->database = database;
    }

private:
    std::optional<RefusedValue> refused_;
    std::optional<TableConcerned> concerned_;
};

// The declared types of the columns. In a file they are written as these declared type names:
// BYTE, SHORT, LONG, SINGLE, DOUBLE, CURRENCY, TEXT(n), LONGTEXT, YESNO, DATETIME, COUNTER.
// Other declared names map sensibly (INTEGER -> Long, VARCHAR(n) -> Text(n), REAL -> Double, ...).
enum FieldType : int {
    Byte,    // 0..255
    Integer, // 16-bit
    Long,    // 32-bit
    Single,
    Double,
    Currency, // read and written as double, 4 decimals
    Text,     // size = maximum number of characters (plain TEXT = 255)
    Memo,
    YesNo,    // reads -1 / 0
    DateTime, // QDateTime; stored as "yyyy-MM-dd HH:mm:ss"
    Counter,  // auto-increment Long: AddNew that leaves it unassigned gets max + 1
};

// Value types handed back by Field::Value(): Byte/Integer/Long/Counter/YesNo -> int, Single -> float,
// Double/Currency -> double, Text/Memo -> QString, DateTime -> QDateTime, Null -> QVariant().

struct FieldDef {
    FieldDef() = default;
    FieldDef(QString fieldName, FieldType fieldType, int fieldSize = 0, QVariant fieldDefault = QVariant())
        : name(std::move(fieldName)), type(fieldType), size(fieldSize), defaultValue(std::move(fieldDefault))
    {}
    QString name;
    FieldType type = Text;
    int size = 0;                // characters for Text (0 = 255); ignored for the other types
    QVariant defaultValue;       // invalid = no default (new rows get Null)
    bool allowZeroLength = true; // every text field of this layer accepts "" (false is refused)
    bool required = false;       // NOT NULL
    bool primaryKey = false;     // part of the table's primary key (rows come back in key order)
};

// ScratchCopy: a file written as a copy that takes the place of another only once it is complete and
// is thrown away otherwise (a download's copy of the user's file, a conversion's new file). Its
// rollback journal stays in memory: a transaction writes no journal file beside it, and a crash
// meanwhile may leave the copy damaged, which nobody then reads. What a transaction changes stays in
// memory until its commit, so FileSize tells before the commit how large the file becomes. Commits
// still wait for the disk.
enum OpenMode : int { Shared = 0, ReadOnly = 1, ScratchCopy = 2 };

// 2 = dynaset (updatable), 4 = snapshot (read-only copy); the program passes the number 2.
enum RecordsetType : int { Dynaset = 2, Snapshot = 4 };

// The one Null test of the program: the invalid QVariant.
using runtime::IsNull;

// A quoted text literal for SQL or criteria: SqlString("it's") == "'it''s'"; a Null gives "Null".
QString SqlString(const QVariant &value);
// A number literal: "12", "-3", "2.5"; a Null gives "Null"; a text that is not a number raises
// ErrTypeMismatch (13). Use it for every number that comes from outside.
QString SqlNumber(const QVariant &value);

class Recordset;
struct DatabaseImpl;
struct RecordsetImpl;

// One field of a recordset's current row (or of the row being added/edited). A Field is a handle into
// its recordset: keep it only while the recordset lives.
class Field {
public:
    QString Name() const;
    FieldType Type() const;
    int Size() const;
    FieldDef Def() const;
    QVariant Value() const;               // raises ErrNoCurrentRecord (3021) with no current row
    void SetValue(const QVariant &value); // raises when the value does not fit; the field keeps its value
    bool IsNull() const { return !Value().isValid(); }
    operator QVariant() const { return Value(); }
    // Assignment writes the value, as the engine's default member does: rs.Fields(0) = other.Fields(2)
    // copies the value, it does not re-point the field.
    Field &operator=(const QVariant &value)
    {
        SetValue(value);
        return *this;
    }
    Field &operator=(const Field &other)
    {
        SetValue(other.Value());
        return *this;
    }
    Field(const Field &) = default;

private:
    friend struct RecordsetImpl;
    Field(RecordsetImpl *rs, int index) : rs_(rs), index_(index) {}
    RecordsetImpl *rs_;
    int index_;
};

class Recordset {
public:
    Recordset(); // a closed recordset
    ~Recordset();
    Recordset(const Recordset &) = default; // shares the same recordset
    Recordset &operator=(const Recordset &) = default;
    Recordset(Recordset &&) noexcept = default;
    Recordset &operator=(Recordset &&) noexcept = default;

    bool IsOpen() const;
    void Close();
    QString Sql() const;   // the query text it was opened with
    QString Table() const; // its base table

    // Position. EOF/BOF are both true on an empty recordset.
    bool BOF() const;
    bool EOF() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();              // past the last row: EOF
    void MovePrevious();          // before the first row: BOF
    void Move(int rows);          // relative to the current row
    int RecordCount() const;      // always exact
    int AbsolutePosition() const; // 0-based; -1 with no current row
    QVariant Bookmark() const;    // raises 3021 with no current row
    void SetBookmark(const QVariant &bookmark);

    // Finds run in memory on the rows in recordset order. On success the found row is current;
    // else NoMatch() is true and the current row stays where it was. A criterion that does not parse
    // raises ErrSyntaxInExpression (3075) and changes nothing.
    void FindFirst(const QString &criteria);
    void FindNext(const QString &criteria);
    void FindLast(const QString &criteria);
    void FindPrevious(const QString &criteria);
    bool NoMatch() const;

    // Writing. AddNew/Edit start a buffer that Update writes at once; AddNew+Update does not make the
    // new row current. A field assignment that does not fit raises and keeps the field's value;
    // Update still writes the other fields.
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();        // deletes the current row; it stays current as a deleted row until the next move
    int EditMode() const; // 0 none, 1 editing, 2 adding

    // Fields by position (0-based) or by name (case-insensitive). A missing one raises ErrItemNotFound
    // (3265).
    int FieldCount() const;
    Field &Fields(int index);
    Field &Fields(const QString &name);
    QVariant Value(int index) const;
    QVariant Value(const QString &name) const;
    void SetValue(int index, const QVariant &value);
    void SetValue(const QString &name, const QVariant &value);
    QVariant operator[](int index) const { return Value(index); }
    QVariant operator[](const QString &name) const { return Value(name); }

private:
    friend class Database;
    explicit Recordset(std::shared_ptr<RecordsetImpl> impl);
    RecordsetImpl &Impl() const;
    std::shared_ptr<RecordsetImpl> impl_;
};

class Database {
public:
    Database(); // a closed database
    ~Database();
    Database(const Database &) = default; // shares the same connection
    Database &operator=(const Database &) = default;
    Database(Database &&) noexcept = default;
    Database &operator=(Database &&) noexcept = default;

    // Opens an existing database file. A missing file raises ErrFileNotFound (3024) and is not created;
    // a file that is not a database or is damaged raises ErrUnrecognisedDatabase (3343); a file that
    // cannot be opened or is locked raises ErrCannotOpenFile (3051). Nothing is written to the file.
    static Database Open(const QString &path, OpenMode mode = Shared);
    // Creates a new empty database file; refuses with ErrDatabaseExists (3204) when the path exists.
    static Database Create(const QString &path);

    void Close(); // recordsets opened on it are closed too
    bool IsOpen() const;
    QString Path() const;
    bool IsReadOnly() const;

    // Action statements: DELETE [*] FROM t [WHERE ...], UPDATE t SET f = v [, ...] [WHERE ...],
    // DROP TABLE t, SELECT * INTO t IN 'file' FROM t [WHERE ...]. Returns the rows affected.
    int Execute(const QString &sql);
    // SELECT * FROM t [WHERE ...] [ORDER BY ...]. A missing table raises ErrTableNotFound (3078).
    Recordset OpenRecordset(const QString &sql, int type = Dynaset);

    // Transactions nest (up to 5 levels); Rollback undoes everything since the matching BeginTrans,
    // writes through this Database's recordsets included. Commit/Rollback without BeginTrans raise
    // ErrNoTransaction (3034). Close rolls back what is still open.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    int TransactionLevel() const;
    // The bytes the file takes with all that was written through this Database, committed or not.
    qint64 FileSize() const;

    // Table definitions. Names are matched without regard to case; TableNames() gives them as stored.
    QStringList TableNames() const;
    bool TableExists(const QString &table) const;
    QList<FieldDef> TableFields(const QString &table) const;
    void CreateTable(const QString &table, const QList<FieldDef> &fields);
    void AddField(const QString &table, const FieldDef &field);
    void DropField(const QString &table, const QString &field);
    void RenameField(const QString &table, const QString &oldName, const QString &newName);
    void SetFieldDefault(const QString &table, const QString &field, const QVariant &defaultValue);
    void RenameTable(const QString &oldName, const QString &newName); // fails when newName exists
    void DropTable(const QString &table);
    // Creates table `newName` (default: the same name) in this database with the fields of `table`
    // in `from` (types, sizes, defaults, required, primary key); no rows.
    void CopyTableDef(const Database &from, const QString &table, const QString &newName = QString());

private:
    friend class Recordset;
    friend struct RecordsetImpl;
    explicit Database(std::shared_ptr<DatabaseImpl> impl);
    DatabaseImpl &Impl() const;
    std::shared_ptr<DatabaseImpl> impl_;
};

// Checks a database file (integrity check). A sound file is left as it is; a damaged one is rebuilt
// (REINDEX, VACUUM) and checked again. Raises ErrFileNotFound (3024) when missing, ErrCannotOpenFile
// (3051) when locked, ErrUnrecognisedDatabase (3343) when it is not a database or stays damaged.
void RepairDatabase(const QString &path);
// Rebuilds the file in place, reclaiming unused space.
void CompactDatabase(const QString &path);

} // namespace dao
