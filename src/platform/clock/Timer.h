#pragma once
// A timer with the timer control's vocabulary. Set Interval, then Enabled = true; Tick() is emitted
// every Interval ms from the event loop (never from inside the call that enables it). Enabling a
// disabled timer starts counting afresh; enabling an enabled one changes nothing, so "restart" is
// SetEnabled(false) then SetEnabled(true). Changing the interval of an enabled timer starts counting
// afresh with the new interval. An interval of 0 means no ticks while it stays 0.
// Under the real clock a QTimer does the counting; under the manual clock the clock fires it.
#include <QObject>

class QTimer;

namespace osclock {

struct TimerAccess;

class Timer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

public:
    explicit Timer(QObject *parent = nullptr);
    Timer(int interval, QObject *parent = nullptr);
    ~Timer() override;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

signals:
    void Tick();

private:
    friend struct TimerAccess;
    void Arm();
    void Disarm();
    void FireFromClock();

    int interval_ = 0;
    bool enabled_ = false;
    QTimer *qtimer_ = nullptr; // real clock
    bool onManual_ = false;    // registered with the manual clock
};

} // namespace osclock
