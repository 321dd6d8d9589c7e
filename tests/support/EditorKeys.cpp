/*
 * Feeds synthetic key events to a grid's cell editor. The selection helpers look up the editor's
 * line field and send it events directly, while TypeKeys follows the application's keyboard focus
 * instead.
 */
#include "support/EditorKeys.h"

#include "platform/grid/FlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

QLineEdit *CellEditorLine(grid::FlexGrid &g)
{
    if (!g.IsEditing() || !g.View() || !g.View()->model())
        return nullptr;
    // The widget of the cell being edited (an editor the grid closed before may not be gone yet).
    QWidget *w = g.View()->indexWidget(g.View()->model()->index(g.EditRow(), g.EditCol()));
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(w);
}

QString KeyOverEditorSelection(grid::FlexGrid &g, int start, int length, const QString &key)
{
    QApplication::processEvents();
    QLineEdit *edit = CellEditorLine(g);
    if (!edit)
        return QStringLiteral("(no editor)");
    edit->setFocus();
    // With "1234", start 1 and length 2, the key "9" replaces "23" and gives "194"; with length 0
    // it is inserted, giving "19234".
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
    // Deferred deletions wait for the event loop, so they are delivered here explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString KeyOverCellSelection(grid::FlexGrid &g, int row, int col, const QString &text, int start, int length, const QString &key)
{
    g.SetTextMatrix(row, col, text);
    g.Select(row, col);
    g.EditCell();
    // The text is copied out before closing, which may destroy the field.
    const QString typed = KeyOverEditorSelection(g, start, length, key);
    CloseCellEditor(g);
    return typed;
}

void TypeKeys(const QString &text)
{
    for (const QChar ch : text) {
        // Printable ASCII is 32 to 126; "é" (233) falls outside and travels only as the event's
        // text.
        const bool english = ch.unicode() >= 32 && ch.unicode() < 127;
        const Qt::Key key = english ? QTest::asciiToKey(char(ch.unicode())) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(ch), Qt::NoModifier);
    }
}
