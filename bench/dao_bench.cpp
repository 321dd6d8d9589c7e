// The database layer against plain SQLite doing the same work: the same file, the same synchronous
// setting (NORMAL, as the layer opens files), the same transactions, and prepared statements kept
// across the rows where the layer keeps them. The pattern is a sheet's: 672 ports.
//   Load:          open the table, find each port by number, read five fields.
//   Save:          one transaction: find each port, change two fields, write the row.
//   ReadWhileSave: walk one table while writing the matching row of another table of the same file,
//                  as a saver that reads one table and writes another does.
//
// How the ratio is formed. The cases run in rounds (DAO_BENCH_ROUNDS, 15 by default). In each round
// every pattern runs its layer case and its plain SQLite case back to back, the side that goes first
// alternating from round to round, so both sides meet the same state of the machine. Each case of a
// round runs for at least DAO_BENCH_MIN_TIME seconds (0.1 by default) after the benchmark library's
// own estimate of the iterations, which is the same warm-up on both sides. A round gives one ratio per
// pattern: the layer's CPU time per iteration over plain SQLite's in that round. The figure printed is
// the median of the rounds' ratios, with the lowest and highest beside it; a round disturbed by
// another program moves the extremes, not the median.
#include "platform/dao/Dao.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Ports = 672;

struct BenchFile {
    QTemporaryDir dir;
    QString path;
    std::vector<int> ports; // every port once, shuffled

    BenchFile()
    {
        path = dir.filePath(QStringLiteral("bench.zvk"));
        sqlite3 *db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        const std::string n = std::to_string(Ports);
        const std::string sql =
            "BEGIN;"
            "CREATE TABLE station (port_no LONG PRIMARY KEY, tel_no TEXT(18), name TEXT(20), device BYTE, "
            "  tenant SHORT, cos BYTE, hunt_no TEXT(18));"
            "CREATE TABLE feature (port_no LONG PRIMARY KEY, forward BYTE, pickup BYTE, name TEXT(20));"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + n + ")"
            "  INSERT INTO station SELECT i, 200 + i, 'port ' || i, i % 200, i % 7, i % 30, NULL FROM n;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + n + ")"
            "  INSERT INTO feature SELECT i, 0, 0, '' FROM n;"
            "COMMIT;";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        for (int i = 1; i <= Ports; ++i)
            ports.push_back(i);
        std::shuffle(ports.begin(), ports.end(), std::mt19937(7));
    }
};

BenchFile &File()
{
    static BenchFile file;
    return file;
}

// A plain connection opened as the layer opens one.
sqlite3 *OpenRaw()
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(File().path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    return db;
}

sqlite3_stmt *Prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    return s;
}

QVariant Text(sqlite3_stmt *s, int column)
{
    if (sqlite3_column_type(s, column) == SQLITE_NULL)
        return QVariant();
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, column)),
                             sqlite3_column_bytes(s, column));
}

// ---- Load: open, find each port, read five fields

void Dao_Load(benchmark::State &state)
{
    for (auto _ : state) {
        dao::Database db = dao::Database::Open(File().path);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM station"), dao::Dynaset);
        for (int port : File().ports) {
            rs.FindFirst(QStringLiteral("port_no = ") + QString::number(port));
            benchmark::DoNotOptimize(rs.Value(1));
            benchmark::DoNotOptimize(rs.Value(2));
            benchmark::DoNotOptimize(rs.Value(3));
            benchmark::DoNotOptimize(rs.Value(4));
            benchmark::DoNotOptimize(rs.Value(6));
        }
    }
    state.SetItemsProcessed(state.iterations() * Ports);
}

void Sqlite_Load(benchmark::State &state)
{
    for (auto _ : state) {
        sqlite3 *db = OpenRaw();
        // One read transaction around the finds, as the layer reads the table once.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *s = Prepare(db, "SELECT tel_no, name, device, tenant, hunt_no FROM station WHERE port_no = ?1");
        for (int port : File().ports) {
            sqlite3_bind_int(s, 1, port);
            if (sqlite3_step(s) == SQLITE_ROW) {
                benchmark::DoNotOptimize(Text(s, 0));
                benchmark::DoNotOptimize(Text(s, 1));
                benchmark::DoNotOptimize(QVariant(sqlite3_column_int(s, 2)));
                benchmark::DoNotOptimize(QVariant(sqlite3_column_int(s, 3)));
                benchmark::DoNotOptimize(Text(s, 4));
            }
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    state.SetItemsProcessed(state.iterations() * Ports);
}

// ---- Save: one transaction, find each port, change two fields, write

void Dao_Save(benchmark::State &state)
{
    dao::Database db = dao::Database::Open(File().path);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM station"), dao::Dynaset);
    int round = 0;
    for (auto _ : state) {
        ++round;
        db.BeginTrans();
        for (int port : File().ports) {
            rs.FindFirst(QStringLiteral("port_no = ") + QString::number(port));
            rs.Edit();
            rs.SetValue(3, (port + round) % 256);
            rs.SetValue(QStringLiteral("name"), QStringLiteral("edited %1").arg(round % 10));
            rs.Update();
        }
        db.CommitTrans();
    }
    state.SetItemsProcessed(state.iterations() * Ports);
}

void Sqlite_Save(benchmark::State &state)
{
    sqlite3 *db = OpenRaw();
    sqlite3_stmt *s = Prepare(db, "UPDATE station SET device = ?1, name = ?2 WHERE port_no = ?3");
    int round = 0;
    for (auto _ : state) {
        ++round;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int port : File().ports) {
            const QByteArray name = QStringLiteral("edited %1").arg(round % 10).toUtf8();
            sqlite3_bind_int(s, 1, (port + round) % 256);
            sqlite3_bind_text(s, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 3, port);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * Ports);
}

// ---- ReadWhileSave: walk one table, write the matching row of another, one transaction

void Dao_ReadWhileSave(benchmark::State &state)
{
    dao::Database db = dao::Database::Open(File().path);
    int round = 0;
    for (auto _ : state) {
        ++round;
        dao::Recordset reader = db.OpenRecordset(QStringLiteral("SELECT * FROM station"), dao::Dynaset);
        dao::Recordset writer = db.OpenRecordset(QStringLiteral("SELECT * FROM feature"), dao::Dynaset);
        db.BeginTrans();
        for (; !reader.EOF(); reader.MoveNext()) {
            const QVariant port = reader.Value(0);
            writer.FindFirst(QStringLiteral("port_no = ") + port.toString());
            writer.Edit();
            writer.SetValue(1, round % 2);
            writer.SetValue(3, reader.Value(2));
            writer.Update();
        }
        db.CommitTrans();
    }
    state.SetItemsProcessed(state.iterations() * Ports);
}

void Sqlite_ReadWhileSave(benchmark::State &state)
{
    sqlite3 *db = OpenRaw();
    sqlite3_stmt *read = Prepare(db, "SELECT port_no, name FROM station ORDER BY port_no");
    sqlite3_stmt *write = Prepare(db, "UPDATE feature SET forward = ?1, name = ?2 WHERE port_no = ?3");
    int round = 0;
    for (auto _ : state) {
        ++round;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        while (sqlite3_step(read) == SQLITE_ROW) {
            const QByteArray name = Text(read, 1).toString().toUtf8();
            sqlite3_bind_int(write, 1, round % 2);
            sqlite3_bind_text(write, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(write, 3, sqlite3_column_int(read, 0));
            sqlite3_step(write);
            sqlite3_reset(write);
        }
        sqlite3_reset(read);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * Ports);
}

// Keeps the CPU time per iteration of every case run, in the order they ran, and prints for each
// pattern the median of the rounds' ratios (see the head of this file).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // One case of one round; with --benchmark_repetitions its repetitions' median counts.
        std::vector<double> cpu;
        std::string name;
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0)
                continue;
            name = run.run_name.function_name;
            cpu.push_back(run.GetAdjustedCPUTime());
        }
        if (!cpu.empty())
            cpu_[name].push_back(Median(cpu));
    }
    void PrintRatios() const
    {
        PrintRounds();
        std::printf("\nThe layer's cost against plain SQLite doing the same work (%d ports, CPU time per iteration,\n"
                    "medians over the rounds; ratio: the median of the rounds' layer/SQLite ratios):\n",
                    Ports);
        for (const char *pattern : {"Load", "Save", "ReadWhileSave"}) {
            const auto layer = cpu_.find(std::string("Dao_") + pattern);
            const auto raw = cpu_.find(std::string("Sqlite_") + pattern);
            if (layer == cpu_.end() || raw == cpu_.end())
                continue;
            std::vector<double> ratios;
            for (size_t i = 0; i < std::min(layer->second.size(), raw->second.size()); ++i)
                if (raw->second[i] > 0)
                    ratios.push_back(layer->second[i] / raw->second[i]);
            if (ratios.empty())
                continue;
            std::printf("  %-14s layer %9.1f us   SQLite %9.1f us   ratio %5.2fx   (%zu rounds, %.2fx to %.2fx)\n",
                        pattern, Median(layer->second), Median(raw->second), Median(ratios), ratios.size(),
                        *std::min_element(ratios.begin(), ratios.end()),
                        *std::max_element(ratios.begin(), ratios.end()));
        }
    }

private:
    // Each round's ratios, to show how steady they are.
    void PrintRounds() const
    {
        std::printf("\nRound  ");
        std::vector<std::pair<const std::vector<double> *, const std::vector<double> *>> columns;
        for (const char *pattern : {"Load", "Save", "ReadWhileSave"}) {
            const auto layer = cpu_.find(std::string("Dao_") + pattern);
            const auto raw = cpu_.find(std::string("Sqlite_") + pattern);
            if (layer == cpu_.end() || raw == cpu_.end())
                continue;
            columns.emplace_back(&layer->second, &raw->second);
            std::printf("%15s", pattern);
        }
        for (size_t round = 0;; ++round) {
            bool any = false;
            for (const auto &[layer, raw] : columns)
                any = any || (round < layer->size() && round < raw->size());
            if (!any)
                break;
            std::printf("\n%5zu  ", round + 1);
            for (const auto &[layer, raw] : columns) {
                if (round < layer->size() && round < raw->size() && (*raw)[round] > 0)
                    std::printf("%14.2fx", (*layer)[round] / (*raw)[round]);
                else
                    std::printf("%15s", "");
            }
        }
        std::printf("\n");
    }
    static double Median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    std::map<std::string, std::vector<double>> cpu_; // by case, one entry per round
};

long EnvNumber(const char *name, long fallback)
{
    const char *text = std::getenv(name);
    return text && std::atol(text) > 0 ? std::atol(text) : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    // DAO_BENCH_ITERATIONS=N runs every case exactly N times, in one round unless DAO_BENCH_ROUNDS says
    // otherwise: two runs under callgrind with different N give the instructions of one iteration
    // without the set-up.
    const long iterations = EnvNumber("DAO_BENCH_ITERATIONS", 0);
    const long rounds = EnvNumber("DAO_BENCH_ROUNDS", iterations > 0 ? 1 : 15);
    const char *minTimeText = std::getenv("DAO_BENCH_MIN_TIME");
    const double minTime = minTimeText && std::atof(minTimeText) > 0 ? std::atof(minTimeText) : 0.1;
    using Case = void (*)(benchmark::State &);
    struct Pattern {
        const char *layerName;
        Case layer;
        const char *plainName;
        Case plain;
    };
    const Pattern patterns[] = {{"Dao_Load", &Dao_Load, "Sqlite_Load", &Sqlite_Load},
                                {"Dao_Save", &Dao_Save, "Sqlite_Save", &Sqlite_Save},
                                {"Dao_ReadWhileSave", &Dao_ReadWhileSave, "Sqlite_ReadWhileSave", &Sqlite_ReadWhileSave}};
    for (long round = 0; round < rounds; ++round) {
        for (const Pattern &p : patterns) {
            const bool layerFirst = round % 2 == 0;
            for (int k = 0; k < 2; ++k) {
                const bool layer = (k == 0) == layerFirst;
                benchmark::internal::Benchmark *b =
                    benchmark::RegisterBenchmark(layer ? p.layerName : p.plainName, layer ? p.layer : p.plain)
                        ->Unit(benchmark::kMicrosecond);
                if (iterations > 0)
                    b->Iterations(iterations);
                else
                    b->MinTime(minTime);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
