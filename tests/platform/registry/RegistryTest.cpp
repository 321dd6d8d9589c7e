#include "platform/registry/Registry.h"

#include "support/TestProgramFolder.h"

#include <QSettings>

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

    registry::SetRegistryFile("/proc/no-such-dir/settings.ini");  // cannot be created
    SetRegistryValue(HKEY_LOCAL_MACHINE, FormDef, "APPRUN", "1"); // lost silently
    EXPECT_FALSE(GetRegistryValue(HKEY_LOCAL_MACHINE, FormDef, "APPRUN").has_value());
}
