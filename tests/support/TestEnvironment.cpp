// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"

#include "base/Platform.h"
#include "base/Random.h"
#include "base/SharedState.h"
#include "base/Sound.h"

#include <QDialog>
#include <random>

void VirtualClock::start(Timer& timer) { m_due[&timer] = {m_now + timer.interval(), m_order++}; }

void VirtualClock::stop(Timer& timer) { m_due.erase(&timer); }

void VirtualClock::advance(int ms)
{
    const qint64 target = m_now + ms;
    for (;;) {
        auto next = m_due.end();
        for (auto it = m_due.begin(); it != m_due.end(); ++it) {
            if (next == m_due.end() || it->second.at < next->second.at
                || (it->second.at == next->second.at && it->second.order < next->second.order))
                next = it;
        }
        if (next == m_due.end() || next->second.at > target)
            break;
        Timer* timer = next->first;
        m_now = std::max(m_now, next->second.at);
        next->second = {m_now + timer->interval(), m_order++};
        timer->fire();
    }
    m_now = std::max(m_now, target);
}

namespace {

class SoundRecorder : public SoundOutput
{
public:
    explicit SoundRecorder(QStringList& log) : m_log(log) {}
    void play(const QString& path) override
    {
        const QString folder = state().SoundsFolder;
        m_log.append(path.startsWith(folder) ? path.mid(folder.size()) : path);
    }

private:
    QStringList& m_log;
};

} // namespace

TestEnvironment::TestEnvironment(const QString& appFolder)
{
    Timer::setDriver(&clock);
    auto recorder = std::make_shared<SoundRecorder>(sounds);
    setSoundOutput(recorder.get());
    m_soundOutput = recorder;

    platform::Hooks hooks;
    hooks.showModal = [this](QDialog& dialog) {
        modalsShown.append(QString::fromLatin1(dialog.metaObject()->className()));
        if (responders.empty())
            return;
        auto responder = std::move(responders.front());
        responders.pop_front();
        responder(dialog);
    };
    hooks.beep = [this] { ++beeps; };
    hooks.message = [this](const QString& text) { messages.append(text); };
    hooks.openFile = [this](const QString& title, const QString& folder, const QString& filter, const QString& note) {
        fileDialogs.append(title + u'|' + folder + u'|' + filter + u'|' + note);
        if (fileAnswers.empty())
            return QString();
        QString answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    };
    hooks.openUrl = [this](const QUrl& url) { openedUrls.push_back(url); };
    hooks.endProgram = [this] { ++programEnds; };
    platform::installHooks(std::move(hooks));

    SharedState& s = state();
    s.AppFolder = appFolder;
    s.SoundsFolder = appFolder + QStringLiteral("Sounds/");
    s.PicturesFolder = appFolder + QStringLiteral("Pictures/");
    resetSharedState();
    seedRandom(1);
}

TestEnvironment::~TestEnvironment()
{
    platform::installHooks({});
    setSoundOutput(nullptr);
    setRandomSource({});
    Timer::setDriver(nullptr);
}

void TestEnvironment::scriptRandom(std::vector<double> draws)
{
    auto script = std::make_shared<std::deque<double>>(draws.begin(), draws.end());
    auto fallback = std::make_shared<std::mt19937>(12345);
    setRandomSource([script, fallback] {
        if (!script->empty()) {
            const double draw = script->front();
            script->pop_front();
            return draw;
        }
        return static_cast<double>((*fallback)() >> 8) * 0x1.0p-24;
    });
}

void TestEnvironment::seedRandom(unsigned seed)
{
    auto generator = std::make_shared<std::mt19937>(seed);
    setRandomSource([generator] { return static_cast<double>((*generator)() >> 8) * 0x1.0p-24; },
                    [generator, this] { generator->seed(static_cast<std::mt19937::result_type>(clock.now())); });
}
