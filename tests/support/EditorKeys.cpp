#include "support/EditorKeys.h"

#include "platform/grid/FlexGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

QString KeyOverEditorSelection(grid::FlexGrid &g, int start, int length, const QString &key)
{
    QApplication::processEvents();
    auto *edit = g.IsEditing() ? g.View()->findChild<QLineEdit *>() : nullptr;
    if (!edit)
        return QStringLiteral("(no editor)");
    edit->setFocus();
    if (length > 0)
        edit->setSelection(start, length);
    else
        edit->setCursorPosition(start);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
    QApplication::sendEvent(edit, &release);
    return edit->text();
}

void CloseCellEditor(grid::FlexGrid &g)
{
    if (g.IsEditing())
        g.CancelEdit();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString KeyOverCellSelection(grid::FlexGrid &g, int row, int col, const QString &text, int start, int length,
                             const QString &key)
{
    g.SetTextMatrix(row, col, text);
    g.Select(row, col);
    g.EditCell();
    const QString typed = KeyOverEditorSelection(g, start, length, key);
    CloseCellEditor(g);
    return typed;
}
