// The tree and a sheet by keyboard alone, in the real main window: Enter on a group opens or closes
// it, Enter on an entry opens its sheet, and the keys that follow (a name typed into a cell, Ctrl+S)
// reach that sheet without a click, whichever way it was opened.
#include "shell/file/FileFixture.h"

#include "platform/grid/FlexGrid.h"
#include "shell/main/MmcTree.h"
#include "shell/startup/StartWindow.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"

#include <QCoreApplication>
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

} // namespace
