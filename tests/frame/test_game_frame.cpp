// SPDX-License-Identifier: GPL-3.0-or-later
// The frame the seven game screens share: window, Background panel, frame buttons, the
// hand-off from the menu and the way back.

#include "OpenGame.h"
#include "TestSets.h"
#include "WindowsTestEnvironment.h"

#include "app/MainMenu.h"
#include "app/Windows.h"
#include "base/Geometry.h"
#include "base/SharedState.h"
#include "frame/GameScreen.h"
#include "frame/SoloGame.h"
#include "frame/TopicGame.h"
#include "games/hangman/Hangman.h"
#include "games/jigsaw/Jigsaw.h"
#include "games/snap/Snap.h"
#include "words/GetWords.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
constexpr int FarmTopic = 19; // "La ferme"
} // namespace

class GameFrameTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowsTestEnvironment> env;

private Q_SLOTS:
    void init() { env = std::make_unique<WindowsTestEnvironment>(); }
    void cleanup() { env.reset(); }

    void resizeRule_data()
    {
        // clang-format off
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("origin");
        // The client area's size in twips, and where the panel goes in it.
        QTest::newRow("load size: the panel fills the window") << 13935 << 10305 << QPoint(0, 0);
        QTest::newRow("1920x1080 maximised") << 28800 << 16200 << QPoint(7432, 2948);
        QTest::newRow("odd: half goes down to even") << 13940 << 10314 << QPoint(2, 4);
        QTest::newRow("odd: half goes up to even") << 13942 << 10312 << QPoint(4, 4);
        QTest::newRow("smaller than the panel") << 6000 << 4500 << QPoint(-3968, -2902);
        // clang-format on
    }
    void resizeRule()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QPoint, origin);
        QCOMPARE(geometry::backgroundOrigin(width, height), origin);
    }

    void backgroundFollowsTheWindowSize()
    {
        GameScreen& hangman = windows().game(HangmanGame);
        hangman.show();
        hangman.resize(1200, 900);
        // The 929 x 687 panel in the middle: (1200 - 929) / 2 and (900 - 687) / 2, to the pixel.
        QCOMPARE(hangman.Background->pos(), QPoint(135, 107));
        hangman.resize(geometry::px(13935), geometry::px(10305));
        QCOMPARE(hangman.Background->pos(), QPoint(0, 0));
    }

    void framesOfTheSevenScreens_data()
    {
        // clang-format off
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QSize>("background");
        QTest::addColumn<QList<QPoint>>("places");
        QTest::addColumn<QStringList>("tips");
        QTest::addColumn<bool>("shown");
        const QStringList usual{" Options ", " Notes ", " Menu "};
        QTest::newRow("snap") << 1 << "Bataille" << QColor(255, 192, 192) << QSize(13935, 9999)
                              << QList<QPoint>{{8880, 7920}, {2520, 8880}, {8880, 8880}} << usual << false;
        QTest::newRow("memory") << 2 << "Jeu de Mémoire" << QColor(192, 255, 192) << QSize(13935, 10305)
                                << QList<QPoint>{{8880, 8400}, {2340, 9240}, {8880, 9240}} << usual << false;
        QTest::newRow("tic-tac-toe") << 3 << "Tic-tac-toe" << QColor(255, 255, 192) << QSize(13935, 10305)
                                     << QList<QPoint>{{8820, 7920}, {2340, 8880}, {8820, 8880}} << usual << false;
        QTest::newRow("guess") << 4 << "Devine quoi!" << QColor(255, 224, 192) << QSize(13935, 10305)
                               << QList<QPoint>{{8880, 8160}, {2520, 9000}, {8880, 9000}} << usual << false;
        QTest::newRow("millionaire") << 5 << "Millionnaire" << QColor(0, 0, 128) << QSize(13935, 10300)
                                     << QList<QPoint>{{5700, 8040}, {2520, 8040}, {8880, 8040}}
                                     << QStringList{" Options ", " Notes", " Menu "} << true;
        QTest::newRow("hangman") << 6 << "Pendu" << QColor(0, 0, 0) << QSize(13935, 10305)
                                 << QList<QPoint>{{5580, 8040}, {2280, 8040}, {8880, 8040}} << QStringList{"", "", ""}
                                 << true;
        QTest::newRow("jigsaw") << 7 << "Puzzle" << QColor(0, 64, 0) << QSize(13935, 10305)
                                << QList<QPoint>{{5700, 8040}, {2520, 8040}, {8880, 8040}}
                                << QStringList{" Options ", " Notes ", ""} << true;
        // clang-format on
    }
    void framesOfTheSevenScreens()
    {
        QFETCH(int, game);
        QFETCH(QString, caption);
        QFETCH(QColor, colour);
        QFETCH(QSize, background);
        QFETCH(QList<QPoint>, places);
        QFETCH(QStringList, tips);
        QFETCH(bool, shown);
        GameScreen& screen = windows().game(game);
        QCOMPARE(screen.windowTitle(), caption);
        QCOMPARE(screen.palette().color(QPalette::Window), colour);
        QCOMPARE(screen.Background->palette().color(QPalette::Window), colour);
        QCOMPARE(screen.Background->size(), QSize(geometry::px(background.width()), geometry::px(background.height())));
        QCOMPARE(screen.size(), QSize(geometry::px(13935), geometry::px(10305)));
        const QPushButton* buttons[3] = {screen.optionsButton, screen.notesButton, screen.menuButton};
        const QStringList captions{"Options", "Notes", "Menu"};
        for (int b = 0; b < 3; ++b) {
            QCOMPARE(buttons[b]->text(), captions[b]);
            QCOMPARE(buttons[b]->toolTip(), tips[b]);
            QCOMPARE(buttons[b]->geometry(), geometry::rect(places[b].x(), places[b].y(), 2775, 615));
            QCOMPARE(buttons[b]->isVisibleTo(&screen), shown);
        }
        // Fixed-border screens cannot be resized by hand; the one-player screens can.
        QCOMPARE(screen.minimumSize() == screen.maximumSize(), game <= 4);
    }

    void handOffStartsTheStartUpTick_data()
    {
        // clang-format off
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("handOff");
        QTest::addColumn<bool>("playersKnown");
        QTest::addColumn<QString>("firstDialog");
        const QString players = QStringLiteral("GetNames");
        const QString topics = QStringLiteral("GetWords");
        QTest::newRow("snap, no players") << 1 << 50 << false << players;
        QTest::newRow("memory, no players") << 2 << 20 << false << players;
        QTest::newRow("tic-tac-toe, no players") << 3 << 20 << false << players;
        QTest::newRow("guess, no players") << 4 << 20 << false << players;
        QTest::newRow("snap, no topic") << 1 << 50 << true << topics;
        QTest::newRow("guess, no topic") << 4 << 20 << true << topics;
        // clang-format on
    }
    void handOffStartsTheStartUpTick()
    {
        QFETCH(int, game);
        QFETCH(int, handOff);
        QFETCH(bool, playersKnown);
        QFETCH(QString, firstDialog);
        if (playersKnown)
            giveTwoPlayers();
        windows().menu().openGame(game);
        auto& screen = static_cast<TopicGame&>(windows().game(game));
        QVERIFY(screen.HandOffTimer.isEnabled());
        env->clock.advance(handOff - 1);
        QVERIFY(!screen.TimerStartup.isEnabled());
        env->clock.advance(1);
        QVERIFY(!screen.HandOffTimer.isEnabled());
        QVERIFY(screen.TimerStartup.isEnabled());
        // The window shows for 500 ms before the start-up asks for anything.
        env->clock.advance(499);
        QVERIFY(env->modalsShown.isEmpty());
        env->clock.advance(1);
        QVERIFY(!screen.TimerStartup.isEnabled());
        QVERIFY(!env->modalsShown.isEmpty());
        QCOMPARE(env->modalsShown.front(), firstDialog);
    }

    // The one-player games draw topics of their own: the set of the topic games, and the topic
    // the chooser would show, are still there after one of them has been played.
    void theOnePlayerGamesLeaveTheTopicGamesSetAlone_data()
    {
        QTest::addColumn<int>("game");
        for (int game = MillionaireGame; game <= JigsawGame; ++game)
            QTest::addRow("game %d", game) << game;
    }
    void theOnePlayerGamesLeaveTheTopicGamesSetAlone()
    {
        QFETCH(int, game);
        giveTwoPlayers();
        giveTopicGames(loadedTopic(FarmTopic));
        windows().getWords().TopicIndex = FarmTopic;

        auto& solo = openFromMenu<SoloGame>(env->clock, game);
        solo.startButton->click();
        env->clock.advance(2000);
        solo.stopButton->click();
        solo.menuButton->click();
        QCOMPARE(state().CurrentGame, 0);
        QCOMPARE(windows().topicSet()->title, QStringLiteral("La ferme"));
        QCOMPARE(windows().getWords().TopicIndex, FarmTopic);

        env->modalsShown.clear();
        auto& memory = openFromMenu<TopicGame>(env->clock, MemoryGame);
        QVERIFY(env->modalsShown.isEmpty());
        QCOMPARE(memory.words().title, QStringLiteral("La ferme"));
    }

    // A screen opened again has the focus on "Commencer" from its first frame, not on the
    // "Menu" pressed to leave it; an Enter pressed at once starts a game, which the start-up
    // then leaves alone.
    void aScreenOpenedAgainStartsOnEnterAtOnce_data()
    {
        QTest::addColumn<int>("game");
        for (int game = SnapGame; game <= JigsawGame; ++game)
            QTest::addRow("game %d", game) << game;
    }
    void aScreenOpenedAgainStartsOnEnterAtOnce()
    {
        QFETCH(int, game);
        giveTwoPlayers();
        giveTopicGames(loadedTopic(FarmTopic));
        GameScreen& screen = openFromMenu(env->clock, game);
        auto* topicGame = qobject_cast<TopicGame*>(&screen);
        auto* soloGame = qobject_cast<SoloGame*>(&screen);
        QPushButton* commencer = topicGame ? topicGame->startButton : soloGame->startButton;
        QPushButton* arreter = topicGame ? topicGame->stopButton : soloGame->stopButton;
        screen.menuButton->setFocus();
        QTest::keyClick(screen.menuButton, Qt::Key_Space);
        QVERIFY(!screen.isVisible());

        windows().menu().SelectGame[game - 1]->click();
        QCOMPARE(screen.focusWidget(), commencer);
        QTest::keyClick(commencer, Qt::Key_Return);
        QVERIFY(arreter->isVisible());
        env->clock.advance(1000);
        QVERIFY(screen.isVisible());
        QVERIFY(arreter->isVisible());
        QVERIFY(!commencer->isVisible());
    }

    // From "Commencer", Tab takes the ready screen's buttons in reading order: row by row, left
    // to right; Pendu's letter keys come after them, as one stop.
    void tabFollowsTheReadyScreensReadingOrder_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QStringList>("stops");
        const QStringList topicGame = {
            "Changer de joueurs", "Changer de mots", "Options", "Notes", "Voir les mots", "Menu"};
        const QStringList soloGame = {"Notes", "Options", "Menu"};
        QTest::newRow("Bataille") << int(SnapGame) << topicGame;
        QTest::newRow("Jeu de Mémoire") << int(MemoryGame) << topicGame;
        QTest::newRow("Tic-tac-toe") << int(TicTacToeGame) << topicGame;
        QTest::newRow("Devine quoi!") << int(GuessGame) << topicGame;
        QTest::newRow("Millionnaire") << int(MillionaireGame) << soloGame + QStringList{"Commencer"};
        QTest::newRow("Pendu") << int(HangmanGame) << soloGame + QStringList{"A", "Commencer"};
        QTest::newRow("Puzzle") << int(JigsawGame) << soloGame + QStringList{"Commencer"};
    }
    void tabFollowsTheReadyScreensReadingOrder()
    {
        QFETCH(int, game);
        QFETCH(QStringList, stops);
        giveTwoPlayers();
        state().CapitalLetters = true;
        giveTopicGames(loadedTopic(FarmTopic));
        GameScreen& screen = openFromMenu(env->clock, game);
        QApplication::setActiveWindow(&screen);
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        auto* commencer = qobject_cast<QPushButton*>(screen.focusWidget());
        QVERIFY(commencer);
        QCOMPARE(commencer->text(), QStringLiteral("Commencer"));
        QStringList reached;
        for (qsizetype k = 0; k < stops.size(); ++k) {
            QTest::keyClick(screen.focusWidget(), Qt::Key_Tab);
            auto* button = qobject_cast<QPushButton*>(screen.focusWidget());
            reached.append(button ? button->text() : QStringLiteral("(not a button)"));
        }
        QCOMPARE(reached, stops);
    }

    // Pendu's letter keys: one Tab stop, at the key last reached; the arrows move between the
    // keys that can still be pressed.
    void pendusLetterKeysAreOneStopWalkedWithTheArrows()
    {
        state().CapitalLetters = true;
        auto& hangman = openFromMenu<Hangman>(env->clock, HangmanGame);
        QApplication::setActiveWindow(&hangman);
        QVERIFY(QTest::qWaitForWindowActive(&hangman));
        hangman.menuButton->setFocus();
        QTest::keyClick(hangman.menuButton, Qt::Key_Tab);
        QCOMPARE(hangman.focusWidget(), hangman.Keyboard.Letter['A']);
        QTest::keyClick(hangman.focusWidget(), Qt::Key_Right);
        QCOMPARE(hangman.focusWidget(), hangman.Keyboard.Letter['B']);
        QTest::keyClick(hangman.focusWidget(), Qt::Key_Down);
        QCOMPARE(hangman.focusWidget(), hangman.Keyboard.Letter['O']);
        QTest::keyClick(hangman.focusWidget(), Qt::Key_Left);
        QCOMPARE(hangman.focusWidget(), hangman.Keyboard.Letter['N']);
        QTest::keyClick(hangman.focusWidget(), Qt::Key_Left);
        QCOMPARE(hangman.focusWidget(), hangman.Keyboard.Letter['M']);
        // Out of the keys with Tab, and back onto the one last reached.
        QTest::keyClick(hangman.focusWidget(), Qt::Key_Tab);
        QCOMPARE(hangman.focusWidget(), hangman.startButton);
        QTest::keyClick(hangman.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(hangman.focusWidget(), hangman.Keyboard.Letter['M']);
        // A used key is passed over.
        hangman.Keyboard.Letter['L']->setEnabled(false);
        QTest::keyClick(hangman.focusWidget(), Qt::Key_Left);
        QCOMPARE(hangman.focusWidget(), hangman.Keyboard.Letter['K']);
    }

    // With no set yet, an early Enter on the topic game's
    // "Commencer" runs the start-up, which asks for a topic once; the game waits for the next
    // press, as "Commencer" with no set does.
    void anEarlyEnterWithNoSetAsksForATopicOnce()
    {
        giveTwoPlayers();
        giveTopicGames(loadedTopic(FarmTopic));
        auto& snap = openFromMenu<Snap>(env->clock, SnapGame);
        snap.menuButton->click();
        windows().topicSet().reset();

        windows().menu().SelectGame[SnapGame - 1]->click();
        env->modalsShown.clear();
        QTest::keyClick(snap.startButton, Qt::Key_Return);
        env->clock.advance(1000);
        QCOMPARE(env->modalsShown, QStringList{QStringLiteral("GetWords")});
        QVERIFY(!snap.stopButton->isVisible());
    }

    void windowStateTravelsBetweenMenuAndGame()
    {
        Menu& menu = windows().menu();
        menu.show();
        menu.showMaximized();
        menu.openGame(SnapGame);
        Snap& snap = windows().snap();
        QVERIFY(snap.isMaximized());
        snap.menuButton->click();
        QVERIFY(menu.isMaximized());

        menu.showNormal();
        menu.openGame(SnapGame);
        QVERIFY(!snap.isMaximized());
        QCOMPARE(snap.size(), QSize(geometry::px(13935), geometry::px(10305)));
        snap.showMaximized();
        snap.menuButton->click();
        QVERIFY(menu.isMaximized());
    }

    void closingAGameWindowEndsTheProgram()
    {
        windows().menu().openGame(JigsawGame);
        windows().jigsaw().close();
        QCOMPARE(env->programEnds, 1);
    }
};

QTEST_MAIN(GameFrameTest)
#include "test_game_frame.moc"
