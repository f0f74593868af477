// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: its opening animation, the music loop and the way into a game and back.

#include "Legibility.h"
#include "OpenGame.h"
#include "TestSets.h"
#include "WindowsTestEnvironment.h"

#include "app/MainMenu.h"
#include "app/Windows.h"
#include "base/Geometry.h"
#include "base/SharedState.h"
#include "games/hangman/Hangman.h"
#include "games/snap/Snap.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class MenuTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowsTestEnvironment> env;

    Menu& startedMenu()
    {
        Menu& menu = windows().menu();
        menu.closeCover();
        menu.openingTimer.setEnabled(true);
        menu.show();
        return menu;
    }

    int musicRequests() const { return static_cast<int>(env->sounds.count(QStringLiteral("Music.wav"))); }

private Q_SLOTS:
    void init() { env = std::make_unique<WindowsTestEnvironment>(); }
    void cleanup() { env.reset(); }

    void musicStartsOneSecondAfterTheMenuThenEvery16050ms()
    {
        startedMenu();
        QVERIFY(!state().MusicOn);
        env->clock.advance(999);
        QCOMPARE(musicRequests(), 0);
        env->clock.advance(1);
        QCOMPARE(musicRequests(), 1);
        QVERIFY(state().MusicOn);
        env->clock.advance(16049);
        QCOMPARE(musicRequests(), 1);
        env->clock.advance(1);
        QCOMPARE(musicRequests(), 2);
        env->clock.advance(16050 * 3);
        QCOMPARE(musicRequests(), 5);
    }

    void coverOpensFromTheMiddleAndIsGoneAtTheHundredAndSixteenthTick()
    {
        Menu& menu = startedMenu();
        for (QWidget* quarter : menu.Quarter)
            QVERIFY(quarter->isVisible());
        const QPoint pictureOnScreen = menu.quarterPicture[3]->mapTo(menu.Background, QPoint(0, 0));

        // The menu picture under the cover is read as the cover begins to open (openingTimer).
        env->clock.advance(499);
        QVERIFY(menu.Background->pixmap().isNull());
        env->clock.advance(1);
        QVERIFY(!menu.Background->pixmap().isNull());

        env->clock.advance(1000); // the first animation step
        QCOMPARE(menu.Quarter[0]->width(), geometry::px(6960 - 60));
        QCOMPARE(menu.Quarter[3]->x(), geometry::px(6945 + 60));
        // The picture of a moving quarter stays where it was on the screen.
        QCOMPARE(menu.quarterPicture[3]->mapTo(menu.Background, QPoint(0, 0)), pictureOnScreen);

        env->clock.advance(114 * 20); // the 115th tick: 60 twips wide, still showing
        QVERIFY(menu.Quarter[0]->isVisible());
        env->clock.advance(20); // the 116th
        for (QWidget* quarter : menu.Quarter)
            QVERIFY(!quarter->isVisible());
        QVERIFY(!menu.coverTimer.isEnabled());
    }

    void musiqueTwiceLeavesTheMusicAsItWas()
    {
        Menu& menu = startedMenu();
        // "Musique" shows pressed while the music is on.
        QVERIFY(!menu.musicButton->isChecked());
        env->clock.advance(1000);
        QVERIFY(state().MusicOn);
        QVERIFY(menu.musicButton->isChecked());

        menu.musicButton->click();
        QVERIFY(!state().MusicOn);
        QVERIFY(!menu.musicButton->isChecked());
        QCOMPARE(env->lastSound(), QStringLiteral("Blank.wav"));
        env->clock.advance(20000);
        QCOMPARE(musicRequests(), 1);

        menu.musicButton->setFocus();
        QTest::keyClick(menu.musicButton, Qt::Key_Space);
        QVERIFY(state().MusicOn);
        QVERIFY(menu.musicButton->isChecked());
        env->clock.advance(20);
        QCOMPARE(musicRequests(), 2);
        env->clock.advance(16050);
        QCOMPARE(musicRequests(), 3);
    }

    void choosingAGameSilencesTheMusicAtOnce()
    {
        // Players and a set: the game opens without a dialog and stays.
        state().players.PlayerAName = QStringLiteral("Anne");
        state().players.PlayerBName = QStringLiteral("Paul");
        state().players.PlayerAKey = 'A';
        state().players.PlayerBKey = 'L';
        giveTopicGames(loadedTopic(19));
        Menu& menu = startedMenu();
        env->clock.advance(1000 + 5000); // in the middle of the tune
        menu.SelectGame[0]->click();
        QCOMPARE(env->lastSound(), QStringLiteral("Blank.wav"));
        QCOMPARE(state().CurrentGame, 1);
        QVERIFY(!menu.isVisible());
        QVERIFY(windows().snap().isVisible());
        env->clock.advance(60000);
        QCOMPARE(musicRequests(), 1);
    }

    void eachButtonOpensItsGameAndMenuComesBackWithItsMusic()
    {
        Menu& menu = startedMenu();
        env->clock.advance(1000);
        for (int game = 1; game <= 7; ++game) {
            menu.SelectGame[game - 1]->click();
            GameScreen& screen = windows().game(game);
            QCOMPARE(state().CurrentGame, game);
            QCOMPARE(screen.gameNumber(), game);
            QVERIFY(screen.isVisible());
            screen.menuButton->click();
            QCOMPARE(state().CurrentGame, 0);
            QVERIFY(menu.isVisible());
            QVERIFY(!screen.isVisible());
            const int before = musicRequests();
            env->clock.advance(20);
            QCOMPARE(musicRequests(), before + 1);
        }
    }

    void noMusicComesBackWhenItWasSwitchedOff()
    {
        Menu& menu = startedMenu();
        env->clock.advance(1000);
        menu.musicButton->click();
        menu.SelectGame[5]->click();
        windows().hangman().menuButton->click();
        env->clock.advance(40000);
        QCOMPARE(musicRequests(), 1);
    }

    void sortirAndClosingTheMenuEndTheProgramAfterSilence()
    {
        Menu& menu = startedMenu();
        menu.quitButton->click();
        QCOMPARE(env->programEnds, 1);
        QCOMPARE(env->lastSound(), QStringLiteral("Blank.wav"));
        menu.close();
        QCOMPARE(env->programEnds, 2);
    }

    void thePictureFillsTheMenuWithNoStripAndNoCut()
    {
        Menu& menu = startedMenu();
        QCOMPARE(menu.Background->geometry(), menu.rect());
        QCOMPARE(menu.Background->size(), QSize(geometry::px(13935), geometry::px(10305)));
        QVERIFY(menu.Background->hasScaledContents());
    }

    void everyButtonsCaptionReadsOnItsColour()
    {
        Menu& menu = windows().menu();
        QList<QPushButton*> buttons{menu.SelectGame.begin(), menu.SelectGame.end()};
        buttons << menu.quitButton << menu.notesButton << menu.musicButton;
        for (QPushButton* button : buttons) {
            button->ensurePolished();
            const QColor caption = button->palette().color(QPalette::ButtonText);
            const QColor face = button->grab().toImage().pixelColor(3, button->height() / 2);
            QVERIFY2(contrastRatio(caption, face) >= ReadableContrast, qPrintable(button->text()));
        }
        // "Pendu" on its grey: black, since white would not stand out.
        QCOMPARE(menu.SelectGame[5]->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }
};

QTEST_MAIN(MenuTest)
#include "test_menu.moc"
