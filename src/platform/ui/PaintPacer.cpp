/*
 * Filters a window's UpdateRequest events so that paints come at least one interval apart. A
 * request that is due passes through; an early one is swallowed, marked pending and left to a
 * one-shot timer, which sends the request again itself. Three flags carry the state between the
 * filter, the timer and Stop: a paint is owed, the pacer's own request is passing, or the callback
 * is running.
 */
#include "platform/ui/PaintPacer.h"

#include "platform/clock/Clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace ui {

PaintPacer::PaintPacer(QWidget *window)
{
    connect(&later_, &osclock::Timer::Tick, this, [this] { PaintPending(); });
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
    lastPaint_ = osclock::TickCount();
    pending_ = false;
}

qint64 PaintPacer::SinceLastPaint() const
{
    return osclock::TickCount() - lastPaint_;
}

// The timer counts whole milliseconds from 1 (an interval of 0 does not tick).
void PaintPacer::PaintLater(qint64 ms)
{
    // A timer already running keeps its deadline; restarting it at each request would put the
    // paint off for as long as changes kept coming.
    if (later_.Enabled())
        return;
    later_.SetInterval(int(qMax<qint64>(1, ms)));
    later_.SetEnabled(true);
}

void PaintPacer::Stop()
{
    later_.SetEnabled(false);
    if (!window_)
        return;
    // Runs while the filter is still installed, so update requests the callback causes only set
    // pending_ and are painted once below.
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
    // With a 100 ms interval and 30 ms gone, this waits 70 ms; with 250 ms gone, the -150 becomes
    // 1.
    PaintLater(intervalMs_ - SinceLastPaint());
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
    later_.SetEnabled(false);
    if (!window_ || !pending_)
        return;
    RunBeforePaint();
    // The callback may have stopped the pacer or destroyed the window.
    if (!window_)
        return;
    pending_ = false;
    // Lets the request sent below through this object's own filter, which would otherwise handle
    // it as a new one.
    passing_ = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &request);
    passing_ = false;
    lastPaint_ = osclock::TickCount();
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
    const qint64 elapsed = SinceLastPaint();
    if (elapsed >= intervalMs_) {
        // Due: this request paints, and whatever else is marked goes with it.
        RunBeforePaint();
        pending_ = false;
        later_.SetEnabled(false);
        lastPaint_ = osclock::TickCount();
        return false;
    }
    pending_ = true;
    PaintLater(intervalMs_ - elapsed);
    return true;
}

} // namespace ui
