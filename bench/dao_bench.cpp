// The database layer against plain SQLite prepared statements on the same work: open a 1,000-row
// table, 1,000 finds on an integer key, 1,000 edits (inside one transaction on both sides).
#include "platform/dao/Dao.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int RowCount = 1000;

struct BenchFile {
    QTemporaryDir dir;
    QString path;
    std::vector<int> keys; // every key once, shuffled

    BenchFile()
    {
        path = dir.filePath(QStringLiteral("bench.zvk"));
        sqlite3 *db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_exec(db,
                     "BEGIN; CREATE TABLE bench (port_no LONG PRIMARY KEY, name TEXT(20), device BYTE, tenant SHORT);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)"
                     "INSERT INTO bench SELECT i, 'port ' || i, i % 200, i % 7 FROM n; COMMIT;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        for (int i = 1; i <= RowCount; ++i)
            keys.push_back(i);
        std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    }
};

BenchFile &File()
{
    static BenchFile file;
    return file;
}

void DaoOpen(benchmark::State &state)
{
    dao::Database db = dao::Database::Open(File().path);
    for (auto _ : state) {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM bench"), dao::Dynaset);
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}

void SqliteOpen(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open(File().path.toUtf8().constData(), &db);
    for (auto _ : state) {
        // the same work a recordset does: every row into memory
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, "SELECT rowid, * FROM bench ORDER BY port_no", -1, &s, nullptr);
        std::vector<std::pair<sqlite3_int64, QString>> rows;
        while (sqlite3_step(s) == SQLITE_ROW)
            rows.emplace_back(sqlite3_column_int64(s, 0),
                              QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 2))));
        sqlite3_finalize(s);
        benchmark::DoNotOptimize(rows.size());
    }
    sqlite3_close(db);
}

void DaoFind(benchmark::State &state)
{
    dao::Database db = dao::Database::Open(File().path);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM bench"), dao::Dynaset);
    for (auto _ : state) {
        for (int key : File().keys) {
            rs.FindFirst(QStringLiteral("port_no = ") + QString::number(key));
            benchmark::DoNotOptimize(rs.Value(1));
        }
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}

void SqliteFind(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open(File().path.toUtf8().constData(), &db);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM bench WHERE port_no = ?1", -1, &s, nullptr);
    for (auto _ : state) {
        for (int key : File().keys) {
            sqlite3_bind_int(s, 1, key);
            if (sqlite3_step(s) == SQLITE_ROW)
                benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1))));
            sqlite3_reset(s);
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * RowCount);
}

void DaoEdit(benchmark::State &state)
{
    dao::Database db = dao::Database::Open(File().path);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM bench"), dao::Dynaset);
    int round = 0;
    for (auto _ : state) {
        ++round;
        db.BeginTrans();
        for (int key : File().keys) {
            rs.FindFirst(QStringLiteral("port_no = ") + QString::number(key));
            rs.Edit();
            rs.SetValue(2, (key + round) % 256);
            rs.SetValue(QStringLiteral("name"), QStringLiteral("edited"));
            rs.Update();
        }
        db.CommitTrans();
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}

void SqliteEdit(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open(File().path.toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "UPDATE bench SET device = ?1, name = ?2 WHERE port_no = ?3", -1, &s, nullptr);
    int round = 0;
    for (auto _ : state) {
        ++round;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int key : File().keys) {
            sqlite3_bind_int(s, 1, (key + round) % 256);
            sqlite3_bind_text(s, 2, "edited", -1, SQLITE_STATIC);
            sqlite3_bind_int(s, 3, key);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * RowCount);
}

} // namespace

BENCHMARK(DaoOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(SqliteOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(DaoFind)->Unit(benchmark::kMicrosecond);
BENCHMARK(SqliteFind)->Unit(benchmark::kMicrosecond);
BENCHMARK(DaoEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(SqliteEdit)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
