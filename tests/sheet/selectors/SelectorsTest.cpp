// The tenant and group selectors: save question, reload, sub-sheets, capacity check, Enter.
#include "SelectorFixture.h"

#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/LangText.h"
#include "shell/main/MainHooks.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// One load or save as the recording procedures saw it. The defaulted comparison lets a test
// compare whole lists of calls, order included.
struct Call {
    qint16 mmc, tenant, group;
    bool operator==(const Call &) const = default;
};

class SelectorsTest : public SelectorFixture {
protected:
    // Puts recording procedures over the routes that the base SetUp registered, so the base has to
    // run first. What RegisterSheetGroup returns for each group is kept in previous, and TearDown
    // registers it again.
    void SetUp() override
    {
        SelectorFixture::SetUp();
        for (qint16 group : {100, 300, 500, 600, 700, 800}) {
            previous.append({group, RegisterSheetGroup(
                                        group,
                                        [this](const SheetArgs &a) {
                                            loads.append({a.mmc, a.index1, a.index2});
                                            // A load leaves the grid with one row below the fixed
                                            // ones, whatever row count the layout gave it. Tests
                                            // that switch sheets can therefore check the columns
                                            // but not the rows of the layout.
                                            sheet->grdForm->SetRows(sheet->grdForm->FixedRows() + 1);
                                        },
                                        [this](const SheetArgs &a) {
                                            saves.append({a.mmc, a.index1, a.index2});
                                            // The call is recorded before the throw, so a save
                                            // that fails still shows up in saves.
                                            if (failSave)
                                                throw runtime::RuntimeError(3022, QStringLiteral("duplicate"));
                                        })});
        }
    }
    // The recording procedures hold a pointer to this fixture and a test's service function may
    // hold references to its locals. Both are dropped here, before the base fixture takes its own
    // registrations down.
    void TearDown() override
    {
        for (const auto &[group, procs] : previous)
            RegisterSheetGroup(group, procs);
        Services() = MainServices{};
        SelectorFixture::TearDown();
    }

    // The sheet of `mmc` with the given group entries, showing entry `shown` of tenant 0.
    void Open(qint16 mmc, const QStringList &groups, int shown = 0)
    {
        Sheet(mmc, 4, 5);
        // Filling the combo boxes changes their current index. With the flag up these changes are
        // not taken as choices, so no question is asked and nothing is loaded.
        sheet->SelectorUpdating = vbTrue;
        sheet->cboTenant->clear();
        sheet->cboTenant->addItems({QStringLiteral("1"), QStringLiteral("2")});
        sheet->cboTenant->setCurrentIndex(0);
        sheet->cboGroup->clear();
        sheet->cboGroup->addItems(groups);
        sheet->cboGroup->setCurrentIndex(shown);
        sheet->lblIndex1->setText(QStringLiteral("0"));
        // Must agree with the current entry of cboGroup: it names the data on screen, which is
        // what gets saved, and the entry to return to when a choice is taken back.
        sheet->ShownGroupIndex = qint16(shown);
        sheet->SelectorUpdating = vbFalse;
        // Cleared last, so that a test finds only the calls and messages caused by its own steps.
        loads.clear();
        saves.clear();
        scripted().Clear();
    }
    // The columns go into field 4 and the rows into field 5, the reverse of the parameter order.
    // SheetDraw(1082, 9, 3) describes a table of 9 rows and 3 columns.
    void SheetDraw(qint16 mmc, int rows, int cols)
    {
        dao::Recordset rs = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM sheet_draw"));
        rs.AddNew();
        rs.SetValue(0, mmc);
        rs.SetValue(2, 1);
        rs.SetValue(3, 1);
        rs.SetValue(4, cols);
        rs.SetValue(5, rows);
        rs.SetValue(6, 900);
        rs.SetValue(7, 300);
        rs.SetValue(QStringLiteral("country"), AllCountries);
        rs.SetValue(QStringLiteral("System"), AllModels);
        rs.SetValue(QStringLiteral("Version"), AllVersions);
        rs.Update();
    }

    QList<std::pair<qint16, SheetGroupProcs>> previous;
    QList<Call> loads;
    QList<Call> saves;
    // Open does not reset this, so a test that loops over cases has to set it for each one.
    bool failSave = false;
};

TEST_F(SelectorsTest, GroupChoiceAsksToSaveTheDataShownThenLoadsTheNewGroup)
{
    Open(105, {QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("203")});
    SheetModified = vbTrue;
    // The answer has to be queued before the index changes, because the question is asked and
    // answered inside setCurrentIndex.
    scripted().AnswerMsgBox(ui::vbYes);
    sheet->cboGroup->setCurrentIndex(2);
    ASSERT_EQ(scripted().MsgBoxTexts().value(0), GetLangText(2010));
    // The save names entry 0, which was on screen, and the load names entry 2, which was chosen.
    // Saving under the new index would write the edits of one station to another.
    EXPECT_EQ(saves, (QList<Call>{{105, 0, 0}}));
    EXPECT_EQ(loads, (QList<Call>{{105, 0, 2}}));
    EXPECT_EQ(sheet->ShownGroupIndex, 2);
    EXPECT_EQ(SheetModified, vbFalse);
    EXPECT_EQ(SheetUploaded, vbFalse);

    // No: nothing is saved, the new group is loaded and the changes are gone.
    SheetModified = vbTrue;
    scripted().AnswerMsgBox(ui::vbNo);
    sheet->cboGroup->setCurrentIndex(0);
    EXPECT_EQ(saves.size(), 1);
    EXPECT_EQ(loads.last(), (Call{105, 0, 0}));
    EXPECT_EQ(SheetModified, vbFalse);

    // Without changes no question is asked.
    scripted().Clear();
    sheet->cboGroup->setCurrentIndex(1);
    EXPECT_TRUE(scripted().Questions().isEmpty());
    EXPECT_EQ(loads.last(), (Call{105, 0, 1}));
}

// Cancel (Escape) on the save question, or a Yes whose save fails, takes the choice back: the sheet
// keeps its station, its edits and its unsaved mark (722's pending key stays), for the station and
// the tenant selectors alike.
TEST_F(SelectorsTest, CancelOrAFailedSaveTakesTheChoiceBackAndKeepsTheEdits)
{
    // Two ways for a choice to fail: the user cancels, or answers Yes and the save procedure
    // throws error 3022. The end state has to be the same for both.
    const struct {
        const char *answer;
        int reply;
        bool fails;
    } answers[] = {{"Cancel", ui::vbCancel, false}, {"Yes, save failed", ui::vbYes, true}};
    for (const qint16 mmc : {105, 722}) {
        for (const bool tenant : {false, true}) {
            for (const auto &a : answers) {
                SCOPED_TRACE(testing::Message() << mmc << (tenant ? " tenant " : " station ") << a.answer);
                Open(mmc, {QStringLiteral("201"), QStringLiteral("202")});
                sheet->grdForm->SetTextMatrix(1, 1, QStringLiteral("edited"));
                SheetModified = vbTrue;
                failSave = a.fails;
                scripted().AnswerMsgBox(a.reply);
                (tenant ? sheet->cboTenant : sheet->cboGroup)->setCurrentIndex(1);
                EXPECT_EQ(scripted().MsgBoxTexts().value(0), GetLangText(2010));
                // For Cancel, exactly one message and no save call are expected. For the failing
                // save only the first text is compared, as the attempted call is itself recorded
                // in saves.
                if (!a.fails) {
                    EXPECT_EQ(scripted().MsgBoxTexts().size(), 1);
                    EXPECT_TRUE(saves.isEmpty());
                }
                EXPECT_TRUE(loads.isEmpty());
                EXPECT_EQ(sheet->cboGroup->currentIndex(), 0);
                EXPECT_EQ(sheet->cboTenant->currentIndex(), 0);
                EXPECT_EQ(sheet->lblIndex1->text(), QStringLiteral("0"));
                EXPECT_EQ(sheet->ShownGroupIndex, 0);
                EXPECT_EQ(sheet->grdForm->TextMatrix(1, 1), QStringLiteral("edited"));
                EXPECT_EQ(SheetModified, vbTrue);
            }
        }
    }
}

TEST_F(SelectorsTest, ClicksWhileUpdatingAndValueSelectorsLoadNothing)
{
    Open(105, {QStringLiteral("201"), QStringLiteral("202")});
    sheet->SelectorUpdating = vbTrue;
    sheet->cboGroup->setCurrentIndex(1);
    sheet->cboTenant->setCurrentIndex(1);
    EXPECT_TRUE(loads.isEmpty());

    // On this sheet the selector holds a value of the sheet, not a choice of what to show. Picking
    // an entry is thus an edit: it sets the modified mark and loads nothing.
    Open(512, {QStringLiteral("A"), QStringLiteral("B")});
    sheet->cboGroup->setCurrentIndex(1);
    EXPECT_TRUE(loads.isEmpty());
    EXPECT_EQ(SheetModified, vbTrue);
}

// The entry chosen counts against what the rows leave of the limit. The rows hold 100 + 100 + 40 =
// 240 of 250, so 10 is the highest choice accepted and 11 is refused.
TEST_F(SelectorsTest, Mmc606ChoiceIsCheckedAgainstTheCapacityLeft)
{
    SystemModel = 5; // limit 250
    QStringList counts;
    for (int i = 0; i <= 20; ++i)
        counts.append(QString::number(i));
    Open(606, counts, 3);
    grid::FlexGrid &g = *sheet->grdForm;
    g.SetRows(4);
    g.SetTextMatrix(1, 3, QStringLiteral("100"));
    g.SetTextMatrix(2, 3, QStringLiteral("100"));
    g.SetTextMatrix(3, 3, QStringLiteral("40"));
    g.SetTextMatrix(1, 1, QStringLiteral("cell"));
    // Selects a cell whose text differs from OldCellText. If the group check put the old cell text
    // back on refusal, "cell" would turn into "other", which the check further down would show.
    g.Select(1, 1);
    OldCellText = QStringLiteral("other");

    sheet->cboGroup->setCurrentIndex(10);
    EXPECT_TRUE(scripted().Questions().isEmpty());
    EXPECT_EQ(sheet->ShownGroupIndex, 10);
    EXPECT_EQ(SheetModified, vbTrue);

    // One above the 10 left, so the message has to give the range 0 to 10.
    sheet->cboGroup->setCurrentIndex(11);
    ASSERT_EQ(scripted().MsgBoxTexts().size(), 1);
    EXPECT_TRUE(scripted().MsgBoxTexts()[0].contains(QStringLiteral(" 0 ")));
    EXPECT_TRUE(scripted().MsgBoxTexts()[0].contains(QStringLiteral(" 10")));
    // The selector returns to 10, the last accepted choice, and not to 3, the entry the sheet was
    // opened with. That is why an accepted choice has to update ShownGroupIndex.
    EXPECT_EQ(sheet->cboGroup->currentIndex(), 10);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("cell")) << "the group check writes no cell";
    EXPECT_TRUE(loads.isEmpty());
}

// Entries 1 and 2 of this sheet are sub-sheets with data of their own, requested from the system
// under codes 113 and 114. Until a request succeeds, the window has to keep the number and the
// entry of the sheet on screen.
TEST_F(SelectorsTest, FailedFetchOfASubSheetKeepsNamingTheSheetShown)
{
    Open(709, {QStringLiteral("PBX Access"), QStringLiteral("Special"), QStringLiteral("Emergency")});
    OnlineFlag = vbTrue;
    quint8 requested = 0;
    quint8 answer = 0;
    // Stands in for the link: it notes the code requested and leaves the outcome in LinkState,
    // where the caller looks for it. Answer 0 leads to message 2309, 4 to message 2247, and 1
    // counts as success.
    Services().RequestFromSystem = [&](quint8 code, quint8, const QString &) {
        requested = code;
        LinkState = answer;
    };
    sheet->cboGroup->setCurrentIndex(1);
    EXPECT_EQ(requested, 113);
    EXPECT_EQ(scripted().MsgBoxTexts().value(0), GetLangText(2309));
    EXPECT_EQ(sheet->txtMmc->text(), QStringLiteral("709"));
    EXPECT_EQ(sheet->ShownGroupIndex, 0);
    EXPECT_EQ(sheet->cboGroup->currentIndex(), 0);
    EXPECT_TRUE(loads.isEmpty());

    answer = 4;
    // Given a value here so that the test can see the failed request empty it.
    SelectedMmc = QStringLiteral("3");
    sheet->cboGroup->setCurrentIndex(2);
    EXPECT_EQ(requested, 114);
    EXPECT_EQ(scripted().MsgBoxTexts().value(1), GetLangText(2247));
    EXPECT_EQ(SelectedMmc, QString());
    EXPECT_EQ(sheet->txtMmc->text(), QStringLiteral("709"));
    EXPECT_EQ(sheet->cboGroup->currentIndex(), 0);

    // A fetch that works switches the window to the sub-sheet and shows the chosen entry again.
    answer = 1;
    // The switch needs a layout row for the sub-sheet, so it is added just before the request that
    // succeeds.
    SheetDraw(7091, 6, 4);
    sheet->cboGroup->setCurrentIndex(1);
    EXPECT_EQ(sheet->txtMmc->text(), QStringLiteral("7091"));
    // The load carries group index 0 although entry 1 is selected: the sub-sheet is told apart by
    // its number 7091, not by an index.
    EXPECT_EQ(loads.last(), (Call{7091, 0, 0}));
    EXPECT_EQ(sheet->cboGroup->currentIndex(), 1);
    EXPECT_EQ(sheet->cboGroup->count(), 3) << "the group list was built anew for 7091";
}

// Both tables are reached through one selector, and each choice changes the sheet number as well
// as the data. The layout is read again at every switch, which is why the test can remove a row
// halfway through.
TEST_F(SelectorsTest, Mmc1081SwitchesToTheSecondTableAndNamesIt)
{
    SheetDraw(1081, 5, 4);
    SheetDraw(1082, 9, 3);
    Open(1081, {QStringLiteral("Station"), QStringLiteral("STN Group")});
    sheet->cboGroup->setCurrentIndex(1);
    EXPECT_EQ(sheet->txtMmc->text(), QStringLiteral("1082"));
    // Unlike the sub-sheets of 709, the second table is loaded with the index of its entry, 1,
    // along with its own number.
    EXPECT_EQ(loads, (QList<Call>{{1082, 0, 1}}));
    EXPECT_EQ(sheet->grdForm->Cols(), 3);
    EXPECT_EQ(sheet->cboGroup->count(), 2) << "no group list is built for 1081 / 1082";
    sheet->cboGroup->setCurrentIndex(0);
    EXPECT_EQ(sheet->txtMmc->text(), QStringLiteral("1081"));
    EXPECT_EQ(loads.last(), (Call{1081, 0, 0}));

    // A table without a layout row: message 2340, and the window stays as it was.
    SheetInfoDb.Execute(QStringLiteral("DELETE FROM sheet_draw WHERE mmc_no = 1082"));
    // The layout row of 1082 is gone by now, so the switch that worked above has to stop before
    // the sheet number changes.
    sheet->cboGroup->setCurrentIndex(1);
    EXPECT_EQ(scripted().MsgBoxTexts().last(), GetLangText(2340));
    EXPECT_EQ(sheet->txtMmc->text(), QStringLiteral("1081"));
}

TEST_F(SelectorsTest, EnterInTheGroupSelectorPicksTheTypedEntry)
{
    Open(304, {QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("All")});
    // Typing alone does not move the current index, so the choice is made by the key handler. The
    // blanks around the text are ignored: " 12 " finds the entry "12" at index 1.
    sheet->cboGroup->setEditText(QStringLiteral(" 12 "));
    cboGroup_KeyDown(*sheet, 13, 0);
    EXPECT_EQ(sheet->cboGroup->currentIndex(), 1);
    EXPECT_EQ(loads, (QList<Call>{{304, 0, 1}}));

    // A text that matches no entry brings message 2012 and leaves the earlier choice, index 1, in
    // place.
    sheet->cboGroup->setEditText(QStringLiteral("99"));
    cboGroup_KeyDown(*sheet, 13, 0);
    EXPECT_EQ(scripted().MsgBoxTexts().value(0), GetLangText(2012));
    EXPECT_EQ(sheet->cboGroup->currentIndex(), 1);

    Open(501, {QStringLiteral("1"), QStringLiteral("2")});
    sheet->cboGroup->setEditText(QStringLiteral("2"));
    cboGroup_KeyDown(*sheet, 13, 0);
    EXPECT_EQ(sheet->cboGroup->currentIndex(), 0) << "Enter does nothing on other sheets";
}

TEST_F(SelectorsTest, TenantChoices)
{
    // MMC 803: the slot list of the chosen cabinet, then the first slot is loaded.
    SystemModel = 6;
    // The fields are cabinet, slot and card. Tenant entry 1 stands for cabinet 1 with slots 1 and
    // 4, listed one higher as "2" and "5". The row of cabinet 0 must not appear in the list.
    AddRow(SystemDb, QStringLiteral("999"), {1, 1, 5});
    AddRow(SystemDb, QStringLiteral("999"), {1, 4, 7});
    AddRow(SystemDb, QStringLiteral("999"), {0, 0, 7});
    Open(803, {QStringLiteral("1")});
    sheet->cboTenant->setCurrentIndex(1);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("2"), QStringLiteral("5")}));
    EXPECT_EQ(sheet->cboGroup->currentText(), QStringLiteral("2"));
    // For this sheet the index is the slot number and not the place in the list: "2" is the first
    // entry, yet slot 1 is shown and loaded.
    EXPECT_EQ(sheet->ShownGroupIndex, 1);
    EXPECT_EQ(loads, (QList<Call>{{803, 1, 1}}));

    // MMC 304: the station list is built for the new tenant and the group taken before it is loaded.
    Port(10, 1, QStringLiteral("201"), QStringLiteral("301"));
    // With this line type and the port row above, the new tenant's list gets "301", the port's
    // second number.
    LineType(304, {1});
    Rule(304, 1, QStringLiteral("20"));
    Open(304, {QStringLiteral("10"), QStringLiteral("11")}, 1);
    SheetModified = vbTrue;
    scripted().AnswerMsgBox(ui::vbYes);
    sheet->cboTenant->setCurrentIndex(1);
    // The order matters: the save still runs with tenant 0 and entry 1, the data being left, and
    // only then is the list rebuilt and tenant 1 loaded. Rebuilding first would lose the index
    // that the save needs.
    EXPECT_EQ(saves, (QList<Call>{{304, 0, 1}}));
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("301"), GetLangText(8612)}));
    EXPECT_EQ(loads, (QList<Call>{{304, 1, 1}}));
    EXPECT_EQ(sheet->lblIndex1->text(), QStringLiteral("1"));
}

} // namespace
