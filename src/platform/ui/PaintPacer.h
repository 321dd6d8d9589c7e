#pragma once
// Paints a window at a rate a person can follow while code changes its controls much faster (a
// progress bar moved for every message of a transfer, a result grid filled row by row). A control
// that changes asks its window to repaint, at once (QProgressBar) or on the next pass of the event
// loop (labels, lists); while the pacer runs, those requests are held back until IntervalMs have
// passed since the last paint, then one paint shows everything that changed meanwhile. What a
// request asked for is never lost: the areas stay marked until that paint. Exposure by the window
// system still paints at once. Stop() (and the destructor) paints the state as it stands, so the
// final values are always shown, and gives the window its own pace back.
//
// Some changes cost more to make one by one than to paint (a list scrolled to its current line at
// every message): the window may put them off and make them all at once in BeforePaint, which runs
// right before every paint the pacer lets through or makes and when pacing stops; RequestPaint asks
// for such a paint at the pacer's pace when no control has changed yet.
#include "platform/clock/Timer.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace ui {

class PaintPacer : public QObject {
public:
    static constexpr int IntervalMs = 100; // ten paints a second

    explicit PaintPacer(QWidget *window = nullptr);
    // The least time between two paints; IntervalMs unless set (before Start) to a longer one.
    void SetInterval(int ms) { intervalMs_ = ms; }
    int Interval() const { return intervalMs_; }
    ~PaintPacer() override;
    PaintPacer(const PaintPacer &) = delete;
    PaintPacer &operator=(const PaintPacer &) = delete;

    // Starts pacing `window` (a top-level window); a pacer already running on another window stops first.
    void Start(QWidget *window);
    // Paints what is pending now and stops pacing.
    void Stop();
    bool Running() const { return !window_.isNull(); }
    // Paints the window now when a paint is pending, whatever the time since the last one.
    void Flush();
    // Runs before every paint of the paced window and when pacing stops (see above).
    void SetBeforePaint(std::function<void()> beforePaint) { beforePaint_ = std::move(beforePaint); }
    // Asks for a paint at the pacer's pace (BeforePaint runs first); nothing while the pacer is stopped.
    void RequestPaint();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PaintPending();
    void RunBeforePaint();
    qint64 SinceLastPaint() const;
    void PaintLater(qint64 ms);

    QPointer<QWidget> window_;
    qint64 lastPaint_ = 0; // osclock::TickCount() of the last paint (or of the start)
    osclock::Timer later_; // one tick, then disabled
    int intervalMs_ = IntervalMs;
    bool pending_ = false;
    bool passing_ = false;
    bool preparing_ = false; // inside BeforePaint: requests join the paint that follows
    std::function<void()> beforePaint_;
};

} // namespace ui
