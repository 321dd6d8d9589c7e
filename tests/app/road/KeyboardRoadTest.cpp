// The tree and a sheet by keyboard alone, in the real main window: Enter on a group opens or closes
// it, Enter on an entry opens its sheet, and the keys that follow (a name typed into a cell, Ctrl+S)
// reach that sheet's first cell the user can edit without a click, whichever way it was opened. And
// the drop-down list of a cell, by mouse and by keys.
#include "shell/file/FileFixture.h"

#include "platform/grid/FlexGrid.h"
#include "shell/main/MmcTree.h"
#include "shell/startup/StartWindow.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"
#include "support/PickListAnswer.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>

namespace {

class KeyboardRoadTest : public FileRoadTest {
protected:
    void SetUp() override
    {
        FileRoadTest::SetUp();
        RegisterSheetServices();
        RegisterSheetRulesAndGroups(); // as the program starts
        DbPath = UserFile(QStringLiteral("site.zvk"));
        NewFile();
        for (int port = 0; port < 4; ++port)
            SystemDb.Execute(QStringLiteral("UPDATE 724 SET tenant1_no = '%1' WHERE port_no = %2").arg(201 + port).arg(port));
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        tree = main->tvTreeView;
        tree->setFocus();
    }
    void TearDown() override
    {
        UnloadOpenSheets();
        FileRoadTest::TearDown();
    }

    QTreeWidgetItem *NodeOf(qint16 mmc) const
    {
        for (const MmcEntry &entry : MmcList)
            if (entry.mmc_no == mmc)
                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                    if ((*it)->parent() && NodeKey(*it).mid(2) == QString::number(entry.EntryIndex))
                        return *it;
        return nullptr;
    }

    // Down or Up in the tree until the node is the current one.
    void WalkTo(QTreeWidgetItem *node)
    {
        for (int i = 0; i < 200 && tree->currentItem() != node; ++i) {
            const bool below =
                !tree->currentItem() || tree->visualItemRect(tree->currentItem()).top() < tree->visualItemRect(node).top();
            QTest::keyClick(tree, below ? Qt::Key_Down : Qt::Key_Up);
        }
        ASSERT_EQ(tree->currentItem(), node);
    }

    // The sheet of the MMC, open and in front, with its grid holding the keyboard.
    static void ExpectKeysReach(const frmChild *sheet, qint16 mmc)
    {
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->MmcNumber(), mmc);
        // The window system hands the activation back in its own time.
        (void)QTest::qWaitFor([sheet] { return QApplication::focusWidget() == sheet->grdForm->View(); }, 2000); // checked below
        ASSERT_EQ(QApplication::focusWidget(), sheet->grdForm->View());
    }

    // Walks the tree to the MMC's entry and opens it with Enter: its sheet, holding the keyboard.
    frmChild *OpenFromTree(qint16 mmc)
    {
        QTreeWidgetItem *node = NodeOf(mmc);
        EXPECT_NE(node, nullptr) << mmc;
        if (!node)
            return nullptr;
        node->parent()->setExpanded(true);
        tree->setFocus();
        WalkTo(node);
        QTest::keyClick(tree, Qt::Key_Return);
        frmChild *sheet = ActiveSheet();
        ExpectKeysReach(sheet, mmc);
        return sheet && sheet->MmcNumber() == mmc ? sheet : nullptr;
    }

    // Station numbers for every port of a device (the new file numbers none but the first four), with
    // eight single line phones and eight trunks, so that the station and trunk sheets show rows.
    static void NumberEveryPort()
    {
        SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 5 WHERE port_no >= 32 and port_no <= 39"));
        SystemDb.Execute(QStringLiteral("UPDATE 724 SET device = 7 WHERE port_no >= 64 and port_no <= 71"));
        dao::Recordset rs = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 724 WHERE device <> 255 and port_no > 3"));
        for (; !rs.EOF(); rs.MoveNext()) {
            rs.Edit();
            rs.SetValue(2, QString::number(1000 + rs.Value(0).toInt()));
            rs.Update();
        }
        rs.Close();
    }

    QTreeWidget *tree = nullptr;
};

TEST_F(KeyboardRoadTest, EnterOpensGroupsAndSheetsAndTheSheetTakesTheKeysThatFollow)
{
    QTreeWidgetItem *names = NodeOf(104);
    ASSERT_NE(names, nullptr);
    QTreeWidgetItem *group = names->parent();
    ASSERT_NE(group, nullptr);
    group->setExpanded(false);
    tree->setCurrentItem(tree->topLevelItem(0));

    // Enter on a group opens and closes it; no sheet opens.
    WalkTo(group);
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(group->isExpanded());
    EXPECT_TRUE(OpenSheets().isEmpty());

    // Enter on an entry opens its sheet; the name typed next goes into the grid's cell and Ctrl+S
    // saves it.
    WalkTo(names);
    QTest::keyClick(tree, Qt::Key_Return);
    frmChild *sheet = ActiveSheet();
    ExpectKeysReach(sheet, 104);
    grid::FlexGrid &g = *sheet->grdForm;
    // Typed straight away, from its first letter on (one of a key no English keyboard has).
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("\u00c4nne"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("\u00c4nne"));
    EXPECT_EQ(SheetModified, vbTrue);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(SheetModified, vbFalse);
    dao::Recordset stored = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 104 WHERE port_no = 0"));
    ASSERT_FALSE(stored.EOF());
    EXPECT_EQ(stored.Value(QStringLiteral("name")).toString().trimmed(), QStringLiteral("\u00c4nne"));
    stored.Close();

    // Back in the tree, Enter on the group of the open sheet closes the group; the sheet stays as it is.
    tree->setFocus();
    WalkTo(group);
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_FALSE(group->isExpanded());
    EXPECT_EQ(OpenSheets(), QList<frmChild *>{sheet});
    EXPECT_FALSE(sheet->IsUnloaded());

    // The next MMC and a double-click give the new sheet the keys as well.
    group->setExpanded(true);
    sheet->ExcutetbrChildFunction(FnNext);
    frmChild *next = ActiveSheet();
    ASSERT_NE(next, sheet);
    ExpectKeysReach(next, next->MmcNumber());
    tree->setFocus();
    QTreeWidgetItem *options = NodeOf(100);
    ASSERT_NE(options, nullptr);
    const QRect at = tree->visualItemRect(options);
    // A double-click as the window system delivers it: press, release, a second press as the double
    // click, release.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    ExpectKeysReach(ActiveSheet(), 100);

    // A double-click on a group, after an entry was clicked, opens or closes the group only.
    const int open = int(OpenSheets().size());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(names).center());
    const QRect header = tree->visualItemRect(group);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, header.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, header.center());
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, header.center());
    EXPECT_FALSE(group->isExpanded());
    EXPECT_EQ(OpenSheets().size(), open);
    EXPECT_EQ(ActiveSheet()->MmcNumber(), 100);
}

// Keys typed at once after Enter, before the new sheet is built or holds the keyboard, wait in the
// window system's queue (here: posted to the main window, which hands each to the widget holding the
// keyboard when it comes out). The sheet is built with the event loop running (its wait window, on
// line the wait for the system's data) and its grid shows what it loaded only after that. Every key
// reaches the sheet's first cell, in the order typed.
TEST_F(KeyboardRoadTest, KeysTypedAtOnceAfterEnterAllReachTheNewSheet)
{
    QTreeWidgetItem *names = NodeOf(104);
    ASSERT_NE(names, nullptr);
    names->parent()->setExpanded(true);
    const auto typeAhead = [this](const QString &text) {
        for (const QChar ch : text) {
            const Qt::Key key = QTest::asciiToKey(char(ch.toLatin1()));
            const Qt::KeyboardModifiers shift = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
            QCoreApplication::postEvent(main->windowHandle(), new QKeyEvent(QEvent::KeyPress, key, shift, QString(ch)));
            QCoreApplication::postEvent(main->windowHandle(), new QKeyEvent(QEvent::KeyRelease, key, shift, QString(ch)));
        }
    };
    const struct {
        bool online;
        // Typed before the Enter is handled; while the system is asked; after the sheet is up.
        QString beforeEnter, whileAsked, afterOpening;
    } roads[] = {
        {false, QStringLiteral("Zed "), QString(), QStringLiteral("Quill\r")},
        {true, QStringLiteral("Ze"), QStringLiteral("d Q"), QStringLiteral("uill\r")},
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.online ? "on line" : "off line");
        for (frmChild *open : OpenSheets())
            open->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OnlineFlag = road.online ? vbTrue : vbFalse;
        Services().RequestFromSystem = [&](quint8, quint8, const QString &) {
            typeAhead(road.whileAsked);
            LinkState = 1;
        };
        tree->setFocus();
        WalkTo(names);
        typeAhead(road.beforeEnter);
        QTest::keyClick(tree, Qt::Key_Return);
        typeAhead(road.afterOpening);
        QCoreApplication::processEvents();
        frmChild *sheet = ActiveSheet();
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(sheet->MmcNumber(), 104);
        EXPECT_EQ(sheet->grdForm->TextMatrix(1, 2), QStringLiteral("Zed Quill"));
        EXPECT_FALSE(sheet->grdForm->IsEditing());
        EXPECT_EQ(SheetModified, vbTrue);
    }
    OnlineFlag = vbFalse;
}

// F4 on a cell whose editor is not open is Cut: the value goes to the clipboard and the cell is
// emptied; F6 pastes it back.
TEST_F(KeyboardRoadTest, F4CutsACellAndF6PastesItBack)
{
    frmChild *sheet = OpenFromTree(104);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    g.Select(1, 2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Zed"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    g.Select(1, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(g.TextMatrix(1, 2), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("Zed"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("Zed"));
}

// What is typed right after a sheet opens goes to the first cell the user can edit, not to the grid's
// fixed corner: fixed columns (104's station), rows the sheet hides (837's first four), cells the
// rules keep (999's slot of the base card) are passed over; 841's rows are decided by its row rules.
TEST_F(KeyboardRoadTest, WhatIsTypedAfterASheetOpensGoesToItsFirstCellTheUserCanEdit)
{
    const struct {
        qint16 mmc;
        int row, col;
    } cases[] = {{104, 1, 2}, {722, 1, 1}, {837, 5, 1}, {841, 1, 2}, {999, 2, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mmc);
        frmChild *sheet = OpenFromTree(c.mmc);
        ASSERT_NE(sheet, nullptr);
        grid::FlexGrid &g = *sheet->grdForm;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::NoModifier);
        EXPECT_TRUE(g.IsEditing());
        EXPECT_EQ(std::make_pair(g.EditRow(), g.EditCol()), std::make_pair(c.row, c.col));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(g.IsEditing());
        EXPECT_EQ(SheetModified, vbFalse);
    }

    // The hint of the key sheets: "?" in a key cell and Enter list every feature; Enter takes the
    // one the list shows marked.
    frmChild *keys = OpenFromTree(722);
    ASSERT_NE(keys, nullptr);
    const QStringList offered = AnswerPickList(
        [] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Question, Qt::ShiftModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        PickWithEnter(QString()));
    ASSERT_GT(offered.size(), 30);
    EXPECT_TRUE(offered.contains(QStringLiteral("FWD")));
    EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end()));
    EXPECT_EQ(keys->grdForm->TextMatrix(1, 1), offered.first());
    EXPECT_EQ(SheetModified, vbTrue);
}

// Every key typed reaches the cell the focus shows: Tab ends the edit where it stands, and what is
// typed next is a new edit of that same cell (not dropped until an arrow key moves on). F2 then saves
// with a cell's editor open, as Ctrl+S does.
TEST_F(KeyboardRoadTest, KeysTypedAfterTabReachTheCellAndF2SavesFromAnOpenEditor)
{
    NumberEveryPort();
    for (const qint16 mmc : {104, 405}) {
        SCOPED_TRACE(mmc);
        frmChild *sheet = OpenFromTree(mmc);
        ASSERT_NE(sheet, nullptr);
        grid::FlexGrid &g = *sheet->grdForm;
        const auto type = [](const QString &keys) { QTest::keyClicks(QApplication::focusWidget(), keys); };
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        type(QStringLiteral("5552"));
        ASSERT_TRUE(g.IsEditing());
        const int row = g.EditRow(), col = g.EditCol();
        press(Qt::Key_Tab);
        EXPECT_FALSE(g.IsEditing());
        EXPECT_EQ(g.TextMatrix(row, col), QStringLiteral("5552"));
        type(QStringLiteral("777"));
        EXPECT_TRUE(g.IsEditing());
        press(Qt::Key_Down);
        EXPECT_EQ(g.TextMatrix(row, col), QStringLiteral("777"));
        const int next = g.Row();
        ASSERT_GT(next, row);
        type(QStringLiteral("888"));
        ASSERT_TRUE(g.IsEditing());
        scripted().Clear();
        press(Qt::Key_F2);
        EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{});
        EXPECT_FALSE(g.IsEditing());
        EXPECT_EQ(g.TextMatrix(next, col), QStringLiteral("888"));
        EXPECT_EQ(SheetModified, vbFalse) << "saved";
        EXPECT_EQ(sheet->Modified, vbFalse);
        sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    dao::Recordset stored = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 104 WHERE port_no = 0"));
    ASSERT_FALSE(stored.EOF());
    EXPECT_EQ(stored.Value(QStringLiteral("name")).toString().trimmed(), QStringLiteral("777"));
    stored.Close();
}

// A list cell emptied by F4 (Cut) is no choice of its list: the cleared-cell rule of the sheet puts
// its value back (110's lists have no empty entry), and the Save stores what the cell shows.
TEST_F(KeyboardRoadTest, F4OnAListCellPutsItsChoiceBack)
{
    frmChild *sheet = OpenFromTree(110);
    ASSERT_NE(sheet, nullptr);
    grid::FlexGrid &g = *sheet->grdForm;
    const int row = 1, col = 2;
    const QString shown = g.TextMatrix(row, col);
    ASSERT_FALSE(shown.isEmpty());
    g.Select(row, col);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(g.TextMatrix(row, col), shown);
    sheet->ExcutetbrChildFunction(FnSave);
    EXPECT_EQ(SheetModified, vbFalse);
    sheet->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmChild *again = OpenFromTree(110);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->grdForm->TextMatrix(row, col), shown);
}

// The drop-down list of a cell (a pick-only list of 110, the choices of 722's FWD key, which take
// typing too) as a user opens it after a double-click on the cell: a click on its arrow, F4 or
// Alt+Down; an entry is taken with a click or Enter.
TEST_F(KeyboardRoadTest, ACellsListDropsDownByItsArrowOrKeysAndTakesAnEntryByClickOrEnter)
{
    enum Open { Arrow, F4, AltDown };
    enum Take { Click, Enter };
    const struct {
        Open open;
        Take take;
    } roads[] = {{Arrow, Click}, {F4, Enter}, {AltDown, Click}, {Arrow, Enter}};
    for (const qint16 mmc : {110, 722}) {
        frmChild *sheet = OpenFromTree(mmc);
        ASSERT_NE(sheet, nullptr);
        grid::FlexGrid &g = *sheet->grdForm;
        int row = 1, col = 2;
        if (mmc == 722) {
            g.Select(1, 1);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("fwd"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_EQ(g.TextMatrix(1, 1), QStringLiteral("FWD"));
        }
        for (const auto &road : roads) {
            SCOPED_TRACE(QStringLiteral("%1 road %2/%3").arg(mmc).arg(road.open).arg(road.take).toStdString());
            QTableView *view = g.View();
            const QModelIndex cell = view->model()->index(row, col);
            const QPoint at = view->visualRect(cell).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            const QPointer<QComboBox> combo = qobject_cast<QComboBox *>(view->indexWidget(cell));
            ASSERT_NE(combo, nullptr);
            ASSERT_GE(combo->count(), 2);
            const QString before = g.TextMatrix(row, col);
            const int wanted = combo->findText(before) == 1 ? 0 : 1;
            const QString entry = combo->itemText(wanted);
            switch (road.open) {
            case Arrow: {
                QStyleOptionComboBox option;
                option.initFrom(combo);
                option.editable = combo->isEditable();
                const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
                QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, arrow.center());
                break;
            }
            case F4: QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4); break;
            case AltDown: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier); break;
            }
            QApplication::processEvents();
            ASSERT_TRUE(combo && combo->view()->isVisible()) << "the list is down";
            EXPECT_TRUE(g.IsEditing());
            QAbstractItemView *list = combo->view();
            if (road.take == Click) {
                const QPoint on = list->visualRect(list->model()->index(wanted, 0)).center();
                QTest::mouseMove(list->viewport(), on);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, on);
            } else {
                list->setCurrentIndex(list->model()->index(wanted, 0));
                QTest::keyClick(list, Qt::Key_Return);
            }
            (void)QTest::qWaitFor([&g] { return !g.IsEditing(); }, 1000); // checked below
            EXPECT_FALSE(g.IsEditing());
            EXPECT_EQ(g.TextMatrix(row, col), entry);
            EXPECT_EQ(SheetModified, vbTrue);
            if (mmc == 110)
                ++row; // a cell of its own for each road
        }
    }
}

// Every sheet, opened as Enter in the tree opens it: a key typed at once opens the editor of a data
// cell it shows, or nothing where the sheet has no cell to edit; no message, nothing changed. The
// sheets in twelve parts, every twelfth entry of the tree in each.
class EverySheetTakesTheKeys : public KeyboardRoadTest, public ::testing::WithParamInterface<int> {};

TEST_P(EverySheetTakesTheKeys, TypedRightAfterItOpens)
{
    NumberEveryPort();
    Mmc860Flag5 = vbTrue; // the hotel sheets open too
    // As they open on this file, nothing the user may change: 432 and 859 list the system's own
    // records, 755 shows flags only, 816's selector holds the choice under which its rows stay.
    const QList<qint16> nothingToEdit = {432, 755, 816, 859};
    int opened = 0;
    for (const MmcEntry &entry : QList<MmcEntry>(MmcList)) {
        if (entry.EntryIndex % 12 != GetParam())
            continue;
        SCOPED_TRACE(entry.mmc_no);
        UnloadOpenSheets();
        SelectedMmc = QString::number(entry.EntryIndex);
        OpenMmcSheetWindow(); // what Enter on the entry runs
        frmChild *sheet = ActiveSheet();
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(sheet->MmcNumber(), entry.mmc_no);
        ++opened;
        ExpectKeysReach(sheet, entry.mmc_no);
        grid::FlexGrid &g = *sheet->grdForm;
        scripted().Clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::NoModifier);
        EXPECT_EQ(scripted().MsgBoxTexts(), QStringList{});
        const bool dataCells = g.Rows() > g.FixedRows() && g.Cols() > g.FixedCols();
        if (!dataCells || nothingToEdit.contains(entry.mmc_no)) {
            EXPECT_FALSE(g.IsEditing());
            continue;
        }
        ASSERT_TRUE(g.IsEditing());
        EXPECT_GE(g.EditRow(), g.FixedRows());
        EXPECT_GE(g.EditCol(), g.FixedCols());
        EXPECT_FALSE(g.RowHidden(g.EditRow()) || g.RowHeight(g.EditRow()) == 0);
        EXPECT_FALSE(g.ColHidden(g.EditCol()) || g.ColWidth(g.EditCol()) == 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(g.IsEditing());
        EXPECT_EQ(SheetModified, vbFalse);
    }
    EXPECT_GT(opened, 0);
}

INSTANTIATE_TEST_SUITE_P(Parts, EverySheetTakesTheKeys, ::testing::Range(0, 12));

} // namespace
