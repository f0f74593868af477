// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window timer in the program's own terms: an interval in milliseconds, an on/off switch
// and a tick. A tick handler that switches its own timer off makes it one-shot.
//
// The program drives timers with QTimer. Tests install a TimerDriver (the virtual clock)
// so that time passes only when the test says so.

#include <QObject>
#include <QTimer>

class Timer;

class TimerDriver
{
public:
    virtual ~TimerDriver() = default;
    // The timer was switched on, or its interval changed while on: count from now.
    virtual void start(Timer& timer) = 0;
    virtual void stop(Timer& timer) = 0;
};

class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(int intervalMs = 0, QObject* parent = nullptr);
    ~Timer() override;

    int interval() const { return m_interval; }
    // Setting the interval restarts the count when the timer is on.
    void setInterval(int ms);

    bool isEnabled() const { return m_enabled; }
    // Switching on a timer that is already on changes nothing.
    void setEnabled(bool on);

    // Called by the driver when the interval has run out.
    void fire();

    // nullptr gives back the real clock. Timers that are on keep the driver they started with
    // until they are switched off, so install a driver before any timer starts.
    static void setDriver(TimerDriver* driver);

Q_SIGNALS:
    void tick();

private:
    void start();
    void stop();

    int m_interval;
    bool m_enabled = false;
    QTimer m_qtimer;
    TimerDriver* m_driver = nullptr;
};
