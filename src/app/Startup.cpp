// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "app/MainMenu.h"
#include "app/Windows.h"
#include "base/ProgramFolder.h"
#include "base/SharedState.h"
#include "base/Sound.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QTimer>
#include <functional>

namespace {

// Runs an action once, just after the window it watches has painted for the first time.
class FirstPaintWatcher : public QObject
{
public:
    FirstPaintWatcher(QObject* window, std::function<void()> action) : QObject(window), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_action();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void substituteDesignFonts()
{
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}

void startUp(const QString& executableFolder)
{
    SharedState& s = state();
    s.AppFolder = findAppFolder(executableFolder, installedDataFromProgram());
    s.SoundsFolder = s.AppFolder + QStringLiteral("Sounds/");
    s.PicturesFolder = s.AppFolder + QStringLiteral("Pictures/");
    resetSharedState();

    Menu& menu = windows().menu();
    menu.closeCover();
    // Waking the audio back end and reading the window icon take a moment: they wait until the
    // menu is on screen, and are done long before the music's first note a second later.
    auto* afterFirstPaint = new FirstPaintWatcher(&menu, [folder = s.PicturesFolder] {
        QApplication::setWindowIcon(QIcon(folder + QStringLiteral("icon.png")));
        prepareSoundOutput();
    });
    menu.Background->installEventFilter(afterFirstPaint);
    menu.openingTimer.setEnabled(true);
    menu.show();
}
