// The largest sheets opened and saved as the user does, offscreen, on a fully populated file: every
// port of the model numbered, every slot with a card, every station with every speed-dial block and
// every key, every station group with every member. For each sheet: opening it through the shell
// (the window, its layout and the load), Save after an edit of one cell, and Save without an edit;
// each against the database layer reading (and for the edit writing) the same rows of the file alone,
// in the same run, in turns. Prints each CPU time (and wall-clock time) and the ratio of the CPU times
// sheet / layer.
//
// ORVIK_SHEET_BENCH_ROUNDS sets the rounds (the least time of each is printed; default 15);
// ORVIK_SHEET_BENCH_MMC and ORVIK_SHEET_BENCH_MODEL (lists, comma between) keep only those sheets and models.
#include "mmc/common/MmcGroups.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/UserPath.h"
#include "platform/ui/ScriptedService.h"
#include "platform/ui/Ui.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/rules/after/AfterTableRules.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/file/DialNumberPlan.h"
#include "shell/main/MainHooks.h"
#include "shell/main/MmcTree.h"
#include "shell/startup/StartWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

// The ports of a file: stations, trunks, station groups (device 102, their own 724 rows at a base
// port), trunk groups (device 103). Ports outside the lists keep what File New gave them.
struct Layout {
    quint8 model;
    const char *name;
    QList<QPair<int, int>> stations; // ranges of station ports
    int firstTrunk, lastTrunk;
    int groupBase, groups; // station groups 0 .. groups - 1 on ports groupBase + g
    int trunkGroupBase, trunkGroups;
    QList<int> cards; // card of slot 0, 1, ... of cabinet 0
};

// Model 30 is the model of 672 ports (0-671; its groups start at 672; 200 and 201 are the internal
// music and modem). Its numbering sheet shows no row (port_info gives its system kind no port group)
// and MMC 999 is not in its MMC list (the list keeps 256 entries and 999 comes last): model 12, whose
// reference data give every port range a group of the numbering sheet, has both.
const QList<Layout> Layouts = {
    {30, "672 ports", {{0, 199}, {202, 599}}, 600, 671, 672, 30, 712, 30, {}},
    // BASE, TRK4, MISC, then DLI8 in every universal slot.
    {12, "every numbering group", {{0, 63}}, 64, 111, 182, 20, 202, 19, {0, 1, 3, 4, 4, 4, 4, 4, 4, 4}},
};

int StationCount(const Layout &l)
{
    int n = 0;
    for (const auto &[first, last] : l.stations)
        n += last - first + 1;
    return n;
}

constexpr int SpeedBlocks = 50;    // the most the 606 sheet takes
constexpr int KeysPerStation = 24; // a digital keyset
constexpr int MembersPerGroup = 48;

void Exec(sqlite3 *db, const QString &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        std::fprintf(stderr, "%s\n%s\n", error ? error : "", qPrintable(sql.left(300)));
    sqlite3_free(error);
}

// The file as File New makes it, then filled to the brim.
void MakeFile(const QString &path, const Layout &l)
{
    QFile::remove(path);
    QFile::copy(runtime::AppFile(QStringLiteral("\\DB_100\\daruzez.mdb")), path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    SystemModel = l.model;
    SystemDb = dao::Database::Open(path);
    SystemDb.BeginTrans();
    InitialDialNumberPlan();
    SystemDb.CommitTrans();
    SystemDb.Close();

    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    Exec(db, QStringLiteral("BEGIN"));
    const auto number = [&](int port, int device, const QString &t1, const QString &t2) {
        Exec(db, QStringLiteral("DELETE FROM \"724\" WHERE port_no = %1").arg(port));
        Exec(db, QStringLiteral("INSERT INTO \"724\" VALUES (%1, %2, '%3', '%4')").arg(port).arg(device).arg(t1, t2));
    };
    // Numbering: every station a digital keyset, every trunk an analog trunk, every group numbered.
    QList<int> stations;
    for (const auto &[first, last] : l.stations)
        for (int p = first; p <= last; ++p)
            stations << p;
    for (int i = 0; i < stations.size(); ++i)
        number(stations[i], 0, QString::number(2000 + i), QString::number(3000 + i));
    for (int p = l.firstTrunk; p <= l.lastTrunk; ++p)
        number(p, 7, QString::number(7000 + p - l.firstTrunk), QString::number(8000 + p - l.firstTrunk));
    for (int g = 0; g < l.groups; ++g)
        number(l.groupBase + g, 102, QString::number(5000 + g), QString::number(6000 + g));
    for (int g = 0; g < l.trunkGroups; ++g)
        number(l.trunkGroupBase + g, 103, QString::number(9000 + g), QString::number(9500 + g));
    // Every speed-dial block and entry, every key of every station.
    for (int p : stations) {
        Exec(db, QStringLiteral("INSERT INTO \"606\" VALUES (%1, %2)").arg(p).arg(SpeedBlocks));
        Exec(db, QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < %1) "
                                "INSERT INTO \"105\" SELECT %2, %3, k, 'Entry' || k, %4 + k % 48, '0123456' || k FROM n")
                     .arg(SpeedBlocks * 10 - 1)
                     .arg(p)
                     .arg(SpeedBlocks * 10)
                     .arg(l.firstTrunk));
        Exec(db, QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < %1) "
                                "INSERT INTO \"722\" SELECT %2, k, CASE WHEN k < 4 THEN 1 ELSE 2 + k % 20 END, 32767 FROM n")
                     .arg(KeysPerStation - 1)
                     .arg(p));
    }
    for (int slot = 0; slot < l.cards.size(); ++slot)
        Exec(
            db,
            QStringLiteral("INSERT INTO \"999\" (cabinet_no, slot_no, card_id) VALUES (0, %1, %2)").arg(slot).arg(l.cards[slot]));
    // Every station group of both tenants with every member.
    for (int t = 0; t < 2; ++t)
        for (int g = 0; g < l.groups; ++g) {
            QString values = QStringLiteral("%1, %2, 0, 0, 10, 20, 32767").arg(t).arg(g);
            for (int m = 0; m < MembersPerGroup; ++m)
                values += QStringLiteral(", %1").arg(stations[(g + m) % stations.size()]);
            values += QStringLiteral(", 'Group%1', 5, 0, 0, 0, 0").arg(g);
            Exec(db, QStringLiteral("INSERT INTO \"601\" VALUES (%1)").arg(values));
        }
    Exec(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
}

// ---------------------------------------------------------------- the sheets

bool InMmcList(qint16 mmc)
{
    return std::any_of(MmcList.begin(), MmcList.end(), [mmc](const MmcEntry &e) { return e.mmc_no == mmc; });
}

frmChild *OpenSheet(qint16 mmc)
{
    for (const MmcEntry &e : MmcList)
        if (e.mmc_no == mmc) {
            SelectedMmc = QString::number(e.EntryIndex);
            OpenMmcSheet();
            return ActiveSheet();
        }
    return nullptr;
}

void CloseSheets()
{
    for (frmChild *sheet : OpenSheets())
        sheet->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The rows the sheet reads of the file when it opens and when it saves, read (and for the edit
// written) by the layer alone.
struct LayerWork {
    QStringList opening;
    QStringList saving; // the first query holds the row the edit writes
    int field = 0;      // the field the edit writes
};

struct SheetCase {
    qint16 mmc;
    const char *what;
    LayerWork layer;
    int row, col;    // the edited cell
    QString text[2]; // typed in turns (the first round types the first)
};

QList<SheetCase> Cases()
{
    const QString numbering = QStringLiteral("SELECT * FROM 724");
    const auto ofFirstStation = [](const char *table) {
        return QStringLiteral("SELECT * FROM %1 WHERE port_no = 0").arg(QLatin1String(table));
    };
    return {
        {724,
         "numbering, the stations' group",
         {{numbering}, {numbering}, 2},
         1,
         5,
         {QStringLiteral("2990"), QStringLiteral("2991")}},
        {105,
         "speed dial, 50 blocks",
         {{numbering, ofFirstStation("105"), ofFirstStation("606")}, {ofFirstStation("105")}, 3},
         1,
         1,
         {QStringLiteral("BenchA"), QStringLiteral("BenchB")}},
        {722,
         "keys, every station",
         {{numbering, ofFirstStation("722")}, {ofFirstStation("722")}, 2},
         5,
         1,
         {QStringLiteral(""), QStringLiteral("HOLD")}},
        {601,
         "station groups, 48 members",
         {{numbering, QStringLiteral("SELECT * FROM 601")}, {QStringLiteral("SELECT * FROM 601"), numbering}, 55},
         2,
         1,
         {QStringLiteral("BenchA"), QStringLiteral("BenchB")}},
        {999,
         "cards and ports, every slot",
         {{numbering, QStringLiteral("SELECT * FROM 999"), QStringLiteral("SELECT * FROM 9991")},
          {QStringLiteral("SELECT * FROM 999"), QStringLiteral("SELECT * FROM 9991"), numbering},
          2},
         6,
         1,
         {QStringLiteral("SLI8"), QStringLiteral("DLI8")}},
    };
}

// The time a step takes: the CPU time of the process (what a busy machine does not inflate) and the
// time on the wall clock (which holds the waits for the disk too).
struct Spent {
    qint64 cpu = 0;
    qint64 wall = 0;
};

qint64 Now(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

class Stopwatch {
public:
    Stopwatch() { Restart(); }
    void Restart()
    {
        cpu_ = Now(CLOCK_PROCESS_CPUTIME_ID);
        wall_ = Now(CLOCK_MONOTONIC);
    }
    Spent Elapsed() const { return {Now(CLOCK_PROCESS_CPUTIME_ID) - cpu_, Now(CLOCK_MONOTONIC) - wall_}; }

private:
    qint64 cpu_ = 0, wall_ = 0;
};

// The layer reading every row of the queries, in a transaction for a save; for an edit, the first
// row of the first query is written (the sheet's save writes one row).
Spent LayerWorks(const QStringList &queries, bool save, bool edit, int field)
{
    Stopwatch timer;
    QString sink;
    if (save)
        SystemDb.BeginTrans();
    for (const QString &sql : queries) {
        dao::Recordset rs = SystemDb.OpenRecordset(sql, dao::Dynaset);
        const int fields = rs.FieldCount();
        for (; !rs.EOF(); rs.MoveNext())
            for (int f = 0; f < fields; ++f)
                sink = rs.Value(f).toString();
        if (edit && sql == queries.first() && rs.RecordCount() > 0) {
            // Another value, and the stored one back: the file keeps what the sheets showed, and the
            // commit has a changed row to write as the sheet's has.
            rs.MoveFirst();
            const QVariant stored = rs.Value(field);
            const bool text = rs.Fields(field).Type() == dao::Text;
            rs.Edit();
            rs.SetValue(field, text ? QVariant(QStringLiteral("x")) : QVariant(stored.toInt() == 1 ? 0 : 1));
            rs.Update();
            rs.Edit();
            rs.SetValue(field, stored);
            rs.Update();
        }
        rs.Close();
    }
    if (save)
        SystemDb.CommitTrans();
    return timer.Elapsed();
}

struct Best {
    Spent sheet{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    Spent layer = sheet;
    void Take(Spent s, Spent l)
    {
        sheet = {std::min(sheet.cpu, s.cpu), std::min(sheet.wall, s.wall)};
        layer = {std::min(layer.cpu, l.cpu), std::min(layer.wall, l.wall)};
    }
};

void Print(const char *step, const Best &b)
{
    std::printf("  %-15s %7.2f ms (wall %7.2f)   layer %6.2f ms (wall %6.2f)   ratio %6.1f\n", step, b.sheet.cpu / 1e6,
                b.sheet.wall / 1e6, b.layer.cpu / 1e6, b.layer.wall / 1e6,
                double(b.sheet.cpu) / double(std::max<qint64>(b.layer.cpu, 1)));
}

// Prints the figures of one sheet; false, printing why and no figure, when the sheet did not open or a
// Save said anything.
bool Run(const SheetCase &c, int rounds)
{
    Best open, edited, unchanged;
    Spent everyRow;
    int everyRowEdits = 0;
    int rejected = 0;
    int rows = 0, cols = 0;
    bool opened = false;
    QStringList problems;
    // The first opening completes what the file lacks (999 adds the slot and port rows); it is not timed.
    OpenSheet(c.mmc);
    CloseSheets();
    for (int round = 0; round < rounds; ++round) {
        Stopwatch timer;
        frmChild *sheet = OpenSheet(c.mmc);
        const Spent openTime = timer.Elapsed();
        open.Take(openTime, LayerWorks(c.layer.opening, false, false, 0));
        if (!sheet) {
            problems << (OpenSheetCount == 0 && !InMmcList(c.mmc) ? QStringLiteral("no entry in the MMC list of this model")
                                                                  : QStringLiteral("the sheet did not open"))
                     << static_cast<ui::ScriptedService &>(ui::Current()).MsgBoxTexts();
            break;
        }
        opened = true;
        grid::FlexGrid &g = *sheet->grdForm;
        rows = g.Rows();
        cols = g.Cols();

        ui::ScriptedService &scripted = static_cast<ui::ScriptedService &>(ui::Current());
        scripted.Clear();
        timer.Restart();
        sheet->ExcutetbrChildFunction(FnSave);
        unchanged.Take(timer.Elapsed(), LayerWorks(c.layer.saving, true, false, 0));

        const bool typed = c.row > 0 && c.row < g.Rows() && g.SimulateEdit(c.row, c.col, c.text[round % 2]);
        if (c.row > 0 && !typed)
            ++rejected;
        timer.Restart();
        sheet->ExcutetbrChildFunction(FnSave);
        edited.Take(timer.Elapsed(), LayerWorks(c.layer.saving, true, typed, c.layer.field));
        if (!scripted.MsgBoxTexts().isEmpty())
            problems << scripted.MsgBoxTexts();
        // A column filled on every row and saved: the Save judges each changed cell by its rule.
        if (c.mmc == 105 && round == 0) {
            for (int r = g.FixedRows(); r < g.Rows(); ++r)
                everyRowEdits += g.SimulateEdit(r, c.col, c.text[0].left(5) + QString::number(r)) ? 1 : 0;
            scripted.Clear();
            timer.Restart();
            sheet->ExcutetbrChildFunction(FnSave);
            everyRow = timer.Elapsed();
            if (!scripted.MsgBoxTexts().isEmpty())
                problems << scripted.MsgBoxTexts();
        }
        CloseSheets();
    }
    std::printf("MMC %d (%s), %d grid rows, %d columns\n", c.mmc, c.what, rows, cols);
    problems.removeDuplicates();
    // A sheet the model does not have is no failure: there is nothing to measure.
    if (!opened && OpenSheetCount == 0 && !InMmcList(c.mmc)) {
        std::printf("  not on this model\n");
        return true;
    }
    if (!opened || !problems.isEmpty()) {
        std::fprintf(stderr, "the run of MMC %d failed: %s%s\n", c.mmc,
                     opened ? "" : "not opened: ", qPrintable(problems.join(QStringLiteral("; "))));
        return false;
    }
    Print("open", open);
    Print("save, one edit", edited);
    Print("save, no edit", unchanged);
    if (everyRowEdits > 0)
        std::printf("  save, %d edits %6.2f ms (wall %7.2f), once\n", everyRowEdits, everyRow.cpu / 1e6, everyRow.wall / 1e6);
    if (rows <= 1)
        std::printf("  (the sheet shows no data row: no cell was edited)\n");
    else if (rejected)
        std::printf("  the edit was refused %d times\n", rejected);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/DB_100/");
    QDir().mkpath(folder.filePath(QStringLiteral("DB_100")));
    QDir().mkpath(folder.filePath(QStringLiteral("DB_USER")));
    for (const char *f : {"SheetInfo.mdb", "LangTable.mdb", "daruzez.mdb"})
        QFile::copy(built + QLatin1String(f), folder.filePath(QStringLiteral("DB_100/") + QLatin1String(f)));
    runtime::SetAppPath(folder.path());
    runtime::SetUserPath(folder.path());
    runtime::SetScratchPath(folder.filePath(QStringLiteral("DB_100")));
    registry::SetRegistryFile(folder.filePath(QStringLiteral("settings.ini")));
    ui::Install(std::make_unique<ui::ScriptedService>());

    ResetGlobals();
    ConfirmStart(0);
    RegisterSheetServices();
    RegisterSheetRulesAndGroups();
    CountryCode = 1;
    ActiveVersion = 302;

    const int rounds =
        qEnvironmentVariableIsSet("ORVIK_SHEET_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("ORVIK_SHEET_BENCH_ROUNDS") : 15;
    const QStringList only = QString::fromLocal8Bit(qgetenv("ORVIK_SHEET_BENCH_MMC")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString file = folder.filePath(QStringLiteral("DB_USER/bench.zvk"));
    const QStringList models =
        QString::fromLocal8Bit(qgetenv("ORVIK_SHEET_BENCH_MODEL")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    bool failed = false;
    for (const Layout &l : Layouts) {
        if (!models.isEmpty() && !models.contains(QString::number(l.model)))
            continue;
        MakeFile(file, l);
        SystemDb = dao::Database::Open(file);
        MmcList.clear();
        LoadMmcList(ListBitTree, MmcList);
        std::printf("Model %d (%s): %d stations, %d trunks, %d station groups; least of %d rounds\n", l.model, l.name,
                    StationCount(l), l.lastTrunk - l.firstTrunk + 1, l.groups, rounds);
        for (const SheetCase &c : Cases())
            if (only.isEmpty() || only.contains(QString::number(c.mmc)))
                failed = !Run(c, rounds) || failed;
        SystemDb.Close();
    }
    return failed ? 1 : 0;
}
