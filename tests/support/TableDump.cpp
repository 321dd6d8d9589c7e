/*
 * Writes a database file as lines of text and compares two such dumps. Each line carries its
 * table's name, so the comparison needs only the lines and not the database.
 */
#include "support/TableDump.h"

#include <QMultiHash>

#include <sqlite3.h>

QStringList TableNames(sqlite3 *db)
{
    QStringList tables;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return tables;
}

QStringList DumpTables(const QString &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {QStringLiteral("cannot open ") + path};
    }
    sqlite3_stmt *st = nullptr;
    QStringList dump;
    for (const QString &table : TableNames(db)) {
        const QByteArray sql = QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(table).toUtf8();
        // A table without a rowid fails here and gets one line in place of its rows.
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
            dump << table + QStringLiteral(": cannot be read");
            continue;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            QString row = table + QLatin1Char(':');
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // The type is read before the blob, since reading a number as a blob converts it
                // to text. An integer 12 reads as "1/3132", a Null as "5/".
                const int type = sqlite3_column_type(st, c);
                const QByteArray bytes(static_cast<const char *>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c));
                row += QStringLiteral(" %1/%2").arg(type).arg(QString::fromLatin1(bytes.toHex()));
            }
            dump << row;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return dump;
}

QStringList TableDifferences(const QStringList &before, const QStringList &after)
{
    QStringList differences;
    // Each match uses up one line of the other list, so repeated lines are counted: [a, a, b]
    // against [a, c] gives "- a", "- b", "+ c". A changed row shows as one line of each mark.
    const auto missing = [](const QStringList &from, const QStringList &in, const QString &mark, QStringList &out) {
        QMultiHash<QString, int> left;
        for (int i = 0; i < in.size(); ++i)
            left.insert(in[i], i);
        for (const QString &line : from) {
            auto it = left.find(line);
            if (it == left.end())
                out << mark + line;
            else
                left.erase(it);
        }
    };
    missing(before, after, QStringLiteral("- "), differences);
    missing(after, before, QStringLiteral("+ "), differences);
    return differences;
}
