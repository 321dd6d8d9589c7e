// The tree and a sheet by keyboard alone, in the real main window: Enter on a group opens or closes
// it, Enter on an entry opens its sheet, and the keys that follow (a name typed into a cell, Ctrl+S)
// reach that sheet without a click, whichever way it was opened. And the drop-down list of a cell,
// by mouse and by keys.
#include "shell/file/FileFixture.h"

#include "platform/grid/FlexGrid.h"
#include "shell/main/MmcTree.h"
#include "shell/startup/StartWindow.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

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
            SystemDb.Execute(
                QStringLiteral("UPDATE 724 SET tenant1_no = '%1' WHERE port_no = %2").arg(201 + port).arg(port));
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        tree = main->tvTreeView;
        tree->setFocus();
    }
    void TearDown() override
    {
        for (frmChild *sheet : OpenSheets())
            sheet->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
            const bool below = !tree->currentItem() || tree->visualItemRect(tree->currentItem()).top() <
                                                           tree->visualItemRect(node).top();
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
        QTest::qWaitFor([sheet] { return QApplication::focusWidget() == sheet->grdForm->View(); }, 2000);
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
    g.Select(1, 2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("Ann"));
    EXPECT_EQ(SheetModified, vbTrue);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(SheetModified, vbFalse);
    dao::Recordset stored = SystemDb.OpenRecordset(QStringLiteral("SELECT * FROM 104 WHERE port_no = 0"));
    ASSERT_FALSE(stored.EOF());
    EXPECT_EQ(stored.Value(QStringLiteral("name")).toString().trimmed(), QStringLiteral("Ann"));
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
                const QRect arrow =
                    combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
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
            QTest::qWaitFor([&g] { return !g.IsEditing(); }, 1000);
            EXPECT_FALSE(g.IsEditing());
            EXPECT_EQ(g.TextMatrix(row, col), entry);
            EXPECT_EQ(SheetModified, vbTrue);
            if (mmc == 110)
                ++row; // a cell of its own for each road
        }
    }
}

} // namespace
