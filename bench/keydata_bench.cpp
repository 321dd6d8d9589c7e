// The texts of programmed keys as a print of every station's keys makes them: 100 stations of 24 keys
// each, with one look-up kept for the whole print against a look-up opened for every key.
#include "mmc/common/KeyData.h"
#include "platform/dao/Dao.h"
#include "shell/common/Globals.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int Stations = 100;
constexpr int KeysPerStation = 24;

struct BenchFiles {
    QTemporaryDir dir;

    BenchFiles()
    {
        const QString info = dir.filePath(QStringLiteral("SheetInfo.mdb"));
        const QString system = dir.filePath(QStringLiteral("bench.zvk"));
        sqlite3 *db = nullptr;
        sqlite3_open(info.toUtf8().constData(), &db);
        sqlite3_exec(db,
                     "BEGIN; CREATE TABLE item_info (mmc_no SHORT, id SHORT, name TEXT(50), country TEXT(64),"
                     " System TEXT(64), item_data TEXT(64), Version TEXT(10));"
                     "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 440)"
                     "INSERT INTO item_info SELECT 7223, i, 'KEY' || i, '11111111111111111111111111111111111111111111111',"
                     " '1111111111111111111111111111111111111', NULL, '0000099999' FROM n; COMMIT;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        sqlite3_open(system.toUtf8().constData(), &db);
        sqlite3_exec(db,
                     "BEGIN; CREATE TABLE \"724\" (port_no SHORT, device BYTE, tenant1_no TEXT(4), tenant2_no TEXT(4));"
                     "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 371)"
                     "INSERT INTO \"724\" SELECT i, 0, CAST(200 + i AS TEXT), NULL FROM n; COMMIT;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        SheetInfoDb = dao::Database::Open(info);
        SystemDb = dao::Database::Open(system);
        SystemModel = 12;
        CountryCode = 1;
        ActiveVersion = 300;
    }
};

void Setup()
{
    static BenchFiles files;
}

// Each key alternates a port key (a look-up in table 724) and a sub-feature key (in MMC 7223).
quint8 CodeOf(int key)
{
    return key % 2 ? 17 : 11;
}

void KeyTextsOneLookupPerPrint(benchmark::State &state)
{
    Setup();
    for (auto _ : state) {
        KeyDataLookup lookup;
        for (int s = 0; s < Stations; ++s)
            for (int k = 0; k < KeysPerStation; ++k)
                benchmark::DoNotOptimize(lookup.Text(CodeOf(k), qint16((s + k) % 300)));
    }
}
BENCHMARK(KeyTextsOneLookupPerPrint)->Unit(benchmark::kMillisecond);

void KeyTextsLookupPerKey(benchmark::State &state)
{
    Setup();
    for (auto _ : state)
        for (int s = 0; s < Stations; ++s)
            for (int k = 0; k < KeysPerStation; ++k) {
                KeyDataLookup once; // the tables opened and closed for each key
                benchmark::DoNotOptimize(once.Text(CodeOf(k), qint16((s + k) % 300)));
            }
}
BENCHMARK(KeyTextsLookupPerKey)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
