/*
 * Runs a timer on whichever clock is installed: as a due-time entry in the manual clock, or on a
 * QTimer otherwise. Arm and Disarm do the registering, and Arm disarms first, so a timer counts in
 * one place at a time. Both routes end in the Tick signal, and the clock reaches the private
 * members through TimerAccess.
 */
#include "platform/clock/Timer.h"

#include "platform/clock/ClockPrivate.h"
#include "platform/runtime/RuntimeError.h"

#include <QTimer>

#include <algorithm>

namespace osclock {

void TimerAccess::Fire(Timer *timer)
{
    timer->FireFromClock();
}

void TimerAccess::Rearm(Timer *timer)
{
    if (timer->enabled_)
        timer->Arm();
    else
        timer->Disarm();
}

int TimerAccess::Interval(const Timer *timer)
{
    return timer->interval_;
}

Timer::Timer(QObject *parent) : QObject(parent)
{
    LiveTimers().push_back(this);
}

Timer::Timer(int interval, QObject *parent) : Timer(parent)
{
    SetInterval(interval);
}

Timer::~Timer()
{
    // The manual clock's entry holds a raw pointer to this timer, so it has to go first.
    Disarm();
    auto &timers = LiveTimers();
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void Timer::SetInterval(int ms)
{
    if (ms < 0)
        throw runtime::RuntimeError(runtime::ErrInvalidProperty, QStringLiteral("Invalid property value"));
    interval_ = ms;
    if (enabled_)
        Arm();
}

void Timer::SetEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on)
        Arm();
    else
        Disarm();
}

void Timer::Arm()
{
    Disarm();
    // The timer stays enabled here, so a later SetInterval(250) arms it.
    if (interval_ <= 0)
        return;
    if (ManualClock *clock = Manual()) {
        // At tick 1000000 an interval of 250 falls due at 1000250.
        clock->d->Add(this, clock->TickCount() + interval_);
        onManual_ = true;
        return;
    }
    if (!qtimer_) {
        qtimer_ = new QTimer(this);
        qtimer_->setTimerType(Qt::PreciseTimer);
        connect(qtimer_, &QTimer::timeout, this, &Timer::Tick);
    }
    qtimer_->start(interval_);
}

void Timer::Disarm()
{
    if (qtimer_)
        qtimer_->stop();
    if (onManual_) {
        // The clock this timer was registered with may have been replaced; removing is harmless then.
        if (ManualClock *clock = Manual())
            clock->d->Remove(this);
        onManual_ = false;
    }
}

void Timer::FireFromClock()
{
    emit Tick();
}

} // namespace osclock
