// A whole download run as the Down button starts it: every table of the download list (the list the
// transfer item dialog offers, all chosen) is requested from the simulated system into a new file over
// loopback TCP, with the progress window. The system runs on a thread of its own, so the CPU time of
// the program's thread is the program's own share of the run; it is reported beside the bytes moved
// and the time those same bytes take on a 38,400 baud line.
#include "link/codec/Transfer.h"
#include "link/core/Link.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "platform/clock/Clock.h"
#include "platform/dao/Dao.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/ScriptedService.h"
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/main/MmcTree.h"
#include "transfer/TransferRun.h"

#include "simulator/PbxSimulator.h"
#include "simulator/SimConfigTables.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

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
    std::unique_ptr<comm::TcpTransport> socket;
    QString error;

    Rig()
    {
        const QString build = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/DB_100");
        QDir().mkpath(folder.filePath(QStringLiteral("DB_100")));
        QDir().mkpath(folder.filePath(QStringLiteral("DB_USER")));
        for (const QString &f : {"SheetInfo.mdb", "LangTable.mdb", "daruzez.mdb"})
            QFile::copy(build + QLatin1Char('/') + f, folder.filePath(QStringLiteral("DB_100/") + f));
        runtime::SetAppPath(folder.path());
        ui::Install(std::make_unique<ui::ScriptedService>());
        const QString db100 = folder.filePath(QStringLiteral("DB_100"));
        QFile::copy(db100 + QStringLiteral("/daruzez.mdb"), db100 + QStringLiteral("/workdb.mdb"));
        ResetGlobals();
        FillDialogForms();
        LangTableDb = dao::Database::Open(db100 + QStringLiteral("/LangTable.mdb"));
        LangTexts = LangTableDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        SheetInfoDb = dao::Database::Open(db100 + QStringLiteral("/SheetInfo.mdb"));
        CountryCode = 1;
        SystemModel = 12;
        ActiveVersion = 303;
        CurrentLinkKind = 2;
        OldProtocol = vbFalse; // as the connect exchange decided it
        ProtocolUndecided = vbFalse;

        // The download list as the transfer item dialog builds it for the Down button.
        LoadMmcList(8, list);
        const QList<TransferItem> items = BuildDownloadList(list);
        simThread.start();
        simContext.moveToThread(&simThread);
        quint16 port = 0;
        QMetaObject::invokeMethod(&simContext, [&] {
            sim::SimConfig config;
            config.templateDb = db100 + QStringLiteral("/daruzez.mdb");
            config.sheetInfoDb = db100 + QStringLiteral("/SheetInfo.mdb");
            pbx = new sim::PbxSimulator(config);
            if (!pbx->Start(&error) || !pbx->ListenTcp(QHostAddress::LocalHost, 0, &error))
                return;
            port = pbx->TcpPort();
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
                const qint64 blocks = qMax<qint64>(1, (pbx->Tables().Encode(*layout).size() + DataPerMessage - 1) /
                                                          DataPerMessage);
                replyBytes += MessageBytes * (blocks + (blocks - 1) / 24); // replies, an ack after every 24
            }
        }, Qt::BlockingQueuedConnection);

        for (auto *t : {&timers.tmrSioLink, &timers.tmrModem, &timers.tmrMsgWait, &timers.tmrLockOut, &timers.tmrAlive})
            *t = new osclock::Timer(0, &owner);
        timers.tmrSioLink->SetInterval(olink::SioLinkMs);
        timers.tmrMsgWait->SetInterval(olink::MsgWaitMs);
        socket = std::make_unique<comm::TcpTransport>();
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
        QMetaObject::invokeMethod(&simContext, [this] { delete pbx; }, Qt::BlockingQueuedConnection);
        simThread.quit();
        simThread.wait();
    }
    olink::LinkTimers timers;
};

void BM_DownloadEveryMmc(benchmark::State &state)
{
    static Rig rig;
    if (!rig.error.isEmpty()) {
        state.SkipWithError(rig.error.toStdString().c_str());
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
            static std::string why;
            why = ("the download did not complete: " + asked.MsgBoxTexts().join(QLatin1Char('|'))).toStdString();
            state.SkipWithError(why.c_str());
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
