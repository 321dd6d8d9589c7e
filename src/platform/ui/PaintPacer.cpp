#include "platform/ui/PaintPacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace ui {

PaintPacer::PaintPacer(QWidget *window)
{
    later_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early, which would paint again before the interval is over.
    later_.setTimerType(Qt::PreciseTimer);
    connect(&later_, &QTimer::timeout, this, [this] { PaintPending(); });
    if (window)
        Start(window);
}

PaintPacer::~PaintPacer()
{
    Stop();
}

void PaintPacer::Start(QWidget *window)
{
    if (window_ == window)
        return;
    Stop();
    if (!window)
        return;
    window_ = window->window();
    window_->installEventFilter(this);
    sinceLastPaint_.start();
    pending_ = false;
}

void PaintPacer::Stop()
{
    later_.stop();
    if (!window_)
        return;
    RunBeforePaint();
    QWidget *window = window_;
    window->removeEventFilter(this);
    window_ = nullptr;
    if (pending_) {
        pending_ = false;
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &request);
    }
}

void PaintPacer::Flush()
{
    if (window_ && pending_)
        PaintPending();
}

void PaintPacer::RequestPaint()
{
    if (!window_ || preparing_)
        return;
    pending_ = true;
    if (!later_.isActive())
        later_.start(int(qMax<qint64>(0, intervalMs_ - sinceLastPaint_.elapsed())));
}

void PaintPacer::RunBeforePaint()
{
    if (!beforePaint_ || preparing_)
        return;
    preparing_ = true;
    beforePaint_();
    preparing_ = false;
}

void PaintPacer::PaintPending()
{
    later_.stop();
    if (!window_ || !pending_)
        return;
    RunBeforePaint();
    if (!window_)
        return;
    pending_ = false;
    passing_ = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &request);
    passing_ = false;
    sinceLastPaint_.restart();
}

bool PaintPacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_ || event->type() != QEvent::UpdateRequest || passing_)
        return QObject::eventFilter(watched, event);
    if (preparing_) {
        // Asked by a change made in BeforePaint: the paint that follows shows it.
        pending_ = true;
        return true;
    }
    const qint64 elapsed = sinceLastPaint_.elapsed();
    if (elapsed >= intervalMs_) {
        // Due: this request paints, and whatever else is marked goes with it.
        RunBeforePaint();
        pending_ = false;
        later_.stop();
        sinceLastPaint_.restart();
        return false;
    }
    pending_ = true;
    if (!later_.isActive())
        later_.start(int(intervalMs_ - elapsed));
    return true;
}

} // namespace ui
