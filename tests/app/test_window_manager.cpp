// SPDX-License-Identifier: GPL-3.0-or-later
// Under a real window manager (openbox on a private Xvfb, see with-window-manager.sh): a result
// box comes up over the game window it was placed over, wherever that window stands, whatever
// another game did with the box before; every dialog comes up over the game window it belongs
// to, with a title bar and a close button.

#include "Fixtures.h"
#include "OpenGame.h"
#include "TestEnvironment.h"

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

namespace {

// What the X server says of a window, as the window manager left it. Qt's own idea of a
// window's place can lag behind, or be wrong for a while after the window manager has framed
// it; the server's is the truth.
QString serverInfo(const QWidget& window)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window.winId())});
    if (!info.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(info.readAllStandardOutput());
}

// Where a window stands on the screen.
QRect onServer(const QWidget& window)
{
    const QString text = serverInfo(window);
    const auto field = [&text](const char* name) {
        const QRegularExpressionMatch match =
            QRegularExpression(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)")).match(text);
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

// On screen: mapped, and not minimised by the window manager.
bool viewable(const QWidget& window) { return serverInfo(window).contains(QStringLiteral("Map State: IsViewable")); }

// Qt has heard from the window manager where the window stands: boxes and dialogs are placed
// from Qt's idea of their window's place, which on a busy machine comes some time after the
// server's.
bool qtKnowsThePlace(const QWidget& window) { return window.mapToGlobal(QPoint(0, 0)) == onServer(window).topLeft(); }

// A property of a window as the window manager and the program left it, as xprop prints it.
QString windowProperty(const QWidget& window, const char* name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window.winId()), QString::fromLatin1(name)});
    if (!xprop.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
}

// Waits with the patience a loaded machine needs; what is waited for is a state, never a time.
constexpr int Patience = 60000;

} // namespace

class WindowManagerTest : public QObject
{
    Q_OBJECT

    DataFolder data;
    std::unique_ptr<TestEnvironment> env;

    // Moves a shown window and waits until the window manager has put it there and Qt knows.
    static void moveTo(QWidget& window, QPoint place)
    {
        window.move(place);
        QTRY_VERIFY_WITH_TIMEOUT((onServer(window).topLeft() - place).manhattanLength() < 60 && qtKnowsThePlace(window),
                                 Patience);
    }

    // Waits for a dialog just shown to stand where the window manager put it, and gives that.
    static void placeOfShown(QDialog& dialog, QRect& place)
    {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, Patience));
        QTRY_VERIFY_WITH_TIMEOUT(qtKnowsThePlace(dialog), Patience);
        place = onServer(dialog);
    }

    // Shows the box as the games do and returns where it came up on the server.
    QRect showBox(ResultBox& box)
    {
        QRect place;
        env->responders.push_back([&place](QDialog& dialog) { placeOfShown(dialog, place); });
        platform::showModal(box);
        return place;
    }

private Q_SLOTS:
    void initTestCase()
    {
        data.writeCatalogue(DataFolder::record(TopicTitleOf(0), QStringLiteral("Set0")));
        data.writePictures(QStringLiteral("Set0"), 9, true);
    }

    void init()
    {
        env = std::make_unique<TestEnvironment>(data.path());
        SharedState& s = state();
        s.PlayerAName = QStringLiteral("Anne");
        s.PlayerBName = QStringLiteral("Paul");
        s.PlayerAKey = 'A';
        s.PlayerBKey = 'L';
        s.TopicTitle = TopicTitleOf(0);
        LoadTopic();
        QVERIFY(s.setLoaded());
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
        QVERIFY(QTest::qWaitForWindowExposed(&snap));
        moveTo(snap, {1500, 40});
        box.placeOver(*snap.Background, 5160, 6060);
        const QRect overSnap = showBox(box);
        const QRect snapPlace = onServer(snap);
        QVERIFY2(snapPlace.contains(overSnap), "the box stands over Snap's window");

        GameScreen& memory = openFromMenu(env->clock, MemoryGame);
        QVERIFY(QTest::qWaitForWindowExposed(&memory));
        moveTo(memory, {0, 60});
        box.placeTopOver(*memory.Background, 4140);
        QRect overMemory = showBox(box);
        const QRect memoryPlace = onServer(memory);
        QVERIFY2(memoryPlace.contains(overMemory), "the box stands over memory's window");
        // Within the pixel of border that the box's first showing, before its frame is known,
        // may stand off by.
        QVERIFY(qAbs((overMemory.left() - memoryPlace.left()) - (overSnap.left() - snapPlace.left())) <= 1);

        moveTo(memory, {700, 200});
        overMemory = showBox(box);
        QVERIFY2(onServer(memory).contains(overMemory), "the box follows the window");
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
                extents = windowProperty(window, "_NET_FRAME_EXTENTS");
                actions = windowProperty(window, "_NET_WM_ALLOWED_ACTIONS");
                title = windowProperty(window, "WM_NAME");
            });
            if (dialog == QStringLiteral("GetWords"))
                windows().getWords().showModally();
            else if (dialog == QStringLiteral("GetNames"))
                windows().getNames().showModally({.snapKeys = true});
            else if (dialog == QStringLiteral("Options"))
                windows().options().showModally({.levels = true, .speed = true});
            else
                windows().help().showModally();

            const QRect game = onServer(snap);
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
            QVERIFY(QTest::qWaitForWindowExposed(&shown));
            shown.showMinimized();
            QVERIFY(QTest::qWaitFor([&] { return !viewable(shown); }));
            cameBack = QTest::qWaitFor([&] { return viewable(shown) && !shown.isMinimized(); });
        });
        platform::showModal(dialog);
        QVERIFY(cameBack);
    }
};

QTEST_MAIN(WindowManagerTest)
#include "test_window_manager.moc"
