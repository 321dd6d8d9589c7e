#include "platform/registry/Registry.h"

#include "support/TestProgramFolder.h"

#include "platform/runtime/FileReplacement.h"

#include <QFileInfo>
#include <QSettings>

#include <csignal>

#include <sys/resource.h>

namespace {

const QString FormDef = QStringLiteral("SOFTWARE\\Halvorn Electronics\\Qam_100\\FORMDEF");
const QString CommSetup = QStringLiteral("SOFTWARE\\Halvorn Electronics\\Qam_100\\COMMSETUP");

using RegistryTest = ProgramFolderTest;

} // namespace

TEST_F(RegistryTest, FirstRunWritesAndReadsBackTexts)
{
    EXPECT_FALSE(GetRegistryValue(HKEY_LOCAL_MACHINE, FormDef, "APPRUN").has_value()); // fresh machine

    SetRegistryValue(HKEY_LOCAL_MACHINE, FormDef, "APPRUN", "1");
    SetRegistryValue(HKEY_LOCAL_MACHINE, FormDef, "IMPORT_FILE_PATH", "");
    SetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "BAUDRATE", "19200");
    SetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvorn Electronics\\Qam_100\\OPTION", "FIXEDBACK", "-2147483633");

    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, FormDef, "APPRUN"), QString("1"));
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "BAUDRATE"), QString("19200"));
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvorn Electronics\\Qam_100\\OPTION", "FIXEDBACK"),
              QString("-2147483633"));
    // Nothing and the empty text are different answers.
    const auto path = GetRegistryValue(HKEY_LOCAL_MACHINE, FormDef, "IMPORT_FILE_PATH");
    ASSERT_TRUE(path.has_value());
    EXPECT_TRUE(path->isEmpty());
    EXPECT_FALSE(GetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "RMTTELNO").has_value());
    EXPECT_FALSE(GetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nobody", "APPRUN").has_value());
    // The value lives under its key only, and under its root only.
    EXPECT_FALSE(GetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "APPRUN").has_value());
    EXPECT_FALSE(GetRegistryValue(registry::HKEY_CURRENT_USER, FormDef, "APPRUN").has_value());
    // It went to the fixture's file, not to the user's settings.
    EXPECT_EQ(registry::RegistryFile(), folder.SettingsFile());
    EXPECT_TRUE(QFile(folder.SettingsFile()).size() > 0);
}

TEST_F(RegistryTest, NamesMatchWithoutRegardToCase)
{
    SetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "IP_ADDR", "");
    SetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "IP_Addr", "192.168.1.10");
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "IP_ADDR"), QString("192.168.1.10"));
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, "software\\halvorn electronics\\QAM_100\\commsetup", "ip_addr"),
              QString("192.168.1.10"));

    QSettings ini(folder.SettingsFile(), QSettings::IniFormat);
    ini.beginGroup("HKEY_LOCAL_MACHINE/SOFTWARE/Halvorn Electronics/Qam_100/COMMSETUP");
    EXPECT_EQ(ini.childKeys(), QStringList({"IP_ADDR"})); // one value, first name kept
}

TEST_F(RegistryTest, CountryIdKeyWithDoubledBackslash)
{
    EXPECT_FALSE(GetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\\\Pravik Launcher", "Country ID").has_value());
    SetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Pravik Launcher", "Country ID", "USA");
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\\\Pravik Launcher", "Country ID"), QString("USA"));
}

TEST_F(RegistryTest, TextsRoundTripWholeAndStopAtNul)
{
    const QString texts[] = {
        QStringLiteral("\uD55C\uAD6D\uC5B4 \uBAA8\uB380"), // double-byte characters
        "U.S. Robotics 56K Faxmodem",
        " lead and trail ",
        "a, b",
        "\"quoted\"",
        "@Variant(x)",
        "x=y;z#w",
        "back\\slash",
        "line1\r\nline2",
    };
    for (const QString &t : texts) {
        SetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "SELECTMODEM", t);
        EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "SELECTMODEM"), t) << t.toStdString();
    }
    // Written by another program with a terminating NUL: reads the same.
    SetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "RMTTELNO", QStringLiteral("0123") + QChar(u'\0'));
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "RMTTELNO"), QString("0123"));
}

TEST_F(RegistryTest, OtherValueTypesAndBrokenStoresReadAsNothing)
{
    {
        QSettings ini(folder.SettingsFile(), QSettings::IniFormat);
        ini.setValue("HKEY_LOCAL_MACHINE/SOFTWARE/Halvorn Electronics/Qam_100/COMMSETUP/COMPORT", QByteArray("\x01\x02"));
    }
    EXPECT_FALSE(GetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "COMPORT").has_value());

    registry::SetRegistryFile("/proc/no-such-dir/settings.ini"); // cannot be created
    const auto failure = SetRegistryValue(HKEY_LOCAL_MACHINE, FormDef, "APPRUN", "1");
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->file, QStringLiteral("/proc/no-such-dir/settings.ini"));
    EXPECT_FALSE(GetRegistryValue(HKEY_LOCAL_MACHINE, FormDef, "APPRUN").has_value());
}

// Files that make every write of this process that lengthens a file fail, as a full disk does.
class NoFileGrows {
public:
    NoFileGrows()
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit none = before_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileGrows()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    struct rlimit before_ {};
    void (*previous_)(int) = nullptr;
};

// A write of several values that the disk refuses stores none of them, and leaves nothing behind that
// a later write would store or a read would show (a LAN link without its address); the failure names
// the file and the values, and the notice is told once. Values already stored are not written again,
// full disk or not.
TEST_F(RegistryTest, AWriteStoresAllItsValuesOrNone)
{
    ASSERT_FALSE(registry::SetRegistryValues(HKEY_LOCAL_MACHINE, {{CommSetup, "LINKKIND", "0"}, {CommSetup, "IP_ADDR", ""}}));
    const auto bytes = [&] {
        QFile file(folder.SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QList<registry::WriteFailure> told;
    registry::SetFailureNotice([&](const registry::WriteFailure &failure) { told.append(failure); });
    const QList<registry::Value> lan{{CommSetup, "LINKKIND", "2"}, {CommSetup, "IP_Addr", "10.0.0.9"}};

    const struct {
        const char *name;
        bool playedFull; // the disk shows no room (else: it has room, and every write fails)
    } cases[] = {{"the disk shows no room", true}, {"the write itself fails", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        const QByteArray before = bytes();
        std::optional<registry::WriteFailure> failure;
        if (c.playedFull) {
            runtime::SetFreeDiskSpace(0, QFileInfo(folder.SettingsFile()).absolutePath());
            failure = registry::SetRegistryValues(HKEY_LOCAL_MACHINE, lan);
            runtime::SetFreeDiskSpace(std::nullopt);
        } else {
            NoFileGrows full;
            failure = registry::SetRegistryValues(HKEY_LOCAL_MACHINE, lan);
        }
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->file, folder.SettingsFile());
        EXPECT_EQ(failure->noRoom.needed > 0, c.playedFull);
        ASSERT_EQ(failure->values.size(), 2);
        EXPECT_EQ(failure->values[1].name, QStringLiteral("IP_Addr"));
        EXPECT_EQ(told.size(), 1);
        EXPECT_EQ(bytes(), before);
        EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "LINKKIND"), QStringLiteral("0"));
        EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "IP_ADDR"), QString());

        // With room again another value is stored, and nothing of the refused write with it.
        ASSERT_FALSE(SetRegistryValue(HKEY_LOCAL_MACHINE, CommSetup, "BAUDRATE", c.playedFull ? "9600" : "4800"));
        QSettings ini(folder.SettingsFile(), QSettings::IniFormat);
        ini.beginGroup("HKEY_LOCAL_MACHINE/SOFTWARE/Halvorn Electronics/Qam_100/COMMSETUP");
        EXPECT_EQ(ini.value("LINKKIND").toString(), QStringLiteral("0"));
        EXPECT_EQ(ini.value("IP_ADDR").toString(), QString());
    }

    // Already stored: nothing to write, so nothing fails, on a full disk too.
    told.clear();
    const QDateTime written = QFileInfo(folder.SettingsFile()).lastModified();
    {
        NoFileGrows full;
        EXPECT_FALSE(registry::SetRegistryValues(HKEY_LOCAL_MACHINE, {{CommSetup, "ip_addr", ""}, {CommSetup, "LINKKIND", "0"}}));
    }
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(QFileInfo(folder.SettingsFile()).lastModified(), written);
    registry::SetFailureNotice({});
}
