#pragma once
// Paints a window at a rate a person can follow while code changes its controls much faster (a
// progress bar moved for every message of a transfer, a result grid filled row by row). A control
// that changes asks its window to repaint, at once (QProgressBar) or on the next pass of the event
// loop (labels, lists); while the pacer runs, those requests are held back until IntervalMs have
// passed since the last paint, then one paint shows everything that changed meanwhile. What a
// request asked for is never lost: the areas stay marked until that paint. Exposure by the window
// system still paints at once. Stop() (and the destructor) paints the state as it stands, so the
// final values are always shown, and gives the window its own pace back.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PaintPending();

    QPointer<QWidget> window_;
    QElapsedTimer sinceLastPaint_;
    QTimer later_;
    int intervalMs_ = IntervalMs;
    bool pending_ = false;
    bool passing_ = false;
};

} // namespace ui
