// The database layer against plain SQLite doing the same work: files of the same tables and rows, the
// same synchronous setting (NORMAL, as the layer opens files), the same transactions, and prepared
// statements kept across the rows where the layer keeps them. The pattern is a sheet's: 672 ports.
//   Load:          open the table, find each port by number, read five fields.
//   Save:          one transaction: find each port, change two fields, write the row.
//   ReadWhileSave: walk one table while writing the matching row of another table of the same file,
//                  as a saver that reads one table and writes another does.
// One pass of a pattern is one iteration of its benchmark case. Each side works on a file of its own,
// so neither sees the other's writes; the files are in memory (/dev/shm) where the system has such a
// folder. ReadWhileSave opens its two queries anew on one database each pass, as a saver run again
// does: the layer's recordsets then take the rows the last ones of those queries left, which nothing
// changed since, where plain SQLite reads the table again.
//
// How the printed ratio is formed. After the cases, every pattern runs its layer pass and its plain
// SQLite pass alternately, one after the other (DAO_BENCH_PAIRS pairs, 301 by default, after three
// pairs of warm-up on both sides), the side that goes first alternating from pair to pair, so both
// sides meet the same state of the machine within a few milliseconds. Each pass is timed by the
// thread's CPU clock. A pair gives one ratio, the layer's pass over the plain pass; the figure is the
// median of the pairs' ratios (the quartiles beside it), which a pass disturbed by another program
// does not move.
#include "platform/dao/Dao.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Ports = 672;

// The files live in memory where the system offers a folder there: a commit's wait for the disk is the
// same on both sides and neither side's doing, and a busy disk only blurs the figures.
QString BenchFolder()
{
    const QString memory = QStringLiteral("/dev/shm");
    if (QFileInfo(memory).isDir() && QFileInfo(memory).isWritable())
        return memory + QStringLiteral("/dao_bench-XXXXXX");
    return QString();
}

struct BenchFile {
    QTemporaryDir dir = BenchFolder().isEmpty() ? QTemporaryDir() : QTemporaryDir(BenchFolder());
    QString path;
    std::vector<int> ports; // every port once, shuffled

    BenchFile()
    {
        path = dir.filePath(QStringLiteral("bench.zvk"));
        sqlite3 *db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        const std::string n = std::to_string(Ports);
        const std::string sql = "BEGIN;"
                                "CREATE TABLE station (port_no LONG PRIMARY KEY, tel_no TEXT(18), name TEXT(20), device BYTE, "
                                "  tenant SHORT, cos BYTE, hunt_no TEXT(18));"
                                "CREATE TABLE feature (port_no LONG PRIMARY KEY, forward BYTE, pickup BYTE, name TEXT(20));"
                                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                n +
                                ")"
                                "  INSERT INTO station SELECT i, 200 + i, 'port ' || i, i % 200, i % 7, i % 30, NULL FROM n;"
                                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                n +
                                ")"
                                "  INSERT INTO feature SELECT i, 0, 0, '' FROM n;"
                                "COMMIT;";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        for (int i = 1; i <= Ports; ++i)
            ports.push_back(i);
        std::shuffle(ports.begin(), ports.end(), std::mt19937(7));
    }
};

// A plain connection opened as the layer opens one.
sqlite3 *OpenRaw(const BenchFile &file)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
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
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, column)), sqlite3_column_bytes(s, column));
}

// The layer's file and plain SQLite's.
BenchFile &LayerFile()
{
    static BenchFile file;
    return file;
}

BenchFile &PlainFile()
{
    static BenchFile file;
    return file;
}

// ---- Load: open, find each port, read five fields

struct LayerLoad {
    void Pass()
    {
        dao::Database db = dao::Database::Open(LayerFile().path);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM station"), dao::Dynaset);
        for (int port : LayerFile().ports) {
            rs.FindFirst(QStringLiteral("port_no = ") + QString::number(port));
            benchmark::DoNotOptimize(rs.Value(1));
            benchmark::DoNotOptimize(rs.Value(2));
            benchmark::DoNotOptimize(rs.Value(3));
            benchmark::DoNotOptimize(rs.Value(4));
            benchmark::DoNotOptimize(rs.Value(6));
        }
    }
};

struct PlainLoad {
    void Pass()
    {
        sqlite3 *db = OpenRaw(PlainFile());
        // One read transaction around the finds, as the layer reads the table once.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *s = Prepare(db, "SELECT tel_no, name, device, tenant, hunt_no FROM station WHERE port_no = ?1");
        for (int port : PlainFile().ports) {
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
};

// ---- Save: one transaction, find each port, change two fields, write

struct LayerSave {
    dao::Database db = dao::Database::Open(LayerFile().path);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM station"), dao::Dynaset);
    int round = 0;

    void Pass()
    {
        ++round;
        db.BeginTrans();
        for (int port : LayerFile().ports) {
            rs.FindFirst(QStringLiteral("port_no = ") + QString::number(port));
            rs.Edit();
            rs.SetValue(3, (port + round) % 256);
            rs.SetValue(QStringLiteral("name"), QStringLiteral("edited %1").arg(round % 10));
            rs.Update();
        }
        db.CommitTrans();
    }
};

struct PlainSave {
    sqlite3 *db = OpenRaw(PlainFile());
    sqlite3_stmt *s = Prepare(db, "UPDATE station SET device = ?1, name = ?2 WHERE port_no = ?3");
    int round = 0;

    PlainSave() = default;
    PlainSave(const PlainSave &) = delete;
    PlainSave &operator=(const PlainSave &) = delete;
    ~PlainSave()
    {
        sqlite3_finalize(s);
        sqlite3_close(db);
    }
    void Pass()
    {
        ++round;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int port : PlainFile().ports) {
            const QByteArray name = QStringLiteral("edited %1").arg(round % 10).toUtf8();
            sqlite3_bind_int(s, 1, (port + round) % 256);
            sqlite3_bind_text(s, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 3, port);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
};

// ---- ReadWhileSave: walk one table, write the matching row of another, one transaction

struct LayerReadWhileSave {
    dao::Database db = dao::Database::Open(LayerFile().path);
    int round = 0;

    void Pass()
    {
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
};

struct PlainReadWhileSave {
    sqlite3 *db = OpenRaw(PlainFile());
    sqlite3_stmt *read = Prepare(db, "SELECT port_no, name FROM station ORDER BY port_no");
    sqlite3_stmt *write = Prepare(db, "UPDATE feature SET forward = ?1, name = ?2 WHERE port_no = ?3");
    int round = 0;

    PlainReadWhileSave() = default;
    PlainReadWhileSave(const PlainReadWhileSave &) = delete;
    PlainReadWhileSave &operator=(const PlainReadWhileSave &) = delete;
    ~PlainReadWhileSave()
    {
        sqlite3_finalize(read);
        sqlite3_finalize(write);
        sqlite3_close(db);
    }
    void Pass()
    {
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
};

// A case of the benchmark library: one pass an iteration.
template <class Work>
void Case(benchmark::State &state)
{
    Work work;
    for (auto _ : state)
        work.Pass();
    state.SetItemsProcessed(state.iterations() * Ports);
}

double ThreadCpuMicroseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

double Quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double at = q * double(v.size() - 1);
    const size_t lo = size_t(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - double(lo));
}

// The layer's and plain SQLite's passes of a pattern alternately (see the head of this file); prints
// the median CPU time of a pass of each side and the median of the pairs' ratios.
template <class Layer, class Plain>
void PrintPairedRatio(const char *pattern, int pairs)
{
    Layer layer;
    Plain plain;
    for (int i = 0; i < 3; ++i) {
        layer.Pass();
        plain.Pass();
    }
    std::vector<double> layerTimes, plainTimes, ratios;
    const auto timed = [](auto &work) {
        const double start = ThreadCpuMicroseconds();
        work.Pass();
        return ThreadCpuMicroseconds() - start;
    };
    for (int i = 0; i < pairs; ++i) {
        double l = 0, p = 0;
        if (i % 2 == 0) {
            l = timed(layer);
            p = timed(plain);
        } else {
            p = timed(plain);
            l = timed(layer);
        }
        layerTimes.push_back(l);
        plainTimes.push_back(p);
        if (p > 0)
            ratios.push_back(l / p);
    }
    if (ratios.empty())
        return;
    std::printf("  %-14s layer %9.1f us   SQLite %9.1f us   ratio %5.2fx   (quartiles %.2fx, %.2fx)\n", pattern,
                Quantile(layerTimes, 0.5), Quantile(plainTimes, 0.5), Quantile(ratios, 0.5), Quantile(ratios, 0.25),
                Quantile(ratios, 0.75));
    std::fflush(stdout);
}

long EnvNumber(const char *name, long fallback)
{
    const char *text = std::getenv(name);
    return text && std::atol(text) > 0 ? std::atol(text) : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    // DAO_BENCH_ITERATIONS=N runs every case exactly N times: two runs under callgrind with different
    // N give the instructions of one iteration without the set-up.
    const long iterations = EnvNumber("DAO_BENCH_ITERATIONS", 0);
    // DAO_BENCH_PAIRS=0 leaves the paired ratio out; so do a filter, a listing and a fixed count.
    const char *pairsText = std::getenv("DAO_BENCH_PAIRS");
    long pairs = pairsText ? std::atol(pairsText) : 301;
    for (auto [name, fn] : {std::pair{"Dao_Load", &Case<LayerLoad>},
                            {"Sqlite_Load", &Case<PlainLoad>},
                            {"Dao_Save", &Case<LayerSave>},
                            {"Sqlite_Save", &Case<PlainSave>},
                            {"Dao_ReadWhileSave", &Case<LayerReadWhileSave>},
                            {"Sqlite_ReadWhileSave", &Case<PlainReadWhileSave>}}) {
        benchmark::internal::Benchmark *b = benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMicrosecond);
        if (iterations > 0)
            b->Iterations(iterations);
    }
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--benchmark_filter", 0) == 0 || arg.rfind("--benchmark_list_tests", 0) == 0)
            pairs = 0;
    }
    if (iterations > 0)
        pairs = 0;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (pairs > 0) {
        std::printf("\nThe layer's cost against plain SQLite doing the same work (%d ports, CPU time of a pass,\n"
                    "%ld pairs of passes; ratio: the median of the pairs' layer/SQLite ratios):\n",
                    Ports, pairs);
        PrintPairedRatio<LayerLoad, PlainLoad>("Load", int(pairs));
        PrintPairedRatio<LayerSave, PlainSave>("Save", int(pairs));
        PrintPairedRatio<LayerReadWhileSave, PlainReadWhileSave>("ReadWhileSave", int(pairs));
    }
    benchmark::Shutdown();
    return 0;
}
