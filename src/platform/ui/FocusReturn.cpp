#include "platform/ui/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// The window a modal window opened over, and the widget that had the keyboard there.
struct Opener {
    QPointer<QWidget> window;
    QPointer<QWidget> focus;
};

class FocusReturnWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->isWindow())
            return false;
        if (event->type() == QEvent::Show) {
            QWidget *active = QApplication::activeWindow();
            if (widget->isModal() && active && active != widget && !openers_.contains(widget)) {
                openers_.insert(widget, Opener{active, active->focusWidget()});
                connect(widget, &QObject::destroyed, this, [this, widget] { openers_.remove(widget); });
            }
            return false;
        }
        const auto it = openers_.find(widget);
        if (it == openers_.end())
            return false;
        const Opener opener = it.value();
        openers_.erase(it);
        // A window another modal window still covers is not the one the keys go to.
        QWidget *modal = QApplication::activeModalWidget();
        if (!opener.window || !opener.window->isVisible() || (modal && modal != opener.window && modal != widget))
            return false;
        opener.window->activateWindow();
        if (opener.focus && opener.focus->isVisible() && opener.focus->window() == opener.window)
            opener.focus->setFocus(Qt::ActiveWindowFocusReason);
        return false;
    }

private:
    // Keyed by the modal window's address, which only stands here between its Show and its Hide.
    QHash<QWidget *, Opener> openers_;
};

} // namespace

void ReturnFocusAfterModalWindows()
{
    static QPointer<FocusReturnWatch> watch;
    if (watch || !qApp)
        return;
    watch = new FocusReturnWatch(qApp);
    qApp->installEventFilter(watch);
}

} // namespace ui
