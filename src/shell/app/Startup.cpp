#include "shell/app/Startup.h"

#include "shell/app/MainMenu.h"
#include "shell/app/Windows.h"
#include "shell/base/SharedState.h"
#include "shell/base/Sound.h"

#include <QEvent>
#include <QFileInfo>
#include <QFont>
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

QString withSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}
} // namespace

QString findAppFolder(const QString& executableFolder)
{
    const QString own = withSlash(executableFolder);
    if (QFileInfo::exists(own + QStringLiteral("Words_f.txt")))
        return own;
    // The folder above the program's; the root is its own parent.
    const QString parent = own == u"/" ? own : withSlash(QFileInfo(own.chopped(1)).path());
    return parent + QStringLiteral("share/ludomot/");
}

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
    s.AppFolder = findAppFolder(executableFolder);
    s.SoundsFolder = s.AppFolder + QStringLiteral("Sounds/");
    s.PicturesFolder = s.AppFolder + QStringLiteral("Pictures/");
    resetSharedState();

    Menu& menu = windows().menu();
    menu.closeCover();
    // Waking the audio back end takes a moment: it waits until the menu is on screen, and is
    // done long before the music's first note a second later.
    auto* wakeAudio = new FirstPaintWatcher(&menu, [] { prepareSoundOutput(); });
    menu.Background->installEventFilter(wakeAudio);
    menu.Timer1.setEnabled(true);
    menu.show();
}
