// The sheet window: opening and closing, the ten-window limit, the save questions, the toolbar states
// and accelerators, the mouse wheel, and the on-line fetch.
#include "SheetTestSupport.h"

#include "platform/runtime/Convert.h"
#include "sheet/dispatch/StoredCells.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/common/FailureText.h"
#include "shell/common/WaitWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

using ui::QuestionKind;

class SheetWindowTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        GroupListHooks().LoadSlotPortTables = [](frmChild &, int) {}; // the card tables are the test's own
        for (qint16 mmc : {300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311})
            AddSimpleDraw(mmc, 4, 2);
    }
};

TEST_F(SheetWindowTest, TenWindowsAtMostAndReopeningReplacesTheWindow)
{
    for (qint16 mmc = 300; mmc < 310; ++mmc)
        ASSERT_NE(Open(mmc), nullptr) << mmc;
    EXPECT_EQ(OpenSheetCount, 10);
    EXPECT_EQ(OpenSheets().size(), 10);

    scripted().Clear();
    Open(310);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2320)});
    EXPECT_EQ(scripted().Questions().last().title, GetLangText(2321));
    EXPECT_EQ(OpenSheetCount, 10);
    EXPECT_TRUE(SelectedMmc.isEmpty());

    // One of the ten again: its old window goes first, which makes room.
    frmChild *old = nullptr;
    for (frmChild *s : OpenSheets())
        if (s->MmcNumber() == 304)
            old = s;
    QPointer<frmChild> oldWindow(old);
    frmChild *again = Open(304);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, old);
    EXPECT_EQ(again->MmcNumber(), 304);
    EXPECT_EQ(OpenSheetCount, 10);
    EXPECT_TRUE(oldWindow.isNull() || oldWindow->IsUnloaded());
    EXPECT_TRUE(SelectedMmc.isEmpty());
}

TEST_F(SheetWindowTest, InitialisationCaptionStateAndClipboard)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    SheetModified = vbTrue;
    frmChild *s = Open(300); // no other window open: no question
    EXPECT_FALSE(scripted().MsgBoxTexts().contains(GetLangText(2010)));
    EXPECT_EQ(s->txtMmc->text(), "300");
    EXPECT_EQ(s->RuleMmc(), 300);
    EXPECT_EQ(s->windowTitle(), GetLangText(6002) + " -> 300 Sheet");
    EXPECT_EQ(s->lblIndex1->text(), "0");
    EXPECT_EQ(SheetModified, vbFalse);
    EXPECT_EQ(SheetUploaded, vbTrue);
    EXPECT_EQ(s->SelectorUpdating, vbFalse);
    EXPECT_EQ(s->Button(FnSave)->toolTip(), GetLangText(170));
    // Opening a sheet leaves what the user copied on the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_F(SheetWindowTest, ToolbarStatesAndHintsByMmc)
{
    struct Case {
        qint16 mmc;
        QList<int> disabled;
        QList<int> enabled;
        bool hint;
    };
    const QList<Case> cases = {
        {724, {FnCopy, FnPaste}, {FnCut, FnFind}, false},
        {108, {FnSave, FnCut, FnCopy, FnPaste}, {FnFind}, false},
        {1081, {FnCut, FnCopy, FnPaste}, {FnFind}, false},
        {101, {FnPrint}, {FnFind}, false},
        {105, {FnFind}, {FnCut}, false},
        {841, {FnFind}, {}, true},
    };
    for (const Case &c : cases) {
        AddSimpleDraw(c.mmc, 3, 2, QStringLiteral("00"));
        frmChild *s = Open(c.mmc);
        for (int b : c.disabled)
            EXPECT_FALSE(s->ButtonEnabled(b)) << c.mmc << " button " << b;
        for (int b : c.enabled)
            EXPECT_TRUE(s->ButtonEnabled(b)) << c.mmc << " button " << b;
        EXPECT_EQ(!s->lblInfo->isHidden(), c.hint) << c.mmc;
        s->Unload();
    }
}

TEST_F(SheetWindowTest, DisabledButtonsNeverRunWhateverStartsThem)
{
    int saves = 0;
    RegisterGroupOf(300, 5, &saves);
    frmChild *s = Open(300);
    ASSERT_TRUE(s->ButtonEnabled(FnSave));

    int ctrlS = 19;
    s->Form_KeyPress(ctrlS);
    EXPECT_EQ(saves, 1);

    s->SetButtonEnabled(FnSave, false);
    s->Form_KeyPress(ctrlS);
    s->tbrChild_ButtonClick(FnSave);
    s->txtMmcGo_KeyDown(113, 0); // F2
    EXPECT_EQ(saves, 1);

    // Ctrl+S reaches the window whichever of its controls receives it.
    s->SetButtonEnabled(FnSave, true);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
    QApplication::sendEvent(s->cboGroup, &key);
    EXPECT_EQ(saves, 2);
}

TEST_F(SheetWindowTest, PrintShowsThePreview)
{
    RegisterGroupOf(300, 5);
    frmChild *s = Open(300);
    int previews = 0;
    SheetHooks().ShowPrintPreview = [&] { ++previews; };
    s->ExcutetbrChildFunction(FnPrint);
    EXPECT_EQ(previews, 1);
}

TEST_F(SheetWindowTest, CloseAsksTheSaveQuestionAndKeepsAWindowWhoseSaveFailed)
{
    int saves = 0;
    RegisterGroupOf(300, 5, &saves);
    frmChild *s = Open(300);
    SheetModified = vbTrue;
    scripted().AnswerMsgBox(ui::vbNo);
    s->ExcutetbrChildFunction(FnClose);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(s->IsUnloaded());
    EXPECT_EQ(OpenSheetCount, 0);
    EXPECT_EQ(SheetModified, vbFalse);

    s = Open(300);
    SheetModified = vbTrue;
    scripted().Clear();
    scripted().AnswerMsgBox(ui::vbYes);
    s->ExcutetbrChildFunction(FnClose);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(scripted().MsgBoxTexts().first(), GetLangText(2010));
    EXPECT_TRUE(s->IsUnloaded());

    // A save that fails leaves the sheet open and modified.
    RegisterGroupOf(301, 5, &saves, true);
    s = Open(301);
    SheetModified = vbTrue;
    scripted().AnswerMsgBox(ui::vbYes);
    s->ExcutetbrChildFunction(FnClose);
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(s->IsUnloaded());
    EXPECT_EQ(SheetModified, vbTrue);
}

TEST_F(SheetWindowTest, ACellChangedBackAfterASaveIsSavedAgain)
{
    // A loader that remembers the stored value behind cell (1, 1); a saver that writes it back
    // through SaveCell, as every group's saver does.
    QVariant file = 7;
    const qint16 group = GroupOfMmc(300);
    registeredGroups_.append(group);
    SheetProc load = [&file](const SheetArgs &) {
        grid::FlexGrid *g = ActiveSheet()->grdForm;
        g->SetRows(2);
        ShowStored(*g, 1, 1, file == 7 ? QStringLiteral("A") : QStringLiteral("B"), file);
    };
    SheetProc save = [&file](const SheetArgs &) {
        const grid::FlexGrid &g = *ActiveSheet()->grdForm;
        if (const std::optional<QVariant> kept = StoredValue(g, 1, 1))
            file = *kept;
        else
            file = g.TextMatrix(1, 1) == QStringLiteral("A") ? 7 : 8;
    };
    RegisterSheetGroup(group, load, save);

    frmChild *s = Open(300);
    ASSERT_NE(s, nullptr);
    for (const auto &[typed, stored] : std::vector<std::pair<QString, int>>{{"B", 8}, {"A", 7}, {"A", 7}, {"B", 8}}) {
        s->grdForm->SetTextMatrix(1, 1, typed);
        SheetModified = vbTrue;
        s->ExcutetbrChildFunction(FnSave);
        EXPECT_EQ(file.toInt(), stored) << typed.toStdString();
    }
}

// What a Save counts as changed since the load follows the rows: a sort moves nothing into the
// changed rows, an edit counts its row, a row added counts itself and a row taken off the sheet.
TEST_F(SheetWindowTest, TheSaveCountsTheRowsTheUserChangedWhereverASortMovedThem)
{
    // Four rows numbered in column 0: a stored field in column 1, a text without a record in column 2.
    // The saver notes what the save counts changed, by the rows' numbers.
    bool sheetChanged = false;
    QStringList changedRows;
    registeredGroups_.append(GroupOfMmc(300));
    const SheetProc load = [](const SheetArgs &) {
        grid::FlexGrid *g = ActiveSheet()->grdForm;
        g->SetCols(3);
        g->SetFixedCols(1);
        g->SetRows(5);
        for (int r = 1; r <= 4; ++r) {
            g->SetTextMatrix(r, 0, QString::number(r));
            ShowStored(*g, r, 1, QStringLiteral("A%1").arg(r), r);
            g->SetTextMatrix(r, 2, r % 2 ? QStringLiteral("x") : QString());
        }
    };
    const SheetProc save = [&](const SheetArgs &) {
        const grid::FlexGrid &g = *ActiveSheet()->grdForm;
        sheetChanged = SheetChangedSinceLoad();
        changedRows.clear();
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (RowChangedSinceLoad(r))
                changedRows << g.TextMatrix(r, 0);
    };
    RegisterSheetGroup(GroupOfMmc(300), load, save);

    const auto rowOf = [](const grid::FlexGrid &g, const QString &number) {
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == number)
                return r;
        return -1;
    };
    struct Case {
        const char *name;
        std::function<void(grid::FlexGrid &)> edit;
        bool sheetChanged;
        QStringList rows;
    };
    const std::vector<Case> cases{
        {"sorted", [](grid::FlexGrid &) {}, false, {}},
        {"sorted, row 3 edited", [&](grid::FlexGrid &g) { g.SetTextMatrix(rowOf(g, "3"), 2, QStringLiteral("y")); }, true, {"3"}},
        {"sorted, edited and changed back",
         [&](grid::FlexGrid &g) {
             g.SetTextMatrix(rowOf(g, "2"), 1, QStringLiteral("B"));
             g.SetTextMatrix(rowOf(g, "2"), 1, QStringLiteral("A2"));
         },
         false,
         {}},
        {"sorted, row added",
         [](grid::FlexGrid &g) {
             g.SetRows(g.Rows() + 1);
             g.SetTextMatrix(g.Rows() - 1, 0, QStringLiteral("5"));
         },
         true,
         {"5"}},
        {"sorted, last row taken off", [](grid::FlexGrid &g) { g.SetRows(g.Rows() - 1); }, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmChild *s = Open(300);
        ASSERT_NE(s, nullptr);
        grid::FlexGrid &g = *s->grdForm;
        g.Select(g.FixedRows(), 0, g.Rows() - 1, 0);
        g.SetSort(grid::SortNumericDescending);
        ASSERT_EQ(g.TextMatrix(g.FixedRows(), 0), QStringLiteral("4"));
        c.edit(g);
        s->ExcutetbrChildFunction(FnSave);
        EXPECT_EQ(sheetChanged, c.sheetChanged);
        EXPECT_EQ(changedRows, c.rows);
        s->Unload();
    }
}

TEST_F(SheetWindowTest, OpeningAsksAboutTheActiveSheetAndReopeningAModifiedSheetAsksFirst)
{
    int saves = 0;
    RegisterGroupOf(300, 5, &saves);
    frmChild *first = Open(300);
    SheetModified = vbTrue;
    scripted().AnswerMsgBox(ui::vbYes);
    Open(301);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(ActiveSheet()->MmcNumber(), 301);
    EXPECT_FALSE(first->IsUnloaded());

    // Reopen (Reload) of the active modified sheet: the question comes first, No drops the changes.
    frmChild *second = ActiveSheet();
    SheetModified = vbTrue;
    scripted().Clear();
    scripted().AnswerMsgBox(ui::vbNo);
    second->ExcutetbrChildFunction(FnReload);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2010)});
    EXPECT_TRUE(second->IsUnloaded());
    EXPECT_EQ(ActiveSheet()->MmcNumber(), 301);
    EXPECT_EQ(SheetModified, vbFalse);
    EXPECT_EQ(OpenSheetCount, 2);
}

// Data saved into the scratch database but not sent stay unsent edits of the sheet: Close asks again.
TEST_F(SheetWindowTest, AnUploadThatFailsLeavesTheSheetModified)
{
    OnlineFlag = vbTrue;
    Services().RequestFromSystem = [](quint8, quint8, const QString &) { LinkState = 1; };
    int saves = 0;
    RegisterGroupOf(300, 5, &saves);
    frmChild *s = Open(300);
    ASSERT_NE(s, nullptr);
    bool fails = true;
    Services().UploadTable = [&](quint8, quint8) { LinkState = fails ? 0 : 1; };
    s->Modified = vbTrue;
    s->ExcutetbrChildFunction(FnSave);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(s->Modified, vbTrue);

    fails = false;
    scripted().Clear();
    scripted().AnswerMsgBox(ui::vbYes);
    s->ExcutetbrChildFunction(FnClose);
    EXPECT_EQ(scripted().MsgBoxTexts().value(0), GetLangText(2010));
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(s->IsUnloaded());
}

// A save asks its questions and reports what it could not save with no wait window in front of
// or behind the message; the wait window stands only while the system takes the data.
TEST_F(SheetWindowTest, TheWaitWindowIsDownWhileASaveCanShowAMessage)
{
    OnlineFlag = vbTrue;
    Services().RequestFromSystem = [](quint8, quint8, const QString &) { LinkState = 1; };
    RegisterGroupOf(300, 5);
    frmChild *s = Open(300);
    ASSERT_NE(s, nullptr);
    QList<bool> waitShown;
    bool fails = true;
    RegisterSheetGroup(GroupOfMmc(300), SheetGroupOf(GroupOfMmc(300)).Load, [&](const SheetArgs &) {
        waitShown << IsDispMsgLoaded();
        if (fails)
            SaveFailure(QStringLiteral("Port 2 cannot be stored."));
    });
    Services().UploadTable = [&](quint8, quint8) {
        waitShown << IsDispMsgLoaded();
        LinkState = 1;
    };
    for (bool failing : {true, false}) {
        fails = failing;
        waitShown.clear();
        s->Modified = vbTrue;
        scripted().Clear();
        s->ExcutetbrChildFunction(FnSave);
        EXPECT_EQ(waitShown, failing ? QList<bool>{false} : (QList<bool>{false, true})) << failing;
        EXPECT_EQ(scripted().MsgBoxTexts().size(), failing ? 1 : 0);
        EXPECT_FALSE(IsDispMsgLoaded());
    }
}

// The message of an empty sheet shows with the sheet behind it: its captions are whole by then.
TEST_F(SheetWindowTest, AnEmptySheetShowsItsCaptionsWholeBehindItsMessage)
{
    class CaptionWatchingService : public ui::ScriptedService {
    public:
        int MsgBox(const QString &text, int style, const QString &title) override
        {
            if (frmChild *sheet = ActiveSheet())
                cutAtMessage << CaptionsNotShownWhole(*sheet->grdForm);
            return ScriptedService::MsgBox(text, style, title);
        }
        QList<QStringList> cutAtMessage;
    };
    AddSimpleDraw(300, 3, 1);
    AddCaption(300, 0, QStringLiteral("Port"), true);
    AddCaption(300, 2, QStringLiteral("Station")); // two lines to a caption: ids 0 and 1 are column 0's
    AddCaption(300, 4, QStringLiteral("A caption far wider than its column"));
    RegisterGroupOf(300, 1);
    auto watch = std::make_unique<CaptionWatchingService>();
    CaptionWatchingService *watching = watch.get();
    std::unique_ptr<ui::Service> before = ui::Install(std::move(watch));
    const frmChild *opened = Open(300);
    const QStringList texts = watching->MsgBoxTexts();
    const QList<QStringList> cut = watching->cutAtMessage;
    ui::Install(std::move(before));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(texts, QStringList{GetLangText(2247)});
    EXPECT_EQ(cut, QList<QStringList>{QStringList()});
}

// The report of a save that failed on many rows names each problem once, with the rows it concerns.
TEST_F(SheetWindowTest, TheSaveReportTellsEachProblemOnceWithItsRows)
{
    const struct {
        int rows; // data rows of the sheet, each failing with an overflow
        QString overflowRows;
    } cases[] = {
        {3, QStringLiteral("1, 2, 3")},
        {270, QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 ") + GetLangText(2488).arg(258)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rows);
        RegisterGroupOf(300, c.rows + 1);
        frmChild *s = Open(300);
        ASSERT_NE(s, nullptr);
        RegisterSheetGroup(GroupOfMmc(300), SheetGroupOf(GroupOfMmc(300)).Load, [](const SheetArgs &) {
            SaveStep([] { throw runtime::RuntimeError(3078, QStringLiteral("Table not found")); }); // before the rows
            grid::FlexGrid &g = *ActiveSheet()->grdForm;
            for (int row = 1; row < g.Rows(); ++row) {
                const SavingRow saving(row);
                SaveStep([] { throw runtime::RuntimeError(runtime::ErrOverflow, QStringLiteral("Overflow")); });
                if (row == 2)
                    SaveFailure(QStringLiteral("Port 2 cannot be stored."));
            }
        });
        s->Modified = vbTrue;
        scripted().Clear();
        s->ExcutetbrChildFunction(FnSave);
        EXPECT_EQ(s->Modified, vbTrue);
        ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
        const QStringList lines = scripted().MsgBoxTexts().first().split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines, (QStringList{GetLangText(2460), GetLangText(2485),
                                      GetLangText(2480) + QLatin1Char(' ') + GetLangText(2487).arg(c.overflowRows),
                                      QStringLiteral("Port 2 cannot be stored. ") + GetLangText(2487).arg(2)}));
        s->Modified = vbFalse;
        s->Unload();
    }
}

// A value a field of the file cannot take is named in the report: its table (the sheet's MMC), the
// field, the value and the row the saver was writing.
TEST_F(SheetWindowTest, TheSaveReportNamesARefusedValueWithItsSheetRowAndField)
{
    SystemDb.CreateTable(QStringLiteral("300"), {dao::FieldDef(QStringLiteral("port_no"), dao::Integer),
                                                 dao::FieldDef(QStringLiteral("value"), dao::Integer)});
    RegisterGroupOf(300, 4);
    frmChild *s = Open(300);
    ASSERT_NE(s, nullptr);
    s->grdForm->SetTextMatrix(2, 0, QStringLiteral("202"));
    RegisterSheetGroup(GroupOfMmc(300), SheetGroupOf(GroupOfMmc(300)).Load, [](const SheetArgs &) {
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 300"));
        const SavingRow saving(2);
        SaveStep([&] {
            rs.AddNew();
            rs.SetValue(0, 2);
            rs.SetValue(1, 70000);
            rs.Update();
        });
    });
    s->Modified = vbTrue;
    scripted().Clear();
    s->ExcutetbrChildFunction(FnSave);
    ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
    const QStringList lines = scripted().MsgBoxTexts().first().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].toStdString(), (GetLangText(2480) + QStringLiteral(" MMC 300, ") + FieldWords(300, 1) +
                                       QStringLiteral(": 70000 is outside the field's range (-32768 to 32767). ") +
                                       GetLangText(2487).arg(QStringLiteral("202")))
                                          .toStdString());
    s->Modified = vbFalse;
    s->Unload();
}

TEST_F(SheetWindowTest, TreeGroup7OnlyWhileOpen)
{
    AddSimpleDraw(900, 3, 2);
    AddEntry(900, 7);
    Mmc860Flag5 = vbFalse;
    Open(900);
    EXPECT_EQ(OpenSheetCount, 0);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2322) + "\r\n" + GetLangText(2323)});
    Mmc860Flag5 = vbTrue;
    EXPECT_NE(Open(900), nullptr);
    EXPECT_EQ(OpenSheetCount, 1);
}

TEST_F(SheetWindowTest, OnLineFetchRequestsInOrder)
{
    OnlineFlag = vbTrue;
    AddEntry(302, 1, 6);
    QList<QPair<int, QString>> sent;
    QList<quint8> states{1, 1};
    Services().RequestFromSystem = [&](quint8 code, quint8 sub, const QString &text) {
        EXPECT_EQ(sub, 255);
        sent.append({code, text});
        LinkState = states.isEmpty() ? 1 : states.takeFirst();
    };
    EXPECT_NE(Open(302), nullptr);
    EXPECT_EQ(sent, (QList<QPair<int, QString>>{{111, ""}, {6, ""}}));

    // A failing first request stops before the MMC's own code; no window opens.
    sent.clear();
    states = {0};
    AddEntry(303, 1, 6);
    Open(303);
    EXPECT_EQ(sent.size(), 1);
    EXPECT_EQ(OpenSheetCount, 1);

    // Code 4: the system has no such MMC.
    states = {4};
    AddEntry(304, 1, 20);
    scripted().Clear();
    Open(304);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{"No corresponding MMC...."});
    EXPECT_EQ(OpenSheetCount, 1);
}

// Whatever ends a fetch without the data (status 2, a repeat request, a hang-up) opens no window:
// one would show what the file held before as if the system had sent it.
TEST_F(SheetWindowTest, AFetchWithoutTheDataOpensNoWindow)
{
    OnlineFlag = vbTrue;
    struct Case {
        quint8 state;
        bool told; // the user hears that the system did not give the data
    };
    int mmc = 310;
    for (const Case &c : {Case{2, true}, Case{6, true}, Case{3, false}}) {
        SCOPED_TRACE(int(c.state));
        Services().RequestFromSystem = [&](quint8, quint8, const QString &) { LinkState = c.state; };
        AddEntry(++mmc, 1, 6);
        scripted().Clear();
        Open(mmc);
        EXPECT_EQ(OpenSheetCount, 0);
        EXPECT_EQ(scripted().MsgBoxTexts().contains(GetLangText(2371) + QStringLiteral("\r\n") + GetLangText(2550)), c.told);
    }
}

// The start address of the memory read (990, code 237) is hexadecimal, as the sheet's address column
// and table 990 are: 1 to 6 digits of either case, sent as six capitals; any other answer is refused
// saying what the address must be, and an empty one that none was typed.
TEST_F(SheetWindowTest, TheStartAddressOfCode237IsHexadecimal)
{
    struct Case {
        QString answer;
        bool ok;
        QString sent;
    };
    const QList<Case> cases = {
        {"12AF", true, "0012AF"},   {"12af", true, "0012AF"},   {" 12AF ", true, "0012AF"}, {"7", true, "000007"},
        {"ABCDEF", true, "ABCDEF"}, {"123456", true, "123456"}, {"1234567", false, ""},     {"", false, ""},
        {"   ", false, ""},         {"12 4", false, ""},        {"12G", false, ""},         {"-12", false, ""},
        {"0x12", false, ""},
    };
    for (const Case &c : cases) {
        QString number;
        EXPECT_EQ(MmcNumberRequestText(c.answer, number), c.ok) << c.answer.toStdString();
        EXPECT_EQ(number, c.sent) << c.answer.toStdString();
    }

    OnlineFlag = vbTrue;
    QStringList texts;
    Services().RequestFromSystem = [&](quint8 code, quint8, const QString &text) {
        EXPECT_EQ(code, 237);
        texts.append(text);
        LinkState = 1;
    };
    AddEntry(305, 1, 237);
    scripted().AnswerInputBox(QStringLiteral("12G"));
    Open(305);
    EXPECT_TRUE(texts.isEmpty());
    ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
    EXPECT_EQ(scripted().MsgBoxTexts()[0], GetLangText(2638).arg(QStringLiteral("12G")) + GetLangText(2324));
    EXPECT_TRUE(scripted().MsgBoxTexts()[0].contains(QStringLiteral("hexadecimal")));
    scripted().Clear();
    scripted().AnswerInputBox(QString());
    Open(305);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2306) + GetLangText(2324)});
    scripted().AnswerInputBox(QStringLiteral("12AF"));
    Open(305);
    EXPECT_EQ(texts, QStringList{"0012AF"});

    // Off line the MMC opens without the prompt.
    OnlineFlag = vbFalse;
    scripted().Clear();
    Open(305);
    EXPECT_EQ(scripted().Count(QuestionKind::InputBox), 0);
}

TEST_F(SheetWindowTest, RequestCodesByMessageCode)
{
    EXPECT_EQ(SheetRequestCodes(6), (QList<quint8>{111, 6}));
    EXPECT_EQ(SheetRequestCodes(173), (QList<quint8>{111, 173}));
    EXPECT_EQ(SheetRequestCodes(144), (QList<quint8>{144, 145}));
    EXPECT_EQ(SheetRequestCodes(163), (QList<quint8>{163, 15}));
    EXPECT_EQ(SheetRequestCodes(82), (QList<quint8>{241, 82}));
    EXPECT_EQ(SheetRequestCodes(237), (QList<quint8>{237}));
    EXPECT_EQ(SheetRequestCodes(30), (QList<quint8>{30}));
}

TEST_F(SheetWindowTest, WheelMovesTenRowsPerStepInItsOwnWindow)
{
    frmChild *a = Open(300);
    frmChild *b = Open(301);
    for (frmChild *s : {a, b}) {
        s->grdForm->SetRows(100);
        s->grdForm->SetFixedRows(1);
    }
    struct Case {
        int from;
        int delta;
        int to;
    };
    const QList<Case> cases = {{15, 120, 5}, {8, 120, 1}, {6, 30, 1}, {95, -120, 99}, {99, -120, 99}, {20, -30, 30}};
    for (const Case &c : cases) {
        a->grdForm->Select(c.from, 1);
        a->grdForm->SimulateWheel(c.delta);
        EXPECT_EQ(a->grdForm->Row(), c.to) << c.from << " " << c.delta;
    }
    // The wheel over the window in the back moves that window's grid, not the active one's.
    ASSERT_EQ(ActiveSheet(), b);
    b->grdForm->Select(50, 1);
    a->grdForm->Select(50, 1);
    a->grdForm->SimulateWheel(-120);
    EXPECT_EQ(a->grdForm->Row(), 60);
    EXPECT_EQ(b->grdForm->Row(), 50);
}

TEST_F(SheetWindowTest, MouseNoSwitchesTheWheelOffCaseSensitively)
{
    CommandLine = QStringLiteral("/off MOUSE_NO");
    frmChild *s = Open(300);
    s->grdForm->SetRows(40);
    s->grdForm->Select(20, 1);
    const int top = s->grdForm->TopRow();
    s->grdForm->SimulateWheel(-120);
    EXPECT_EQ(s->grdForm->Row(), 20);
    EXPECT_EQ(s->grdForm->TopRow(), top);
    s->Unload();

    CommandLine = QStringLiteral("/off mouse_no");
    s = Open(300);
    s->grdForm->SetRows(40);
    s->grdForm->Select(20, 1);
    s->grdForm->SimulateWheel(-120);
    EXPECT_EQ(s->grdForm->Row(), 30);
}

TEST_F(SheetWindowTest, SizeRule)
{
    frmChild *s = Open(300);
    const int before = s->grdForm->width();
    s->ApplySizeRule(1400, 2000);
    EXPECT_EQ(s->grdForm->width(), before);
    s->ApplySizeRule(1600, 2000);
    EXPECT_EQ(s->grdForm->width() * grid::TwipsPerPixel, 600);
}

TEST_F(SheetWindowTest, PreviousAndNextStepThroughTheList)
{
    // Off line the entries of tree groups 6 and 8 are passed over.
    AddEntry(300, 1);
    AddEntry(301, 6);
    AddEntry(302, 2);
    frmChild *s = Open(300);
    s->ExcutetbrChildFunction(FnNext);
    EXPECT_EQ(ActiveSheet()->MmcNumber(), 302);
    scripted().Clear();
    ActiveSheet()->ExcutetbrChildFunction(FnNext);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2016) + "302" + GetLangText(2019)});
    ActiveSheet()->ExcutetbrChildFunction(FnPrevious);
    EXPECT_EQ(ActiveSheet()->MmcNumber(), 300);

    ActiveSheet()->txtMmcGo->setText(QStringLiteral("99"));
    scripted().Clear();
    ActiveSheet()->txtMmcGo_KeyDown(13, 0);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2021)});
}

} // namespace

namespace {

TEST_F(SheetWindowTest, OnLineSaveSendsTheTables)
{
    OnlineFlag = vbTrue;
    Services().RequestFromSystem = [](quint8, quint8, const QString &) { LinkState = 1; };
    int saves = 0;
    RegisterGroupOf(300, 5, &saves);
    frmChild *s = Open(300);
    ASSERT_NE(s, nullptr);

    QList<QPair<int, int>> sent;
    Services().UploadTable = [&](quint8 msgId, quint8 marker) {
        sent.append({msgId, marker});
        LinkState = 1;
    };
    s->ExcutetbrChildFunction(FnSave);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].second, 241);
    EXPECT_EQ(SheetUploaded, vbTrue);

    // A failed transfer leaves SheetUploaded as it was.
    SheetUploaded = vbFalse;
    Services().UploadTable = [&](quint8, quint8) { LinkState = 0; };
    s->ExcutetbrChildFunction(FnSave);
    EXPECT_EQ(SheetUploaded, vbFalse);
}

} // namespace

namespace {

// The card sheet sends its slots, then its ports; when the system does not take the slots, the ports
// are not sent after them and the sheet keeps its changes as unsent.
TEST_F(SheetWindowTest, TheCardSheetSendsSlotsThenPortsAndNothingAfterAFailedTable)
{
    OnlineFlag = vbTrue;
    Services().RequestFromSystem = [](quint8, quint8, const QString &) { LinkState = 1; };
    RegisterGroupOf(999, 5);
    frmChild *s = Open(999);
    ASSERT_NE(s, nullptr);
    const auto msgIdOf = [this](int mmc) {
        return info.OpenRecordset(QStringLiteral("SELECT * FROM tree_text WHERE mmc_no = %1").arg(mmc), dao::Snapshot)
            .Value(0)
            .toInt();
    };

    for (const bool slotsRefused : {false, true}) {
        SCOPED_TRACE(slotsRefused ? "slots refused" : "both taken");
        QList<int> sent;
        Services().UploadTable = [&](quint8 msgId, quint8) {
            sent.append(msgId);
            LinkState = slotsRefused ? 0 : 1;
        };
        s->Modified = vbTrue;
        s->ExcutetbrChildFunction(FnSave);
        if (slotsRefused) {
            EXPECT_EQ(sent, QList<int>{msgIdOf(999)});
            EXPECT_EQ(s->Modified, vbTrue);
        } else {
            EXPECT_EQ(sent, (QList<int>{msgIdOf(999), msgIdOf(9991)}));
            EXPECT_EQ(s->Modified, vbFalse);
        }
    }
}

} // namespace
