#pragma once
// One field of a table changed in every record of a database file, and the stored values put back
// exactly as they were: how the nets find where a stored value shows (on a sheet, in a print). The
// file is written through a connection of its own, beside the program's; the program reads the
// change at its next query.
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a query on the file's own connection, each value as text (Null as "").
QList<QStringList> QueryFile(const QString &path, const QString &sql);

// Runs statements on the file's own connection; a statement that fails is a test failure.
void ExecuteOnFile(const QString &path, const QString &sql);

// Values (SQL expressions) to store in every record in place of the stored ones, in turn. Texts
// differ from record to record, so that no two records look alike.
QStringList OtherValues(dao::FieldType type);

// A value (SQL expression) for every record that differs from the one it holds and, as far as the type
// allows, from every other record's: a text of its own, a number of its own for a record (from 100 for
// a byte, never 255; from 1000 for a wider number, never 32767), the other truth value.
QString RecordsOwnValue(const dao::FieldDef &field);

// A field of a table whose stored values are kept when it is changed: Store writes a value into every
// record, PutBack (and the destructor) writes back what each record held, storage class and bytes.
class StoredField {
public:
    StoredField(QString path, QString table, QString field);
    ~StoredField();
    StoredField(const StoredField &) = delete;
    StoredField &operator=(const StoredField &) = delete;

    // Whether the table holds records.
    bool HasRecords() const { return !restore_.isEmpty(); }
    // Stores `value` (an SQL expression, evaluated for each record) in every record.
    void Store(const QString &value);
    void PutBack();

private:
    QString path_, table_, column_;
    QString restore_;
    bool changed_ = false;
};
