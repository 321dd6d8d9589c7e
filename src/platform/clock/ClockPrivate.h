#pragma once
// Shared between Clock.cpp and Timer.cpp: the manual clock's state and the list of live timers.
#include "platform/clock/Clock.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace osclock {

struct ManualClock::Impl {
    struct Entry {
        Timer *timer;
        qint64 due;
        quint64 seq; // order of starting, for equal due times
    };

    qint64 tick = 1000000;
    qint64 baseTick = 1000000;
    QDateTime baseTime;
    int realIdleWait = 20;
    quint64 nextSeq = 0;
    std::vector<Entry> entries;

    void Add(Timer *timer, qint64 due);
    void Remove(Timer *timer);
    std::optional<qint64> NextDue() const;
    // Fires, in order, every timer due at or before target, moving the tick to each due time; the
    // tick ends at target (or later, when a tick handler moved it further).
    void RunUntil(qint64 target, ManualClock *owner);
};

// The clock's access to a timer's private members.
struct TimerAccess {
    static void Fire(Timer *timer);
    static void Rearm(Timer *timer); // enabled timers count afresh on the clock now installed
    static int Interval(const Timer *timer);
};

// Every live Timer, so that a change of clock can move the enabled ones.
std::vector<Timer *> &LiveTimers();

} // namespace osclock
