// The wait window, closing all sheets, the link timers and the tool window table.
#include "shell/common/DialogForms.h"
#include "shell/common/Globals.h"
#include "shell/common/ShellProcedures.h"
#include "shell/common/WaitWindow.h"

#include "support/QtApp.h"
#include "support/TestProgramFolder.h"

#include "platform/clock/Timer.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/ScriptedService.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class ShellProceduresTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ResetGlobals();
        langDb = dao::Database::Open(folder.File(QStringLiteral("\\DB_100\\LangTable.mdb")));
        LangTexts = langDb.OpenRecordset(QStringLiteral("SELECT * FROM lang_table"));
        main = std::make_unique<QWidget>();
        area = new QMdiArea(main.get());
        lockOut = new osclock::Timer(58000, main.get());
        lockOut->setObjectName(QStringLiteral("tmrLockOut"));
        alive = new osclock::Timer(55000, main.get());
        alive->setObjectName(QStringLiteral("tmrAlive"));
        MainForm = main.get();
    }
    void TearDown() override
    {
        UnloadDispMsg();
        main.reset();
        ResetGlobals();
    }

    dao::Database langDb;
    std::unique_ptr<QWidget> main;
    QMdiArea *area = nullptr;
    osclock::Timer *lockOut = nullptr;
    osclock::Timer *alive = nullptr;
};

TEST_F(ShellProceduresTest, WaitWindowShowsTwoLinesAndDisablesTheMainWindow)
{
    ShowWaitMessage(QStringLiteral("Opening the sheet..."), QString());
    ASSERT_TRUE(IsDispMsgLoaded());
    frmDispMsg *form = DispMsgForm();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(form->lblDispMsg[0]->text(), QStringLiteral("  Opening the sheet..."));
    EXPECT_EQ(form->lblDispMsg[1]->text(), QStringLiteral("  "));
    EXPECT_EQ(form->prgLoad->value(), 0);
    EXPECT_EQ(form->cmdCancel->text(), QStringLiteral("Cancel"));
    EXPECT_FALSE(form->cmdCancel->isVisible());
    EXPECT_TRUE(form->ClipOpen()); // no clip file: the busy bar stands in, without an error

    HideWaitMessage();
    EXPECT_FALSE(IsDispMsgLoaded());
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(ShellProceduresTest, WaitWindowStaysAwayDuringATransferUnlessAnUpgradeRuns)
{
    TransferKind = 2;
    ShowWaitMessage(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_FALSE(IsDispMsgLoaded());
    EXPECT_TRUE(main->isEnabled());

    main->setEnabled(false); // as a transfer run has it
    HideWaitMessage();
    EXPECT_TRUE(main->isEnabled());

    VersionUpRunning = -1;
    ShowWaitMessage(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_TRUE(IsDispMsgLoaded());
    HideWaitMessage();
    EXPECT_FALSE(IsDispMsgLoaded());
}

// Notes, for each message box and input box, whether the wait window was up and the main window
// disabled when it showed.
class WaitNotingService : public ui::ScriptedService {
public:
    int MsgBox(const QString &text, int style, const QString &title) override
    {
        seen << QStringLiteral("%1/%2").arg(IsDispMsgLoaded()).arg(MainForm->isEnabled());
        return ScriptedService::MsgBox(text, style, title);
    }
    QString InputBox(const QString &prompt, const QString &title, const QString &defaultText) override
    {
        seen << QStringLiteral("%1/%2").arg(IsDispMsgLoaded()).arg(MainForm->isEnabled());
        return ScriptedService::InputBox(prompt, title, defaultText);
    }
    QStringList seen;
};

TEST_F(ShellProceduresTest, AMessageTakesTheWaitWindowDownBeforeItShows)
{
    auto noting = std::make_unique<WaitNotingService>();
    WaitNotingService *service = noting.get();
    std::unique_ptr<ui::Service> before = ui::Install(std::move(noting));

    ShowWaitMessage(QStringLiteral("Opening the sheet..."), QString());
    ASSERT_TRUE(IsDispMsgLoaded());
    EXPECT_EQ(ui::MsgBox(QStringLiteral("No data."), ui::vbOKCancel), ui::vbOK);
    EXPECT_FALSE(IsDispMsgLoaded());
    ShowWaitMessage(QStringLiteral("Saving..."), QString());
    ui::InputBox(QStringLiteral("Passcode"));
    // A message with no wait window up changes nothing; one while a transfer keeps the wait window
    // away finds none either.
    ui::MsgBox(QStringLiteral("Done."));
    TransferKind = 1;
    ShowWaitMessage(QStringLiteral("a"), QString());
    ui::MsgBox(QStringLiteral("Failed."));
    // The progress bar of a loader that writes to the window after a message is a fresh, hidden one.
    TransferKind = 0;
    ShowWaitMessage(QStringLiteral("Loading"), QString());
    ui::MsgBox(QStringLiteral("Some rows were skipped."));
    DispMsgForm()->prgLoad->setValue(50);
    EXPECT_FALSE(DispMsgForm()->isVisible());
    HideWaitMessage();

    EXPECT_EQ(service->seen, (QStringList{"0/1", "0/1", "0/1", "0/1", "0/1"}));
    EXPECT_FALSE(IsDispMsgLoaded());
    EXPECT_TRUE(main->isEnabled());
    ui::Install(std::move(before));
}

TEST_F(ShellProceduresTest, CancelCountsOnceAndOnlyOnLineEnablesTheButton)
{
    DispMsgForm()->cmdCancel->setEnabled(false);
    ShowWaitMessage(QStringLiteral("Dialling"), QString());
    EXPECT_FALSE(DispMsgForm()->cmdCancel->isEnabled()); // off line: left as it was

    OnlineFlag = -1;
    ShowWaitMessage(QStringLiteral("Logging in"), QString());
    frmDispMsg *form = DispMsgForm();
    EXPECT_TRUE(form->cmdCancel->isEnabled());
    form->cmdCancel->setVisible(true);
    form->cmdCancel->click();
    EXPECT_EQ(CancelRequested, -1);
    EXPECT_FALSE(form->cmdCancel->isEnabled());

    HideWaitMessage();
    EXPECT_EQ(CancelRequested, -1); // unloading does not reset it
}

TEST_F(ShellProceduresTest, CloseAllSheetsClosesAsManyAsCounted)
{
    for (int i = 0; i < 3; ++i)
        area->addSubWindow(new QLabel(QStringLiteral("sheet")))->show();
    OpenSheetCount = 3;
    CloseAllSheets();
    EXPECT_EQ(OpenSheetCount, 0);
    EXPECT_TRUE(area->subWindowList().isEmpty());

    CloseAllSheets();
    EXPECT_EQ(OpenSheetCount, 0);
}

// A sheet with changes a lost link did not send stays through the link's end and the next going on
// line, and counts as open; every other closing takes it as any sheet.
TEST_F(ShellProceduresTest, ASheetWithUnsentChangesStaysWhereAskedAndOnlyThere)
{
    QList<QPointer<QMdiSubWindow>> sheets;
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(QStringLiteral("sheet"));
        label->setProperty(SheetKeepsUnsentEdits, i == 1);
        sheets.append(area->addSubWindow(label));
        sheets.last()->show();
    }
    area->setActiveSubWindow(sheets[1]);
    OpenSheetCount = 3;
    EXPECT_TRUE(CloseAllSheets(true));
    EXPECT_EQ(OpenSheetCount, 1);
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList().first(), sheets[1].data());

    EXPECT_TRUE(CloseAllSheets());
    EXPECT_EQ(OpenSheetCount, 0);
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST_F(ShellProceduresTest, EnableLinkTimersByLinkKind)
{
    CurrentLinkKind = 2; // LAN: nothing at all
    IdleTicks = 3;
    EnableLinkTimers(-1);
    EXPECT_FALSE(lockOut->Enabled());
    EXPECT_FALSE(alive->Enabled());
    EXPECT_EQ(IdleTicks, 3);

    CurrentLinkKind = 0; // serial: the lock-out timer only
    EnableLinkTimers(-1);
    EXPECT_TRUE(lockOut->Enabled());
    EXPECT_FALSE(alive->Enabled());
    EXPECT_EQ(IdleTicks, 0);

    CurrentLinkKind = 1; // modem: both
    IdleTicks = 2;
    EnableLinkTimers(-1);
    EXPECT_TRUE(alive->Enabled());
    EnableLinkTimers(0);
    EXPECT_FALSE(lockOut->Enabled());
    EXPECT_FALSE(alive->Enabled());
    EXPECT_EQ(IdleTicks, 0);
}

TEST_F(ShellProceduresTest, ToolWindowFlagsFollowTheirWindows)
{
    FillDialogForms();
    EXPECT_EQ(DialogForms[0].Name, QStringLiteral("frmAbout"));
    EXPECT_EQ(DialogForms[16].Name, QStringLiteral("frmLogPrint"));
    EXPECT_TRUE(DialogForms[4].Name.isEmpty());
    EXPECT_TRUE(DialogForms[7].Name.isEmpty());

    auto *tool = new QWidget();
    tool->show();
    DialogFormLoaded(2, tool);
    auto *gone = new QWidget();
    DialogFormLoaded(6, gone);
    EXPECT_EQ(DialogOpenFlags[2], -1);
    delete gone;
    EXPECT_EQ(DialogOpenFlags[6], 0); // destroyed without unloading: flag cleared all the same

    UnloadOpenDialogForms();
    EXPECT_EQ(DialogOpenFlags[2], 0);
    EXPECT_FALSE(tool->isVisible());
    delete tool;
}

} // namespace
