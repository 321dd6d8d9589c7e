#include "support/StoredField.h"

#include "support/UnusualValues.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

QList<QStringList> QueryFile(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    QList<QStringList> rows;
    if (sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList row;
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
                rows << row;
            }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

void ExecuteOnFile(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // The file is a scratch copy: no wait for the disk after each change.
    RunSql(db, QStringLiteral("PRAGMA synchronous = OFF"));
    RunSql(db, sql);
    sqlite3_close(db);
}

QStringList OtherValues(dao::FieldType type)
{
    if (type == dao::Text || type == dao::Memo)
        return {QStringLiteral("'Q' || rowid"), QStringLiteral("'W' || rowid"), QStringLiteral("NULL")};
    if (type == dao::YesNo)
        return {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("NULL")};
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("NULL")};
}

QString RecordsOwnValue(const dao::FieldDef &field)
{
    const QString column = QStringLiteral("\"%1\"").arg(field.name);
    if (field.type == dao::Text || field.type == dao::Memo)
        return QStringLiteral("'Q' || rowid");
    if (field.type == dao::YesNo)
        return QStringLiteral("CASE WHEN %1 THEN 0 ELSE -1 END").arg(column);
    // 100 to 254 for a byte, 1000 to 31999 for a wider number: a number of the record's own where the
    // records are fewer, and never the stored one.
    const QString own = field.type == dao::Byte ? QStringLiteral("(100 + rowid % 155)") : QStringLiteral("(1000 + rowid % 31000)");
    return QStringLiteral("CASE WHEN %1 IS %2 THEN %2 - 1 ELSE %2 END").arg(column, own);
}

StoredField::StoredField(QString path, QString table, QString field)
    : path_(std::move(path)), table_(std::move(table)), column_(QStringLiteral("\"%1\"").arg(field))
{
    const QList<QStringList> stored = QueryFile(path_, QStringLiteral("SELECT rowid, quote(%1) FROM \"%2\"").arg(column_, table_));
    if (stored.isEmpty())
        return;
    restore_ = QStringLiteral("BEGIN;");
    for (const QStringList &row : stored)
        restore_ += QStringLiteral("UPDATE \"%1\" SET %2 = %3 WHERE rowid = %4;").arg(table_, column_, row[1], row[0]);
    restore_ += QStringLiteral("COMMIT;");
}

StoredField::~StoredField() { PutBack(); }

void StoredField::Store(const QString &value)
{
    changed_ = true;
    ExecuteOnFile(path_, QStringLiteral("UPDATE \"%1\" SET %2 = %3").arg(table_, column_, value));
}

void StoredField::PutBack()
{
    if (!changed_)
        return;
    changed_ = false;
    ExecuteOnFile(path_, restore_);
}
