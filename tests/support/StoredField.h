#pragma once
// One field of a table changed in every record of a database file, and the stored values put back
// exactly as they were: how the nets find where a stored value shows (on a sheet, in a print). The
// file is written through a connection of its own, beside the program's; the program reads the
// change at its next query.
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

struct sqlite3;

// The rows of a query on the file's own connection, each value as text (Null as "").
QList<QStringList> QueryFile(const QString &path, const QString &sql);

// Runs statements on the file's own connection; a statement that fails is a test failure.
void ExecuteOnFile(const QString &path, const QString &sql);

// Values (SQL expressions) to store in every record in place of the stored ones, in turn. Texts
// differ from record to record, so that no two records look alike.
QStringList OtherValues(dao::FieldType type);

// Values (SQL expressions) for every record that differ from the one it holds, to store in turn until
// a change shows. The first is, with `recordsOwn`, a value of each record's own as far as the type
// allows (a text of its own; a number of its own for a record, from 100 for a byte, never 255, from
// 1000 for a wider number, never 32767; the other truth value), else one a user would store (1, or 2
// where 1 is stored); then 2 (3), 0 (1); a text of the record's own each time.
QStringList ValuesInTurn(const dao::FieldDef &field, bool recordsOwn);

// A connection of a test's own to a database file, open while it lives.
class FileConnection {
public:
    explicit FileConnection(const QString &path);
    ~FileConnection();
    FileConnection(const FileConnection &) = delete;
    FileConnection &operator=(const FileConnection &) = delete;
    QList<QStringList> Query(const QString &sql) const;
    // A statement that fails is a test failure.
    void Execute(const QString &sql) const;

private:
    sqlite3 *db_ = nullptr;
};

// A field of a table whose stored values are kept when it is changed: Store writes a value into every
// record, PutBack (and the destructor) writes back what each record held, storage class and bytes.
class StoredField {
public:
    // On a connection of its own to the file, or on the caller's (which outlives it).
    StoredField(const QString &path, QString table, QString field);
    StoredField(const FileConnection &file, QString table, QString field);
    ~StoredField();
    StoredField(const StoredField &) = delete;
    StoredField &operator=(const StoredField &) = delete;

    // Whether the table holds records.
    bool HasRecords() const { return hasRecords_; }
    // Stores `value` (an SQL expression, evaluated for each record) in every record.
    void Store(const QString &value);
    void PutBack();

private:
    void Keep();

    std::unique_ptr<FileConnection> own_;
    const FileConnection *file_;
    QString table_, column_;
    QString keep_; // the table of this connection that keeps the stored values
    bool hasRecords_ = false;
    bool changed_ = false;
};
