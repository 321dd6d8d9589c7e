// The fixture every test uses: its own program folder, settings file and scripted ui service, all
// put back afterwards.
#include "platform/registry/Registry.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/Ui.h"

#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFileInfo>

// Fixture state is process-wide here: the program path, registry file, ANSI code page and current
// ui service. Each test builds a TestProgramFolder in a scope, reads that state through the
// ordinary runtime, registry and ui calls, then checks it again once the destructor has run.
// Nested fixtures must therefore end in reverse order.
TEST(TestProgramFolder, BuildsPointsAtAndRemovesItsFolder)
{
    const QString appPathBefore = runtime::AppPath();
    const QString registryBefore = registry::RegistryFile();
    const QString codePageBefore = runtime::AnsiCodePage();
    ui::Service *uiBefore = &ui::Current();
    QString path;
    {
        TestProgramFolder folder;
        ASSERT_TRUE(folder.IsValid());
        path = folder.Path();
        EXPECT_EQ(runtime::AppPath(), path);
        EXPECT_EQ(runtime::AppFile("\\DB_USER"), folder.DbUser());
        // QDir::isEmpty() also holds for a missing folder, so isDir() has to prove existence
        // first.
        EXPECT_TRUE(QFileInfo(folder.DbUser()).isDir());
        EXPECT_TRUE(QDir(folder.DbUser()).isEmpty());
        EXPECT_EQ(registry::RegistryFile(), folder.SettingsFile());
        EXPECT_TRUE(QFileInfo::exists(folder.SettingsFile()));
        EXPECT_EQ(&ui::Current(), &folder.scripted());

        // DB_100 holds a copy of the reference databases the build makes, and nothing a run of the
        // program may have left beside them.
        const QStringList expected{"daruzez.mdb", "LangTable.mdb", "SheetInfo.mdb"};
        // Ignoring case puts "daruzez.mdb" first; by character code its lowercase d would sort
        // after L and S.
        EXPECT_EQ(QDir(folder.Db100()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase), expected);
        EXPECT_TRUE(QFileInfo(folder.File("\\DB_100\\SheetInfo.mdb")).isWritable());

        SetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvorn Electronics\\Qam_100\\FORMDEF", "APPRUN", "1");
        // Changed inside the scope so that the comparison with codePageBefore below tests a real
        // restore.
        runtime::SetAnsiCodePage("CP949");
        ui::MsgBox("Hello");
        EXPECT_EQ(folder.scripted().Questions().size(), 1);
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(runtime::AppPath(), appPathBefore);
    EXPECT_EQ(registry::RegistryFile(), registryBefore);
    EXPECT_EQ(runtime::AnsiCodePage(), codePageBefore);
    EXPECT_EQ(&ui::Current(), uiBefore);
}

TEST(TestProgramFolder, FoldersAreIndependent)
{
    TestProgramFolder a;
    SetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvorn Electronics\\Qam_100\\FORMDEF", "APPRUN", "1");
    {
        // The inner fixture takes over while it lives, so the APPRUN written under a must not be
        // found.
        TestProgramFolder b({.copyDb100 = false});
        EXPECT_NE(b.Path(), a.Path());
        EXPECT_TRUE(QDir(b.Db100()).isEmpty());
        EXPECT_FALSE(GetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvorn Electronics\\Qam_100\\FORMDEF", "APPRUN"));
    }
    // With b gone, a's settings file is current again and still holds "1".
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvorn Electronics\\Qam_100\\FORMDEF", "APPRUN"), QString("1"));
    EXPECT_EQ(&ui::Current(), &a.scripted());
}
