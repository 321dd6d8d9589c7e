// The MMC tree: grouping by function and by hundreds, the on-line group, the grouping switch, and
// the tree events that open a sheet.
#include "MainTestSupport.h"

#include "shell/main/MmcTree.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>

namespace {

// Checks how BuildMmcTree turns the global MmcList into grouped nodes, and how mouse and keyboard
// events on those nodes open a sheet. Entry makes list elements directly, so these tests do not
// depend on the catalogue. TreeByFunction and OnlineFlag shape the tree and must be set before it
// is built. A node's key joins a group prefix and the entry's EntryIndex; a click stores the index
// part in SelectedMmc, and a double-click or Enter hands over to the OpenMmcSheet service, which a
// test replaces to record what was opened.
MmcEntry Entry(int index, int mmc, int group)
{
    MmcEntry e;
    e.EntryIndex = quint8(index);
    e.mmc_no = qint16(mmc);
    e.mmc_group = quint8(group);
    // The name repeats the number, so the text of a node shows which entry it holds: 1021 gives
    // "1021 : Name".
    e.EntryName = QStringLiteral("%1 : Name").arg(mmc);
    return e;
}

class MmcTreeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The indexes match the positions 0 to 7. 810 and 990 are in group 6, the on-line group.
        // 3041 has the function group of 100 but belongs to the hundred of 302, so the two
        // groupings place it differently.
        MmcList = {Entry(0, 100, 1), Entry(1, 1021, 1), Entry(2, 302, 5), Entry(3, 404, 2),
                   Entry(4, 810, 6), Entry(5, 3041, 1), Entry(6, 724, 4), Entry(7, 990, 6)};
    }

    // "key(caption)[child keys]" of every root node, in order.
    QStringList Shape() const
    {
        // Walks two levels, the root nodes and their children, which is as deep as the expected
        // trees go.
        QStringList out;
        QTreeWidget *tree = window->tvTreeView;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *node = tree->topLevelItem(i);
            QStringList children;
            for (int c = 0; c < node->childCount(); ++c)
                children << NodeKey(node->child(c));
            out << NodeKey(node) + QLatin1Char('(') + node->text(0) + QStringLiteral(")[") + children.join(QLatin1Char(',')) +
                       QLatin1Char(']');
        }
        return out;
    }
};

TEST_F(MmcTreeTest, ByFunctionGroupsInOrderOfTheirFirstEntry)
{
    TreeByFunction = vbTrue;
    BuildMmcTree();
    // The first entries of groups 1, 5, 2 and 4 come in that order in the list, hence st, gr, tr,
    // sy. Entries 4 and 7 are missing because OnlineFlag is not set.
    EXPECT_EQ(Shape(), (QStringList{QStringLiteral("st(") + GetLangText(6002) + QStringLiteral(")[st0,st1,st5]"),
                                    QStringLiteral("gr(") + GetLangText(6006) + QStringLiteral(")[gr2]"),
                                    QStringLiteral("tr(") + GetLangText(6003) + QStringLiteral(")[tr3]"),
                                    QStringLiteral("sy(") + GetLangText(6005) + QStringLiteral(")[sy6]")}));
    EXPECT_EQ(FindNode(window->tvTreeView, QStringLiteral("st1"))->text(0), QStringLiteral("1021 : Name"));
}

TEST_F(MmcTreeTest, ByHundredsSubSheetsGoUnderTheirHundredWithTheirFunctionKey)
{
    TreeByFunction = vbFalse;
    BuildMmcTree();
    // The first three digits decide the hundred: 1021 goes with 102 to 100, and 3041 with 304 to
    // 300. The children keep the prefix of their function, as in gr2 and st5.
    EXPECT_EQ(Shape(), (QStringList{QStringLiteral("MMC100(100...)[st0,st1]"), QStringLiteral("MMC300(300...)[gr2,st5]"),
                                    QStringLiteral("MMC400(400...)[tr3]"), QStringLiteral("MMC700(700...)[sy6]")}));
}

TEST_F(MmcTreeTest, OnLineGroupComesLastInBothGroupings)
{
    OnlineFlag = vbTrue;
    for (qint16 grouping : {vbTrue, vbFalse}) {
        TreeByFunction = grouping;
        BuildMmcTree();
        const QStringList shape = Shape();
        // Calling last() on an empty list is not allowed, so an empty tree must stop the test
        // here.
        ASSERT_FALSE(shape.isEmpty());
        // 810 and 990 keep the "on" prefix and stay together even when the other entries are
        // grouped by hundreds.
        EXPECT_EQ(shape.last(), QStringLiteral("on(") + GetLangText(6007) + QStringLiteral(")[on4,on7]"));
    }
}

TEST_F(MmcTreeTest, EmptyListShowsAnEmptyTree)
{
    // One default entry is what a load without a match leaves behind; it must not turn into a
    // node.
    MmcList = {MmcEntry{}};
    BuildMmcTree();
    EXPECT_EQ(window->tvTreeView->topLevelItemCount(), 0);
}

TEST_F(MmcTreeTest, ChangeButtonSwitchesTheGroupingAndRemembersIt)
{
    TreeByFunction = vbFalse;
    window->imgCancel_Click(); // hides the pane and inverts the grouping
    EXPECT_TRUE(window->picForm->isHidden());
    EXPECT_EQ(TreeByFunction, vbTrue);

    window->tbrMmc_ButtonClick(5); // inverts it again and shows the pane: the user's grouping is back
    EXPECT_EQ(TreeByFunction, vbFalse);
    EXPECT_FALSE(window->picForm->isHidden());
    EXPECT_EQ(window->lblMode->text(), GetLangText(6001));
    // The grouping is stored as text, "0" for hundreds and "1" for function.
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, FORMDEF, QStringLiteral("MENUDISPLAY")), QStringLiteral("0"));
    // Kept so that two further switches can be shown to restore the same tree.
    const QStringList byHundreds = Shape();

    window->tbrMmc_ButtonClick(5);
    EXPECT_EQ(window->lblMode->text(), GetLangText(6000));
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, FORMDEF, QStringLiteral("MENUDISPLAY")), QStringLiteral("1"));
    window->tbrMmc_ButtonClick(5);
    EXPECT_EQ(Shape(), byHundreds);
}

TEST_F(MmcTreeTest, ClickAndDoubleClickOpenTheChosenEntry)
{
    QStringList opened;
    Services().OpenMmcSheet = [&] {
        opened << SelectedMmc;
        // The choice is emptied after opening, so the next entry in the record can only come from
        // a new click.
        SelectedMmc.clear();
    };
    TreeByFunction = vbTrue;
    BuildMmcTree();
    QTreeWidget *tree = window->tvTreeView;

    // A group node chooses nothing.
    window->tvTreeView_NodeClick(FindNode(tree, QStringLiteral("st")));
    EXPECT_TRUE(SelectedMmc.isEmpty());
    window->tvTreeView_DblClick();
    EXPECT_TRUE(opened.isEmpty());

    window->tvTreeView_NodeClick(FindNode(tree, QStringLiteral("tr3")));
    EXPECT_EQ(SelectedMmc, QStringLiteral("3"));
    window->tvTreeView_NodeClick(FindNode(tree, QStringLiteral("st")));
    EXPECT_EQ(SelectedMmc, QStringLiteral("3")); // a group node leaves the choice as it was
    window->tvTreeView_DblClick();
    EXPECT_EQ(opened, QStringList{QStringLiteral("3")});

    // Enter in the tree acts as a double-click.
    window->tvTreeView_NodeClick(FindNode(tree, QStringLiteral("sy6")));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the result can be checked at once.
    QApplication::sendEvent(tree, &enter);
    EXPECT_EQ(opened, (QStringList{QStringLiteral("3"), QStringLiteral("6")}));

    // Entry 255 cannot be opened from the tree.
    SelectedMmc = QStringLiteral("255");
    window->tvTreeView_DblClick();
    // The count is still the two sheets opened above.
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(MmcTreeTest, LongNamesWidenThePaneOrScrollIntoViewWithATooltip)
{
    window->resize(1200, 700);
    // The window has to be shown and its events processed before the widths and item rectangles
    // below mean anything.
    window->show();
    QApplication::processEvents();
    QTreeWidget *tree = window->tvTreeView;
    const struct {
        QString name;
        bool fitsThePane;
    } cases[] = {
        {QStringLiteral("7261 : Tenant Dial Codes without Tone Mode"), true},
        {QStringLiteral("8375 : ") + QString(90, QLatin1Char('W')), false}, // wider than the pane's limit
    };
    for (const auto &c : cases) {
        // The long name sits at index 1 in group 4, which gives it the key sy1 that is looked up
        // below.
        MmcList = {Entry(0, 100, 1), Entry(1, 7261, 4)};
        MmcList[1].EntryName = c.name;
        TreeByFunction = vbTrue;
        // Puts the pane back to about 200 pixels, because the previous case may have widened it.
        window->imgSplitter->setSizes({200, 1000});
        ShowMmcTree();
        // An item under a collapsed node has no visible rectangle, so the measurement below needs
        // the tree expanded.
        tree->expandAll();
        QApplication::processEvents();
        QTreeWidgetItem *node = FindNode(tree, QStringLiteral("sy1"));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->toolTip(0), c.name);
        // The item's left edge includes the indentation, so adding the width of the text gives the
        // point where the name ends.
        const int textRight = tree->visualItemRect(node).left() + tree->fontMetrics().horizontalAdvance(c.name);
        if (c.fitsThePane) {
            EXPECT_LE(textRight, tree->viewport()->width()) << c.name.toStdString();
            EXPECT_GT(window->picForm->width(), 200);
        } else {
            // The limit works out at 480 pixels; the pane stops there and the rest of the name
            // must be reached by scrolling.
            EXPECT_EQ(window->picForm->width(), 7200 / 15);
            // The scroll range has to cover the part of the name beyond the viewport, with 8
            // pixels of tolerance.
            EXPECT_GE(tree->horizontalScrollBar()->maximum(), textRight - tree->viewport()->width() - 8);
            EXPECT_GT(tree->horizontalScrollBar()->maximum(), 0);
        }
    }
}

} // namespace
