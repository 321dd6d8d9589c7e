// The on-screen view under the offscreen platform: spans, scrolling, the combo editor, wheel.
#include "platform/grid/FlexGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using grid::FlexGrid;

namespace {

// Key and mouse input as the window system delivers it.
void Key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void Type(QWidget *target, const QString &text)
{
    for (QChar ch : text)
        Key(target, Qt::Key(Qt::Key_A + (ch.toUpper().unicode() - 'A')), Qt::NoModifier, QString(ch));
}

void LeftClick(QWidget *target, QPoint pos)
{
    const QPointF global = target->mapToGlobal(QPointF(pos));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Two caption rows merged in fixed cells, 40 data rows.
void LayoutFortyRows(FlexGrid &g)
{
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    g.SetCols(4);
    g.SetRows(42);
    g.SetRowHeightMin(300);
    g.SetMergeCells(grid::MergeFixedOnly);
    g.SetMergeRow(0, true);
    g.SetMergeCol(0, true);
    g.SetTextMatrix(0, 0, "No");
    g.SetTextMatrix(1, 0, "No");
    g.SetTextMatrix(0, 1, "Trunk");
    g.SetTextMatrix(0, 2, "Trunk");
    g.SetTextMatrix(1, 1, "In");
    g.SetTextMatrix(1, 2, "Out");
    for (int r = 2; r < 42; ++r) {
        g.SetTextMatrix(r, 0, QString::number(r - 1));
        g.SetTextMatrix(r, 1, "x");
        g.SetTextMatrix(r, 2, "x");
    }
    g.SetEditable(2);
}

} // namespace

TEST(FlexGridView, RendersMergedCellsAndScrollsBelowTheFixedRows)
{
    FlexGrid g;
    LayoutFortyRows(g);
    g.resize(400, 300);
    g.show();
    Settle();
    QTableView *view = g.View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model()->rowCount(), 42);
    EXPECT_EQ(view->rowSpan(0, 0), 2);
    EXPECT_EQ(view->columnSpan(0, 1), 2);
    EXPECT_EQ(view->columnSpan(2, 1), 1) << "data cells do not merge in mode 5";
    EXPECT_EQ(view->rowHeight(5), 20);

    const QImage image = g.grab().toImage();
    EXPECT_FALSE(image.isNull());
    // The caption cells are painted in the fixed colour.
    const QPoint inCaption = view->visualRect(view->model()->index(0, 1)).center() + view->viewport()->pos();
    EXPECT_EQ(QColor(image.pixel(inCaption)), FlexGrid::ResolveColor(g.BackColorFixed()));

    // Scrolling hides the rows between the fixed rows and TopRow; the captions stay.
    g.SetTopRow(10);
    Settle();
    EXPECT_FALSE(view->isRowHidden(0));
    EXPECT_TRUE(view->isRowHidden(2));
    EXPECT_TRUE(view->isRowHidden(9));
    EXPECT_FALSE(view->isRowHidden(10));
    EXPECT_TRUE(g.RowIsVisible(10));
    EXPECT_FALSE(g.RowIsVisible(9));

    // Many writes reach the view in one batch.
    for (int r = 2; r < 42; ++r)
        g.SetTextMatrix(r, 3, QString::number(r));
    Settle();
    EXPECT_EQ(view->model()->index(41, 3).data().toString(), "41");
    g.SetRows(10);
    Settle();
    EXPECT_EQ(view->model()->rowCount(), 10);
}

TEST(FlexGridView, ComboEditorPicksAnEntryAndLineEditorFiltersKeys)
{
    FlexGrid g;
    LayoutFortyRows(g);
    g.resize(400, 300);
    g.BeforeEdit = [&](int, int c, bool &) { g.SetComboList(c == 1 ? QStringLiteral("A|B||C") : QString()); };
    int afterEdits = 0;
    g.AfterEdit = [&](int, int) { ++afterEdits; };
    g.KeyPressEdit = [](int, int, int &key) {
        if (key == 'q')
            key = 0;
    };
    g.show();
    Settle();
    QTableView *view = g.View();

    g.Select(3, 1);
    g.EditCell();
    Settle();
    auto *combo = view->findChild<QComboBox *>();
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 4);
    combo->setCurrentIndex(3);
    emit combo->activated(3);
    Settle();
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(g.TextMatrix(3, 1), "C");
    EXPECT_EQ(g.ComboIndex(), 3);
    EXPECT_EQ(afterEdits, 1);
    EXPECT_EQ(view->findChild<QComboBox *>(), nullptr);

    g.Select(3, 2);
    g.EditCell();
    Settle();
    auto *edit = view->findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    Type(edit, QStringLiteral("pqr"));
    EXPECT_EQ(g.EditText(), "pr");
    Key(edit, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    Settle();
    EXPECT_EQ(g.TextMatrix(3, 2), "pr");
    EXPECT_EQ(afterEdits, 2);

    // Moving the cursor by code ends an open edit and removes the editor widget.
    g.Select(5, 2);
    g.EditCell();
    Settle();
    edit = view->findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    Type(edit, QStringLiteral("s"));
    g.Select(0, 0);
    Settle();
    EXPECT_EQ(g.TextMatrix(5, 2), "s");
    EXPECT_EQ(afterEdits, 3);
    EXPECT_EQ(view->findChild<QLineEdit *>(), nullptr);
}

// A column is as wide as the widest text one of its cells shows, and a dropped list as its longest
// entry; the width the program set stays what it reads back, a text over merged columns widens none of
// them, and a hidden column stays hidden.
TEST(FlexGridView, ColumnsAndDroppedListsAreAsWideAsTheirLongestEntry)
{
    FlexGrid g;
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetCols(4);
    g.SetRows(3);
    g.SetMergeCells(grid::MergeFixedOnly);
    g.SetMergeRow(0, true);
    for (int c = 1; c < 4; ++c)
        g.SetColWidth(c, 600);
    g.SetColWidth(3, 0);
    const QString caption = QStringLiteral("A caption wider than both of its columns");
    g.SetTextMatrix(0, 1, caption);
    g.SetTextMatrix(0, 2, caption);
    g.SetTextMatrix(1, 1, QStringLiteral("Echo canceller off"));
    g.SetTextMatrix(2, 1, QStringLiteral("Echo canceller on"));
    g.SetTextMatrix(1, 2, QStringLiteral("On"));
    g.SetTextMatrix(1, 3, QStringLiteral("A long text in a hidden column"));
    const QString longest = QStringLiteral("Automatic answer after a delay");
    g.BeforeEdit = [&](int, int, bool &) { g.SetComboList(QStringLiteral("On|Off|") + longest); };
    g.SetEditable(2);
    g.resize(600, 200);
    g.show();
    Settle();
    QTableView *view = g.View();
    ASSERT_NE(view, nullptr);
    const QFontMetrics metrics(view->font());
    EXPECT_GE(view->columnWidth(1), metrics.horizontalAdvance(QStringLiteral("Echo canceller off")) + 6);
    EXPECT_EQ(g.ColWidth(1), 600);
    EXPECT_EQ(view->columnWidth(2), 40) << "a column whose texts fit keeps its width";
    EXPECT_TRUE(view->isColumnHidden(3));

    g.Select(1, 2);
    g.EditCell();
    Settle();
    auto *combo = view->findChild<QComboBox *>();
    ASSERT_NE(combo, nullptr);
    EXPECT_GE(combo->view()->minimumWidth(), QFontMetrics(combo->font()).horizontalAdvance(longest));
}

TEST(FlexGridView, AGridDestroyedWithItsEditorOpenLeavesNothingBehind)
{
    auto *g = new FlexGrid;
    LayoutFortyRows(*g);
    g->resize(300, 200);
    g->show();
    Settle();
    g->Select(3, 2);
    g->EditCell();
    Settle();
    ASSERT_NE(g->View()->findChild<QLineEdit *>(), nullptr);
    delete g;
    Settle();
}

TEST(FlexGridView, WheelAndKeysReachTheGrid)
{
    FlexGrid g;
    LayoutFortyRows(g);
    g.resize(400, 300);
    QList<int> deltas;
    g.MouseWheel = [&](int delta) { deltas << delta; };
    QList<int> keys;
    g.KeyDown = [&](int &key, int shift) { keys << key << shift; };
    g.show();
    Settle();
    QTableView *view = g.View();

    QWheelEvent wheel(QPointF(50, 50), view->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_EQ(deltas, QList<int>({-120}));
    EXPECT_EQ(g.TopRow(), 2) << "with a handler the grid does not scroll by itself";

    g.Select(2, 1);
    Key(view, Qt::Key_F5);
    Key(view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(keys, QList<int>({116, 0, 40, 1}));
    EXPECT_EQ(g.RowSel(), 3);

    // A click on a cell makes it current.
    const QRect cell = view->visualRect(view->model()->index(4, 2));
    LeftClick(view->viewport(), cell.center());
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.Col(), 2);
}

// Typing into a cell as the user does: the window is active, the first key reaches the view and
// opens the editor, every later key goes to the editor that took the focus. The grid's rows may
// change meanwhile (what a sheet's loading left for its view arrives after the first key): the editor
// is made anew and goes on with what was typed, where it was typed.
TEST(FlexGridView, TypedKeysFillTheMaskedAndThePlainEditor)
{
    struct Case {
        const char *mask;
        const char *typed;
        const char *edited;
    };
    const Case cases[] = {
        {"###.###.###.###", "127000000001", "127.000.000.001"},
        {"###.###.###.###", "127.0.0.1", "127.0  .0  .1  "}, // a dot moves on to the next group
        {"###.###.###.###", "10.200.3.44", "10 .200.3  .44 "},
        {"###.###.###.###", "19x2\b.7", "19 .7  .   .   "}, // letters refused; \b is Backspace
        {"", "Head office 2", "Head office 2"},
        // "|": the grid gets a row more here; "<": Home.
        {"", "Zed |Quill", "Zed Quill"},
        {"", "Z|ed Quill", "Zed Quill"},
        {"", "Zed Quill<|A ", "A Zed Quill"},
        {"###.###.###.###", "127000|000001", "127.000.000.001"},
    };
    FlexGrid g;
    LayoutFortyRows(g);
    g.resize(400, 300);
    QString mask;
    g.BeforeEdit = [&](int, int, bool &) { g.SetEditMask(mask); };
    g.show();
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    QTableView *view = g.View();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        mask = QString::fromLatin1(c.mask);
        g.Select(3, 2);
        view->setFocus();
        Settle();
        for (const char ch : QByteArray(c.typed)) {
            QWidget *target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            if (ch == '\b') {
                QTest::keyClick(target, Qt::Key_Backspace);
            } else if (ch == '<') {
                QTest::keyClick(target, Qt::Key_Home);
            } else if (ch == '|') {
                g.SetRows(g.Rows() + 1);
                Settle();
            } else {
                QTest::keyClick(target, ch);
            }
        }
        ASSERT_TRUE(g.IsEditing());
        auto *edit = view->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->displayText().toStdString(), c.edited);
        EXPECT_EQ(g.EditText().toStdString(), c.edited);
        QTest::keyClick(edit, Qt::Key_Return);
        Settle();
        EXPECT_FALSE(g.IsEditing());
        EXPECT_EQ(g.TextMatrix(3, 2).toStdString(), c.edited);
    }

    // An editor opened by code takes QTest's key clicks too: the first replaces the text.
    mask.clear();
    g.Select(3, 2);
    g.EditCell();
    Settle();
    auto *edit = view->findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("xyz"));
    EXPECT_EQ(g.EditText(), "xyz");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(3, 2), "xyz");
}

namespace {

// Text that reaches the plain editor without a key press of its own: its Paste (the context menu's
// and Ctrl+V) and an input method's composed text, each character through the key filter.
TEST(FlexGridView, TextWithoutKeyPressesPassesTheKeyFilter)
{
    FlexGrid g;
    LayoutFortyRows(g);
    g.resize(400, 300);
    // Digits only, at most 5 in the cell; lower-case letters turn upper-case in column 3.
    g.KeyPressEdit = [&g](int, int col, int &key) {
        if (key < 32)
            return;
        if (col == 3) {
            key = QChar(char16_t(key)).toUpper().unicode();
            return;
        }
        if (key < '0' || key > '9' || g.EditText().size() >= 5)
            key = 0;
    };
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QTableView *view = g.View();
    const struct {
        const char *road;
        int col;
        QString start;
        std::function<void(QLineEdit *)> put;
        QString kept;
    } cases[] = {
        {"context-menu Paste of digits", 2, "12", [](QLineEdit *e) { e->paste(); }, "12345"},
        {"Paste beyond the limit", 2, "1234", [](QLineEdit *e) { e->paste(); }, "1234"},
        {"Ctrl+V of letters", 2, "", [](QLineEdit *e) { QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); }, ""},
        {"input method Hangul", 2, "7",
         [](QLineEdit *e) {
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("\uD55C\uAD6D"));
             QApplication::sendEvent(e, &commit);
         },
         "7"},
        {"input method digits", 2, "7",
         [](QLineEdit *e) {
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("89"));
             QApplication::sendEvent(e, &commit);
         },
         "789"},
        {"a changed key", 3, "", [](QLineEdit *e) { e->insert(QStringLiteral("ab")); }, "AB"},
    };
    const QString clip[] = {"345", "56", "abc", "", "", ""};
    int i = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.road);
        QApplication::clipboard()->setText(clip[i++]);
        g.SetTextMatrix(3, c.col, c.start);
        g.Select(3, c.col);
        g.EditCell();
        Settle();
        auto *edit = view->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->end(false);
        c.put(edit);
        EXPECT_EQ(edit->text(), c.kept);
        EXPECT_EQ(g.EditText(), c.kept);
        QTest::keyClick(edit, Qt::Key_Return);
        Settle();
        EXPECT_EQ(g.TextMatrix(3, c.col), c.kept);
    }
}

} // namespace
