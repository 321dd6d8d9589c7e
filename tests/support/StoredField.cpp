/*
 * Changes one column in every record of a table over an SQLite connection and later restores it. A
 * StoredField copies the column into a temporary table when it is made, Store overwrites the
 * column, and PutBack, which the destructor also runs, writes the copy back by rowid. The value
 * lists supply SQL expressions for Store, which SQLite evaluates for each record.
 */
#include "support/StoredField.h"

#include "support/UnusualValues.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

FileConnection::FileConnection(const QString &path)
{
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db_), SQLITE_OK) << path.toStdString();
    // The file is a scratch copy: no wait for the disk after each change.
    RunSql(db_, QStringLiteral("PRAGMA synchronous = OFF"));
}

FileConnection::~FileConnection()
{
    sqlite3_close(db_);
}

QList<QStringList> FileConnection::Query(const QString &sql) const
{
    QList<QStringList> rows;
    sqlite3_stmt *st = nullptr;
    // A statement that cannot be prepared gives no rows, the same result as a query that finds
    // none. Only the first statement of `sql` runs.
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
            rows << row;
        }
    sqlite3_finalize(st);
    return rows;
}

void FileConnection::Execute(const QString &sql) const
{
    RunSql(db_, sql);
}

QList<QStringList> QueryFile(const QString &path, const QString &sql)
{
    return FileConnection(path).Query(sql);
}

void ExecuteOnFile(const QString &path, const QString &sql)
{
    FileConnection(path).Execute(sql);
}

QStringList OtherValues(dao::FieldType type)
{
    if (type == dao::Text || type == dao::Memo)
        return {QStringLiteral("'Q' || rowid"), QStringLiteral("'W' || rowid"), QStringLiteral("NULL")};
    if (type == dao::YesNo)
        return {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("NULL")};
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("NULL")};
}

QStringList ValuesInTurn(const dao::FieldDef &field, bool recordsOwn)
{
    const QString column = QStringLiteral("\"%1\"").arg(field.name);
    if (field.type == dao::Text || field.type == dao::Memo)
        return {QStringLiteral("'Q' || rowid"), QStringLiteral("'W' || rowid")};
    // A Null counts as not true here, so it becomes -1.
    if (field.type == dao::YesNo)
        return {QStringLiteral("CASE WHEN %1 THEN 0 ELSE -1 END").arg(column), QStringLiteral("NULL")};
    // Gives `value`, or `instead` where the record already holds `value`: with 1 and 2, a stored 1
    // becomes 2, and a stored 7 or Null becomes 1.
    const auto other = [&](const QString &value, const QString &instead) {
        return QStringLiteral("CASE WHEN %1 IS %2 THEN %3 ELSE %2 END").arg(column, value, instead);
    };
    QStringList values;
    if (recordsOwn) {
        // The remainder keeps the number within the type: a byte runs from 100 to 254 (rowid 154
        // gives 254, rowid 155 gives 100 again), a wider number from 1000 to 31999.
        const QString own =
            field.type == dao::Byte ? QStringLiteral("(100 + rowid % 155)") : QStringLiteral("(1000 + rowid % 31000)");
        values << other(own, own + QStringLiteral(" - 1"));
    } else {
        values << other(QStringLiteral("1"), QStringLiteral("2"));
    }
    return values << other(QStringLiteral("2"), QStringLiteral("3")) << other(QStringLiteral("0"), QStringLiteral("1"));
}

// own_ is declared before file_, so it is set when file_ takes its pointer, and it outlives the
// destructor's body, which still needs the connection.
StoredField::StoredField(const QString &path, QString table, QString field)
    : own_(std::make_unique<FileConnection>(path)), file_(own_.get()), table_(std::move(table)),
      column_(QStringLiteral("\"%1\"").arg(field))
{
    Keep();
}

StoredField::StoredField(const FileConnection &file, QString table, QString field)
    : file_(&file), table_(std::move(table)), column_(QStringLiteral("\"%1\"").arg(field))
{
    Keep();
}

void StoredField::Keep()
{
    // The stored values into a table of this connection's own, without a type (so that nothing
    // converts them); PutBack writes each record's back.
    static int made = 0;
    // The counter gives each object its own table name, so several can share one connection.
    keep_ = QStringLiteral("kept%1").arg(++made);
    file_->Execute(QStringLiteral("CREATE TEMP TABLE %1 (r INTEGER PRIMARY KEY, v); INSERT INTO %1 SELECT rowid, %2 FROM \"%3\"")
                       .arg(keep_, column_, table_));
    hasRecords_ = file_->Query(QStringLiteral("SELECT count(*) FROM %1").arg(keep_)).value(0).value(0).toInt() > 0;
}

StoredField::~StoredField()
{
    PutBack();
    file_->Execute(QStringLiteral("DROP TABLE temp.%1").arg(keep_));
}

void StoredField::Store(const QString &value)
{
    changed_ = true;
    file_->Execute(QStringLiteral("UPDATE \"%1\" SET %2 = %3").arg(table_, column_, value));
}

void StoredField::PutBack()
{
    if (!changed_)
        return;
    // With the flag cleared, the destructor writes nothing more unless Store runs again.
    changed_ = false;
    // Records are matched by rowid, so one added since the copy was made would get Null.
    file_->Execute(
        QStringLiteral("UPDATE \"%1\" SET %2 = (SELECT v FROM temp.%3 WHERE r = \"%1\".rowid)").arg(table_, column_, keep_));
}
