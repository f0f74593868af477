// SPDX-License-Identifier: GPL-3.0-or-later
// A user for the benchmark, loaded into the real program with LD_PRELOAD (tools/bench.sh). It
// knows no screen of the program: it sees only Qt's widgets, as a user sees the windows. From
// the menu it opens each game by its button, answers whatever dialog comes up (a name in each
// empty text box, Down and Enter), presses the visible buttons of the game, and comes back by
// the "Menu" button; three times over. On the way it prints what the benchmark measures, one
// "bench <what> <value>" line each: memory, idle CPU on the menu and on each ready screen, and
// the moments of the clicks whose sounds the benchmark listens for.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr int Repeats = 3;
constexpr int IdleMs = 5000;

void say(const char* what, const QString& value)
{
    std::printf("bench %s %s\n", what, qPrintable(value));
    std::fflush(stdout);
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long rssKb()
{
    long kb = -1;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmRSS: %ld", &kb) == 1)
                break;
        std::fclose(status);
    }
    return kb;
}

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The window a user faces: a modal dialog when there is one, else the one visible main window.
QWidget* facing()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !qobject_cast<QDialog*>(window) && window->windowType() == Qt::Window)
            return window;
    return nullptr;
}

QList<QAbstractButton*> visibleButtons(QWidget* window)
{
    QList<QAbstractButton*> buttons;
    if (!window)
        return buttons;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && !button->text().isEmpty())
            buttons.append(button);
    return buttons;
}

QAbstractButton* button(QWidget* window, const QString& text)
{
    for (QAbstractButton* b : visibleButtons(window))
        if (b->text() == text)
            return b;
    return nullptr;
}

// Every input is posted, as a real one comes from the event loop: a click that opens a modal
// dialog then runs the dialog's own loop, in which the script goes on.
void later(QWidget* target, std::function<void(QWidget*)> input)
{
    QTimer::singleShot(0, target, [target, input] { input(target); });
}

void press(QAbstractButton* b)
{
    if (qEnvironmentVariableIsSet("BENCH_TRACE"))
        std::fprintf(stderr, "press %s in %s\n", qPrintable(b->text()), b->window()->metaObject()->className());
    later(b, [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); });
}

void key(QWidget* dialog, Qt::Key k)
{
    later(dialog, [k](QWidget* d) { QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, k); });
}

// Answers a dialog as a hurried user: a name (or a letter, where one fits) in every empty text
// box, then Down (a first choice in a list) and Enter; Escape the second time it is met.
void answer(QWidget* dialog, int attempt)
{
    if (qEnvironmentVariableIsSet("BENCH_TRACE"))
        std::fprintf(stderr, "answer %s (%d)\n", dialog->metaObject()->className(), attempt);
    if (attempt > 1) {
        key(dialog, Qt::Key_Escape);
        return;
    }
    int names = 0, letters = 0;
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (!edit->isVisible() || !edit->isEnabled() || !edit->text().isEmpty())
            continue;
        static const char* const name[] = {"Ana", "Bob"};
        static const char* const letter[] = {"A", "L"};
        edit->setFocus();
        QTest::keyClicks(edit, QLatin1String(edit->maxLength() == 1 ? letter[letters++ % 2] : name[names++ % 2]));
    }
    key(dialog, Qt::Key_Down);
    key(dialog, Qt::Key_Return);
}

// The script: each step returns the milliseconds to wait before the next one.
class Driver : public QObject
{
public:
    Driver()
    {
        then(5000, [] { return 0; }); // the menu and its opening animation
        then(0, [this] {
            say("rss-startup-kb", QString::number(rssKb()));
            m_cpu = cpuSeconds();
            return IdleMs;
        });
        then(0, [this] {
            say("idle-menu-percent", QString::number((cpuSeconds() - m_cpu) * 100000.0 / IdleMs, 'f', 2));
            return 0;
        });
        for (int repeat = 1; repeat <= Repeats; ++repeat) {
            for (int game = 0; game < 7; ++game)
                playGame(repeat, game);
            then(0, [repeat] {
                say(qPrintable(QStringLiteral("rss-session%1-kb").arg(repeat)), QString::number(rssKb()));
                return 0;
            });
        }
        then(0, [] {
            say("done", QString());
            return 0;
        });
        QTimer::singleShot(0, this, [this] { next(); });
    }

private:
    void then(int delay, std::function<int()> step)
    {
        m_steps.push_back([delay, step] { return step() + delay; });
    }

    void next()
    {
        if (m_steps.empty())
            return;
        const std::function<int()> step = std::move(m_steps.front());
        m_steps.pop_front();
        QTimer::singleShot(step(), this, [this] { next(); });
    }

    // A step that comes back every period milliseconds until it says it is done (or limit tries).
    void until(std::function<bool()> step, int period, int limit)
    {
        m_steps.push_back(repeating(std::move(step), period, limit, std::make_shared<int>(0)));
    }
    std::function<int()> repeating(std::function<bool()> step, int period, int limit, std::shared_ptr<int> tries)
    {
        return [this, step, period, limit, tries]() -> int {
            if (step() || ++*tries >= limit)
                return 0;
            m_steps.push_front(repeating(step, period, limit, tries));
            return period;
        };
    }

    void playGame(int repeat, int game)
    {
        then(0, [this, game] {
            QList<QAbstractButton*> games;
            for (QAbstractButton* b : visibleButtons(facing()))
                if (b->text() != QLatin1String("Sortir") && b->text() != QLatin1String("Notes")
                    && b->text() != QLatin1String("Musique"))
                    games.append(b);
            std::sort(games.begin(), games.end(), [](QAbstractButton* a, QAbstractButton* b) {
                return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
            });
            if (game < games.size()) {
                m_game = games[game]->text();
                press(games[game]);
            }
            return 1200; // the hand-off and the start-up tick
        });
        // The start-up dialogs, until the game's own screen faces the user for a second.
        auto quiet = std::make_shared<int>(0);
        until(
            [this, quiet] {
                QWidget* window = facing();
                if (window && window->isModal()) {
                    *quiet = 0;
                    answerOnce(window);
                    return false;
                }
                return ++*quiet >= 4;
            },
            400, 60);
        if (repeat == 1) {
            then(0, [this] {
                m_cpu = cpuSeconds();
                return IdleMs;
            });
            then(0, [this] {
                say("idle-game-percent",
                    QString::number((cpuSeconds() - m_cpu) * 100000.0 / IdleMs, 'f', 2) + u' ' + m_game);
                // A click whose answer is a word spoken at once (the topic games' word review).
                if (QAbstractButton* review = button(facing(), QStringLiteral("Voir les mots"))) {
                    say("click-ns", QString::number(monotonicNs()));
                    press(review);
                }
                return 1500;
            });
        }
        // Press what the screen offers, answering what comes up, then back by "Menu".
        auto presses = std::make_shared<int>(0);
        until(
            [this, presses] {
                QWidget* window = facing();
                if (!window)
                    return false;
                if (window->isModal()) {
                    answerOnce(window);
                    return false;
                }
                QList<QAbstractButton*> buttons = visibleButtons(window);
                QAbstractButton* menu = button(window, QStringLiteral("Menu"));
                if (menu && *presses >= 8) {
                    press(menu);
                    return true;
                }
                buttons.removeAll(menu);
                if (buttons.isEmpty()) {
                    if (menu)
                        press(menu);
                    return menu != nullptr;
                }
                press(buttons[(*presses)++ % buttons.size()]);
                return false;
            },
            700, 60);
        then(0, [] { return 800; });
    }

    // Answers the dialog facing the user, counting the attempts on that same dialog.
    void answerOnce(QWidget* dialog)
    {
        if (dialog != m_dialog) {
            m_dialog = dialog;
            m_attempts = 0;
        }
        answer(dialog, ++m_attempts);
    }

    std::deque<std::function<int()>> m_steps;
    double m_cpu = 0;
    QPointer<QWidget> m_dialog;
    QString m_game; // the caption of the menu button of the game being played
    int m_attempts = 0;
};

void startDriver()
{
    // Only in the program the benchmark starts: Xvfb's tools and the shell load nothing of Qt.
    new Driver;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
