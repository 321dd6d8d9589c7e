// Two users run the program at the same time from one read-only program folder, each going on line
// with a simulated telephone system and saving a sheet there. Each program runs in a process of its
// own (this executable started with "--as-user"), with its own home: its standard locations point
// at a folder of its own, exactly as two users' do.
#include "link/codec/Transfer.h"
#include "link/core/Link.h"
#include "mmc/500/Mmc500Group.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/comm/Transport.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/UserPath.h"
#include "platform/ui/ScriptedService.h"
#include "sheet/rules/InstallEditRules.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/common/TemplateDatabase.h"
#include "shell/main/MainHooks.h"
#include "shell/startup/StartUp.h"
#include "shell/startup/StartWindow.h"
#include "support/QtApp.h"
#include "TestPaths.h"

#include "simulator/PbxSimulator.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

const QString SimAddress = QStringLiteral("127.0.0.49");

// Waits, serving events, until `done` or `ms` have passed.
template <class F>
bool ServeUntil(F done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

int Fail(const QString &why)
{
    std::fprintf(stderr, "as-user: %s\n", qPrintable(why));
    return 1;
}

void Touch(const QString &path, const QByteArray &text = {})
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
}

// Every file below `folder` with the hash of its bytes.
QStringList Contents(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        out << QDir(folder).relativeFilePath(path) + QLatin1Char(' ') +
                   QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
    }
    out.sort();
    return out;
}

void SetTreeReadOnly(const QString &folder, bool readOnly)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList all{folder};
    while (it.hasNext())
        all << it.next();
    for (const QString &path : all) {
        const bool dir = QFileInfo(path).isDir();
        QFile::Permissions p = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (dir)
            p |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        if (!readOnly)
            p |= QFile::WriteOwner;
        QFile::setPermissions(path, p);
    }
}

} // namespace

// One program: --as-user <program folder> <sim port> <meeting folder> <name> <lock-out minutes>.
// Starts as the program does (settings, reference databases, the user's link sites), goes on line
// as Link > On-Line does (a fresh scratch database, the LAN link), tells the meeting folder where its
// scratch database is, waits for the other program to be on line too, then opens MMC 501, changes
// the lock-out timer and saves. 0 when the save reached the system.
int RunAsUser(int argc, char **argv)
{
    if (argc < 7)
        return Fail(QStringLiteral("too few arguments"));
    EnsureQApplication();
    const QString program = QString::fromLocal8Bit(argv[2]);
    const quint16 port = quint16(QString::fromLocal8Bit(argv[3]).toUInt());
    const QString meeting = QString::fromLocal8Bit(argv[4]);
    const QString name = QString::fromLocal8Bit(argv[5]);
    const QString other = name == QLatin1String("first") ? QStringLiteral("second") : QStringLiteral("first");
    const QString minutes = QString::fromLocal8Bit(argv[6]);

    runtime::SetAppPath(program);
    auto scripted = std::make_unique<ui::ScriptedService>();
    ui::ScriptedService *answers = scripted.get();
    ui::Install(std::move(scripted));

    if (AcquireInstanceLock() != InstanceLockOutcome::Held)
        return Fail(QStringLiteral("refused as a second instance"));
    WriteDefaultSettings();
    LoadDisplaySettings();
    LoadCommSettings();
    try {
        ConfirmStart(0);
    } catch (const runtime::RuntimeError &e) {
        return Fail(QStringLiteral("start: ") + e.Description());
    }

    // Link > On-Line: the scratch database afresh, then the link.
    const QString scratch = runtime::ScratchFile(QStringLiteral("workdb.mdb"));
    if (!CreateDatabaseFromTemplate(scratch))
        return Fail(QStringLiteral("cannot make ") + scratch);
    QObject owner;
    osclock::Timer *timers[5];
    for (auto *&t : timers)
        t = new osclock::Timer(0, &owner);
    timers[0]->SetInterval(olink::SioLinkMs);
    timers[2]->SetInterval(olink::MsgWaitMs);
    comm::TcpTransport socket;
    olink::AttachLink(nullptr, &socket, olink::LinkTimers{timers[0], timers[1], timers[2], timers[3], timers[4]});
    comm::Endpoint where;
    where.host = SimAddress;
    where.port = port;
    if (!socket.Open(where) || !ServeUntil([&] { return socket.State() == comm::TransportState::Connected; }, 10000))
        return Fail(QStringLiteral("no connection"));
    linkcodec::RegisterTransferServices();
    CurrentLinkKind = 2;
    IpAddress = SimAddress;
    CommLogOn = vbFalse;
    CountryCode = 1;
    SystemModel = 12;
    ActiveVersion = 303;
    OldProtocol = vbFalse;
    ProtocolUndecided = vbFalse;
    OnlineFlag = vbTrue;

    Touch(meeting + u'/' + name, scratch.toUtf8());
    if (!ServeUntil([&] { return QFile::exists(meeting + u'/' + other); }, 20000))
        return Fail(QStringLiteral("the other program did not come on line"));

    RegisterSheetServices();
    InstallEditRules();
    RegisterMmc500Group();
    MmcEntry entry;
    entry.msg_id = 103;
    entry.mmc_no = 501;
    entry.mmc_group = 3;
    entry.EntryName = QStringLiteral("501");
    MmcList = {entry};
    SelectedMmc = QStringLiteral("0");
    OpenMmcSheet();
    frmChild *sheet = ActiveSheet();
    if (!sheet)
        return Fail(QStringLiteral("MMC 501 did not open: ") + answers->MsgBoxTexts().join(u'|'));
    grid::FlexGrid &g = *sheet->grdForm;
    const int lockOut = g.FindRow(QStringLiteral("51"), -1, 0);
    if (lockOut <= 0)
        return Fail(QStringLiteral("no lock-out timer row"));
    g.SetTextMatrix(lockOut, 2, minutes);
    SheetModified = vbTrue;
    sheet->ExcutetbrChildFunction(FnSave);
    if (SheetModified != vbFalse)
        return Fail(QStringLiteral("the save failed: ") + answers->MsgBoxTexts().join(u'|'));
    sheet->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    olink::DetachLink();
    socket.Close();
    SystemDb.Close();
    return 0;
}

namespace {

TEST(TwoUsersTest, BothOnLineAtOnceEachSavesASheetFromAReadOnlyProgramFolder)
{
    EnsureQApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The program folder as installed: the reference databases in DB_100, nothing else; read-only.
    const QString program = dir.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("/DB_100")));
    for (const char *file : {"SheetInfo.mdb", "LangTable.mdb", "daruzez.mdb"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_BUILD_DB100 "/") + QLatin1String(file),
                                program + QStringLiteral("/DB_100/") + QLatin1String(file)));
    SetTreeReadOnly(program, true);
    const QStringList installed = Contents(program);

    const QString meeting = dir.filePath(QStringLiteral("meeting"));
    ASSERT_TRUE(QDir().mkpath(meeting));
    struct User {
        QString name, minutes, home;
        std::unique_ptr<sim::PbxSimulator> pbx;
        std::unique_ptr<QProcess> process;
    } users[2] = {{QStringLiteral("first"), QStringLiteral("7"), {}, {}, {}},
                  {QStringLiteral("second"), QStringLiteral("9"), {}, {}, {}}};
    for (User &u : users) {
        u.home = dir.filePath(u.name);
        ASSERT_TRUE(QDir().mkpath(u.home));
        sim::SimConfig config;
        config.templateDb = QStringLiteral(ORVIK_BUILD_DB100 "/daruzez.mdb");
        config.sheetInfoDb = QStringLiteral(ORVIK_BUILD_DB100 "/SheetInfo.mdb");
        u.pbx = std::make_unique<sim::PbxSimulator>(config);
        QString error;
        ASSERT_TRUE(u.pbx->Start(&error)) << error.toStdString();
        ASSERT_TRUE(u.pbx->ListenTcp(QHostAddress(SimAddress), 0, &error)) << error.toStdString();

        u.process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), u.home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), u.home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), u.home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), u.home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), u.home + QStringLiteral("/.local/state"));
        u.process->setProcessEnvironment(env);
        u.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        u.process->start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--as-user"), program, QString::number(u.pbx->TcpPort()), meeting, u.name, u.minutes});
    }
    // The systems answer here while the two programs work.
    const bool ended = ServeUntil(
        [&] { return users[0].process->state() == QProcess::NotRunning && users[1].process->state() == QProcess::NotRunning; },
        60000);
    SetTreeReadOnly(program, false);
    ASSERT_TRUE(ended);

    QStringList scratches;
    for (User &u : users) {
        SCOPED_TRACE(u.name.toStdString());
        EXPECT_EQ(u.process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(u.process->exitCode(), 0);
        // The save reached this user's system.
        dao::Recordset rs = u.pbx->SystemDb().OpenRecordset(QStringLiteral("SELECT * FROM 501 WHERE timer_no = 51"));
        ASSERT_FALSE(rs.EOF());
        EXPECT_EQ(rs.Value(2).toString(), u.minutes);
        rs.Close();
        // What the program wrote for the user is in the user's own standard location.
        const QString userFolder = u.home + QStringLiteral("/.local/share/Halvorn Electronics/Qam_100");
        EXPECT_TRUE(QFileInfo::exists(userFolder + QStringLiteral("/DB_100/LinkInfo.mdb")));
        EXPECT_TRUE(QFileInfo::exists(u.home + QStringLiteral("/.config/Halvorn Electronics/Qam_100.ini")));
        QFile told(meeting + u'/' + u.name);
        ASSERT_TRUE(told.open(QIODevice::ReadOnly));
        scratches << QString::fromUtf8(told.readAll());
    }
    // Each program had a scratch database of its own, in its user's cache location (not in the
    // program's folder nor among the user's files), and gone with its program.
    ASSERT_EQ(scratches.size(), 2);
    EXPECT_NE(QFileInfo(scratches[0]).absolutePath(), QFileInfo(scratches[1]).absolutePath());
    for (int i = 0; i < 2; ++i) {
        const QString &s = scratches[i];
        EXPECT_TRUE(s.startsWith(users[i].home + QStringLiteral("/.cache/Halvorn Electronics/Qam_100/scratch/")))
            << s.toStdString();
        EXPECT_FALSE(QFileInfo::exists(s)) << s.toStdString();
    }
    // The program folder is as installed.
    EXPECT_EQ(Contents(program), installed);
}

} // namespace
