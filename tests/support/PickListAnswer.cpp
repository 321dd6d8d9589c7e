/*
 * A 5 ms timer looks for the popup among the top-level windows while the action runs, so the
 * answer comes from inside the event loop that the action itself must spin.
 */
#include "support/PickListAnswer.h"

#include "sheet/rules/CellSelection.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

QStringList AnswerPickList(const std::function<void()> &act, const std::function<void(frmCellSelection &)> &answer)
{
    QStringList entries{QStringLiteral("(no list)")};
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *popup = qobject_cast<frmCellSelection *>(w);
            if (!popup || !popup->isVisible())
                continue;
            // Stopped before the answer runs, so that no later tick answers a second time.
            timer.stop();
            entries = popup->Entries();
            answer(*popup);
            return;
        }
    });
    timer.start();
    act();
    timer.stop();
    return entries;
}

std::function<void(frmCellSelection &)> PickWithEnter(const QString &entry, bool escape)
{
    // Captured by value, since the returned function outlives this call's arguments.
    return [entry, escape](frmCellSelection &popup) {
        const auto found = popup.lstCellItem->findItems(entry, Qt::MatchExactly);
        if (!entry.isEmpty() && !found.isEmpty())
            popup.lstCellItem->setCurrentItem(found.first());
        QKeyEvent key(QEvent::KeyPress, escape ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier,
                      escape ? QStringLiteral("\x1b") : QStringLiteral("\r"));
        // Sent rather than posted: the key is delivered before this call returns, while the local
        // event still exists.
        QCoreApplication::sendEvent(popup.lstCellItem, &key);
    };
}
