#include "support/CellListPick.h"

#include "platform/grid/FlexGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTableView>
#include <QTest>

namespace {

// Opens the cell's editor as the user does and drops its list: the list's box, or null (and no
// editor open) when the cell offers none.
QComboBox *DropCellList(grid::FlexGrid &g, int row, int col)
{
    QTableView *view = g.View();
    if (!view)
        return nullptr;
    // A cell without a list is left alone: no click of the user's would show one.
    g.Select(row, col);
    g.EditCell();
    const bool list = g.IsEditing() && !g.ComboEntries().isEmpty();
    if (g.IsEditing())
        g.CancelEdit();
    if (!list)
        return nullptr;
    // The user works in the window in front.
    QWidget *window = view->window();
    if (!window->isVisible()) {
        window->show();
        (void)QTest::qWaitForWindowExposed(window);
    }
    if (!window->isActiveWindow()) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
    }
    g.ShowCell(row, col);
    QApplication::processEvents();
    const QModelIndex cell = view->model()->index(row, col);
    const QPoint at = view->visualRect(cell).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    auto *combo = qobject_cast<QComboBox *>(view->indexWidget(cell));
    if (!combo || !g.IsEditing()) {
        if (g.IsEditing())
            g.CancelEdit();
        return nullptr;
    }
    QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : combo;
    QTest::keyClick(keys, Qt::Key_Down, Qt::AltModifier);
    QApplication::processEvents();
    if (!combo->view()->isVisible())
        combo->showPopup(); // the key went elsewhere: the arrow's click drops it as well
    return combo;
}

void CloseDroppedList(grid::FlexGrid &g, QComboBox *combo)
{
    if (combo)
        combo->hidePopup();
    if (g.IsEditing())
        g.CancelEdit();
    QApplication::processEvents();
}

} // namespace

bool ChooseInCellList(grid::FlexGrid &g, int row, int col, const QString &entry)
{
    const QPointer<QComboBox> combo = DropCellList(g, row, col);
    if (!combo)
        return false;
    const int index = combo->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        CloseDroppedList(g, combo);
        return false;
    }
    QAbstractItemView *list = combo->view();
    list->scrollTo(list->model()->index(index, 0));
    const QPoint on = list->visualRect(list->model()->index(index, 0)).center();
    QTest::mouseMove(list->viewport(), on);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, on);
    // The grid ends the edit once the click has been taken.
    return QTest::qWaitFor([&g] { return !g.IsEditing(); }, 1000);
}

QStringList CellListEntries(grid::FlexGrid &g, int row, int col)
{
    const QPointer<QComboBox> combo = DropCellList(g, row, col);
    QStringList entries;
    for (int i = 0; combo && i < combo->count(); ++i)
        entries << combo->itemText(i);
    CloseDroppedList(g, combo);
    return entries;
}
