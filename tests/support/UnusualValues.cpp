/*
 * Fills the tables of an SQLite database with odd but storable rows, so that tests meet nulls,
 * limits and strange texts in every column type. For each table the leading key columns are found,
 * their values are combined into keys, and the other columns cycle through unusual values picked
 * by declared type. When a second database is given as the source of key rules, each row is first
 * checked against them and is mended or dropped. Failed statements are reported as test failures,
 * and the filling goes on.
 */
#include "support/UnusualValues.h"

#include "link/codec/RecordKeys.h"
#include "support/TableDump.h"

#include <QSet>

#include <sqlite3.h>

#include <gtest/gtest.h>

void RunSql(sqlite3 *db, const QString &sql)
{
    char *error = nullptr;
    // A failure is recorded without ending the test, and only the first 300 characters of the
    // statement are shown, since a wide row makes a long one.
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << sql.left(300).toStdString() << ": " << (error ? error : "");
    sqlite3_free(error);
}

QStringList UnusualValuesOf(const QString &declared, const UnusualFill &fill)
{
    // The results are pieces of SQL, not plain values: texts carry their quotes, and control
    // characters are joined in with char(). They can therefore go straight into a VALUES list.
    const QString type = declared.toUpper();
    if (type.startsWith(QLatin1String("TEXT"))) {
        int width = 50;
        const int open = type.indexOf(QLatin1Char('('));
        // TEXT(20) has its bracket at 4, so the two characters from 5 on give the width 20.
        // Without a bracket the width stays 50. The full text is that many W's.
        if (open > 0)
            width = type.mid(open + 1, type.indexOf(QLatin1Char(')')) - open - 1).toInt();
        const QString full = QStringLiteral("'%1'").arg(QString(width, QLatin1Char('W')));
        QStringList texts = {QStringLiteral("NULL"),
                             QStringLiteral("''"),
                             full,
                             QStringLiteral("' 12 '"),
                             QStringLiteral("'a' || char(7) || 'b'"),
                             QStringLiteral("'255'"),
                             QStringLiteral("'   '")};
        if (!fill.wide255)
            texts.removeAll(QStringLiteral("'255'"));
        if (fill.controlTexts)
            texts << QStringLiteral("'Cr' || char(13, 10) || 'Lf'") << QStringLiteral("'Tab' || char(9) || 'X'")
                  << QStringLiteral("'Lf' || char(10) || 'Y'") << QStringLiteral("'Cr' || char(13) || 'Z'")
                  << QStringLiteral("'One' || char(1) || 'W'");
        return texts;
    }
    // The flag only swaps one entry here, 254 for 253; 0 and 255 stay in both cases, and so does
    // the list's length.
    if (type == QLatin1String("BYTE"))
        return {QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("255"),
                QStringLiteral("77"),   QStringLiteral("1"), fill.wide255 ? QStringLiteral("254") : QStringLiteral("253"),
                QStringLiteral("2")};
    if (type == QLatin1String("YESNO"))
        return {QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1")};
    if (type == QLatin1String("LONG") || type == QLatin1String("DOUBLE"))
        return {QStringLiteral("NULL"),  QStringLiteral("0"),     QStringLiteral("2147483647"),
                QStringLiteral("65535"), QStringLiteral("32767"), QStringLiteral("-1")};
    // SHORT and anything else
    QStringList shorts = {QStringLiteral("NULL"),  QStringLiteral("0"),  QStringLiteral("255"), QStringLiteral("32767"),
                          QStringLiteral("65535"), QStringLiteral("-1"), QStringLiteral("300"), QStringLiteral("1")};
    if (!fill.wide255)
        shorts.removeAll(QStringLiteral("255"));
    return shorts;
}

// Both tenants; every port of models 9 to 16 and ports no card or numbering holds; entries with gaps
// and entries beyond any sheet.
QList<int> KeyValuesOf(const QString &field, int keyIndex)
{
    // Each list holds distinct values, and the caller forms all combinations, so every value added
    // here multiplies the rows of a table with several keys.
    QList<int> values;
    if (field == QLatin1String("tenant_no"))
        return {0, 1};
    if (field == QLatin1String("port_no")) {
        // 0 to 133 and three more make 137 values.
        for (int p = 0; p <= 133; ++p)
            values << p;
        return values << 300 << 2000 << 32767;
    }
    if (field == QLatin1String("cabinet_no"))
        return {0, 1, 7};
    // The first key column gets 0 to 40 without 5 and 17, then 200 and 32767, 41 values in all.
    // Later ones get 0 to 4 and the same two, 7 values, which keeps the product small.
    const int last = keyIndex == 0 ? 40 : 5;
    for (int n = 0; n <= last; ++n)
        if (n != 5 && n != 17)
            values << n;
    return values << 200 << 32767;
}

bool IsKeyField(const QString &name)
{
    // The comparison is case-sensitive. A name matches by its ending "_no" or by being one of
    // these four.
    static const QSet<QString> names = {QStringLiteral("keyset"), QStringLiteral("item"), QStringLiteral("entry"),
                                        QStringLiteral("index")};
    return name.endsWith(QLatin1String("_no")) || names.contains(name);
}

void FillEveryTable(const QString &path, const UnusualFill &fill)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    const QStringList tables = TableNames(db);
    sqlite3_stmt *st = nullptr;
    dao::Database keySource;
    linkcodec::PortSet ports;
    // Without a source of keys the database stays closed, no record key is looked up below, and
    // every generated row is let through.
    if (!fill.keysOf.isEmpty()) {
        keySource = dao::Database::Open(fill.keysOf, dao::ReadOnly);
        ports = linkcodec::PortsOfModel(keySource, fill.keysModel);
    }
    // One transaction around all the inserts spares SQLite a commit for each row.
    RunSql(db, QStringLiteral("BEGIN"));
    for (const QString &table : tables) {
        if (table == QLatin1String("file_info") || table == QLatin1String("20000") || table.startsWith(QLatin1String("sqlite_")))
            continue;
        QStringList names, types;
        // The columns come in the table's own order, which the inserts rely on because they name
        // no columns.
        const QByteArray info = QStringLiteral("SELECT name, type FROM pragma_table_info('%1')").arg(table).toUtf8();
        sqlite3_prepare_v2(db, info.constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            types << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
        }
        sqlite3_finalize(st);
        // Counts key columns from the left, three at most, and stops at the first that is none. A
        // key-like name further right is filled as an ordinary column.
        int keys = 0;
        while (keys < names.size() && keys < 3 && IsKeyField(names[keys]))
            ++keys;
        // A system's table: its record key, the key fields' places and the keys it holds already.
        std::optional<linkcodec::RecordKey> recordKey;
        QList<int> keyAt;
        QSet<QString> seen;
        qint64 held = 0;
        if (keySource.IsOpen())
            recordKey = linkcodec::FindRecordKey(keySource, table.toInt(), 1, fill.keysModel, 303);
        if (recordKey) {
            QStringList selected;
            for (const linkcodec::KeyField &f : recordKey->fields) {
                // A key field is matched to its column without regard to case; -1 marks one the
                // table does not have.
                int at = -1;
                for (int i = 0; i < names.size() && at < 0; ++i)
                    if (names[i].compare(f.name, Qt::CaseInsensitive) == 0)
                        at = i;
                keyAt << at;
                // A missing column is selected as NULL so that result column k still belongs to
                // key field k.
                selected << (at < 0 ? QStringLiteral("NULL") : QStringLiteral("\"%1\"").arg(names[at]));
            }
            // A record key without fields still needs its rows counted, so a constant is selected
            // in place of columns.
            const QByteArray query = QStringLiteral("SELECT %1 FROM \"%2\"")
                                         .arg(selected.isEmpty() ? QStringLiteral("1") : selected.join(QLatin1Char(',')), table)
                                         .toUtf8();
            sqlite3_prepare_v2(db, query.constData(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList tuple;
                for (int k = 0; k < recordKey->fields.size(); ++k)
                    tuple << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, k)));
                seen.insert(tuple.join(QLatin1Char('|')));
                ++held;
            }
            sqlite3_finalize(st);
        }
        // Whether a record may go into a system's table, its key fields made what the key row allows.
        const auto keptToKey = [&](QStringList &values) {
            if (!recordKey)
                return true;
            // A negative number of places means no limit. Otherwise a table that is full takes no
            // more rows.
            const qint64 places = recordKey->Places(ports);
            if (places >= 0 && held >= places)
                return false;
            QStringList tuple;
            for (int k = 0; k < recordKey->fields.size(); ++k) {
                const linkcodec::KeyHolds &holds = recordKey->fields[k].holds;
                const int at = keyAt[k];
                if (at < 0)
                    return false;
                bool number = false;
                // NULL and quoted texts do not parse as numbers, so they count as not allowed
                // unless the field holds anything.
                const int n = values[at].toInt(&number);
                if (!holds.any && (!number || !holds.Holds(n, ports))) {
                    // The stand-by value is 0 for a field that holds ports, else the start of the
                    // first span. With no span there is none, and the row is dropped.
                    const std::optional<int> first = holds.ports             ? std::optional<int>(0)
                                                     : holds.spans.isEmpty() ? std::nullopt
                                                                             : std::optional<int>(holds.spans.first().first);
                    if (at < keys || !first)
                        return false; // a key the generator numbers that the system cannot have
                    // Only columns past the generated keys are mended like this. Changing a
                    // generated key would silently turn the row into one for another key.
                    values[at] = QString::number(*first);
                }
                tuple << values[at];
            }
            const QString joined = tuple.join(QLatin1Char('|'));
            // Rows whose first key field equals the free value may repeat even where keys are
            // otherwise unique.
            const bool free = recordKey->free && !tuple.isEmpty() && tuple.first() == QString::number(*recordKey->free);
            if (recordKey->Unique() && !recordKey->fields.isEmpty() && !free && seen.contains(joined))
                return false;
            // Accepted keys join those read from the table, so later generated rows are checked
            // against both.
            seen.insert(joined);
            ++held;
            return true;
        };
        // The values are taken by copy, because keptToKey may change them; the caller's list stays
        // as it was.
        const auto insert = [&](QStringList values) {
            if (!keptToKey(values))
                return;
            RunSql(db, QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(table, values.join(QStringLiteral(", "))));
        };
        // A row of values for the key `key`, the unusual values chosen by the row's place `n`.
        const auto row = [&](const QList<int> &key, int n) {
            QStringList values;
            for (int f = 0; f < names.size(); ++f) {
                if (f < key.size()) {
                    values << QString::number(key[f]);
                    continue;
                }
                const QStringList cycle = UnusualValuesOf(types[f], fill);
                // Adding the column's place shifts each column's start, so neighbours of one type
                // differ within a row. For n = 3 and f = 2 a YESNO column takes entry 5 % 4 = 1,
                // which is 0.
                values << cycle[(n + f) % cycle.size()];
            }
            return values;
        };
        if (table == QLatin1String("724")) {
            // The numbering stays the file's: a port numbered nowhere but in tenant 2, a port no card
            // holds, a second row of a port that holds no number.
            insert({QStringLiteral("300"), QStringLiteral("0"), QStringLiteral("'4300'"), QStringLiteral("'5300'")});
            insert({QStringLiteral("131"), QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("'5131'")});
            insert({QStringLiteral("32767"), QStringLiteral("255"), QStringLiteral("NULL"), QStringLiteral("NULL")});
            continue;
        }
        // Starts with a single empty key, so that each round can lengthen what is there and a
        // table without key columns still gets a row. Keys of tenant_no, port_no and one more
        // field give 2 * 137 * 7 = 1,918 combinations, or 2 * 136 * 6 = 1,632 when 32767 is left
        // out.
        QList<QList<int>> combos{{}};
        for (int k = 0; k < keys; ++k) {
            QList<QList<int>> next;
            for (const QList<int> &c : combos)
                for (int v : KeyValuesOf(names[k], k)) {
                    if (v == 32767 && !fill.notSetKeys)
                        continue;
                    QList<int> longer = c;
                    next << (longer << v);
                }
            combos = next;
        }
        // The counter runs on through the extra rows below, so the repeated key gets values from
        // another place in the cycles than the first record did.
        int n = 0;
        for (const QList<int> &key : combos)
            insert(row(key, n++));
        // A byte of two halves (caller_ident: bits 0-3 in, 4-7 out) whose one half holds a code without a
        // text of its own: 0xF3 (in 3, out 15) and 0x3F (in 15, whose code in the in half's count is
        // the out half's word for 5), on ports 1 and 3 of every four, the odd ports that decide a pair.
        if (names.contains(QLatin1String("caller_ident")))
            RunSql(db, QStringLiteral("UPDATE \"%1\" SET caller_ident = CASE port_no % 4 WHEN 1 THEN 243 WHEN 3 THEN 63 "
                                      "ELSE caller_ident END")
                           .arg(table));
        // A repeated key: the first record again, with other values; a record whose keys are Null.
        insert(row(combos.first(), n++));
        // A table without key columns has nothing to set to Null. Where a record key is known,
        // such a row is kept only if its key fields take anything.
        if (keys > 0) {
            QStringList nulls = row(combos.first(), n++);
            for (int k = 0; k < keys; ++k)
                nulls[k] = QStringLiteral("NULL");
            insert(nulls);
        }
    }
    RunSql(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
}
