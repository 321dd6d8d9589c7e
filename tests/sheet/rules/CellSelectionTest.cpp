// The pick-list popup, alone and as rule kind 1 of the AfterEdit table; moving to another MMC.
#include "RulesFixture.h"
#include "support/StoredNull.h"

#include "sheet/rules/CellSelection.h"
#include "sheet/window/SheetNavigation.h"
#include "shell/main/MainHooks.h"
#include "support/SheetRoutes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

#include <functional>

namespace {

// Drives the pick list that opens when a typed cell value is not among those its list kind allows,
// then the moves to the previous, the next or a typed MMC. Show sets up the state an edit leaves
// behind and calls ShowCellSelection, while the timer in WithPopup plays the user;
// CellEditAccepted and the text of cell (2, 2) then tell how it ended. For the moves, GotoMmc
// works on the active sheet, and a replaced service records which list entry it opens. Messages in
// both halves are read from the scripted message boxes.
class CellSelectionTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        // Kind 900 allows devices 8 and 9. For the first tenant that gives 201, 9 and 10, as port
        // 4 holds Null there; for the second it gives 301 and 304, as ports 2 and 3 take the
        // default Null. Port 5 has device 7 and stays out until a test names that device.
        LineType(900, {8, 9});
        Port(1, 8, "201", "301");
        Port(2, 9, "9");
        Port(3, 9, "10");
        Port(4, 8, Null, "304");
        Port(5, 7, "205");
        Sheet(300, 5, 5);
    }

    // Runs `call`; while the popup is open, records its entries and runs `act` on it.
    void WithPopup(const std::function<void()> &call, const std::function<void(frmCellSelection &)> &act)
    {
        // Reset on each call, since some tests make several and would otherwise read the popup of
        // the one before.
        popupEntries.clear();
        popupShown = false;
        // The call does not return while the popup is open, so the user's part has to come from a
        // timer, which fires inside the event loop that the popup runs.
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *popup = qobject_cast<frmCellSelection *>(w);
                if (popup && popup->isVisible()) {
                    // Stopped before act, so that a later tick cannot run it a second time on the
                    // same popup. For the same reason act has to close the popup itself, or the
                    // call would not return.
                    timer.stop();
                    popupShown = true;
                    // Copied before act, which usually closes the popup.
                    popupEntries = popup->Entries();
                    act(*popup);
                    return;
                }
            }
        });
        timer.start();
        call();
        timer.stop();
    }

    static void Press(frmCellSelection &popup, int key, const QString &text)
    {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack. Sending it straight to the list makes the result independent of which window has
        // the focus.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(popup.lstCellItem, &press);
    }

    static void ChooseWithEnter(frmCellSelection &popup, const QString &entry)
    {
        const auto found = popup.lstCellItem->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        // This only moves the mark; the Enter that follows makes the choice.
        popup.lstCellItem->setCurrentItem(found.first());
        Press(popup, Qt::Key_Return, "\r");
    }

    // The user typed `typed` into (2, 2), which held `old`.
    void Show(qint16 kind, const QString &typed, const QString &old = "old")
    {
        // The text a refusal puts back into the cell.
        OldCellText = old;
        // Starts as accepted, so a vbFalse seen afterwards was set by the call.
        CellEditAccepted = vbTrue;
        sheet->grdForm->SetTextMatrix(2, 2, typed);
        ShowCellSelection(*sheet, kind, typed, 2, 2);
    }

    bool popupShown = false;
    QStringList popupEntries;
};

TEST_F(CellSelectionTest, AnAllowedValueStandsWithoutThePopup)
{
    // 10 is port 3 with device 9, so the popup should stay away. The reject is there only to close
    // one that opens after all, which lets the expectations below report it.
    WithPopup([&] { Show(900, "10"); }, [](frmCellSelection &p) { p.reject(); });
    EXPECT_FALSE(popupShown);
    EXPECT_EQ(T(2, 2), "10");
    EXPECT_EQ(CellEditAccepted, vbTrue);
}

TEST_F(CellSelectionTest, ThePopupOffersTheValuesSortedAndTakesTheChoice)
{
    WithPopup([&] { Show(900, "555"); }, [](frmCellSelection &p) { ChooseWithEnter(p, "201"); });
    EXPECT_TRUE(popupShown);
    // The order is that of text, not of numbers: 10, 201, 9.
    EXPECT_EQ(popupEntries, (QStringList{"10", "201", "9"}));
    EXPECT_EQ(T(2, 2), "201");
    EXPECT_EQ(CellEditAccepted, vbTrue);

    // The signal carries the third entry while the first is still marked, so the 9 has to come
    // from the item passed and not from the marked one.
    WithPopup([&] { Show(900, "555"); },
              [](frmCellSelection &p) { emit p.lstCellItem->itemDoubleClicked(p.lstCellItem->item(2)); });
    EXPECT_EQ(T(2, 2), "9");
    EXPECT_EQ(CellEditAccepted, vbTrue);

    // The second tenant's numbers.
    sheet->cboTenant->addItems({"1", "2"});
    // Index 1 switches to the second tenant column of table 724. No reload follows, because the
    // fixture keeps SelectorUpdating at vbTrue.
    sheet->cboTenant->setCurrentIndex(1);
    WithPopup([&] { Show(900, "555"); }, [](frmCellSelection &p) { p.reject(); });
    EXPECT_EQ(popupEntries, (QStringList{"301", "304"}));
}

// The list marks its first entry when it opens: Enter takes what the list shows marked, also when the
// user never moved (a list of one entry used to leave the cell empty), and the entry moved to after.
TEST_F(CellSelectionTest, EnterTakesTheEntryTheListShowsMarked)
{
    // Device 7 belongs to port 5 alone, which makes a list of one entry.
    LineType(902, {7});
    WithPopup([&] { Show(902, "555"); }, [](frmCellSelection &p) { Press(p, Qt::Key_Return, "\r"); });
    EXPECT_EQ(popupEntries, QStringList{"205"});
    EXPECT_EQ(T(2, 2), "205");
    EXPECT_EQ(CellEditAccepted, vbTrue);

    WithPopup([&] { Show(900, "555"); },
              [](frmCellSelection &p) {
                  // Down goes from 10, marked at opening, to 201.
                  Press(p, Qt::Key_Down, QString());
                  Press(p, Qt::Key_Return, "\r");
              });
    EXPECT_EQ(T(2, 2), "201");
}

TEST_F(CellSelectionTest, ClosingWithoutAChoiceRefuses)
{
    // The int casts give both pairs one type, which the braced list needs. The lambda copies key
    // and text under their own names because C++17 does not let it capture structured bindings
    // directly.
    for (const auto &[key, text] : {std::pair{int(Qt::Key_X), QString("x")}, std::pair{int(Qt::Key_Escape), QString("\x1b")}}) {
        WithPopup([&] { Show(900, "555"); },
                  [&, key = key, text = text](frmCellSelection &p) {
                      Press(p, Qt::Key_Exclam, "!"); // ignored: the popup stays
                      EXPECT_TRUE(p.isVisible());
                      Press(p, key, text);
                  });
        EXPECT_TRUE(popupShown);
        // The text comes from OldCellText; the typed 555 is gone.
        EXPECT_EQ(T(2, 2), "old");
        EXPECT_EQ(CellEditAccepted, vbFalse);
    }
}

TEST_F(CellSelectionTest, NoAllowedValueAtAll)
{
    // Kind 901 has no LineType row, so there is nothing to offer and a message takes the place of
    // the popup. The cell ends up empty here, whereas closing a popup without a choice brings the
    // old text back.
    WithPopup([&] { Show(901, "555"); }, [](frmCellSelection &p) { p.reject(); });
    EXPECT_FALSE(popupShown);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2023)});
    EXPECT_EQ(scripted().Questions()[0].title, GetLangText(2024));
    EXPECT_EQ(T(2, 2), "");
    EXPECT_EQ(CellEditAccepted, vbFalse);
}

TEST_F(CellSelectionTest, ExtraEntriesOfKinds)
{
    // A typed value that differs from an allowed one only in case is accepted and rewritten as the
    // list spells it. No popup is expected, hence no WithPopup around the call.
    Show(714, "b");
    EXPECT_EQ(T(2, 2), "B");
    EXPECT_EQ(CellEditAccepted, vbTrue);

    // P13 lies just past the last entry, so the popup opens. The kind has no LineType row here;
    // its entries do not come from the ports.
    WithPopup([&] { Show(607, "P13"); }, [](frmCellSelection &p) { p.reject(); });
    EXPECT_EQ(popupEntries, (QStringList{"P01", "P02", "P03", "P04", "P05", "P06", "P07", "P08", "P09", "P10", "P11", "P12"}));
}

TEST_F(CellSelectionTest, AListKindAGroupRegistersOffersItsValues)
{
    const auto offer = [](const QString &entry) {
        // The entry is captured by value because the returned function is called long after the
        // argument of offer is gone.
        return [entry](CellChoices &c) -> std::optional<bool> {
            c.Entries() << entry;
            return false;
        };
    };
    struct Case {
        ListKindRule rule;
        QStringList offered;
    } cases[] = {{{.values = offer("X1")}, {"X1"}},                    // in place of the ports of its LineType row
                 {{.extras = offer("X2")}, {"10", "201", "9", "X2"}}}; // after them
    for (const Case &c : cases) {
        // Registering hands back the rule it replaces. That one is put back before the
        // expectation, so the second case and later tests start from the same registration.
        const ListKindRule before = RegisterListKind(900, c.rule);
        WithPopup([&] { Show(900, "555"); }, [](frmCellSelection &p) { p.reject(); });
        RegisterListKind(900, before);
        EXPECT_EQ(popupEntries, c.offered);
    }
}

TEST_F(CellSelectionTest, Mmc303OffersOnlyUnusedValues)
{
    grid::FlexGrid &g = Sheet(303, 5, 6);
    g.SetTextMatrix(1, 0, "9");  // column 0 is searched from the first data row
    g.SetTextMatrix(1, 4, "10"); // other columns only from the edited row down: row 1 is above it
    g.SetTextMatrix(3, 3, "201");
    WithPopup([&] { Show(900, "555"); }, [](frmCellSelection &p) { p.reject(); });
    // Of 10, 201 and 9, column 0 uses up 9 and row 3, below the edited row 2, uses up 201. The 10
    // in row 1 does not count.
    EXPECT_EQ(popupEntries, QStringList{"10"});

    // Row 4 is below the edited row, so this 10 does count and nothing is left to offer.
    g.SetTextMatrix(4, 1, "10");
    scripted().Clear();
    WithPopup([&] { Show(900, "555"); }, [](frmCellSelection &p) { p.reject(); });
    EXPECT_FALSE(popupShown);
    EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{GetLangText(2023)});
}

TEST_F(CellSelectionTest, Model21ReadsType53AsType39Once)
{
    SystemModel = 21;
    // Once 53 is read as 39, the row names device 39 twice. Port 10 must still give a single
    // entry.
    LineType(902, {39, 53});
    Port(10, 39, "3901");
    WithPopup([&] { Show(902, "555"); }, [](frmCellSelection &p) { p.reject(); });
    EXPECT_EQ(popupEntries, QStringList{"3901"});
}

TEST_F(CellSelectionTest, RuleKind1RestoresTheEditedCell)
{
    // The 1 is the fourth digit of the kinds text, and its parameter, list kind 900, stands at
    // position 4 as well.
    Rule("AfterEdit", 300, 0, "0001", {{4, "900"}});
    grid::FlexGrid &g = *sheet->grdForm;
    g.SetTextMatrix(1, 1, "current");
    // The current cell differs on purpose from the edited cell (3, 3): the refusal has to restore
    // the cell it was given, not the selected one.
    g.Select(1, 1);
    OldCellText = "201";
    CellEditAccepted = vbTrue;
    g.SetTextMatrix(3, 3, "777");
    qint16 mmc = 300;
    WithPopup([&] { EditRules().AfterEditCell(*sheet, mmc, 3, 3); }, [](frmCellSelection &p) { Press(p, Qt::Key_Q, "q"); });
    EXPECT_TRUE(popupShown);
    EXPECT_EQ(T(3, 3), "201");
    EXPECT_EQ(T(1, 1), "current");
    EXPECT_EQ(CellEditAccepted, vbFalse);
}

// ---------------------------------------------------------------- moving to another MMC

class GotoMmcTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        // Pairs of MMC number and group. Off line, stepping passes over groups 6 and 8, which
        // leaves only 100 and 102 to stop at.
        const QList<QPair<qint16, quint8>> list = {{100, 1}, {101, 6}, {102, 1}, {103, 8}, {104, 6}};
        for (int i = 0; i < list.size(); ++i) {
            MmcEntry e;
            e.EntryIndex = quint8(i);
            e.mmc_no = list[i].first;
            e.mmc_group = list[i].second;
            MmcList << e;
        }
        // Records the selected list index instead of opening a sheet, so "3" stands for MMC 103.
        Services().OpenMmcSheet = [this] { opened << SelectedMmc; };
        RegisterBuiltRoutes();
        // GotoMmc takes no sheet argument; it reads the number boxes of the active one.
        ActivateSheet(sheet.get());
    }
    void TearDown() override
    {
        // The service captured this fixture, so it is dropped before the fixture goes away.
        Services() = MainServices{};
        UnregisterBuiltGroups();
        RulesFixture::TearDown();
    }
    void At(qint16 mmc) { sheet->txtMmc->setText(QString::number(mmc)); }
    QStringList opened;
};

TEST_F(GotoMmcTest, PreviousAndNext)
{
    // In how, 11 is Previous and 12 is Next; the test below uses 30 for the typed number.
    struct Case {
        qint16 at;
        quint8 how;
        bool online;
        QString opened;  // index opened, "" for none
        QString message; // "" for none
    };
    // The messages name the MMC the user stands on, not the end of the list: off line, Next from
    // 102 finds only 103 and 104, both passed over, and reports 102.
    const QString first = GetLangText(2016) + "100" + GetLangText(2017);
    const QString last = GetLangText(2016) + "104" + GetLangText(2019);
    const QString lastOff = GetLangText(2016) + "102" + GetLangText(2019);
    const Case cases[] = {
        {100, 11, false, "", first}, {102, 11, false, "0", ""},  {102, 11, true, "1", ""},
        {101, 11, false, "0", ""},   {102, 12, true, "3", ""},   {102, 12, false, "", lastOff},
        {104, 12, true, "", last},   {104, 12, false, "", last}, {100, 12, false, "2", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.at).arg(c.how).arg(c.online).toStdString());
        At(c.at);
        OnlineFlag = c.online ? vbTrue : vbFalse;
        opened.clear();
        scripted().Clear();
        GotoMmc(quint8(c.how));
        EXPECT_EQ(opened, c.opened.isEmpty() ? QStringList{} : QStringList{c.opened});
        EXPECT_EQ(scripted().MsgBoxTexts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    }
    // Off line, Previous with only group 6 and 8 entries before: nothing at all.
    MmcList[0].mmc_group = 8;
    // OnlineFlag is still vbFalse from the last case. Unlike Previous from the first entry, this
    // gives no message.
    At(101);
    opened.clear();
    scripted().Clear();
    GotoMmc(11);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(scripted().MsgBoxTexts().isEmpty());
}

TEST_F(GotoMmcTest, TypedNumber)
{
    At(100);
    // Blanks around the number are dropped. A number missing from the list and an empty box get
    // the same message.
    for (const auto &[typed, result] : {std::pair{QString(" 103 "), QString("3")}, std::pair{QString("99"), QString()},
                                        std::pair{QString(""), QString()}, std::pair{QString("555"), QString()}}) {
        SCOPED_TRACE(typed.toStdString());
        sheet->txtMmcGo->setText(typed);
        opened.clear();
        scripted().Clear();
        GotoMmc(30);
        EXPECT_EQ(opened, result.isEmpty() ? QStringList{} : QStringList{result});
        EXPECT_EQ(scripted().MsgBoxTexts(), result.isEmpty() ? QStringList{GetLangText(2021)} : QStringList{});
    }
    // Unsaved changes: the question comes first, also when the number is then refused.
    SheetModified = vbTrue;
    sheet->txtMmcGo->setText("99");
    scripted().Clear();
    // The answer is queued first because the question is asked inside GotoMmc.
    scripted().AnswerMsgBox(ui::vbNo);
    GotoMmc(30);
    // No drops the edits: the sheet, which stays open, is loaded again (this one holds no data).
    EXPECT_EQ(scripted().MsgBoxTexts(), (QStringList{GetLangText(2010), GetLangText(2247), GetLangText(2021)}));
    EXPECT_EQ(SheetModified, vbFalse);
}

} // namespace
