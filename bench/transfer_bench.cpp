// A whole download run as the Down button starts it: every table of the download list (the list the
// transfer item dialog offers, all chosen) is requested from the simulated system into a new file over
// loopback TCP, with the progress window. The system runs on a thread of its own, so the CPU time of
// the program's thread is the program's own share of the run; it is reported beside the bytes moved
// and the time those same bytes take on a 38,400 baud line.
//
// The window cases do the same through the program's own windows, the main window shown: the
// transfer item dialog's Down and Up buttons (the Up button once with "Verify After Uploading"), the
// progress window painting as it does for the user. Their line time is that of the bytes the link
// really moved, both ways. The verified upload sends the file a download brought, unchanged: a table that
// does not read back the same fails the run.
#include "BenchFailure.h"

#include "app/Registration.h"
#include "dbtools/versionup/VersionMap.h"
#include "link/codec/Transfer.h"
#include "link/core/Link.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "platform/clock/Clock.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/ScriptedService.h"
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/main/MmcTree.h"
#include "shell/main/mdiOrvik.h"
#include "platform/runtime/UserPath.h"
#include "transfer/TransferRun.h"
#include "transfer/TransferState.h"
#include "transfer/frmLoad.h"
#include "transfer/frmSelectItem.h"

#include "simulator/PbxSimulator.h"
#include "simulator/SimConfigTables.h"
#include "simulator/SimFactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

// ORVIK_BENCH_PAINTS=1 counts the paint events of every widget during the window cases and prints
// them per window and widget after each case: what repaints, and how often, while a transfer runs.
// (The count itself costs a little CPU, so the shares printed with it run slightly high.)
class PaintCounter : public QObject {
public:
    static PaintCounter *Get()
    {
        static PaintCounter *counter = qEnvironmentVariableIntValue("ORVIK_BENCH_PAINTS") ? new PaintCounter : nullptr;
        return counter;
    }
    void Clear() { counts_.clear(); }
    void Print(const char *title) const
    {
        std::printf("  paints during %s, all runs together (window / widget: count):\n", title);
        for (auto it = counts_.cbegin(); it != counts_.cend(); ++it)
            std::printf("    %-60s %d\n", qPrintable(it.key()), it.value());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            const auto name = [](const QObject *o) {
                return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
            };
            QString key = name(w->window()) + QStringLiteral(" / ");
            // A widget without a name of its own goes by its nearest named parent.
            const QWidget *named = w;
            while (named && named->objectName().isEmpty() && named != w->window())
                named = named->parentWidget();
            key += (named && named != w ? name(named) + QStringLiteral(" > ") : QString()) + name(w);
            ++counts_[key];
        }
        return false;
    }

private:
    PaintCounter() { qApp->installEventFilter(this); }
    QMap<QString, int> counts_;
};

constexpr int RowsPerTable = 200;
constexpr int MessageBytes = 80; // every message on the line, data or not
constexpr int DataPerMessage = 72;

double ThreadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Replaces a table of the system with RowsPerTable records of made-up values.
void FillTable(dao::Database &db, const sim::TransferLayout &layout)
{
    const QString table = QString::number(layout.mmcNo);
    db.BeginTrans();
    db.Execute(QStringLiteral("DELETE * FROM ") + table);
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
    const int fields = qMin(rs.FieldCount(), layout.fieldsCnt);
    const int rows = layout.mmcNo == 860 ? 1 : RowsPerTable;
    for (int r = 0; r < rows; ++r) {
        rs.AddNew();
        for (int k = 0; k < fields; ++k) {
            const int w = layout.widths.value(k);
            try {
                rs.SetValue(k, w >= 3 ? QVariant(QStringLiteral("T%1").arg(r).left(w)) : QVariant(k == 0 ? r : (r + k) % 100));
            } catch (const std::exception &) {
                // a value the field cannot hold stays Null
            }
        }
        rs.Update();
    }
    rs.Close();
    db.CommitTrans();
}

// The program's socket, counting the bytes that go over it both ways.
class CountingTcpTransport : public comm::TcpTransport {
public:
    bool Write(const QByteArray &bytes) override
    {
        moved += bytes.size();
        return TcpTransport::Write(bytes);
    }
    QByteArray Read(qint64 maxBytes = -1) override
    {
        QByteArray bytes = TcpTransport::Read(maxBytes);
        moved += bytes.size();
        return bytes;
    }
    qint64 moved = 0;
};

struct Rig {
    QTemporaryDir folder;
    QThread simThread;
    QObject simContext;
    sim::PbxSimulator *pbx = nullptr;
    QList<MmcEntry> list;  // the download list, every entry chosen
    int messages = 0;      // requests of one run (the leading ones included)
    int tables = 0;        // requests the system answers with a table
    qint64 replyBytes = 0; // bytes of the requests, replies and acknowledgements of one run
    QObject owner;
    std::unique_ptr<CountingTcpTransport> socket;
    QString error;

    // factoryFresh: the system as pbx-sim starts a new one (model 9, country 0, factory numbering and
    // records); otherwise model 12 with RowsPerTable made-up records in every table kept as rows.
    explicit Rig(bool factoryFresh = false)
    {
        const QString build = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/DB_100");
        QDir().mkpath(folder.filePath(QStringLiteral("DB_100")));
        QDir().mkpath(folder.filePath(QStringLiteral("DB_USER")));
        for (const char *f : {"SheetInfo.mdb", "LangTable.mdb", "daruzez.mdb"})
            QFile::copy(build + QLatin1Char('/') + QLatin1String(f),
                        folder.filePath(QStringLiteral("DB_100/") + QLatin1String(f)));
        runtime::SetAppPath(folder.path());
        QDir().mkpath(folder.filePath(QStringLiteral("user")));
        QDir().mkpath(folder.filePath(QStringLiteral("scratch")));
        runtime::SetUserPath(folder.filePath(QStringLiteral("user")));
        runtime::SetScratchPath(folder.filePath(QStringLiteral("scratch")));
        QFile::copy(build + QStringLiteral("/daruzez.mdb"), folder.filePath(QStringLiteral("scratch/workdb.mdb")));
        ui::Install(std::make_unique<ui::ScriptedService>());
        const QString db100 = folder.filePath(QStringLiteral("DB_100"));
        QFile::copy(db100 + QStringLiteral("/daruzez.mdb"), db100 + QStringLiteral("/workdb.mdb"));
        ResetGlobals();
        FillDialogForms();
        LangTableDb = dao::Database::Open(db100 + QStringLiteral("/LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        SheetInfoDb = dao::Database::Open(db100 + QStringLiteral("/SheetInfo.mdb"));
        CountryCode = factoryFresh ? 0 : 1;
        SystemModel = factoryFresh ? 9 : 12;
        // The system reports software version 1.39, as pbx-sim's does, and the program works with the
        // database version that serves it, as its on-line login sets them. A transfer run maps
        // SourceVersion again when it ends: left unset, every run after the first would pack and read
        // the tables by the layouts of version 1.03, and an upload of a file downloaded by 3.03 would
        // send records the system cannot read.
        SourceVersion = SystemVersion = 139;
        ActiveVersion = DatabaseVersionOfSoftware(SourceVersion);
        CurrentLinkKind = 2;
        OldProtocol = vbFalse; // as the connect exchange decided it
        ProtocolUndecided = vbFalse;

        // The download list as the transfer item dialog builds it for the Down button.
        LoadMmcList(8, list);
        const QList<TransferItem> items = BuildDownloadList(list);
        simThread.start();
        simContext.moveToThread(&simThread);
        quint16 port = 0;
        QMetaObject::invokeMethod(
            &simContext,
            [&] {
                sim::SimConfig config;
                config.softwareVersion = SourceVersion;
                config.templateDb = db100 + QStringLiteral("/daruzez.mdb");
                config.sheetInfoDb = db100 + QStringLiteral("/SheetInfo.mdb");
                if (factoryFresh) {
                    config.identity.country = 0;
                    config.identity.model = 9;
                }
                pbx = new sim::PbxSimulator(config);
                if (!pbx->Start(&error) || !pbx->ListenTcp(QHostAddress::LocalHost, 0, &error))
                    return;
                port = pbx->TcpPort();
                if (factoryFresh) {
                    sim::MakeFactoryFresh(*pbx, &error);
                    // ORVIK_BENCH_LINE_BAUD=38400 carries every message at that line's pace both ways (each
                    // block takes its own bytes' time, 80 bytes about 21 ms), so that the window paints and
                    // the program wakes as often as they would on that line; ORVIK_BENCH_REPLY_DELAY_MS only
                    // holds each answer back. The share stays CPU / line time of the bytes moved.
                    pbx->SetReplyDelay(qEnvironmentVariableIntValue("ORVIK_BENCH_REPLY_DELAY_MS"));
                    pbx->SetLineBaud(qEnvironmentVariableIntValue("ORVIK_BENCH_LINE_BAUD"));
                    return;
                }
                QSet<int> filled;
                for (const TransferItem &item : items) {
                    ++messages;
                    replyBytes += MessageBytes; // the request
                    const auto layout = pbx->Tables().Layout(item.code);
                    if (!layout || !pbx->Tables().HasTable(*layout)) {
                        replyBytes += MessageBytes; // a status answer
                        continue;
                    }
                    // Tables kept as rows get RowsPerTable records; the others keep the system's own.
                    if (!sim::SimTables::HasHandWrittenLayout(layout->mmcNo) && !filled.contains(layout->mmcNo) &&
                        pbx->SystemDb().TableExists(QString::number(layout->mmcNo))) {
                        filled.insert(layout->mmcNo);
                        FillTable(pbx->SystemDb(), *layout);
                    }
                    ++tables;
                    const qint64 blocks =
                        qMax<qint64>(1, (pbx->Tables().Encode(*layout).size() + DataPerMessage - 1) / DataPerMessage);
                    replyBytes += MessageBytes * (blocks + (blocks - 1) / 24); // replies, an ack after every 24
                }
            },
            Qt::BlockingQueuedConnection);

        for (auto *t : {&timers.tmrSioLink, &timers.tmrModem, &timers.tmrMsgWait, &timers.tmrLockOut, &timers.tmrAlive})
            *t = new osclock::Timer(0, &owner);
        timers.tmrSioLink->SetInterval(olink::SioLinkMs);
        timers.tmrMsgWait->SetInterval(olink::MsgWaitMs);
        socket = std::make_unique<CountingTcpTransport>();
        olink::AttachLink(nullptr, socket.get(), timers);
        comm::Endpoint where;
        where.host = QStringLiteral("127.0.0.1");
        where.port = port;
        if (!error.isEmpty() || !socket->Open(where) ||
            osclock::WaitUntil([this] { return socket->State() == comm::TransportState::Connected; }, 5000) !=
                osclock::WaitResult::Done)
            error += QStringLiteral(" no connection");
        linkcodec::RegisterTransferServices();
    }
    ~Rig()
    {
        olink::DetachLink();
        socket->Close();
        QMetaObject::invokeMethod(
            &simContext, [this] { delete pbx; }, Qt::BlockingQueuedConnection);
        simThread.quit();
        simThread.wait();
    }
    olink::LinkTimers timers;
};

// One system and one link for every case.
Rig &TheRig()
{
    static Rig rig;
    return rig;
}

void BM_DownloadEveryMmc(benchmark::State &state)
{
    Rig &rig = TheRig();
    if (!rig.error.isEmpty()) {
        bench::FailRun(state, rig.error.toStdString());
        return;
    }
    double programMs = 0, wallMs = 0;
    int run = 0;
    for (auto _ : state) {
        DbPath = rig.folder.filePath(QStringLiteral("DB_USER/run%1.zvk").arg(run++));
        QFile::copy(rig.folder.filePath(QStringLiteral("DB_100/daruzez.mdb")), DbPath);
        SystemDb = dao::Database::Open(DbPath);
        TransferList = rig.list;
        TransferKind = 2;
        OnlineFlag = vbTrue;
        const double cpu0 = ThreadCpuMs();
        const qint64 wall0 = osclock::TickCount();
        RunTransfer();
        programMs += ThreadCpuMs() - cpu0;
        wallMs += double(osclock::TickCount() - wall0);
        if (OnlineFlag != vbTrue || TransferKind != 0) {
            auto &asked = static_cast<ui::ScriptedService &>(ui::Current());
            bench::FailRun(state, ("the download did not complete: " + asked.MsgBoxTexts().join(QLatin1Char('|'))).toStdString());
            return;
        }
    }
    const double runs = double(state.iterations());
    const double linkMs = rig.replyBytes * 10.0 / 38400.0 * 1000.0;
    state.counters["requests"] = double(rig.messages);
    state.counters["tables"] = double(rig.tables);
    state.counters["bytes_moved"] = double(rig.replyBytes);
    state.counters["program_cpu_ms"] = programMs / runs;
    state.counters["wall_ms"] = wallMs / runs;
    state.counters["link_ms_38400"] = linkMs;
    state.counters["program_share"] = programMs / runs / linkMs;
    state.SetBytesProcessed(qint64(runs) * rig.replyBytes);
    std::printf("\nWhole download: %d requests (%d answered with a table), %lld bytes on the line.\n"
                "  program CPU %.0f ms against %.0f ms of line time at 38,400 baud (%.1f%%); wall %.0f ms\n",
                rig.messages, rig.tables, static_cast<long long>(rig.replyBytes), programMs / runs, linkMs,
                100.0 * programMs / runs / linkMs, wallMs / runs);
}
BENCHMARK(BM_DownloadEveryMmc)->Unit(benchmark::kMillisecond)->Iterations(5);

// The system and link of the window cases: a new system as pbx-sim starts it.
Rig &TheWindowRig()
{
    static Rig rig(true);
    return rig;
}

// The main window of the program, shown, its link on the window rig's socket.
mdiOrvik *MainWindow()
{
    static mdiOrvik *window = nullptr;
    if (!window) {
        window = new mdiOrvik;
        window->resize(1024, 700);
        window->show();
        // The window's link runs over the rig's counting socket, already connected to the system.
        olink::AttachLink(window->sioSocket, TheWindowRig().socket.get(),
                          {window->tmrSioLink, window->tmrModem, window->tmrMsgWait, window->tmrLockOut, window->tmrAlive});
        osclock::DoEvents();
    }
    MainForm = window;
    return window;
}

enum class WindowRun { Download, Upload, UploadAndVerify };

// One run through the transfer item dialog on the file `path`: every item chosen, Down or Up pressed.
// Returns what went wrong, or an empty text.
QString RunThroughWindow(WindowRun kind, const QString &path)
{
    MainWindow();
    SystemDb = dao::Database::Open(path);
    DbPath = path;
    OnlineFlag = vbTrue;
    TransferKind = kind == WindowRun::Download ? 2 : 1;
    auto &asked = static_cast<ui::ScriptedService &>(ui::Current());
    asked.Clear();
    asked.SetDefaultMsgBoxAnswer(ui::vbOK);
    {
        frmSelectItem dialog(MainForm);
        dialog.chkAll->setChecked(true);
        dialog.chkAll_Click();
        if (kind == WindowRun::UploadAndVerify) {
            dialog.chkUpload->setChecked(true);
            VerifyAfterUpload = vbTrue;
        }
        dialog.cmdButton_Click(0);
    }
    QString failure;
    if (kind == WindowRun::UploadAndVerify) {
        frmLoad *form = IsLoadFormLoaded() ? LoadForm() : nullptr;
        if (!form || form->SameCount() == 0) {
            failure = QStringLiteral("the verification compared nothing: ");
        } else {
            std::printf("  verified: %d same, %d not same, %d without data\n", form->SameCount(), form->NotSameCount(),
                        form->NoDataCount());
            // The file went up unchanged from a download: every table must read back the same.
            QStringList differ;
            for (int r = 1; r < form->grdMMC->Rows(); ++r)
                if (form->grdMMC->TextMatrix(r, 1) == QStringLiteral("Not Same"))
                    differ.append(form->grdMMC->TextMatrix(r, 0));
            if (!differ.isEmpty())
                failure = QStringLiteral("these tables did not read back the same: ") + differ.join(QStringLiteral(", ")) +
                          QStringLiteral(" | ");
        }
        UnloadLoadForm();
        VerifyAfterUpload = vbFalse;
    }
    if (OnlineFlag != vbTrue || TransferKind != 0)
        failure = QStringLiteral("the run did not complete: ");
    if (!failure.isEmpty())
        failure += asked.MsgBoxTexts().join(QLatin1Char('|'));
    return failure;
}

// The program's CPU time of one run through the windows as a share of the time its bytes take on the
// line at 38,400 baud (ten bits a byte).
void WindowCase(benchmark::State &state, WindowRun kind, const char *title)
{
    Rig &rig = TheWindowRig();
    if (!rig.error.isEmpty()) {
        bench::FailRun(state, rig.error.toStdString());
        return;
    }
    // The file an upload sends: what a download brought.
    static QString downloaded;
    if (downloaded.isEmpty() && kind != WindowRun::Download) {
        downloaded = rig.folder.filePath(QStringLiteral("DB_USER/source.zvk"));
        QFile::copy(rig.folder.filePath(QStringLiteral("DB_100/daruzez.mdb")), downloaded);
        const QString why = RunThroughWindow(WindowRun::Download, downloaded);
        if (!why.isEmpty()) {
            bench::FailRun(state, why.toStdString());
            return;
        }
    }
    MainWindow();
    if (PaintCounter::Get())
        PaintCounter::Get()->Clear();
    double programMs = 0, wallMs = 0, lineMs = 0;
    int run = 0;
    for (auto _ : state) {
        QString path = downloaded;
        if (kind == WindowRun::Download) {
            path = rig.folder.filePath(QStringLiteral("DB_USER/window%1.zvk").arg(run++));
            QFile::copy(rig.folder.filePath(QStringLiteral("DB_100/daruzez.mdb")), path);
        }
        const qint64 bytes0 = rig.socket->moved;
        const double cpu0 = ThreadCpuMs();
        const qint64 wall0 = osclock::TickCount();
        const QString why = RunThroughWindow(kind, path);
        programMs += ThreadCpuMs() - cpu0;
        wallMs += double(osclock::TickCount() - wall0);
        lineMs += double(rig.socket->moved - bytes0) * 10.0 / 38400.0 * 1000.0;
        if (!why.isEmpty()) {
            bench::FailRun(state, why.toStdString());
            return;
        }
    }
    const double runs = double(state.iterations());
    state.counters["program_cpu_ms"] = programMs / runs;
    state.counters["wall_ms"] = wallMs / runs;
    state.counters["link_ms_38400"] = lineMs / runs;
    state.counters["program_share"] = programMs / lineMs;
    std::printf("\n%s in the windows: program CPU %.0f ms against %.0f ms of line time at 38,400 baud (%.1f%%); "
                "wall %.0f ms\n",
                title, programMs / runs, lineMs / runs, 100.0 * programMs / lineMs, wallMs / runs);
    if (PaintCounter::Get())
        PaintCounter::Get()->Print(title);
}

void BM_WindowDownload(benchmark::State &state)
{
    WindowCase(state, WindowRun::Download, "Download");
}
void BM_WindowUpload(benchmark::State &state)
{
    WindowCase(state, WindowRun::Upload, "Upload");
}
void BM_WindowUploadAndVerify(benchmark::State &state)
{
    WindowCase(state, WindowRun::UploadAndVerify, "Upload with verification");
}
BENCHMARK(BM_WindowDownload)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WindowUpload)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WindowUploadAndVerify)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings the main window reads and writes stay out of the user's own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication app(argc, argv);
    // The main window of the window cases calls the services the program registers at its start.
    RegisterEveryService();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return bench::AnyRunFailed() ? 1 : 0;
}
