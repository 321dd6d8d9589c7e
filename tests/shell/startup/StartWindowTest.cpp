// The start window: the user level it shows, the language tables, and its confirmation.
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "shell/common/SettingsKeys.h"
#include "shell/startup/StartWindow.h"
#include "shell/startup/frmStart.h"
#include "shell/common/ShellProcedures.h"
#include "shell/main/MainHooks.h"
#include "shell/main/mdiOrvik.h"

#include "support/QtApp.h"
#include "support/TestProgramFolder.h"
#include "support/WindowHooks.h"

#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"
#include "platform/registry/Registry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Checks what the start window shows and what confirming or cancelling it leaves behind in
// globals, open databases and the registry. Tests store their starting values with SetMachineValue
// and look at the results under FORMDEF with Read, so a value must be in place before the form is
// built or ConfirmStart runs. The command line, level, language index and table names are globals,
// which the fixture resets before and after each test. Some tests call the functions directly,
// others go through a real form and its timer or button.
void SetMachineValue(const QString &key, const char *name, const QString &value)
{
    SetRegistryValue(HKEY_LOCAL_MACHINE, key, QString::fromLatin1(name), value);
}

// An empty optional means the value was not stored at all, which the tests must tell apart from a
// stored "0".
std::optional<QString> Read(const char *name)
{
    return GetRegistryValue(HKEY_LOCAL_MACHINE, FORMDEF, QString::fromLatin1(name));
}

class StartWindowTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        QuietWindowHooks();
    }
    void TearDown() override { ResetGlobals(); }
};

// A /mode: switch wins over the stored level, wherever it stands in the command line. /mode:7
// gives level 1, and a switch with no digit right after the colon gives 0 even where "1" is
// stored.
TEST_F(StartWindowTest, UserLevelFromSwitchOrStoredValue)
{
    struct Case {
        const char *commandLine;
        const char *stored; // nullptr: no USER_MODE
        quint8 expected;
    };
    const Case cases[] = {
        {"/mode:1", "0", 1},  {"/off /mode:7 MOUSE_NO", nullptr, 1},
        {"/mode:0", "1", 0},  {"/mode:x", "1", 0},
        {"/mode: 1", "1", 0}, {"/on: /mode:", "1", 0}, // nothing after the colon
        {"/MODE:1", "0", 0},                           // capitals are not the switch: the stored level
        {"/MODE:1", "1", 1},  {"", nullptr, 0},
        {"", "", 0},
    };
    for (const Case &c : cases) {
        ResetGlobals();
        CommandLine = QString::fromLatin1(c.commandLine);
        // Emptying the settings file drops the USER_MODE of the case before. Without it the case
        // with no switch and nullptr would still find the "1" written just before it.
        QFile(folder.SettingsFile()).resize(0);
        if (c.stored)
            SetMachineValue(FORMDEF, "USER_MODE", QString::fromLatin1(c.stored));
        EXPECT_EQ(ReadUserMode(), c.expected) << c.commandLine << " / " << (c.stored ? c.stored : "(none)");
    }
}

TEST_F(StartWindowTest, WindowShowsLevelAndLauncherModel)
{
    CommandLine = QStringLiteral("/mode:1");
    SetMachineValue(LauncherKey, "Country ID", QStringLiteral("USA"));
    frmStart form;
    EXPECT_EQ(form.cboUser->currentText(), QStringLiteral("ADMIN"));
    EXPECT_EQ(form.Label1[1]->text(), QStringLiteral("Vemo100 R1"));

    // Level and model are picked up when a form is built, so the changed values need a second
    // form. With no switch and no stored USER_MODE the level is 0, shown as SUPER.
    SetMachineValue(LauncherKey, "Country ID", QStringLiteral("GER"));
    CommandLine.clear();
    frmStart other;
    EXPECT_EQ(other.cboUser->currentText(), QStringLiteral("SUPER"));
    EXPECT_EQ(other.Label1[1]->text(), QStringLiteral("Vemo 100"));
}

TEST_F(StartWindowTest, LanguageChoosesItemAndDefaultTables)
{
    const struct {
        quint8 index;
        const char *suffix;
    } cases[] = {{0, "english"}, {1, "korea"}, {2, "english"}, {3, "english"}, {4, "english"},  {5, "danish"},
                 {6, "dutch"},   {7, "italy"}, {8, "spanish"}, {9, "swedish"}, {10, "english"}, {255, "english"}};
    for (const auto &c : cases) {
        SetLanguageTables(c.index);
        // The index is printed as an int because a quint8 would come out as a character.
        EXPECT_EQ(ItemTableName, QStringLiteral("item_") + QLatin1String(c.suffix)) << int(c.index);
        EXPECT_EQ(DefaultTableName, QStringLiteral("default_") + QLatin1String(c.suffix)) << int(c.index);
    }
}

TEST_F(StartWindowTest, ConfirmationOpensTheDatabasesAndStoresLanguageAndLevel)
{
    SetMachineValue(FORMDEF, "USE_LANG", QStringLiteral("5"));
    // The argument becomes the user level, while the language comes from USE_LANG: 5 leads to the
    // Danish tables.
    ConfirmStart(1);

    EXPECT_EQ(LangIndex, 5);
    EXPECT_EQ(ItemTableName, QStringLiteral("item_danish"));
    EXPECT_EQ(DefaultTableName, QStringLiteral("default_danish"));
    EXPECT_TRUE(SheetInfoDb.IsOpen());
    EXPECT_TRUE(LangTableDb.IsOpen());
    EXPECT_TRUE(LinkInfoDb.IsOpen());
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("\\DB_100\\LinkInfo.mdb"))));
    ASSERT_TRUE(LangTexts.IsOpen());
    EXPECT_EQ(LangTexts.Sql(), QStringLiteral("SELECT * FROM lang_table"));
    // Danish has no texts of its own: the English ones show.
    EXPECT_EQ(GetLangText(144), QStringLiteral("Cancel"));
    EXPECT_EQ(UserMode, 1);
    EXPECT_EQ(Read("USE_LANG"), QStringLiteral("5"));
    EXPECT_EQ(Read("USER_MODE"), QStringLiteral("1"));
    EXPECT_EQ(DialogForms[5].Name, QStringLiteral("frmDisplay"));
    EXPECT_EQ(Mmc822KindValues[3], 25);
    EXPECT_EQ(Mmc822KindValues[11], 54);
}

TEST_F(StartWindowTest, LanguageOutsideTheListFallsBackToEnglish)
{
    // 12 has no language, so the confirmation sets LangIndex to 0 and also overwrites the stored
    // 12 with "0".
    SetMachineValue(FORMDEF, "USE_LANG", QStringLiteral("12"));
    ConfirmStart(-1); // nothing selected: SUPER
    EXPECT_EQ(LangIndex, 0);
    EXPECT_EQ(ItemTableName, QStringLiteral("item_english"));
    EXPECT_EQ(Read("USE_LANG"), QStringLiteral("0"));
    EXPECT_EQ(UserMode, 0);
    EXPECT_EQ(Read("USER_MODE"), QStringLiteral("0"));
}

TEST_F(StartWindowTest, MissingReferenceDatabaseStopsBeforeStoringAnything)
{
    ASSERT_TRUE(QFile::remove(folder.File(QStringLiteral("\\DB_100\\LangTable.mdb"))));
    // The test stores USE_LANG itself, so USER_MODE is the value whose absence shows that the
    // exception came before the level was written.
    SetMachineValue(FORMDEF, "USE_LANG", QStringLiteral("1"));
    EXPECT_THROW(ConfirmStart(1), runtime::RuntimeError);
    EXPECT_FALSE(Read("USER_MODE").has_value());
}

TEST_F(StartWindowTest, ConfirmsItselfAfterOneSecondAndShowsTheMainWindow)
{
    // The manual clock is in place before the form is built, so no real second has to pass: at 999
    // ms there is no main window yet, and one more makes the full 1000.
    osclock::ScopedManualClock clock;
    CommandLine = QStringLiteral("/mode:1");
    SetMachineValue(FORMDEF, "USER_MODE", QStringLiteral("0"));
    QPointer<frmStart> form = new frmStart();
    form->show();
    EXPECT_TRUE(form->tmrWait->Enabled());

    clock->Advance(999);
    EXPECT_FALSE(MainWindow());
    clock->Advance(1);
    // No event loop runs here, so deletions put off until later are carried out by hand; the
    // QPointer turns null only once the form is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(form.isNull());
    ASSERT_TRUE(MainWindow());
    EXPECT_EQ(MainForm, MainWindow());
    EXPECT_EQ(Read("USER_MODE"), QStringLiteral("1"));
    EXPECT_EQ(Read("USE_LANG"), QStringLiteral("0"));
    delete MainWindow();
}

TEST_F(StartWindowTest, CancelEndsWithoutStoringLanguageOrLevel)
{
    bool ended = false;
    // Takes the place of ending the program, so the test can go on after the click. The lambda
    // refers to the local variable, so the previous handler has to be back before the test
    // returns.
    auto previous = SetEndProgramHandler([&] { ended = true; });
    QPointer<frmStart> form = new frmStart();
    form->cmdButtons[1]->click();
    SetEndProgramHandler(previous);

    EXPECT_TRUE(ended);
    EXPECT_FALSE(Read("USE_LANG").has_value());
    EXPECT_FALSE(Read("USER_MODE").has_value());
    EXPECT_FALSE(LangTexts.IsOpen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

} // namespace
