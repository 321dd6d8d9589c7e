/*
 * Checks timers, sleeps and waits against a manual clock, so that two virtual minutes can pass
 * almost at once and each tick has an exact expected millisecond. The fixture installs the clock,
 * notes the starting tick count and gathers ticks in one log as name and elapsed time, which lets
 * a single comparison cover both order and moment. The last test does without the fixture and runs
 * on real time, so it compares outcomes and lower bounds instead of exact times.
 */
#include "platform/clock/Clock.h"
#include "platform/clock/Timer.h"

#include "support/QtApp.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace osclock;

namespace {

class ManualClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        // The clock member is constructed before SetUp runs, so this already reads the manual
        // clock.
        start = TickCount();
    }
    qint64 Elapsed() const { return TickCount() - start; }

    ScopedManualClock clock;
    qint64 start = 0;
    QStringList log;

    // A timer that logs "<name>@<elapsed ms>" on each tick.
    void Log(Timer &t, const QString &name)
    {
        // The connection has no context object and captures the fixture. That holds because the
        // timers are locals of the test body and are gone before the fixture is destroyed.
        QObject::connect(&t, &Timer::Tick, [this, name] { log << QStringLiteral("%1@%2").arg(name).arg(Elapsed()); });
    }
};

} // namespace

TEST_F(ManualClockTest, AdvanceFiresDueTimersInOrder)
{
    Timer a(300), b(500), c(1000);
    Log(a, "A");
    Log(b, "B");
    Log(c, "C");
    a.SetEnabled(true);
    b.SetEnabled(true);
    c.SetEnabled(true);
    clock->Advance(999);
    EXPECT_EQ(log, QStringList({"A@300", "B@500", "A@600", "A@900"}));
    log.clear();
    clock->Advance(1); // B and C fall due together: started order
    // B's current period began at 500 and C's at 0, yet B ticks first: re-arming does not cost a
    // timer its place in a tie.
    EXPECT_EQ(log, QStringList({"B@1000", "C@1000"}));
    EXPECT_EQ(Elapsed(), 1000);
    EXPECT_EQ(Now(), QDateTime(QDate(2024, 1, 1), QTime(9, 0, 1)));
}

TEST_F(ManualClockTest, EnableDisableAndIntervalFollowTheTimerControl)
{
    Timer once(1000);
    QObject::connect(&once, &Timer::Tick, [&] {
        once.SetEnabled(false); // the usual handler: disable itself
        log << QStringLiteral("once@%1").arg(Elapsed());
    });
    once.SetEnabled(true);
    clock->Advance(600);
    once.SetEnabled(true); // already enabled: no restart
    // 600 + 400 reaches the first due time; a restart at 600 would have moved the tick to 1600.
    clock->Advance(400);
    EXPECT_EQ(log, QStringList({"once@1000"}));
    clock->Advance(5000);
    EXPECT_EQ(log.size(), 1);

    log.clear();
    Timer reply(15000);
    Log(reply, "reply");
    reply.SetEnabled(true);
    // Elapsed time is 6000 here, so the first due time is 21000. The restart at 16000 moves it to
    // 31000.
    clock->Advance(10000);
    reply.SetEnabled(false); // data arrived: restart
    reply.SetEnabled(true);
    clock->Advance(14999);
    EXPECT_TRUE(log.isEmpty());
    clock->Advance(1);
    EXPECT_EQ(log, QStringList({"reply@31000"}));

    log.clear();
    reply.SetInterval(2000); // a new interval counts afresh
    clock->Advance(2000);
    EXPECT_EQ(log, QStringList({"reply@33000"}));
    reply.SetInterval(0); // no ticks while 0
    clock->Advance(100000);
    EXPECT_EQ(log.size(), 1);
    EXPECT_EQ(clock->ActiveTimers(), 0);
}

TEST_F(ManualClockTest, SleepMovesTimeWithoutDeliveringTicks)
{
    Timer t(500);
    Log(t, "T");
    t.SetEnabled(true);
    Sleep(2000);
    EXPECT_EQ(Elapsed(), 2000);
    EXPECT_TRUE(log.isEmpty());
    DoEvents(); // the overdue timer fires once at the next yield and counts on from there
    EXPECT_EQ(log, QStringList({"T@2000"}));
    // Four due times passed during the sleep but gave one tick. The next period runs from 2000, so
    // nothing is due at 2499.
    clock->Advance(499);
    EXPECT_EQ(log.size(), 1);
    clock->Advance(1);
    EXPECT_EQ(log, QStringList({"T@2000", "T@2500"}));
}

TEST_F(ManualClockTest, WaitUntilTimesOutOnVirtualTime)
{
    clock->SetRealIdleWait(0);
    Timer keepAlive(55000);
    Log(keepAlive, "keep");
    keepAlive.SetEnabled(true);
    QElapsedTimer real;
    real.start();
    bool flag = false;
    // The third tick would fall at 165000, so the wait has to stop at its own deadline and not at
    // a timer's due time.
    EXPECT_EQ(WaitUntil([&] { return flag; }, 120000), WaitResult::TimedOut);
    EXPECT_EQ(Elapsed(), 120000);
    EXPECT_EQ(log, QStringList({"keep@55000", "keep@110000"}));
    EXPECT_LT(real.elapsed(), 2000);
}

TEST_F(ManualClockTest, WaitUntilEndsWhenATimerSetsTheFlagOrCancels)
{
    clock->SetRealIdleWait(0);
    bool flag = false;
    Timer dial(60000), reply(15000);
    QObject::connect(&reply, &Timer::Tick, [&] {
        reply.SetEnabled(false);
        flag = true;
    });
    dial.SetEnabled(true);
    reply.SetEnabled(true);
    EXPECT_EQ(WaitUntil([&] { return flag; }, 20000), WaitResult::Done);
    EXPECT_EQ(Elapsed(), 15000);

    bool cancel = false;
    // The first wait used up 15000 of dial's 60000. With a timeout of -1 and a condition that
    // stays false, this cancel flag is what ends the second wait.
    QObject::connect(&dial, &Timer::Tick, [&] { cancel = true; });
    EXPECT_EQ(WaitUntil([] { return false; }, -1, &cancel), WaitResult::Cancelled);
    EXPECT_EQ(Elapsed(), 60000);

    flag = true; // a condition that already holds returns at once
    EXPECT_EQ(WaitUntil([&] { return flag; }, 0), WaitResult::Done);
}

TEST_F(ManualClockTest, RealEventsArriveBeforeVirtualTimeMoves)
{
    // A loopback reply arrives within milliseconds of real time: the wait must see it before the
    // manual clock jumps to its 15 s deadline.
    bool replied = false;
    // QTimer runs on real time, not on the manual clock.
    QTimer::singleShot(2, [&] { replied = true; });
    EXPECT_EQ(WaitUntil([&] { return replied; }, 15000), WaitResult::Done);
    EXPECT_EQ(Elapsed(), 0);
}

TEST(RealClock, TimerTicksAndWaitsUseRealTime)
{
    EnsureQApplication();
    ASSERT_EQ(Manual(), nullptr);
    Timer t(5);
    int ticks = 0;
    QObject::connect(&t, &Timer::Tick, [&] { ++ticks; });
    t.SetEnabled(true);
    EXPECT_EQ(WaitUntil([&] { return ticks >= 3; }, 5000), WaitResult::Done);
    t.SetEnabled(false);

    const qint64 before = TickCount();
    EXPECT_EQ(WaitUntil([] { return false; }, 30), WaitResult::TimedOut);
    EXPECT_GE(TickCount() - before, 30);
    Sleep(10);
    // Counted from before the wait: 30 from the wait plus 10 from the sleep.
    EXPECT_GE(TickCount() - before, 40);
}
