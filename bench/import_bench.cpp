// The import of a 2,000-row workbook into MMC 105 against plain SQLite doing the same work: both read
// the same cells of the same .xlsx file through the workbook reader; the import then writes them
// through its run (station look-ups, list checks, the table's rules, one transaction), plain SQLite
// inserts the same rows with one prepared statement in one transaction. After the runs it prints the
// import's cost as a ratio of the plain time.
//
// The workbook is written by the tests' helper orvik-test-xlsx (build/tests), a process of its own.
//
// Then the footprint of what the import dialog does, each step in a process of its own (forked, so
// its peak resident memory is its own), for the .xlsx workbooks beside the .xls ones: choosing the
// 2,000-row workbook (its sheet names) and importing it (the rectangle read and written into 105);
// the widest range the preview takes (A1:IU32766) of an empty worksheet; choosing a workbook whose
// sheet part inflates to 400 MB (a 400 KB file, made here) and refusing it at Import; choosing an
// .xlsx that lists 1,000,000 worksheets; choosing and importing an .xls of twenty worksheets with
// a cell far out each (freexl would lay out 5 GB). Each prints its wall time and its peak memory,
// and how far that lies above the process it was forked from.
#include "BenchFailure.h"

#include "dbtools/import/ImportRun.h"
#include "platform/dao/Dao.h"
#include "platform/excel/WorkbookReader.h"
#include "shell/common/Globals.h"

#include "support/TestWorkbooks.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

constexpr int Stations = 200;
constexpr int EntriesPerStation = 10;
constexpr int Rows = Stations * EntriesPerStation;
const QString Sheet = QStringLiteral("Speed dial");

struct BenchFiles {
    QTemporaryDir dir;
    QString workbook;
    QString xlsWorkbook; // the same cells, written by xlwt
    bool ready = false;

    BenchFiles()
    {
        workbook = dir.filePath(QStringLiteral("speed.xlsx"));
        QByteArray cells = "sheet\t" + Sheet.toUtf8() + "\n";
        for (int r = 0; r < Rows; ++r) {
            const QByteArray row = QByteArray::number(r + 1);
            const int station = 2000 + r / EntriesPerStation;
            cells += "n\t" + row + "\t1\t" + QByteArray::number(station) + "\n";
            cells += "n\t" + row + "\t2\t" + QByteArray::number(r % EntriesPerStation) + "\n";
            cells += "s\t" + row + "\t3\tEntry " + QByteArray::number(r) + "\n";
            cells += "s\t" + row + "\t4\t" + (r % 3 == 0 ? QByteArray("9") : QByteArray()) + "\n";
            cells += "s\t" + row + "\t5\t0" + QByteArray::number(123456789 + r) + "\n";
        }
        QProcess writer;
        writer.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/../tests/orvik-test-xlsx"),
                     {workbook});
        writer.waitForStarted();
        writer.write(cells);
        writer.closeWriteChannel();
        ready = writer.waitForFinished(60000) && writer.exitCode() == 0;
        // The same cells as an .xls, by xlwt (a script of its own: a cell per line would be too long an
        // argument).
        xlsWorkbook = dir.filePath(QStringLiteral("speed.xls"));
        QProcess xlwt;
        xlwt.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"),
                                                        QStringLiteral("import sys, xlwt\n"
                                                                       "book = xlwt.Workbook()\n"
                                                                       "ws = book.add_sheet(sys.argv[2])\n"
                                                                       "for r in range(%1):\n"
                                                                       "    ws.write(r, 0, float(2000 + r // %2))\n"
                                                                       "    ws.write(r, 1, float(r % %2))\n"
                                                                       "    ws.write(r, 2, 'Entry %d' % r)\n"
                                                                       "    ws.write(r, 3, '9' if r % 3 == 0 else '')\n"
                                                                       "    ws.write(r, 4, '0%d' % (123456789 + r))\n"
                                                                       "book.save(sys.argv[1])\n")
                                                            .arg(Rows)
                                                            .arg(EntriesPerStation),
                                                        xlsWorkbook, Sheet});
        ready = ready && xlwt.waitForFinished(60000) && xlwt.exitCode() == 0;

        // The system file: 724 with the stations and a line access code; empty 105 and 606.
        SystemDb = dao::Database::Create(dir.filePath(QStringLiteral("bench.zvk")));
        SystemDb.CreateTable(
            QStringLiteral("724"),
            {{"port_no", dao::Integer}, {"device", dao::Byte}, {"tenant1_no", dao::Text, 4}, {"tenant2_no", dao::Text, 4}});
        SystemDb.CreateTable(QStringLiteral("606"), {{"port_no", dao::Integer}, {"blocks", dao::Integer}});
        SystemDb.CreateTable(QStringLiteral("105"), {{"port_no", dao::Integer},
                                                     {"spd_cnt", dao::Byte},
                                                     {"spd_no", dao::Byte},
                                                     {"spd_name", dao::Text, 11},
                                                     {"spd_port", dao::Integer},
                                                     {"spd_digits", dao::Text, 24}});
        SystemDb.BeginTrans();
        dao::Recordset numbering = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 724"));
        for (int s = 0; s <= Stations; ++s) {
            numbering.AddNew();
            numbering.SetValue(0, s);
            numbering.SetValue(1, s == Stations ? 105 : 0);
            numbering.SetValue(2, s == Stations ? QStringLiteral("9") : QString::number(2000 + s));
            numbering.Update();
        }
        numbering.Close();
        SystemDb.CommitTrans();

        // The reference data the program ships: the run reads the sheet's rules and device types there.
        const QString shipped =
            QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/../bin/DB_100/SheetInfo.mdb");
        ready = QFile::copy(shipped, dir.filePath(QStringLiteral("SheetInfo.mdb"))) && ready;
        SheetInfoDb = dao::Database::Open(dir.filePath(QStringLiteral("SheetInfo.mdb")));
        SystemModel = 12;
    }
};

BenchFiles &Files()
{
    static BenchFiles files;
    return files;
}

// The cells of the range A1:E2000, read as the dialog reads them.
QList<QStringList> ReadCells(const QString &workbook = Files().workbook)
{
    const excel::WorkbookReader book = excel::WorkbookReader::Open(workbook);
    const excel::CellRange range = book.Range(Sheet, QStringLiteral("A1"), QStringLiteral("E") + QString::number(Rows));
    return book.ReadRange(Sheet, range);
}

// The cells read as the dialog reads them, imported into 105 as Create imports them; true when every
// row was written.
bool ImportRows(const QString &workbook = Files().workbook)
{
    dbimport::ImportRequest request;
    request.mmc = 105;
    request.rows = ReadCells(workbook);
    request.columns = {0, 1, 2, 3, 4};
    request.captions = {"Station", "Entry", "Name", "Line", "Number"};
    const dbimport::ImportResult result =
        dbimport::ImportIntoTables(request, [](const QString &, bool) { return dbimport::AnswerNo; });
    if (result.committed && result.written == Rows)
        return true;
    std::fprintf(stderr, "the import wrote %d of %d rows: %s (row %d, column %d)%s\n", result.written, Rows,
                 qPrintable(result.problem), result.sheetRow, result.column,
                 result.skipped.isEmpty() ? "" : ", some rows were skipped");
    return false;
}

void Import_Mmc105(benchmark::State &state)
{
    if (!Files().ready) {
        bench::FailRun(state, "the workbook could not be written");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        SystemDb.Execute(QStringLiteral("DELETE * FROM 105"));
        state.ResumeTiming();
        if (!ImportRows()) {
            bench::FailRun(state, "the import did not write every row");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

void Sqlite_Mmc105(benchmark::State &state)
{
    if (!Files().ready) {
        bench::FailRun(state, "the workbook could not be written");
        return;
    }
    sqlite3 *db = nullptr;
    sqlite3_open(Files().dir.filePath(QStringLiteral("plain.db")).toUtf8().constData(), &db);
    sqlite3_exec(db,
                 "PRAGMA synchronous = NORMAL; CREATE TABLE IF NOT EXISTS t105 (port_no SHORT, spd_cnt BYTE, spd_no BYTE, "
                 "spd_name TEXT(11), spd_port SHORT, spd_digits TEXT(24));",
                 nullptr, nullptr, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_exec(db, "DELETE FROM t105", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        const QList<QStringList> cells = ReadCells();
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO t105 VALUES (?1, 10, ?2, ?3, ?4, ?5)", -1, &insert, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const QStringList &row : cells) {
            sqlite3_bind_int(insert, 1, row[0].toInt() - 2000);
            sqlite3_bind_int(insert, 2, row[1].toInt());
            const QByteArray name = row[2].toUtf8();
            const QByteArray digits = row[4].toUtf8();
            sqlite3_bind_text(insert, 3, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 4, row[3].isEmpty() ? 32767 : 200);
            sqlite3_bind_text(insert, 5, digits.constData(), int(digits.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(insert);
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * Rows);
}

// ---------------------------------------------------------------- footprints

long OwnPeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long CurrentKilobytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Runs `step` in a forked process, which prints the step's wall time, its own peak resident memory
// and how far that peak lies above its resident memory before the step.
void Footprint(const char *what, const std::function<bool()> &step)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const long before = CurrentKilobytes();
        QElapsedTimer clock;
        clock.start();
        const bool expected = step();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        const long peak = OwnPeakKilobytes();
        std::printf("  %-46s %8.1f ms   peak %6.1f MB, %+6.1f MB over the start   %s\n", what, ms, peak / 1024.0,
                    (peak - before) / 1024.0, expected ? "as expected" : "NOT AS EXPECTED");
        std::fflush(stdout);
        _exit(expected ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the run failed: %s\n", what);
        bench::AnyRunFailed() = true;
    }
}

// Whether opening a workbook is refused as unreadable.
bool Refused(const std::function<void()> &read)
{
    try {
        read();
    } catch (const excel::ExcelError &e) {
        return e.Number() == excel::ErrUnreadable;
    }
    return false;
}

void PrintFootprints()
{
    if (!Files().ready) {
        bench::AnyRunFailed() = true;
        return;
    }
    const QString bomb = Files().dir.filePath(QStringLiteral("bomb.xlsx"));
    if (!WriteRawXlsx(bomb, OneSheetParts("<row r=\"1\"><c r=\"A1\"><v>201</v></c></row>", {}, qint64(400) << 20), 6))
        return;
    const QString million = Files().dir.filePath(QStringLiteral("million.xlsx"));
    const QString emptyXlsx = Files().dir.filePath(QStringLiteral("empty.xlsx"));
    const QString emptyXls = Files().dir.filePath(QStringLiteral("empty.xls"));
    const QString farXls = Files().dir.filePath(QStringLiteral("far.xls"));
    QList<TestSheet> far;
    for (int i = 1; i <= 20; ++i)
        far.append({QStringLiteral("Far %1").arg(i), {{1, 1, 201.0}, {65536, 256, QStringLiteral("far")}}});
    if (!WriteRawXlsx(million, ManySheetParts(1000000), 6) || !WriteRawXlsx(emptyXlsx, OneSheetParts({}, {})) ||
        !WriteTestXls(emptyXls, {{QStringLiteral("Sheet1"), {}}}) || !WriteTestXls(farXls, far)) {
        std::fprintf(stderr, "the run failed: the workbooks of the import dialog's steps could not be written\n");
        bench::AnyRunFailed() = true;
        return;
    }
    const auto size = [](const QString &path) { return QFileInfo(path).size() / 1024; };
    std::printf("\nThe import dialog's steps (workbooks of %d rows: .xlsx %lld KB, .xls %lld KB; the bomb %lld KB, its sheet "
                "400 MB; a million worksheets listed in %lld KB; twenty far worksheets in %lld KB):\n",
                Rows, size(Files().workbook), size(Files().xlsWorkbook), size(bomb), size(million), size(farXls));
    const auto widest = [](const QString &path) {
        const excel::WorkbookReader book = excel::WorkbookReader::Open(path);
        const QString sheet = QStringLiteral("Sheet1");
        return book.ReadCells(sheet, book.Range(sheet, QStringLiteral("A1"), QStringLiteral("IU32766"))).isEmpty();
    };
    Footprint("choose the 2,000-row .xlsx",
              [] { return excel::WorkbookReader::Open(Files().workbook).SheetNames().size() == 1; });
    Footprint("choose the 2,000-row .xls",
              [] { return excel::WorkbookReader::Open(Files().xlsWorkbook).SheetNames().size() == 1; });
    Footprint("Import A1:E2000 of the .xlsx, Create into 105", [] {
        SystemDb.Execute(QStringLiteral("DELETE * FROM 105"));
        return ImportRows();
    });
    Footprint("Import A1:E2000 of the .xls, Create into 105", [] {
        SystemDb.Execute(QStringLiteral("DELETE * FROM 105"));
        return ImportRows(Files().xlsWorkbook);
    });
    Footprint("Import A1:IU32766 of an empty .xlsx sheet", [&] { return widest(emptyXlsx); });
    Footprint("Import A1:IU32766 of an empty .xls sheet", [&] { return widest(emptyXls); });
    Footprint("choose the 400 MB workbook", [&] { return excel::WorkbookReader::Open(bomb).SheetNames().size() == 1; });
    Footprint("Import A1:E10 of it: refused", [&] {
        return Refused([&] {
            const excel::WorkbookReader book = excel::WorkbookReader::Open(bomb);
            book.ReadRange(QStringLiteral("Sheet1"),
                           book.Range(QStringLiteral("Sheet1"), QStringLiteral("A1"), QStringLiteral("E10")));
        });
    });
    Footprint("choose the million-sheet .xlsx: refused", [&] { return Refused([&] { excel::WorkbookReader::Open(million); }); });
    Footprint("choose the twenty far sheets .xls: refused",
              [&] { return Refused([&] { excel::WorkbookReader::Open(farXls); }); });
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
                cpu_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    void PrintRatio() const
    {
        const auto import = cpu_.find("Import_Mmc105");
        const auto plain = cpu_.find("Sqlite_Mmc105");
        if (import == cpu_.end() || plain == cpu_.end() || plain->second <= 0)
            return;
        std::printf("\nImport of %d rows into MMC 105 against reading the same cells and inserting them with plain "
                    "SQLite (CPU time):\n  import %9.1f ms   plain %9.1f ms   ratio %5.2fx (at most 3x)\n",
                    Rows, import->second, plain->second, import->second / plain->second);
    }

private:
    std::map<std::string, double> cpu_;
};

} // namespace

BENCHMARK(Import_Mmc105)->Unit(benchmark::kMillisecond);
BENCHMARK(Sqlite_Mmc105)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!bench::AnyRunFailed())
        reporter.PrintRatio();
    PrintFootprints();
    benchmark::Shutdown();
    return bench::AnyRunFailed() ? 1 : 0;
}
