// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Timer.h"

namespace {
TimerDriver* installedDriver = nullptr;
}

Timer::Timer(int intervalMs, QObject* parent) : QObject(parent), m_interval(intervalMs)
{
    m_qtimer.setTimerType(Qt::PreciseTimer);
    connect(&m_qtimer, &QTimer::timeout, this, &Timer::fire);
}

Timer::~Timer() { stop(); }

void Timer::setDriver(TimerDriver* driver) { installedDriver = driver; }

void Timer::setInterval(int ms)
{
    m_interval = ms;
    if (m_enabled) {
        stop();
        start();
    }
}

void Timer::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on)
        start();
    else
        stop();
}

void Timer::fire()
{
    if (m_enabled)
        Q_EMIT tick();
}

void Timer::start()
{
    if (m_interval <= 0)
        return; // a timer with no interval never ticks
    m_driver = installedDriver;
    if (m_driver)
        m_driver->start(*this);
    else
        m_qtimer.start(m_interval);
}

void Timer::stop()
{
    if (m_driver) {
        m_driver->stop(*this);
        m_driver = nullptr;
    }
    m_qtimer.stop();
}
