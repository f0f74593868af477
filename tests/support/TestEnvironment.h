// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every test of the program stands on: a virtual clock for the window timers, and
// listeners in place of the speakers, the beep, the message box, the file dialog, the web
// browser and the end of the program. Time passes only when a test advances the clock.

#include "base/Timer.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QDialog;
class QWidget;

class VirtualClock : public TimerDriver
{
public:
    void start(Timer& timer) override;
    void stop(Timer& timer) override;

    // Moves time on by ms, firing every due tick in time order (ties in the order the timers
    // were started). A tick may start, stop or re-time any timer, and may show a dialog whose
    // responder advances the clock further.
    void advance(int ms);

    qint64 now() const { return m_now; }

private:
    struct Due
    {
        qint64 at;
        quint64 order;
    };
    std::map<Timer*, Due> m_due;
    qint64 m_now = 0;
    quint64 m_order = 0;
};

struct TestEnvironment
{
    // Installs the listeners and the clock, points the program at folder (the real data by
    // default) and gives the shared state its defaults. A test of the program's windows takes a
    // WindowsTestEnvironment, which also starts from fresh ones.
    explicit TestEnvironment(const QString& appFolder = QStringLiteral(LUDOMOT_DATA_DIR));
    virtual ~TestEnvironment();

    VirtualClock clock;

    // Sounds that reached the speakers, as paths relative to the sounds folder when they are
    // inside it, else as full paths.
    QStringList sounds;
    int beeps = 0;
    QStringList messages;
    std::vector<QUrl> openedUrls;
    int programEnds = 0;

    // Answers for the open-file dialog, used in order; "" is Cancel. With none left, Cancel.
    std::deque<QString> fileAnswers;
    QStringList fileDialogs; // "title|folder|filter|note" of every opening

    // Responders for modal windows, used in order. With none left, the window closes at once.
    std::deque<std::function<void(QDialog&)>> responders;
    QStringList modalsShown; // class names of the windows shown modally

    // Draws for rnd(), used in order; past their end the draws come from a fixed seed.
    void scriptRandom(std::vector<double> draws);
    // A deterministic stream of draws. Reseeding from the clock (randomize) reseeds it from
    // the virtual clock's time, so that two reseeds at one moment give the same draws.
    void seedRandom(unsigned seed);

    QString lastSound() const { return sounds.isEmpty() ? QString() : sounds.back(); }

private:
    std::shared_ptr<void> m_soundOutput;
};
