#pragma once
// The clock service: tick count, date and time, blocking pauses, yielding to the event loop and
// waiting with a deadline. The real clock runs on std::chrono's steady clock; tests install a manual
// clock whose time moves only when told to, so waits of seconds take no real time.
#include <QDateTime>
#include <QtGlobal>

#include <functional>

namespace osclock {

class Timer;

// Milliseconds on a steady clock (never goes back, unaffected by changes of the date).
qint64 TickCount();
// The current local date and time.
QDateTime Now();
// A blocking pause: no events are delivered meanwhile. Under the manual clock it moves the time
// forward without firing timers; a timer that fell due fires once at the next DoEvents or wait.
void Sleep(qint64 ms);
// Processes the pending Qt events (socket, serial, timer and click events run inside it). Under the
// manual clock it also fires the timers that are due at the current time.
void DoEvents();

enum class WaitResult { Done, TimedOut, Cancelled };

// Yields to the event loop until done() is true, *cancel is set (when given), or timeoutMs passed
// on this clock (a negative timeout waits without limit). done() is tested first, so a condition
// that already holds returns Done at once. The real clock sleeps in the event dispatcher between
// events instead of spinning. The manual clock, once the events have gone quiet for its real idle
// wait, moves its time forward to the next due timer or the deadline, whichever is earlier.
WaitResult WaitUntil(const std::function<bool()> &done, qint64 timeoutMs, const bool *cancel = nullptr);

// The manual clock for tests. Time starts at a fixed date and moves only through Advance, Sleep,
// SetNow and the quiet phases of WaitUntil.
class ManualClock {
public:
    // Moves the time forward by ms and fires every timer that falls due on the way, in the order of
    // their due times (a repeating timer fires each time it falls due; equal due times fire in the
    // order the timers were started). A tick handler may disable, restart or retime any timer.
    void Advance(qint64 ms);
    // Sets the date and time shown by Now() without moving the tick count or firing timers.
    void SetNow(const QDateTime &now);
    // The window of real time (ms) each round of WaitUntil gives real events (loopback sockets, a
    // simulated system in the same process) before it moves the time on; the round ends early once
    // the wait is over. After a non-zero window the time moves only when no event is ready to run,
    // so an answer that became ready late in the window is read first. Default 20 ms. With 0 the
    // time moves as soon as the pending events have run; when no timer and no deadline lies ahead,
    // the wait then sleeps 1 ms at a time for real events.
    void SetRealIdleWait(int ms);
    int RealIdleWait() const;
    // Number of enabled timers with a non-zero interval.
    int ActiveTimers() const;

    qint64 TickCount() const;
    QDateTime Now() const;

private:
    friend class Timer;
    friend ManualClock &InstallManualClock(const QDateTime &);
    friend void InstallRealClock();
    friend void Sleep(qint64);
    friend void DoEvents();
    friend WaitResult WaitUntil(const std::function<bool()> &, qint64, const bool *);
    struct Impl;
    ManualClock();
    ~ManualClock();
    Impl *d;
};

// Installs a fresh manual clock (replacing any earlier one). Default start: 2024-01-01 09:00:00
// local time, tick count 1 000 000. Enabled timers move to the new clock and count afresh.
ManualClock &InstallManualClock(const QDateTime &start = QDateTime());
// Goes back to the real clock; enabled timers move to it and count afresh.
void InstallRealClock();
// The installed manual clock, or nullptr under the real clock.
ManualClock *Manual();
// Shorthand for Manual()->Advance(ms); does nothing under the real clock.
void Advance(qint64 ms);

// Installs a manual clock for the lifetime of a test, then the real clock again.
class ScopedManualClock {
public:
    explicit ScopedManualClock(const QDateTime &start = QDateTime()) : clock_(InstallManualClock(start)) {}
    ~ScopedManualClock() { InstallRealClock(); }
    ScopedManualClock(const ScopedManualClock &) = delete;
    ScopedManualClock &operator=(const ScopedManualClock &) = delete;
    ManualClock *operator->() const { return &clock_; }
    ManualClock &clock() const { return clock_; }

private:
    ManualClock &clock_;
};

} // namespace osclock
