// SPDX-License-Identifier: GPL-3.0-or-later
// Under a real window manager (openbox on a private Xvfb, see with-window-manager.sh): a result
// box comes up over the game window it was placed over, wherever that window stands, whatever
// another game did with the box before; every dialog comes up over the game window it belongs
// to, with a title bar and a close button.

#include "Fixtures.h"
#include "OpenGame.h"
#include "TestSets.h"
#include "WindowsTestEnvironment.h"

#include "app/Windows.h"
#include "base/Platform.h"
#include "base/SharedState.h"
#include "dialogs/GetNames.h"
#include "dialogs/Options.h"
#include "dialogs/ResultBoxes.h"
#include "frame/GameScreen.h"
#include "help/Help.h"
#include "words/GetWords.h"
#include "words/TopicTable.h"
#include "words/WordSet.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {

// Waits with the patience a loaded machine needs; what is waited for is a state, never a time.
constexpr int Patience = 60000;

// What the X server says of a window, as the window manager left it. Qt's own idea of a
// window's place can lag behind, or be wrong for a while after the window manager has framed
// it; the server's is the truth.
QString serverInfo(const QWidget& window)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window.winId())});
    if (!info.waitForFinished(Patience))
        return {};
    return QString::fromLocal8Bit(info.readAllStandardOutput());
}

// Where a window stands on the screen; an invalid rectangle when the server could not be asked.
QRect onServer(const QWidget& window)
{
    const QString text = serverInfo(window);
    bool complete = true;
    const auto field = [&text, &complete](const char* name) {
        const QRegularExpressionMatch match =
            QRegularExpression(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)")).match(text);
        complete = complete && match.hasMatch();
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    };
    const QRect place(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
    return complete ? place : QRect();
}

// On screen: mapped, and not minimised by the window manager.
bool viewable(const QWidget& window) { return serverInfo(window).contains(QStringLiteral("Map State: IsViewable")); }

// Waits until the window stands where the window manager put it and Qt has heard so, and gives
// that place. Boxes and dialogs are placed from Qt's idea of their window's place, which on a
// busy machine comes some time after the server's. Each look asks the server once, and the
// place is the one that look found: a second question could find the server too busy to answer.
bool settled(const QWidget& window, QRect& place, const std::function<bool(const QRect&)>& wanted = {})
{
    return QTest::qWaitFor(
        [&] {
            place = onServer(window);
            return place.isValid() && window.mapToGlobal(QPoint(0, 0)) == place.topLeft() && (!wanted || wanted(place));
        },
        Patience);
}

// Waits until a window just hidden is back in the program's hands and Qt has heard so: the
// window manager has let it go (it hangs from the root window again) and Qt's idea of its
// place is the server's. Until then a late word of its old place can overtake a new one that
// the program gives it, and the window would show again where it stood before.
bool withdrawn(const QWidget& window)
{
    return QTest::qWaitFor(
        [&] {
            QProcess tree;
            tree.start(QStringLiteral("xwininfo"),
                       {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("-tree")});
            if (!tree.waitForFinished(Patience))
                return false;
            const QString text = QString::fromLocal8Bit(tree.readAllStandardOutput());
            const bool letGo = text.contains(QStringLiteral("Parent window id:"))
                               && text.section(QStringLiteral("Parent window id:"), 1)
                                      .section(u'\n', 0, 0)
                                      .contains(QStringLiteral("(the root window)"));
            const QRect place = onServer(window);
            return letGo && place.isValid() && window.mapToGlobal(QPoint(0, 0)) == place.topLeft();
        },
        Patience);
}

// A property of a window as the window manager and the program left it, as xprop prints it
// ("NAME(TYPE) = value"); without "=" when it is not there, or the server was too busy.
QString windowProperty(const QWidget& window, const char* name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window.winId()), QString::fromLatin1(name)});
    if (!xprop.waitForFinished(Patience))
        return {};
    return QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
}

// Notes when the window manager has taken a window off the screen: Qt hears of it as the
// window's exposure ending, however briefly, where asking the server in between may miss it.
class HiddenWatcher : public QObject
{
public:
    explicit HiddenWatcher(QWidget& window) { window.windowHandle()->installEventFilter(this); }
    bool hidden = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !static_cast<QWindow*>(watched)->isExposed())
            hidden = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class WindowManagerTest : public QObject
{
    Q_OBJECT

    DataFolder data;
    std::unique_ptr<WindowsTestEnvironment> env;

    // Moves a shown window and waits until the window manager has put it there and Qt knows.
    static void moveTo(QWidget& window, QPoint to)
    {
        window.move(to);
        QRect place;
        QVERIFY(settled(window, place, [to](const QRect& at) { return (at.topLeft() - to).manhattanLength() < 60; }));
    }

    // Waits for a window just shown to stand where the window manager put it, and gives that.
    static void placeOfShown(QWidget& window, QRect& place)
    {
        QVERIFY(QTest::qWaitForWindowExposed(&window, Patience));
        QVERIFY(settled(window, place));
    }

    // Shows the box as the games do and returns where it came up on the server.
    QRect showBox(ResultBox& box)
    {
        QRect place;
        env->responders.push_back([&place](QDialog& dialog) { placeOfShown(dialog, place); });
        platform::showModal(box);
        if (!withdrawn(box))
            return {};
        return place;
    }

private Q_SLOTS:
    void initTestCase()
    {
        data.writeCatalogue(DataFolder::record(topicTitleOf(0), QStringLiteral("Set0")));
        data.writePictures(QStringLiteral("Set0"), 9, true);
    }

    void init()
    {
        env = std::make_unique<WindowsTestEnvironment>(data.path());
        SharedState& s = state();
        s.players.PlayerAName = QStringLiteral("Anne");
        s.players.PlayerBName = QStringLiteral("Paul");
        s.players.PlayerAKey = 'A';
        s.players.PlayerBKey = 'L';
        giveTopicGames(loadedTopic(0));
    }
    void cleanup() { env.reset(); }

    // Snap places the box by its left and top over a window at the right of the screen;
    // memory, far to the left, then sets only its top. The box comes up over memory's window,
    // as far in from its left as it stood in from Snap's, and follows the window when it has
    // moved since the box was placed.
    void aBoxComesUpOverItsOwnWindow()
    {
        QVERIFY2(QGuiApplication::primaryScreen()->geometry().width() >= 2400,
                 "the wide screen of with-window-manager.sh");
        WinGame& box = windows().winGame();

        GameScreen& snap = openFromMenu(env->clock, SnapGame);
        QVERIFY(QTest::qWaitForWindowExposed(&snap, Patience));
        moveTo(snap, {1500, 40});
        box.placeOver(*snap.Background, 5160, 6060);
        const QRect overSnap = showBox(box);
        QRect snapPlace;
        QVERIFY(settled(snap, snapPlace));
        QVERIFY2(snapPlace.contains(overSnap), "the box stands over Snap's window");

        GameScreen& memory = openFromMenu(env->clock, MemoryGame);
        QVERIFY(QTest::qWaitForWindowExposed(&memory, Patience));
        moveTo(memory, {0, 60});
        box.placeTopOver(*memory.Background, 4140);
        QRect overMemory = showBox(box);
        QRect memoryPlace;
        QVERIFY(settled(memory, memoryPlace));
        QVERIFY2(memoryPlace.contains(overMemory), "the box stands over memory's window");
        // Within the pixel of border that the box's first showing, before its frame is known,
        // may stand off by.
        QVERIFY(qAbs((overMemory.left() - memoryPlace.left()) - (overSnap.left() - snapPlace.left())) <= 1);

        moveTo(memory, {700, 200});
        overMemory = showBox(box);
        QVERIFY(settled(memory, memoryPlace));
        QVERIFY2(memoryPlace.contains(overMemory), "the box follows the window");
    }

    // Every dialog comes up centred over the game window, wherever it has been moved, with its
    // title in a title bar and a close button; none hangs off the window.
    void everyDialogComesUpOverTheGameWindowWithItsTitleBar_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const char* name : {"GetWords", "GetNames", "Options", "Help"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyDialogComesUpOverTheGameWindowWithItsTitleBar()
    {
        QFETCH(QString, dialog);
        QDialog* shownDialog = nullptr;
        std::function<void()> openDialog;
        if (dialog == QStringLiteral("GetWords")) {
            shownDialog = &windows().getWords();
            openDialog = [] { windows().getWords().showModally(); };
        } else if (dialog == QStringLiteral("GetNames")) {
            shownDialog = &windows().getNames();
            openDialog = [] { windows().getNames().showModally({.snapKeys = true}); };
        } else if (dialog == QStringLiteral("Options")) {
            shownDialog = &windows().options();
            openDialog = [] { windows().options().showModally({.levels = true, .speed = true}); };
        } else {
            shownDialog = &windows().help();
            openDialog = [] { windows().help().showModally(); };
        }
        GameScreen& snap = openFromMenu(env->clock, SnapGame);
        QVERIFY(QTest::qWaitForWindowExposed(&snap, Patience));
        for (const QPoint place : {QPoint(1500, 300), QPoint(40, 20)}) {
            moveTo(snap, place);
            QRect shown;
            QString extents;
            QString actions;
            QString title;
            env->responders.push_back([&](QDialog& window) {
                placeOfShown(window, shown);
                const auto read = [&window](const char* name, QString& value) {
                    return QTest::qWaitFor(
                        [&] {
                            value = windowProperty(window, name);
                            return value.contains(u'=');
                        },
                        Patience);
                };
                QVERIFY(read("_NET_FRAME_EXTENTS", extents));
                QVERIFY(read("_NET_WM_ALLOWED_ACTIONS", actions));
                QVERIFY(read("WM_NAME", title));
            });
            openDialog();
            QVERIFY(withdrawn(*shownDialog));

            QRect game;
            QVERIFY(settled(snap, game));
            QVERIFY2(game.contains(shown), qPrintable(dialog + QStringLiteral(" stands over the game window")));
            QVERIFY((shown.center() - game.center()).manhattanLength() <= 60);
            // left, right, top, bottom: a title bar above, a thin border elsewhere.
            const QStringList sides = extents.section(u'=', 1).split(u',');
            QCOMPARE(sides.size(), 4);
            QVERIFY2(sides[2].toInt() > sides[0].toInt() + 8, qPrintable(extents));
            QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
            QVERIFY2(title.contains(u'"') && !title.endsWith(QStringLiteral("\"\"")), qPrintable(title));
        }
    }

    // Some window managers (openbox among them) draw a minimise button on every captioned
    // window, whatever it asks for. A modal window minimised that way would leave its game
    // blocked with nothing on screen: it comes straight back.
    void aMinimisedModalWindowComesBack_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("the topic chooser") << 0;
        QTest::newRow("the help") << 1;
    }
    void aMinimisedModalWindowComesBack()
    {
        QFETCH(int, window);
        QDialog& dialog =
            window == 0 ? static_cast<QDialog&>(windows().getWords()) : static_cast<QDialog&>(windows().help());
        bool cameBack = false;
        env->responders.push_back([&cameBack](QDialog& shown) {
            QVERIFY(QTest::qWaitForWindowExposed(&shown, Patience));
            HiddenWatcher watcher(shown);
            shown.showMinimized();
            QVERIFY(QTest::qWaitFor([&] { return watcher.hidden; }, Patience));
            cameBack = QTest::qWaitFor([&] { return viewable(shown) && !shown.isMinimized(); }, Patience);
        });
        platform::showModal(dialog);
        QVERIFY(cameBack);
    }
};

QTEST_MAIN(WindowManagerTest)
#include "test_window_manager.moc"
