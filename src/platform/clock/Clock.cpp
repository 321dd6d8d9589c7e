#include "platform/clock/Clock.h"

#include "platform/clock/ClockPrivate.h"
#include "platform/clock/Timer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

namespace osclock {

namespace {

ManualClock *&Installed()
{
    static ManualClock *clock = nullptr;
    return clock;
}

qint64 SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void RearmAll()
{
    // Copy: a timer's re-arming does not change the list, but stay safe against it.
    const std::vector<Timer *> timers = LiveTimers();
    for (Timer *t : timers)
        TimerAccess::Rearm(t);
}

void ProcessPendingEvents()
{
    if (QThread::currentThread()->eventDispatcher())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Lets the event loop run for up to ms real milliseconds, sleeping in the dispatcher between events;
// returns early when stop() holds after an event.
void RunEventsFor(qint64 ms, const std::function<bool()> &stop)
{
    if (ms <= 0) {
        ProcessPendingEvents();
        return;
    }
    if (!QThread::currentThread()->eventDispatcher()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    // One wake-up timer for the whole window: the events that end a pass early (every block a
    // link receives) do not make and register a timer each.
    const qint64 end = SteadyMs() + ms;
    bool woken = false;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, [&woken] { woken = true; });
    wake.start(int(ms));
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (stop())
            return;
        const qint64 left = end - SteadyMs();
        if (left <= 0)
            return;
        if (woken) { // fired a little early
            woken = false;
            wake.start(int(left));
        }
    }
}

// Runs whatever the event loop has ready without waiting for more; true when anything ran.
bool RunReadyEvents()
{
    QAbstractEventDispatcher *dispatcher = QThread::currentThread()->eventDispatcher();
    return dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
}

} // namespace

// ---- manual clock ----

std::vector<Timer *> &LiveTimers()
{
    // Never destroyed: timers owned by objects that outlive static destruction still unregister.
    static auto *timers = new std::vector<Timer *>;
    return *timers;
}

void ManualClock::Impl::Add(Timer *timer, qint64 due)
{
    Remove(timer);
    entries.push_back({timer, due, nextSeq++});
}

void ManualClock::Impl::Remove(Timer *timer)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(), [timer](const Entry &e) { return e.timer == timer; }),
                  entries.end());
}

std::optional<qint64> ManualClock::Impl::NextDue() const
{
    std::optional<qint64> next;
    for (const Entry &e : entries)
        if (!next || e.due < *next)
            next = e.due;
    return next;
}

void ManualClock::Impl::RunUntil(qint64 target, ManualClock *owner)
{
    for (;;) {
        auto it = entries.end();
        for (auto e = entries.begin(); e != entries.end(); ++e)
            if (e->due <= target && (it == entries.end() || e->due < it->due || (e->due == it->due && e->seq < it->seq)))
                it = e;
        if (it == entries.end())
            break;
        if (it->due > tick)
            tick = it->due;
        Timer *timer = it->timer;
        // Schedule the next tick before firing: the handler may disable, restart or retime the timer.
        // A timer overdue after a pause fires once, like a real one, and counts on from now.
        it->due = tick + TimerAccess::Interval(timer);
        TimerAccess::Fire(timer);
        if (Installed() != owner)
            return; // the handler changed the clock
    }
    if (tick < target)
        tick = target;
}

ManualClock::ManualClock() : d(new Impl)
{}

ManualClock::~ManualClock()
{
    delete d;
}

void ManualClock::Advance(qint64 ms)
{
    d->RunUntil(d->tick + std::max<qint64>(ms, 0), this);
}

void ManualClock::SetNow(const QDateTime &now)
{
    d->baseTime = now;
    d->baseTick = d->tick;
}

void ManualClock::SetRealIdleWait(int ms)
{
    d->realIdleWait = std::max(ms, 0);
}

int ManualClock::RealIdleWait() const
{
    return d->realIdleWait;
}

int ManualClock::ActiveTimers() const
{
    return int(d->entries.size());
}

qint64 ManualClock::TickCount() const
{
    return d->tick;
}

QDateTime ManualClock::Now() const
{
    return d->baseTime.addMSecs(d->tick - d->baseTick);
}

ManualClock &InstallManualClock(const QDateTime &start)
{
    ManualClock *old = Installed();
    auto *clock = new ManualClock;
    clock->d->baseTime = start.isValid() ? start : QDateTime(QDate(2024, 1, 1), QTime(9, 0));
    Installed() = clock;
    delete old;
    RearmAll();
    return *clock;
}

void InstallRealClock()
{
    ManualClock *old = Installed();
    if (!old)
        return;
    Installed() = nullptr;
    delete old;
    RearmAll();
}

ManualClock *Manual()
{
    return Installed();
}

void Advance(qint64 ms)
{
    if (ManualClock *clock = Installed())
        clock->Advance(ms);
}

// ---- the clock service ----

qint64 TickCount()
{
    if (ManualClock *clock = Installed())
        return clock->TickCount();
    return SteadyMs();
}

QDateTime Now()
{
    if (ManualClock *clock = Installed())
        return clock->Now();
    return QDateTime::currentDateTime();
}

void Sleep(qint64 ms)
{
    if (ms <= 0)
        return;
    if (ManualClock *clock = Installed()) {
        clock->d->tick += ms;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void DoEvents()
{
    ProcessPendingEvents();
    if (ManualClock *clock = Installed())
        clock->d->RunUntil(clock->d->tick, clock);
}

WaitResult WaitUntil(const std::function<bool()> &done, qint64 timeoutMs, const bool *cancel)
{
    const bool limited = timeoutMs >= 0;
    const qint64 deadline = limited ? TickCount() + timeoutMs : 0;
    auto finished = [&] { return done() || (cancel && *cancel); };
    for (;;) {
        if (done())
            return WaitResult::Done;
        if (cancel && *cancel)
            return WaitResult::Cancelled;
        if (limited && TickCount() >= deadline)
            return WaitResult::TimedOut;

        ManualClock *clock = Installed();
        if (!clock) {
            const qint64 slice = limited ? std::min<qint64>(deadline - TickCount(), 100) : 100;
            RunEventsFor(std::max<qint64>(slice, 1), finished);
            continue;
        }

        DoEvents();
        if (finished() || Installed() != clock)
            continue;
        // Give real events (loopback sockets) their window, then move the time on.
        RunEventsFor(clock->d->realIdleWait, finished);
        if (finished() || Installed() != clock)
            continue;
        // A peer that was busy through the whole window (a loaded machine) may have its answer
        // ready by now: the time moves on only when nothing is ready.
        if (clock->d->realIdleWait > 0 && RunReadyEvents())
            continue;
        std::optional<qint64> target = clock->d->NextDue();
        if (limited && (!target || deadline < *target))
            target = deadline;
        if (target)
            clock->d->RunUntil(std::max(*target, clock->d->tick), clock);
        else if (clock->d->realIdleWait == 0)
            RunEventsFor(1, finished); // nothing can move the time: wait for real events
    }
}

} // namespace osclock
