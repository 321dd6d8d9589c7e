// The tree and a sheet by keyboard alone, in the real main window: Enter on a group opens or closes
// it, Enter on an entry opens its sheet, and the keys that follow (a name typed into a cell, Ctrl+S)
// reach that sheet's first cell the user can edit without a click, whichever way it was opened. And
// the drop-down list of a cell, by mouse and by keys.
#include "shell/file/FileFixture.h"

#include "platform/grid/FlexGrid.h"
#include "shell/main/MmcTree.h"
#include "shell/startup/StartWindow.h"
#include "sheet/events/RowRules.h"
#include "sheet/window/OpenSheet.h"
#include "sheet/window/SheetWindow.h"
#include "support/CellValues.h"
#include "support/EditorKeys.h"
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
#include <optional>
#include <tuple>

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

// The cells a sheet's typing roads go through, and what they show once the values are typed: a cell
// that takes a typed value, the cell Tab goes to from it (the next one of its row that takes an edit,
// else the first of a row below) and a value for that one.
struct RoadCells {
    int row = -1, col = -1;
    QString first, shownFirst;
    int nextRow = -1, nextCol = -1;
    QString second, shownSecond;
};

// The shown row after `row` (the row itself on the last one).
int ShownRowBelow(const grid::FlexGrid &g, int row)
{
    for (int r = row + 1; r < g.Rows(); ++r)
        if (!g.RowHidden(r) && g.RowHeight(r) > 0)
            return r;
    return row;
}

// The first value of `values` (else of the values the save net tries) that cell (row, col) takes as the
// user types it (judged alone as the Save judges it, with `judgedAlone`), and what it then shows;
// nothing when none does. The cell keeps it.
std::optional<std::pair<QString, QString>> TakenValue(frmChild &sheet, ui::ScriptedService &ui, int row, int col,
                                                      QStringList values, bool judgedAlone)
{
    grid::FlexGrid &g = *sheet.grdForm;
    if (values.isEmpty())
        values = OtherValuesOf(sheet, row, col);
    for (const QString &value : std::as_const(values)) {
        const QString was = g.TextMatrix(row, col);
        if (!runtime::Trim(value).isEmpty() && EditThrough(sheet, ui, row, col, value, nullptr, judgedAlone) &&
            runtime::Trim(g.TextMatrix(row, col)) != runtime::Trim(was))
            return std::make_pair(value, g.TextMatrix(row, col));
    }
    return std::nullopt;
}

// The road's cells on a sheet, from its row whose first column shows `rowKey` (its first shown row
// when empty): the first cell typed into whose next cell is typed into too, with the values given
// (else those the save net tries). The values are tried on the sheet: it is left changed.
std::optional<RoadCells> FindRoadCells(frmChild &sheet, ui::ScriptedService &ui, const QString &rowKey, const QStringList &firsts,
                                       const QStringList &seconds)
{
    grid::FlexGrid &g = *sheet.grdForm;
    constexpr int RowsLookedAt = 12;
    for (int r = g.FixedRows(), looked = 0; r < g.Rows() && looked < RowsLookedAt; ++r) {
        if (g.RowHidden(r) || g.RowHeight(r) == 0 || (!rowKey.isEmpty() && runtime::Trim(g.TextMatrix(r, 0)) != rowKey))
            continue;
        ++looked;
        for (int c = g.FixedCols(); c < g.Cols(); ++c) {
            if (!TakesTyping(sheet, r, c))
                continue;
            // The first value first: the other cells of a row may take an edit only once it has one
            // (an entry and its values).
            const auto first = TakenValue(sheet, ui, r, c, firsts, false);
            if (!first)
                continue;
            // Where Tab goes: the next cell of the row that takes an edit, else the first of a row below.
            RoadCells road;
            std::tie(road.row, road.col) = std::make_pair(r, c);
            if (const std::optional<QPoint> next = CellTabGoesTo(g, r, c))
                std::tie(road.nextRow, road.nextCol) = std::make_pair(next->y(), next->x());
            if (road.nextRow < 0 || !TakesTyping(sheet, road.nextRow, road.nextCol))
                continue;
            const auto second = TakenValue(sheet, ui, road.nextRow, road.nextCol, seconds, true);
            if (!second)
                continue;
            std::tie(road.first, road.shownFirst) = *first;
            std::tie(road.second, road.shownSecond) = *second;
            return road;
        }
    }
    return std::nullopt;
}

// The typing roads on a sheet, as the user types at speed, each key through the window system to the
// widget that holds the keyboard: a value, Tab, the next value, F2 with its editor open; Return and an
// arrow without an editor; Shift+Tab back, a value, Down; Escape; F4 and F6. Each value lands in the
// cell the focus shows, and every key means what it means with an editor open; opened again, the
// sheet shows each value in its own cell. The problems found.
QStringList TakeTypingRoads(frmChild &sheet, ui::ScriptedService &ui, const RoadCells &road)
{
    QStringList problems;
    grid::FlexGrid &g = *sheet.grdForm;
    const auto keys = [](const QString &text) { TypeKeys(text); };
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    };
    const auto at = [&g] { return QStringLiteral("%1,%2").arg(g.Row()).arg(g.Col()); };
    const QString first = QStringLiteral("%1,%2").arg(road.row).arg(road.col);
    const QString next = QStringLiteral("%1,%2").arg(road.nextRow).arg(road.nextCol);
    const auto expect = [&problems](bool holds, const QString &what) {
        if (!holds)
            problems << what;
    };

    g.SimulateClick(road.row, road.col);
    keys(road.first);
    expect(g.IsEditing() && g.EditRow() == road.row && g.EditCol() == road.col,
           QStringLiteral("the first keys opened no editor at ") + first);
    press(Qt::Key_Tab);
    expect(!g.IsEditing(), QStringLiteral("Tab left the editor open"));
    expect(at() == next, QStringLiteral("Tab went to %1, not %2").arg(at(), next));
    expect(g.TextMatrix(road.row, road.col) == road.shownFirst,
           QStringLiteral("%1 shows \"%2\" after Tab, not \"%3\"").arg(first, g.TextMatrix(road.row, road.col), road.shownFirst));
    keys(road.second);
    expect(g.IsEditing() && QStringLiteral("%1,%2").arg(g.EditRow()).arg(g.EditCol()) == next,
           QStringLiteral("the keys after Tab opened no editor at ") + next);
    ui.Clear();
    press(Qt::Key_F2);
    expect(ui.MsgBoxTexts().isEmpty(), QStringLiteral("F2: ") + ui.MsgBoxTexts().join(QLatin1Char('|')));
    expect(!g.IsEditing() && SheetModified == vbFalse, QStringLiteral("F2 with the editor open did not save"));
    expect(g.TextMatrix(road.nextRow, road.nextCol) == road.shownSecond,
           QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(next, g.TextMatrix(road.nextRow, road.nextCol), road.shownSecond));
    expect(g.TextMatrix(road.row, road.col) == road.shownFirst,
           QStringLiteral("%1 shows \"%2\" after the second value, not \"%3\"")
               .arg(first, g.TextMatrix(road.row, road.col), road.shownFirst));

    // Return and an arrow without an editor move, as they do with one; Escape has nothing to end.
    g.Select(road.nextRow, road.nextCol);
    press(Qt::Key_Return);
    expect(!g.IsEditing() && g.Row() == ShownRowBelow(g, road.nextRow) && g.Col() == road.nextCol,
           QStringLiteral("Return without an editor: %1, %2").arg(at(), g.IsEditing() ? "an editor opened" : "no editor"));
    press(Qt::Key_Escape);
    expect(!g.IsEditing(), QStringLiteral("Escape opened an editor"));
    g.Select(road.nextRow, road.nextCol);
    // Towards a column the row has on that side, and back.
    const bool lastColumn = road.nextCol == g.Cols() - 1;
    press(lastColumn ? Qt::Key_Left : Qt::Key_Right);
    press(lastColumn ? Qt::Key_Right : Qt::Key_Left);
    expect(
        !g.IsEditing() && at() == next,
        QStringLiteral("Left and Right without an editor: %1, %2").arg(at(), g.IsEditing() ? "an editor opened" : "no editor"));

    // Shift+Tab goes back to the cell Tab came from; a value typed there and Down end its edit.
    press(Qt::Key_Tab, Qt::ShiftModifier);
    expect(!g.IsEditing() && at() == first, QStringLiteral("Shift+Tab went to %1, not %2").arg(at(), first));
    keys(road.first);
    expect(g.IsEditing() && g.EditRow() == road.row && g.EditCol() == road.col,
           QStringLiteral("the keys after Shift+Tab opened no editor at ") + first);
    press(Qt::Key_Down);
    expect(!g.IsEditing() && g.Row() == ShownRowBelow(g, road.row) && g.Col() == road.col,
           QStringLiteral("Down with the editor open: %1").arg(at()));
    expect(
        g.TextMatrix(road.row, road.col) == road.shownFirst,
        QStringLiteral("%1 shows \"%2\" after Down, not \"%3\"").arg(first, g.TextMatrix(road.row, road.col), road.shownFirst));

    // F4 cuts the cell (a cell its rules keep stays), F6 pastes it back, where the sheet has them and they
    // act on this grid.
    // (Not on a sheet whose rows take row rules: there F4 copies nothing, with an editor or not.)
    if (!sheet.ButtonEnabled(FnCut) || !sheet.ButtonEnabled(FnPaste) || sheet.ActiveGrid() != &g ||
        UsesRowRules(sheet.MmcNumber()))
        return problems;
    g.Select(road.nextRow, road.nextCol);
    press(Qt::Key_F4);
    expect(!g.IsEditing(), QStringLiteral("F4 opened an editor"));
    expect(QGuiApplication::clipboard()->text().trimmed() == runtime::Trim(road.shownSecond),
           QStringLiteral("F4 put \"%1\" on the clipboard").arg(QGuiApplication::clipboard()->text()));
    ui.Clear();
    press(Qt::Key_F6);
    if (g.IsEditing())
        press(Qt::Key_Return);
    expect(ui.MsgBoxTexts().isEmpty(), QStringLiteral("F6: ") + ui.MsgBoxTexts().join(QLatin1Char('|')));
    expect(g.TextMatrix(road.nextRow, road.nextCol) == road.shownSecond,
           QStringLiteral("F6 gave %1 \"%2\"").arg(next, g.TextMatrix(road.nextRow, road.nextCol)));
    return problems;
}

// The typing roads run on the sheets the keys were seen to go wrong on (with the values typed there),
// part 0, and on the first sheet of each other group of sheets (from the groups' registrations, in the
// order of the tree) that has a row of two cells typed into on this file, with values they take, a third
// of the groups in each of parts 1 to 3.
class TypingRoads : public KeyboardRoadTest, public ::testing::WithParamInterface<int> {};

TEST_P(TypingRoads, EveryKeyTypedLandsInTheCellTheFocusShows)
{
    NumberEveryPort();
    struct SheetRoad {
        qint16 mmc;
        QString rowKey;
        QStringList firsts, seconds;
    };
    QList<SheetRoad> roads;
    if (GetParam() == 0) {
        roads = {
            {104, {}, {QStringLiteral("5552")}, {QStringLiteral("777")}},
            {405, {}, {QStringLiteral("5552")}, {QStringLiteral("777")}},
            {724, QStringLiteral("8"), {QStringLiteral("298")}, {QStringLiteral("398")}},
            {734, {}, {QStringLiteral("11")}, {QStringLiteral("12")}},
            {722, {}, {QStringLiteral("dss")}, {QStringLiteral("215")}},
        };
    } else {
        // The groups none of whose sheets has a row of two cells typed into, on this file.
        const QMap<qint16, const char *> noRoad = {{210, "every cell its sheets edit on this file is a list picked from"}};
        // Those of the sheets of part 0 have theirs there.
        const QList<qint16> inPartZero = {GroupOfMmc(104), GroupOfMmc(405), GroupOfMmc(724), GroupOfMmc(734)};
        QList<qint16> groups;
        for (const MmcEntry &entry : std::as_const(MmcList))
            if (HasSheetSaver(entry.mmc_no) && !groups.contains(GroupOfMmc(entry.mmc_no)) &&
                !inPartZero.contains(GroupOfMmc(entry.mmc_no)))
                groups << GroupOfMmc(entry.mmc_no);
        for (qsizetype i = GetParam() - 1; i < groups.size(); i += 3) {
            const qint16 group = groups[i];
            std::optional<qint16> taken;
            for (const MmcEntry &entry : QList<MmcEntry>(MmcList)) {
                if (GroupOfMmc(entry.mmc_no) != group || !HasSheetSaver(entry.mmc_no))
                    continue;
                UnloadOpenSheets();
                SelectedMmc = QString::number(entry.EntryIndex);
                OpenMmcSheetWindow();
                frmChild *sheet = ActiveSheet();
                if (sheet && sheet->MmcNumber() == entry.mmc_no && sheet->grdForm->Visible() &&
                    FindRoadCells(*sheet, scripted(), {}, {}, {})) {
                    taken = entry.mmc_no;
                    break;
                }
            }
            UnloadOpenSheets();
            EXPECT_NE(taken.has_value(), noRoad.contains(group))
                << "group " << group
                << (noRoad.contains(group) ? " is listed, but has a sheet to type into" : " has no sheet to type into");
            if (taken)
                roads.append({*taken, {}, {}, {}});
        }
    }

    for (const SheetRoad &r : std::as_const(roads)) {
        SCOPED_TRACE(r.mmc);
        // The values as the user's rules take them, found on the sheet, which is then opened again as it
        // is stored.
        frmChild *sheet = OpenFromTree(r.mmc);
        ASSERT_NE(sheet, nullptr);
        const std::optional<RoadCells> road = FindRoadCells(*sheet, scripted(), r.rowKey, r.firsts, r.seconds);
        ASSERT_TRUE(road.has_value()) << "no cells of the road";
        UnloadOpenSheets();
        sheet = OpenFromTree(r.mmc);
        ASSERT_NE(sheet, nullptr);
        const QStringList problems = TakeTypingRoads(*sheet, scripted(), *road);
        EXPECT_TRUE(problems.isEmpty()) << "MMC " << r.mmc << " cells " << road->row << "," << road->col << " \""
                                        << road->first.toStdString() << "\" and " << road->nextRow << "," << road->nextCol
                                        << " \"" << road->second.toStdString() << "\":\n"
                                        << problems.join(QLatin1Char('\n')).toStdString();
        // Opened again, the sheet shows each value in its own cell.
        UnloadOpenSheets();
        frmChild *again = OpenFromTree(r.mmc);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->grdForm->TextMatrix(road->row, road->col), road->shownFirst);
        EXPECT_EQ(again->grdForm->TextMatrix(road->nextRow, road->nextCol), road->shownSecond);
        UnloadOpenSheets();
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, TypingRoads, ::testing::Range(0, 4));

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
