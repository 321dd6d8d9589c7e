// Start-up: the single-instance test, the first-run defaults and the reading of the settings.
#include "shell/common/Globals.h"
#include "shell/common/SettingsKeys.h"
#include "shell/main/MainHooks.h"
#include "shell/main/mdiOrvik.h"
#include "shell/startup/StartUp.h"

#include "support/QtApp.h"
#include "support/ScratchFolders.h"
#include "support/TestProgramFolder.h"
#include "support/WindowHooks.h"

#include "platform/registry/Registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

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
