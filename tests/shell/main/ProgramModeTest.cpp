// The program modes: the items each mode and level enables, the other effects of a mode, the
// version handling of an old file, the status bar and the customer utility's button.
#include "MainTestSupport.h"

#include "platform/clock/Timer.h"
#include "shell/main/MmcTree.h"
#include "shell/main/ProgramMode.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTreeWidget>

namespace {

// Expected states, one character per column SUPER 1/3, SUPER 2, SUPER 4, ADMIN 1/3, ADMIN 2,
// ADMIN 4: '+' enabled, '-' disabled, 'S' shown, 'H' hidden, '.' not checked here.
struct Expect {
    // Goes into the failure messages only.
    const char *name;
    // Finds the action in the window it is given, so the table can be built without a window.
    std::function<QAction *(mdiOrvik &)> item;
    // Six characters, indexed with the result of ModeColumn(level, mode).
    const char *states;
};

// Builds the table that the mode tests share. One character can state either enabling or
// visibility, so an item that needs both checks has two rows, as "Report shown" and "Report
// enabled" do for the same menu title.
QList<Expect> Expectations()
{
    // Each helper returns a lambda that holds its own copy of i, so the lookup still works after
    // the helper and this function have returned.
    auto file = [](int i) { return [i](mdiOrvik &w) { return w.File_Menu[i]; }; };
    auto link = [](int i) { return [i](mdiOrvik &w) { return w.Link_Menu[i]; }; };
    auto opt = [](int i) { return [i](mdiOrvik &w) { return w.Opt_Menu[i]; }; };
    // A menu title is switched through its menuAction, which stands for the whole menu.
    auto title = [](int i) { return [i](mdiOrvik &w) { return w.mnuMain[i]->menuAction(); }; };
    auto button = [](int i) { return [i](mdiOrvik &w) { return w.Button(i); }; };
    return {
        {"New", file(0), "+-----"},
        {"Open", file(1), "+--+--"},
        {"Close", file(2), "-+--+-"},
        {"Save As", file(3), "-+--+-"},
        {"Print", file(5), "-+--+-"},
        {"On-Line", link(0), "SSHSSH"},
        {"Off-Line", link(1), "HHSHHS"},
        {"Download", link(2), "--+--+"},
        {"Upload", link(3), "--+--+"},
        {"CommSetup", link(5), "++-++-"},
        {"MODEM Test", link(7), "++-++-"},
        {"File Import", opt(0), "-+--+-"},
        {"File Upload", opt(1), "++----"}, // SUPER 4 by model: model 12 never
        {"Conversion", opt(2), "+-----"},
        {"Language", opt(3), "+--+--"},
        {"Card Configuration", title(3), "-++---"},
        {"Upgrade log", [](mdiOrvik &w) { return w.Help_Menu[3]; }, "+++---"}, // whenever a log exists
        {"Report shown", title(6), "HHHSSS"},
        {"Report enabled", title(6), "...-+-"},
        {"DID Translation", [](mdiOrvik &w) { return w.Rpt_Menu2[1]; }, "....+."},
        {"button New", button(1), "+-----"},
        {"button Open", button(2), "+--+--"},
        {"button Close", button(3), "-+--+-"},
        {"button Change", button(5), "-++-++"},
        {"button On-Line", button(7), "++-++-"},
        {"button Off-Line", button(8), "--+--+"},
        {"button Upload", button(10), "--+--+"},
        {"button Download", button(11), "--+--+"},
        {"button Card", button(13), "-++---"},
        {"button File Upload", button(15), "++----"},
        {"button CommSetup", button(16), "++-++-"},
        {"separator 22", button(22), "HHHHHH"}, // the utility is not installed here
        {"button Customer", button(23), "HHHHHH"},
        {"button Customer enabled", button(23), "...---"},
    };
}

class ProgramModeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Creates the file that DbPath names, and sets SourceVersion to 303. Tests that reopen
        // SystemDb rely on that path.
        OpenNewSystemFile();
        SystemModel = 12;
        CountryCode = 1;
    }

    // A sheet window as the sheet framework would count it.
    QMdiSubWindow *AddSheet(const QString &title)
    {
        auto *sheet = new QWidget;
        sheet->setWindowTitle(title);
        QMdiSubWindow *sub = window->mdiArea->addSubWindow(sheet);
        sub->show();
        // Raised by hand because these plain widgets do not count themselves. SetProgramMode is
        // expected to bring the count back to 0 when it closes the sheets.
        ++OpenSheetCount;
        return sub;
    }

    // Puts a utility file in place and names it in the settings.
    QString InstallUtility()
    {
        const QString path = folder.File(QStringLiteral("\\pelkit.exe"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // The content does not matter; the tests need the file to exist and never run it.
        f.write("x");
        f.close();
        // CustomerUtilityPath then returns this path instead of the default.
        SetRegistryValue(HKEY_LOCAL_MACHINE, FORMDEF, CustomerUtilityValue, path);
        return path;
    }
};

TEST_F(ProgramModeTest, EachModeAndLevelSetsExactlyTheTablesItems)
{
    const QList<Expect> expectations = Expectations();
    for (quint8 level : {quint8(0), quint8(1)}) {
        UserMode = level;
        // The order matters: off-line mode is entered once from the start mode and once from
        // on-line mode, which shows that it also undoes what another mode had switched.
        for (quint8 mode : {ModeStart, ModeOffline, ModeClosed, ModeOnline, ModeOffline}) {
            // ModeClosed closes the system file, so it has to be open again before a later
            // off-line round.
            if (mode == ModeOffline && !SystemDb.IsOpen())
                SystemDb = dao::Database::Open(DbPath);
            SetProgramMode(mode);
            // The start and closed modes share a column. Off-line mode for ADMIN, for example,
            // reads the fifth character.
            const int column = ModeColumn(level, mode);
            for (const Expect &e : expectations) {
                const char want = e.states[column];
                QAction *a = e.item(*window);
                // The action is dereferenced below, so a missing one must end the test here.
                ASSERT_NE(a, nullptr) << e.name;
                const std::string where =
                    std::string(e.name) + ", level " + std::to_string(level) + ", mode " + std::to_string(mode);
                // A '.' matches neither branch, so the item goes unchecked in that column.
                if (want == '+' || want == '-') {
                    EXPECT_EQ(IsItemEnabled(a), want == '+') << where;
                } else if (want == 'S' || want == 'H') {
                    EXPECT_EQ(a->isVisible(), want == 'S') << where;
                }
            }
            // OnlineFlag must follow the mode in both directions, since BuildMmcTree uses it to
            // decide whether the on-line group appears.
            EXPECT_EQ(OnlineFlag, mode == ModeOnline ? vbTrue : vbFalse);
        }
    }
}

// The wait window, a file dialog and the log-in disable the main window for a while; the items the
// mode turned off must still be off afterwards (the real actions, as the menus and toolbar show them).
TEST_F(ProgramModeTest, ItemsKeepTheirModeAfterTheWindowWasDisabled)
{
    const QList<Expect> expectations = Expectations();
    for (quint8 level : {quint8(0), quint8(1)}) {
        UserMode = level;
        for (quint8 mode : {ModeStart, ModeOffline, ModeOnline}) {
            if (mode == ModeOffline && !SystemDb.IsOpen())
                SystemDb = dao::Database::Open(DbPath);
            SetProgramMode(mode);
            const int column = ModeColumn(level, mode);
            QList<bool> before;
            // Reads the real state of the actions through isEnabled(), not through IsItemEnabled
            // as the test above does.
            for (const Expect &e : expectations)
                before.append(e.item(*window)->isEnabled());
            // A second round shows that the saved state survives repetition, not just the first
            // disabling.
            for (int round = 0; round < 2; ++round) {
                window->setEnabled(false);
                window->setEnabled(true);
            }
            // The index ties the item to its value in before, which was filled in the same order.
            for (int i = 0; i < expectations.size(); ++i) {
                const Expect &e = expectations[i];
                QAction *a = e.item(*window);
                const std::string where =
                    std::string(e.name) + ", level " + std::to_string(level) + ", mode " + std::to_string(mode);
                EXPECT_EQ(a->isEnabled(), before[i]) << where;
                // A shown item the mode turned off is off for the user too.
                if (e.states[column] == '-' && a->isVisible()) {
                    EXPECT_FALSE(a->isEnabled()) << where;
                }
            }
        }
    }
}

TEST_F(ProgramModeTest, ModeChangesCloseSheetsAndModesOneAndThreeClearTheTreeAndStopTheLinkTimers)
{
    // A single entry gives a single root node, so the counts below can be only 1 or 0.
    MmcList = {MmcEntry{0, 1, 100, 1, QStringLiteral("100 : Station Options")}};
    SetProgramMode(ModeOffline);
    // Built after the mode is set, because off-line mode leaves the tree alone while the start and
    // closed modes clear it.
    BuildMmcTree();
    SelectedMmc = QStringLiteral("0");
    AddSheet(QStringLiteral("a"));
    AddSheet(QStringLiteral("b"));

    // Mode 2 again: sheets closed, the tree stays.
    SetProgramMode(ModeOffline);
    // Lets pending events from the closing run before the window list is read.
    QApplication::processEvents();
    EXPECT_EQ(OpenSheetCount, 0);
    EXPECT_TRUE(window->mdiArea->subWindowList().isEmpty());
    EXPECT_EQ(window->tvTreeView->topLevelItemCount(), 1);
    EXPECT_TRUE(window->picForm->isEnabled());
    EXPECT_EQ(SelectedMmc, QStringLiteral("0"));

    // Mode 1 leaves the file open; mode 3 closes it. Both clear the tree and stop the link timers.
    CurrentLinkKind = 1;
    // ModeStart has to come first: it leaves the file open, and after ModeClosed the check of
    // SystemDb.IsOpen() could no longer tell the two modes apart.
    for (quint8 mode : {ModeStart, ModeClosed}) {
        // Tree, choice and timers are set up anew in each round, because the mode change of the
        // round before has cleared them.
        BuildMmcTree();
        SelectedMmc = QStringLiteral("0");
        // Started by hand, as the timers are stopped by default and the check below would
        // otherwise prove nothing.
        window->tmrLockOut->SetEnabled(true);
        window->tmrAlive->SetEnabled(true);
        SetProgramMode(mode);
        EXPECT_EQ(window->tvTreeView->topLevelItemCount(), 0);
        EXPECT_FALSE(window->picForm->isEnabled());
        EXPECT_TRUE(SelectedMmc.isEmpty());
        EXPECT_FALSE(window->tmrLockOut->Enabled());
        EXPECT_FALSE(window->tmrAlive->Enabled());
        EXPECT_EQ(SystemDb.IsOpen(), mode == ModeStart);
        EXPECT_EQ(MmcList.size(), 1); // the list itself stays
    }
}

TEST_F(ProgramModeTest, LinkTimersHaveTheirIntervalsAndStartStopped)
{
    const QList<QPair<osclock::Timer *, int>> timers = {{window->tmrSioLink, 5000},
                                                        {window->tmrModem, 60000},
                                                        {window->tmrMsgWait, 15000},
                                                        {window->tmrLockOut, 58000},
                                                        {window->tmrAlive, 55000}};
    // Looking the timer up by its object name also shows that it is a child of the window and so
    // is deleted with it.
    for (const auto &t : timers) {
        EXPECT_EQ(t.first->Interval(), t.second) << t.first->objectName().toStdString();
        EXPECT_FALSE(t.first->Enabled());
        EXPECT_EQ(window->findChild<osclock::Timer *>(t.first->objectName()), t.first);
    }
}

TEST_F(ProgramModeTest, FileUploadOnLineDependsOnTheModelAndTheLink)
{
    struct Case {
        int model;
        int linkKind;
        bool card41;
        bool enabled;
    };
    // Model 13 refuses link 1 but accepts 0 and 2, while model 30 accepts link 1. Model 3 depends
    // on the card, and models 10 and 17 are refused even on link 0.
    const QList<Case> cases = {
        {13, 1, false, false}, {13, 0, false, true}, {13, 2, false, true}, {10, 0, false, false},
        {30, 1, false, true},  {3, 0, true, true},   {3, 0, false, false}, {17, 0, false, false},
    };
    for (const Case &c : cases) {
        SystemDb = dao::Database::Open(DbPath);
        // Removes the card row of an earlier case. Without this, model 3 would still find card 41
        // in the case that expects none.
        SystemDb.Execute(QStringLiteral("DELETE FROM 999"));
        if (c.card41)
            AddRow(SystemDb, QStringLiteral("999"), {{QStringLiteral("card_id"), 41}});
        // Model and link are read when the mode is set, so they have to be in place before that
        // call.
        SystemModel = quint8(c.model);
        CurrentLinkKind = quint8(c.linkKind);
        SetProgramMode(ModeOnline);
        // The menu item and toolbar button 15 offer the same function and must agree.
        EXPECT_EQ(IsItemEnabled(window->Opt_Menu[1]), c.enabled) << "model " << c.model << " link " << c.linkKind;
        EXPECT_EQ(IsItemEnabled(window->Button(15)), c.enabled) << "model " << c.model;
    }
}

TEST_F(ProgramModeTest, AdminSpecialItems)
{
    // Level 1 is ADMIN, the level for which the report menu and the customer button are shown.
    UserMode = 1;
    SystemModel = 17;
    SetProgramMode(ModeOffline);
    EXPECT_FALSE(IsItemEnabled(window->Rpt_Menu2[1])); // DID translation off for model 17
    SystemModel = 12;
    // The new model takes effect on the items when the mode is set again, even if the mode itself
    // is the same.
    SetProgramMode(ModeOffline);
    EXPECT_TRUE(IsItemEnabled(window->Rpt_Menu2[1]));

    // The customer button: only when the utility is there, enabled in modes 2 and 4 for country 23.
    InstallUtility();
    for (quint8 mode : {ModeStart, ModeOffline, ModeOnline}) {
        for (int country : {23, 1}) {
            CountryCode = quint8(country);
            // Opened afresh in each round, so that the result does not depend on what the mode
            // before did with the file.
            SystemDb = dao::Database::Open(DbPath);
            SetProgramMode(mode);
            // Once the utility is installed, the separator and the button are visible for both
            // countries in these modes; the country affects only whether the button is enabled.
            EXPECT_TRUE(window->Button(22)->isVisible());
            EXPECT_TRUE(window->Button(23)->isVisible());
            EXPECT_EQ(IsItemEnabled(window->Button(23)), country == 23 && mode != ModeStart)
                << "mode " << int(mode) << " country " << country;
        }
    }
    UserMode = 0;
    // The utility is still installed here, so it is the SUPER level that hides the button and the
    // report menu.
    SetProgramMode(ModeOffline);
    EXPECT_FALSE(window->Button(23)->isVisible());
    EXPECT_FALSE(window->mnuMain[6]->menuAction()->isVisible());
}

TEST_F(ProgramModeTest, CustomerUtilityMissingNamesItsPath)
{
    // No utility is installed and no setting names one, so the button reports the default path
    // instead of starting a program.
    window->tbrMmc_ButtonClick(23);
    // The text is read from index 0 below, so exactly one message must have been shown.
    ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
    EXPECT_EQ(scripted().MsgBoxTexts()[0], CustomerUtilityDefault + QStringLiteral("\r\n") + GetLangText(9333));
    EXPECT_EQ(CustomerUtilityPath(), CustomerUtilityDefault);
    const QString installed = InstallUtility();
    EXPECT_EQ(CustomerUtilityPath(), installed);
}

TEST_F(ProgramModeTest, LanguageMarkFollowsLangIndex)
{
    LangIndex = 5;
    SetProgramMode(ModeStart);
    // The loop covers the whole language menu, so a mark left on a second item is caught as well.
    for (int i = 0; i < window->mnuLang.size(); ++i)
        EXPECT_EQ(window->mnuLang[i]->isChecked(), i == 5) << i;
}

// ---------------------------------------------------------------- version handling of mode 2

TEST_F(ProgramModeTest, OldFileIsUpgradedOnceAndAFailedUpgradeClosesIt)
{
    QList<qint16> calls;
    bool succeed = true;
    // Takes the place of the real upgrade and records the version it is given. On success it sets
    // ActiveVersion to 303, which is what the status bar tag then shows.
    Services().UpgradeDatabase = [&](qint16 v) {
        calls << v;
        if (succeed)
            ActiveVersion = 303;
        return succeed;
    };
    struct Case {
        qint16 source;
        bool succeed;
        QList<qint16> calls;
        bool open;
        QString tag;
    };
    // 150 and 250 are below 303 and are upgraded; 304 is above it, gets no call and shows its own
    // version. The failing case stands last because it leaves the system file closed.
    const QList<Case> cases = {
        {150, true, {150}, true, QStringLiteral("  ( R3.03 )")},
        {250, true, {250}, true, QStringLiteral("  ( R3.03 )")},
        {304, true, {}, true, QStringLiteral("  ( R3.04 )")},
        {250, false, {250}, false, QString()}, // the program goes no further with the file
    };
    for (const Case &c : cases) {
        calls.clear();
        succeed = c.succeed;
        SourceVersion = c.source;
        SetProgramMode(ModeOffline);
        // Comparing the whole list checks the version passed and also that the upgrade ran once,
        // or not at all for 304.
        EXPECT_EQ(calls, c.calls) << c.source;
        // An empty tag means that the panel is not checked, as endsWith would accept an empty
        // string in front of anything.
        if (!c.tag.isEmpty()) {
            EXPECT_TRUE(window->Panel(2)->text().endsWith(c.tag)) << window->Panel(2)->text().toStdString();
        }
        EXPECT_EQ(SystemDb.IsOpen(), c.open) << c.source; // opened again on DbPath after a success
        EXPECT_EQ(window->picForm->isEnabled(), c.open) << c.source;
    }
}

// ---------------------------------------------------------------- status bar

class StatusBarTest : public ProgramModeTest {
protected:
    // Adds known names to item_english, so the status bar texts do not depend on the rows that
    // were there before.
    void SetUp() override
    {
        ProgramModeTest::SetUp();
        dao::Database db = SheetInfoForWriting();
        // Rows with the same numbers have to go first, or a name lookup could find one of them
        // instead of the names added below.
        db.Execute(QStringLiteral("DELETE FROM item_english WHERE mmc_no = 812 OR mmc_no = 1000"));
        // mmc_no chooses the kind of name and text_id the code within it: under 812 the code is a
        // country, under 1000 it is a model.
        auto item = [&](int mmc, int code, const QString &text) {
            AddRow(db, QStringLiteral("item_english"),
                   {{QStringLiteral("mmc_no"), mmc},
                    {QStringLiteral("text_id"), code},
                    {QStringLiteral("text"), text},
                    {QStringLiteral("country"), AllCountries},
                    {QStringLiteral("System"), AllModels},
                    {QStringLiteral("Version"), AllVersions}});
        };
        // Matches the CountryCode 1 from the base SetUp, as the row for 12 below matches its
        // SystemModel.
        item(812, 1, QStringLiteral("Norway"));
        item(812, 23, QStringLiteral("Sweden"));
        item(1000, 12, QStringLiteral("Vemo 100 R"));
        item(1000, 9, QStringLiteral("Vemo 100 B"));
        // Closed before the status bar reads the names through the program's own handle.
        db.Close();
    }
};

TEST_F(StatusBarTest, PanelsOfEachMode)
{
    SetProgramMode(ModeStart);
    EXPECT_EQ(window->Panel(1)->text(), GetLangText(6040));
    EXPECT_EQ(window->Panel(2)->text(), GetLangText(6041));
    EXPECT_EQ(window->Panel(3)->text(), GetLangText(6040));
    EXPECT_EQ(window->Panel(4)->text(), GetLangText(6040));

    SetProgramMode(ModeOffline);
    EXPECT_EQ(window->Panel(1)->text(), GetLangText(6042));
    // The tag joins the letter of model 12 and source version 303.
    EXPECT_EQ(window->Panel(2)->text(), DbPath + QStringLiteral("  ( R3.03 )"));
    EXPECT_EQ(window->Panel(3)->text(), QStringLiteral("Norway"));
    EXPECT_EQ(window->Panel(4)->text(), QStringLiteral("Vemo 100 R"));

    // Entered after off-line mode on purpose: the file path and the country name must give way to
    // the general texts again.
    SetProgramMode(ModeClosed);
    EXPECT_EQ(window->Panel(2)->text(), GetLangText(6041));
    EXPECT_EQ(window->Panel(3)->text(), GetLangText(6040));
}

TEST_F(StatusBarTest, OnLinePanelNamesTheLinkAndTheStoredSite)
{
    SystemModel = 9;
    // Differs from the 303 that SourceVersion holds, so B2.10 in the panel shows that the on-line
    // tag uses SystemVersion.
    SystemVersion = 210;
    SerialPortNo = 1;
    SerialBaud = 19200;
    // Link kind 0 is the serial link, whose panel text is made of the port number and the speed.
    CurrentLinkKind = 0;
    SetProgramMode(ModeOnline);
    EXPECT_EQ(window->Panel(1)->text(), GetLangText(6043));
    EXPECT_EQ(window->Panel(2)->text(), GetLangText(6044) + QStringLiteral(" : COM 1 - 19200.8.None.1  ( B2.10 )"));
    EXPECT_EQ(window->Panel(4)->text(), QStringLiteral("Vemo 100 B"));

    // A modem number without a stored site, then with one; an address that holds a quote is bound.
    CurrentLinkKind = 1;
    RemoteTelNo = QStringLiteral("0,5551234");
    SetProgramMode(ModeOnline);
    EXPECT_EQ(window->Panel(2)->text(), GetLangText(6045) + QStringLiteral(" : 0,5551234  ( B2.10 )"));
    // The stored kind does not equal the link kind: a modem site has kind 2 while CurrentLinkKind
    // is 1, and an IP site has kind 1 while CurrentLinkKind is 2. The port column holds the number
    // or address to look up, and address holds the name shown.
    AddRow(LinkInfoDb, QStringLiteral("comm_info"),
           {{QStringLiteral("address"), QStringLiteral("Main office")},
            {QStringLiteral("port"), RemoteTelNo},
            {QStringLiteral("kind"), 2}});
    AddRow(LinkInfoDb, QStringLiteral("comm_info"),
           {{QStringLiteral("address"), QStringLiteral("Depot")},
            {QStringLiteral("port"), QStringLiteral("10.0.0.1' OR '1'='1")},
            {QStringLiteral("kind"), 1}});
    // The site name is looked up when the mode is set, so the new row shows only after this call.
    SetProgramMode(ModeOnline);
    EXPECT_EQ(window->Panel(2)->text(), GetLangText(6045) + QStringLiteral(" : 0,5551234  ( B2.10 ) : Main office"));

    CurrentLinkKind = 2;
    // This address is not stored, so no name may follow it. Pasted into the SQL text, its quote
    // would end the literal and '1'='1' would match a stored row, and a site name would appear.
    IpAddress = QStringLiteral("10.0.0.9' OR '1'='1");
    SetProgramMode(ModeOnline);
    EXPECT_EQ(window->Panel(2)->text(), GetLangText(6046) + QStringLiteral(" : ") + IpAddress + QStringLiteral("  ( B2.10 )"));
    // This is the stored text character for character. Compared as a plain value it finds its own
    // row, Depot.
    IpAddress = QStringLiteral("10.0.0.1' OR '1'='1");
    SetProgramMode(ModeOnline);
    EXPECT_TRUE(window->Panel(2)->text().endsWith(QStringLiteral(" : Depot")));
}

TEST(VersionTagTest, LetterMajorAndTwoDigitMinor)
{
    // The last two digits are the minor version and keep their leading zero: 303 gives 3 and 03,
    // 210 gives 2 and 10.
    EXPECT_EQ(VersionTag(12, 303), QStringLiteral("  ( R3.03 )"));
    EXPECT_EQ(VersionTag(9, 210), QStringLiteral("  ( B2.10 )"));
    EXPECT_EQ(VersionTag(16, 305), QStringLiteral("  ( F3.05 )"));
    EXPECT_EQ(VersionTag(6, 310), QStringLiteral("  ( E3.10 )"));
    // Models 6, 9, 12 and 16 are covered by the tags above. Code 0 and model 30 give V, the same
    // letter as model 17.
    const QList<QPair<int, QString>> letters = {{1, "B"},  {2, "E"},  {3, "H"},  {4, "M"},  {5, "S"},
                                                {7, "H"},  {8, "L"},  {10, "E"}, {11, "H"}, {13, "S"},
                                                {14, "E"}, {15, "H"}, {17, "V"}, {30, "V"}, {0, "V"}};
    for (const auto &l : letters)
        EXPECT_EQ(ModelLetter(quint8(l.first)), l.second) << l.first;
}

} // namespace
