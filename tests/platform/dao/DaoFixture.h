#pragma once
// A small database written with plain SQL, as the reference data is, in a temporary folder.
#include "platform/dao/Dao.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace daotest {

// Table 724 is keyed by port_no and its rows are inserted out of key order; Yes/No "use" holds 1
// (not -1) for port 3, as a file written by other tools may. TREE_TEXT has no key.
inline const char *const FixtureSql = R"SQL(
CREATE TABLE "724" (port_no LONG PRIMARY KEY, tenant1_no TEXT(18), tenant2_no TEXT(18), device BYTE DEFAULT 7,
                    name TEXT(18), "use" YESNO DEFAULT 0, "index" SHORT, "end" SHORT, "start" SHORT,
                    "My Field" TEXT);
INSERT INTO "724" VALUES (3, NULL, NULL, 3, 'GAMMA', 1, 2, 7, 3, 'y');
INSERT INTO "724" VALUES (1, '201', NULL, 1, 'Alpha', -1, 0, 5, 1, 'x');
INSERT INTO "724" VALUES (5, '830x', '830', 0, 'Delta', -1, 4, 9, 5, 'w');
INSERT INTO "724" VALUES (2, '202', '', 2, 'beta', 0, 1, 6, 2, NULL);
INSERT INTO "724" VALUES (4, 'abc', NULL, 255, 'alpha2', 0, 3, 8, 4, 'z');
CREATE TABLE TREE_TEXT (mmc_no LONG, text TEXT(40), kind BYTE, "option" SHORT, line SHORT, clear YESNO,
                        port SHORT, type SHORT, number LONG, "table" SHORT, stamp DATETIME);
INSERT INTO TREE_TEXT VALUES (830, 'ABC', 1, 2, 1, -1, 5, 1, 10, 1, '2024-01-01 00:00:00');
INSERT INTO TREE_TEXT VALUES (724, 'abc', 2, 0, 2, 0, 6, 2, 20, 2, '2024-01-03 10:00:00');
INSERT INTO TREE_TEXT VALUES (100, 'Zed', 3, 2, 3, 0, 7, 3, 30, 3, NULL);
CREATE TABLE typed (id COUNTER, b BYTE, i SHORT, l LONG, s SINGLE, d DOUBLE, c CURRENCY, t TEXT(18),
                    m LONGTEXT, y YESNO, dt DATETIME);
)SQL";

class DaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fixture = MakeDb(QStringLiteral("system.zvk"), FixtureSql);
    }

    QString Path(const QString &name) const { return dir.filePath(name); }

    // Writes a database with plain SQLite, the way the reference data builder does.
    QString MakeDb(const QString &name, const char *sql) const
    {
        const QString path = Path(name);
        sqlite3 *db = nullptr;
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        char *err = nullptr;
        sqlite3_exec(db, "PRAGMA synchronous = OFF; BEGIN", nullptr, nullptr, nullptr);
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
        return path;
    }

    static QByteArray Bytes(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }

    static void WriteBytes(const QString &path, const QByteArray &data)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }

    // The error number a step raises (0 when it succeeds); its description goes to `description`.
    static int ErrorOf(const std::function<void()> &step, QString *description = nullptr)
    {
        try {
            step();
        } catch (const runtime::RuntimeError &e) {
            if (description)
                *description = e.Description();
            return e.Number();
        }
        return 0;
    }

    // Field `field` of every row, walking from the first.
    static QVariantList Column(dao::Recordset &rs, const QString &field)
    {
        QVariantList out;
        if (rs.RecordCount() == 0)
            return out;
        rs.MoveFirst();
        while (!rs.EOF()) {
            out << rs.Value(field);
            rs.MoveNext();
        }
        return out;
    }

    static QList<int> Ints(const QVariantList &values)
    {
        QList<int> out;
        for (const QVariant &v : values)
            out << v.toInt();
        return out;
    }

    QTemporaryDir dir;
    QString fixture;
};

} // namespace daotest
