// Start-up: the single-instance test, the first-run defaults and the reading of the settings.
#include "shell/common/Globals.h"
#include "shell/common/SettingsKeys.h"
#include "shell/main/MainHooks.h"
#include "shell/main/mdiOrvik.h"
#include "shell/startup/StartUp.h"
#include "shell/startup/frmStart.h"

#include "support/FullDisk.h"
#include "support/QtApp.h"
#include "support/ScratchFolders.h"
#include "support/TestProgramFolder.h"
#include "support/WindowHooks.h"

#include "platform/registry/Registry.h"
#include "platform/runtime/FileReplacement.h"
#include "platform/runtime/UserPath.h"
#include "shell/common/ShellProcedures.h"
#include "shell/startup/LinkInfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>

#include <sys/resource.h>

namespace {

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Set(const QString &key, const char *name, const QString &value)
{
    SetRegistryValue(HKEY_LOCAL_MACHINE, key, QString::fromLatin1(name), value);
}

class SettingsTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        QuietWindowHooks();
        SetInstanceLockPath(folder.File(QStringLiteral("\\orvik.lock")));
        // The start tidies the program's scratch parent in the cache location: the test's own one.
        // The temporary folder is the test's own too, to show that the start leaves it alone.
        previousTmp = qgetenv("TMPDIR");
        previousCache = qgetenv("XDG_CACHE_HOME");
        tmp = folder.File(QStringLiteral("\\tmp"));
        QDir().mkpath(tmp);
        qputenv("TMPDIR", QFile::encodeName(tmp));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.File(QStringLiteral("\\cache"))));
    }
    void TearDown() override
    {
        if (previousTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previousTmp);
        if (previousCache.isEmpty())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", previousCache);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("frmStart"))
                delete w;
        }
        SetInstanceLockPath(QString());
        ResetGlobals();
    }
    QByteArray previousTmp, previousCache;
    QString tmp;
};

// The start window Main showed, or null.
frmStart *ShownStartWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *start = qobject_cast<frmStart *>(w); start && start->isVisible())
            return start;
    return nullptr;
}

TEST_F(SettingsTest, SecondInstanceIsRefusedWithoutTouchingSettings)
{
    QLockFile other(InstanceLockPath());
    ASSERT_TRUE(other.tryLock(0));
    const QByteArray before = FileBytes(folder.SettingsFile());

    EXPECT_FALSE(Main());

    ASSERT_EQ(scripted().Questions().size(), 1);
    const ui::Question &q = scripted().Questions()[0];
    EXPECT_EQ(q.text, QStringLiteral("Duplication Orvik..."));
    EXPECT_EQ(q.title, QStringLiteral("Duplication Orvik..."));
    EXPECT_EQ(q.style, ui::vbOKOnly | ui::vbInformation);
    EXPECT_EQ(FileBytes(folder.SettingsFile()), before);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("frmStart"));
}

// The lock file cannot be made: the program starts, and then names the folder and why. Only a lock a
// running program holds refuses the start (above). The disk's refusal of the lock's bytes is
// the process's limit on the size of a file, which fails a write as a full disk does; what the disk
// shows free and which user the program is are played.
TEST_F(SettingsTest, ALockThatCannotBeMadeIsNamedAndTheProgramStarts)
{
    const QString lockPath = InstanceLockPath();
    const QString lockFolder = QDir::toNativeSeparators(QFileInfo(lockPath).absolutePath());
    const struct {
        const char *name;
        bool killedProgramsLock; // a lock of a program that is gone lies there
        bool foreignUser;        // the program runs as a user who may not write in the folder
        const char *why;
    } cases[] = {
        {"full disk", false, false, "the disk of the folder %1 is full (0 bytes free)"},
        {"full disk, a killed program's lock", true, false, "the disk of the folder %1 is full (0 bytes free)"},
        {"folder not writable", false, true, "you may not write in the folder %1"},
    };
    Set(FORMDEF, "APPRUN", QStringLiteral("1")); // not the first start
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResetGlobals();
        ReleaseInstanceLock();
        QFile::remove(lockPath);
        scripted().Clear();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmStart"))
                delete w;
        if (c.killedProgramsLock) {
            QFile stale(lockPath);
            ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
            stale.write(QByteArray::number(GonePid()) + "\norvik\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
        runtime::SetFreeDiskSpace(c.foreignUser ? 1 << 30 : 0);
        if (c.foreignUser)
            runtime::ActAsFileUser(runtime::FileUser{.id = 4711, .group = 4711, .groups = {}, .administrator = false});
        QFile::setPermissions(QFileInfo(lockPath).absolutePath(),
                              c.foreignUser
                                  ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                  : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        struct rlimit before {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit none = before;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
        QString why;
        const InstanceLockOutcome outcome = AcquireInstanceLock(&why);
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);

        EXPECT_EQ(outcome, InstanceLockOutcome::NotMade);
        EXPECT_EQ(why, QString::fromLatin1(c.why).arg(lockFolder));
        // The start says so, once, and goes on.
        ::setrlimit(RLIMIT_FSIZE, &none);
        std::signal(SIGXFSZ, SIG_IGN);
        const bool started = Main();
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);
        runtime::ActAsFileUser(std::nullopt);
        runtime::SetFreeDiskSpace(std::nullopt);
        QFile::setPermissions(QFileInfo(lockPath).absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(started);
        // The program starts, then says so, once.
        frmStart *start = ShownStartWindow();
        ASSERT_NE(start, nullptr);
        EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty());
        start->cmdButtons_Click(0);
        EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{LockNotMadeText(why)});
        EXPECT_TRUE(MainWindow());
        delete MainWindow();
    }
    // With room, a killed program's lock is taken over without a word.
    ReleaseInstanceLock();
    QFile stale(lockPath);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(GonePid()) + "\norvik\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    EXPECT_EQ(AcquireInstanceLock(), InstanceLockOutcome::Held);
}

// The first start with the user's data folder on a full disk: the link sites cannot be made, so the
// program cannot start. It says so once, naming the file, the folder and why; what the start would
// have said of a program that runs (a lock not made) is not said.
TEST(FirstStartTest, OnAFullDataFolderOneBoxSaysTheProgramCannotStartAndWhy)
{
    EnsureQApplication();
    FullDisk disk; // before any file of the engine opens
    TestProgramFolder folder{TestProgramFolder::Options{.separateUserFolder = true}};
    ResetGlobals();
    QuietWindowHooks();
    bool ended = false;
    const auto previousEnd = SetEndProgramHandler([&] { ended = true; });
    // No lock can be made either: a file stands where its folder would be.
    SetInstanceLockPath(folder.SettingsFile() + QStringLiteral("/orvik.lock"));
    const QString sites = LinkInfoPath();
    disk.Fill(0, runtime::UserPath());

    ASSERT_TRUE(Main());
    frmStart *start = ShownStartWindow();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(folder.scripted().MsgBoxTexts().isEmpty());
    start->cmdButtons_Click(0);

    EXPECT_EQ(folder.scripted().MsgBoxTexts(),
              QStringList{QStringLiteral("Orvik cannot start: the file %1, which keeps the link sites, cannot be opened or "
                                         "made: the disk of the folder %2 is full (0 bytes free).")
                              .arg(QDir::toNativeSeparators(sites), QDir::toNativeSeparators(QFileInfo(sites).absolutePath()))});
    EXPECT_TRUE(ended);
    EXPECT_FALSE(MainWindow());
    EXPECT_FALSE(QFileInfo::exists(sites));
    disk.MakeRoom();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetEndProgramHandler(previousEnd);
    SetInstanceLockPath(QString());
    ResetGlobals();
}

// Five programs killed on line left their scratch folders; the next start removes them all, and
// nothing of the user's: a folder "orvik-notes" in the temporary folder, old and holding a file, nor
// a folder in the scratch parent that does not carry the program's mark.
TEST_F(SettingsTest, StartRemovesTheScratchFoldersOfKilledPrograms)
{
    const QString parent = runtime::ScratchParent();
    ASSERT_TRUE(parent.startsWith(folder.Path()));
    QStringList left;
    for (int i = 0; i < 5; ++i)
        left << MakeScratchFolder(parent, QStringLiteral("run-killed%1").arg(i), GonePid());
    const QStringList users{MakeScratchFolder(tmp, QStringLiteral("orvik-notes"), 0, false),
                            MakeScratchFolder(tmp, QStringLiteral("orvik-killed"), GonePid(), false),
                            MakeScratchFolder(parent, QStringLiteral("run-mine"), GonePid(), false)};
    for (const QString &path : users)
        std::filesystem::last_write_time(QFile::encodeName(path).constData(),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    ASSERT_TRUE(Main());
    for (const QString &path : left)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString &path : users)
        EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral("/workdb.mdb"))) << path.toStdString();
}

TEST_F(SettingsTest, FreshMachineGetsEveryDefault)
{
    ASSERT_TRUE(Main());

    auto read = [](const QString &key, const char *name) {
        return GetRegistryValue(HKEY_LOCAL_MACHINE, key, QString::fromLatin1(name));
    };
    EXPECT_EQ(read(FORMDEF, "APPRUN"), QStringLiteral("1"));
    EXPECT_EQ(read(FORMDEF, "MENUDISPLAY"), QStringLiteral("0"));
    EXPECT_EQ(read(FORMDEF, "IMPORT_FILE_PATH"), QString());
    EXPECT_EQ(read(COMMSETUP, "BAUDRATE"), QStringLiteral("19200"));
    EXPECT_EQ(read(COMMSETUP, "COMPORT"), QStringLiteral("1"));
    EXPECT_EQ(read(COMMSETUP, "LINKKIND"), QStringLiteral("0"));
    EXPECT_EQ(read(COMMSETUP, "IP_ADDR"), QString());
    EXPECT_EQ(read(COMMSETUP, "SELECTMODEM"), QStringLiteral("U.S. Robotics 56K Faxmodem"));
    EXPECT_EQ(read(OPTION, "FIXEDBACK"), QStringLiteral("-2147483633"));
    EXPECT_EQ(read(OPTION, "FIXEDFONT"), QStringLiteral("-2147483630"));
    EXPECT_EQ(read(OPTION, "FIELDBACK"), QStringLiteral("-2147483643"));
    EXPECT_EQ(read(OPTION, "FIELDFONT"), QStringLiteral("-2147483640"));
    EXPECT_EQ(read(OPTION, "ALTERCOLOR"), QStringLiteral("-2147483643"));
    EXPECT_EQ(read(OPTION, "ALTERNATE"), QStringLiteral("0"));
    for (const char *none : {"RMTTELNO"})
        EXPECT_FALSE(read(COMMSETUP, none).has_value());
    for (const char *none : {"USE_LANG", "USER_MODE"})
        EXPECT_FALSE(read(FORMDEF, none).has_value());

    EXPECT_EQ(TreeByFunction, 0);
    EXPECT_EQ(FixedBackColor, ColorButtonFace);
    EXPECT_EQ(FixedForeColor, ColorButtonText);
    EXPECT_EQ(FieldBackColor, ColorWindowBackground);
    EXPECT_EQ(FieldForeColor, ColorWindowText);
    EXPECT_EQ(AlterBackColor, ColorWindowBackground);
    EXPECT_EQ(AlternateRows, 0);
    EXPECT_EQ(SerialBaud, 19200);
    EXPECT_EQ(SerialBaudCopy, 19200);
    EXPECT_EQ(SerialPortNo, 1);
    EXPECT_EQ(CurrentLinkKind, 0);
    EXPECT_EQ(ModemModel, QStringLiteral("U.S. Robotics 56K Faxmodem"));
    EXPECT_EQ(RemoteTelNo, QString());
    EXPECT_EQ(IpAddress, QString());

    bool startShown = false;
    for (QWidget *w : QApplication::topLevelWidgets())
        startShown = startShown || (w->objectName() == QStringLiteral("frmStart") && w->isVisible());
    EXPECT_TRUE(startShown);
}

TEST_F(SettingsTest, AppRunPresentWritesNothing)
{
    Set(FORMDEF, "APPRUN", QStringLiteral("1"));
    Set(COMMSETUP, "COMPORT", QStringLiteral("3"));
    const QByteArray before = FileBytes(folder.SettingsFile());

    ASSERT_TRUE(Main());

    EXPECT_EQ(FileBytes(folder.SettingsFile()), before);
    EXPECT_EQ(SerialBaud, 19200); // BAUDRATE missing
    EXPECT_EQ(SerialPortNo, 3);
    EXPECT_EQ(FixedBackColor, 0); // colours missing: black
    EXPECT_EQ(AlternateRows, 0);
    EXPECT_EQ(ModemModel, QStringLiteral("U.S. Robotics 56K Faxmodem"));
}

TEST_F(SettingsTest, StoredTextsAreParsed)
{
    struct Case {
        const char *baud;
        const char *port;
        const char *kind;
        qint32 serialBaud;
        qint16 portNo;
        quint8 linkKind;
    };
    const Case comm[] = {
        {"9600 x", "A1", "2", 9600, 0, 2},
        {"", "", "", 19200, 1, 0},              // empty reads as the default
        {"38400.5", "2.5", "1.5", 38400, 2, 2}, // halves to the even neighbour
        {"word", "70000", "300", 0, 1, 0},      // out of range: the default
    };
    for (const Case &c : comm) {
        Set(COMMSETUP, "BAUDRATE", QString::fromLatin1(c.baud));
        Set(COMMSETUP, "COMPORT", QString::fromLatin1(c.port));
        Set(COMMSETUP, "LINKKIND", QString::fromLatin1(c.kind));
        LoadCommSettings();
        EXPECT_EQ(SerialBaud, c.serialBaud) << c.baud;
        EXPECT_EQ(SerialBaudCopy, c.serialBaud) << c.baud;
        EXPECT_EQ(SerialPortNo, c.portNo) << c.port;
        EXPECT_EQ(CurrentLinkKind, c.linkKind) << c.kind;
    }

    Set(COMMSETUP, "RMTTELNO", QStringLiteral("0,123"));
    Set(COMMSETUP, "SELECTMODEM", QString());
    Set(COMMSETUP, "IP_Addr", QStringLiteral("10.0.0.5"));
    LoadCommSettings();
    EXPECT_EQ(RemoteTelNo, QStringLiteral("0,123"));
    EXPECT_EQ(ModemModel, QStringLiteral("U.S. Robotics 56K Faxmodem"));
    EXPECT_EQ(IpAddress, QStringLiteral("10.0.0.5"));

    struct Display {
        const char *menu;
        const char *alternate;
        qint16 tree;
        qint16 alternateRows;
    };
    const Display display[] = {
        {"1", "True", -1, -1}, {"2", "False", 0, 0}, {"0", "5", 0, -1}, {"", "0", 0, 0}, {"x", "maybe", 0, 0},
    };
    Set(OPTION, "FIELDBACK", QStringLiteral("255"));
    Set(OPTION, "FIXEDFONT", QStringLiteral("-2147483630"));
    for (const Display &d : display) {
        Set(FORMDEF, "MENUDISPLAY", QString::fromLatin1(d.menu));
        Set(OPTION, "ALTERNATE", QString::fromLatin1(d.alternate));
        LoadDisplaySettings();
        EXPECT_EQ(TreeByFunction, d.tree) << d.menu;
        EXPECT_EQ(AlternateRows, d.alternateRows) << d.alternate;
    }
    EXPECT_EQ(FieldBackColor, 255);
    EXPECT_EQ(FixedForeColor, ColorButtonText);
    EXPECT_EQ(AlterBackColor, 0);
}

} // namespace
