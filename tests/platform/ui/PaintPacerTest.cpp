// A window paced by ui::PaintPacer: a bar moved many times in a moment is painted a few times, and the
// last value is always painted, by the pacer's own later paint or when pacing stops. Time is the
// manual clock's, so how busy the machine is decides nothing.
#include "platform/ui/PaintPacer.h"

#include "platform/clock/Clock.h"

#include "support/QtApp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A bar that notes the value it showed at each paint.
class WatchedBar : public QProgressBar {
public:
    QList<int> painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        painted.append(value());
        QProgressBar::paintEvent(event);
    }
};

// Moves the manual clock on by ms and runs what falls due.
void PassTime(qint64 ms)
{
    osclock::Advance(ms);
    osclock::DoEvents();
}

class PaintPacerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        bar = new WatchedBar;
        bar->setRange(0, 100);
        bar->setTextVisible(false);
        layout->addWidget(bar);
        window->resize(400, 60);
        window->show();
        QElapsedTimer t;
        t.start();
        while (!(window->windowHandle() && window->windowHandle()->isExposed()) && t.elapsed() < 2000)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        bar->painted.clear();
    }
    // Moves the bar through 1..100 at once, as a run does block by block.
    void MoveBar()
    {
        for (int v = 1; v <= 100; ++v) {
            bar->setValue(v);
            QCoreApplication::processEvents();
        }
    }

    osclock::ScopedManualClock clock;
    std::unique_ptr<QWidget> window;
    WatchedBar *bar = nullptr;
};

TEST_F(PaintPacerTest, ManyChangesArePaintedAFewTimesAndTheLastOneWhenPacingStops)
{
    ASSERT_TRUE(window->windowHandle()->isExposed());
    ui::PaintPacer pacer(window.get());
    MoveBar();
    EXPECT_TRUE(bar->painted.isEmpty()) << "a hundred changes in a moment";
    // Half an interval later, more changes: still held back; at the interval one paint shows them.
    PassTime(ui::PaintPacer::IntervalMs / 2);
    MoveBar();
    EXPECT_TRUE(bar->painted.isEmpty());
    PassTime(ui::PaintPacer::IntervalMs / 2);
    EXPECT_EQ(bar->painted, QList<int>{100});
    bar->setValue(60);
    QCoreApplication::processEvents();
    pacer.Stop();
    ASSERT_FALSE(bar->painted.isEmpty());
    EXPECT_EQ(bar->painted.last(), 60);
    // Without a pacer the bar goes back to painting each change itself.
    bar->painted.clear();
    bar->setValue(50);
    EXPECT_EQ(bar->painted, QList<int>{50});
}

TEST_F(PaintPacerTest, AChangeHeldBackIsPaintedWithoutAnotherChange)
{
    ASSERT_TRUE(window->windowHandle()->isExposed());
    for (int interval : {int(ui::PaintPacer::IntervalMs), 250}) {
        SCOPED_TRACE(interval);
        bar->setValue(0);
        QCoreApplication::processEvents();
        bar->painted.clear();
        ui::PaintPacer pacer;
        pacer.SetInterval(interval);
        pacer.Start(window.get());
        MoveBar();
        PassTime(interval - 1);
        EXPECT_TRUE(bar->painted.isEmpty()) << "painted before the interval was over";
        // Nothing changes any more: the pacer's own paint shows the last value.
        PassTime(1);
        EXPECT_EQ(bar->painted, QList<int>{100});
        EXPECT_TRUE(pacer.Running());
    }
}

} // namespace
