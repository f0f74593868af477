// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: what it shows for each game, what OK writes, what Cancel leaves, and
// the computer's snap delay it sets.

#include "OpenGame.h"
#include "TestSets.h"
#include "WindowsTestEnvironment.h"

#include "app/Windows.h"
#include "base/Geometry.h"
#include "base/SharedState.h"
#include "dialogs/GetNames.h"
#include "dialogs/Note.h"
#include "dialogs/OnScreenKeyboard.h"
#include "dialogs/Options.h"
#include "frame/TopicGame.h"
#include "games/hangman/Hangman.h"
#include "games/memory/Memory.h"
#include "games/snap/Snap.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

class OptionsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowsTestEnvironment> env;

    // Opens the dialog by the game's "Options"; act runs while it is on screen, after its
    // opening tick.
    void withOptions(int game, const std::function<void(Options&)>& act)
    {
        state().CurrentGame = game;
        env->responders.push_back([this, act](QDialog& dialog) {
            env->clock.advance(20);
            act(static_cast<Options&>(dialog));
        });
        windows().game(game).showOptions();
    }

    // Snap's card interval and the computer's reaction time in its next game, with one player.
    std::pair<int, int> snapTimersOfTheNextGame()
    {
        Players& players = state().players;
        players.TwoPlayers = false;
        players.PlayerAName = QStringLiteral("Anne");
        players.PlayerBName = ComputerName;
        players.PlayerAKey = 'A';
        players.PlayerBKey = '?';
        giveTopicGames(loadedTopic(19));
        Snap& snap = windows().snap();
        snap.startButton->click();
        const std::pair<int, int> timers{snap.cardTimer.interval(), snap.computerSnapTimer.interval()};
        snap.stopButton->click();
        return timers;
    }

    struct Snapshot
    {
        int speed, difficulty;
        bool hideUsed, capitals, keyboard;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot options()
    {
        const SharedState& s = state();
        return {s.SpeedInterval, int(s.Difficulty), s.HideUsedWords, s.CapitalLetters, s.ShowKeyboard};
    }

private Q_SLOTS:
    void init() { env = std::make_unique<WindowsTestEnvironment>(); }
    void cleanup() { env.reset(); }

    void eachGameSeesItsOwnGroups_data()
    {
        // clang-format off
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("speed");
        QTest::addColumn<bool>("usedWords");
        QTest::addColumn<bool>("letterCase");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<QString>("firstUsedWordsCaption");
        QTest::newRow("Snap") << 1 << true << false << true << false << QString();
        QTest::newRow("pairs memory") << 2 << false << false << true << false << QString();
        QTest::newRow("tic-tac-toe") << 3 << false << true << true << false
                                     << QStringLiteral(" Cacher les mots utilisés");
        QTest::newRow("guess-what") << 4 << false << true << true << true << QStringLiteral(" Montrer les mots");
        QTest::newRow("Millionaire") << 5 << false << false << false << false << QString();
        QTest::newRow("hangman") << 6 << false << false << true << false << QString();
        QTest::newRow("jigsaw") << 7 << false << false << true << true << QString();
        // clang-format on
    }
    void eachGameSeesItsOwnGroups()
    {
        QFETCH(int, game);
        QFETCH(bool, speed);
        QFETCH(bool, usedWords);
        QFETCH(bool, letterCase);
        QFETCH(bool, keyboard);
        QFETCH(QString, firstUsedWordsCaption);
        // Guess-what first: what it shows must not stay for the next game.
        withOptions(GuessGame, [](Options&) {});
        withOptions(game, [&](Options& o) {
            QCOMPARE(o.levelGroup->isVisible(), true);
            QCOMPARE(o.speedGroup->isVisible(), speed);
            QCOMPARE(o.usedWordsGroup->isVisible(), usedWords);
            QCOMPARE(o.letterCaseGroup->isVisible(), letterCase);
            QCOMPARE(o.showKeyboardCheck->isVisible(), keyboard);
            // The note explains the letter case of the games typed on a keyboard.
            QCOMPARE(o.noteButton->isVisible(), keyboard);
            if (usedWords)
                QCOMPARE(o.hideUsedWordsOption->text(), firstUsedWordsCaption);
            QCOMPARE(o.focusWidget(), o.okButton);
        });
    }

    // Every control a game's options show lies whole inside the dialog and inside its group.
    void everyShownControlFitsInTheDialog_data()
    {
        QTest::addColumn<int>("game");
        for (int game = 1; game <= 7; ++game)
            QTest::newRow(qPrintable(QString::number(game))) << game;
    }
    void everyShownControlFitsInTheDialog()
    {
        QFETCH(int, game);
        withOptions(game, [](Options& o) {
            const QList<QWidget*> controls = o.findChildren<QWidget*>();
            QVERIFY(!controls.isEmpty());
            for (const QWidget* control : controls) {
                if (!control->isVisible())
                    continue;
                const QRect inDialog(control->mapTo(&o, QPoint(0, 0)), control->size());
                QVERIFY2(o.rect().contains(inDialog),
                         qPrintable(QStringLiteral("%1 %2 at %3,%4 %5x%6 in %7x%8")
                                        .arg(control->metaObject()->className(), control->objectName())
                                        .arg(inDialog.x())
                                        .arg(inDialog.y())
                                        .arg(inDialog.width())
                                        .arg(inDialog.height())
                                        .arg(o.width())
                                        .arg(o.height())));
                QVERIFY(control->parentWidget()->rect().contains(control->geometry()));
            }
        });
    }

    void theDialogOpensOnTheSharedOptions()
    {
        SharedState& s = state();
        s.players.TwoPlayers = false;
        s.Difficulty = ComputerLevel::Novice;
        s.SpeedInterval = 1300;
        s.CapitalLetters = true;
        s.HideUsedWords = false;
        s.ShowKeyboard = true;
        withOptions(GuessGame, [](Options& o) {
            QVERIFY(o.noviceOption->isChecked());
            QCOMPARE(o.speedSlider->value(), 2200);
            QVERIFY(o.capitalsOption->isChecked());
            QVERIFY(o.keepUsedWordsOption->isChecked());
            QCOMPARE(o.keepUsedWordsOption->text(), QStringLiteral(" Cacher les mots"));
            QCOMPARE(o.keepUsedWordsOption->toolTip(), QStringLiteral(" Hide the words "));
            QVERIFY(o.showKeyboardCheck->isChecked());
        });
    }

    void levelButtonsFollowTheNumberOfPlayers_data()
    {
        // clang-format off
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("checked"); // 0: none
        QTest::newRow("two players") << 3 << true << false << 0;
        QTest::newRow("one player") << 3 << false << true << 2;
        QTest::newRow("one player, Millionaire") << 5 << false << false << 2;
        QTest::newRow("one player, jigsaw") << 7 << false << false << 2;
        // clang-format on
    }
    void levelButtonsFollowTheNumberOfPlayers()
    {
        QFETCH(int, game);
        QFETCH(bool, twoPlayers);
        QFETCH(bool, enabled);
        QFETCH(int, checked);
        // A level left selected by an earlier opening.
        state().players.TwoPlayers = false;
        state().Difficulty = ComputerLevel::Expert;
        withOptions(SnapGame, [](Options&) {});
        state().players.TwoPlayers = twoPlayers;
        state().Difficulty = ComputerLevel::Moyen;
        withOptions(game, [&](Options& o) {
            const QRadioButton* levels[] = {o.noviceOption, o.moyenOption, o.expertOption};
            for (int level = 1; level <= 3; ++level) {
                QCOMPARE(levels[level - 1]->isEnabled(), enabled);
                QCOMPARE(levels[level - 1]->isChecked(), level == checked);
            }
        });
    }

    void okWritesTheSpeedTheLevelAndSnapsTimers_data()
    {
        // clang-format off
        QTest::addColumn<int>("scrollValue");
        QTest::addColumn<int>("level"); // 0: no level button selected
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("delay");
        QTest::newRow("slowest, Novice") << 1000 << 1 << 2500 << 1 << 2250;
        QTest::newRow("default, Moyen") << 2000 << 2 << 1500 << 2 << 900;
        QTest::newRow("fastest, Expert") << 2500 << 3 << 1000 << 3 << 350;
        QTest::newRow("odd interval, Expert") << 2497 << 3 << 1003 << 3 << 351;
        QTest::newRow("odd interval, Expert rounds up") << 2483 << 3 << 1017 << 3 << 356;
        QTest::newRow("two players: the level stays") << 2000 << 0 << 1500 << 2 << 900;
        // clang-format on
    }
    void okWritesTheSpeedTheLevelAndSnapsTimers()
    {
        QFETCH(int, scrollValue);
        QFETCH(int, level);
        QFETCH(int, speed);
        QFETCH(int, difficulty);
        QFETCH(int, delay);
        state().players.TwoPlayers = level == 0;
        withOptions(SnapGame, [&](Options& o) {
            o.speedSlider->setValue(scrollValue);
            if (level == 1)
                o.noviceOption->click();
            if (level == 2)
                o.moyenOption->click();
            if (level == 3)
                o.expertOption->click();
            o.okButton->click();
        });
        QCOMPARE(state().SpeedInterval, speed);
        QCOMPARE(int(state().Difficulty), difficulty);
        QCOMPARE(snapTimersOfTheNextGame(), std::make_pair(speed, delay));
    }

    void okSetsSnapsTimersFromAnyGame()
    {
        windows().snap();
        state().players.TwoPlayers = false;
        withOptions(TicTacToeGame, [](Options& o) {
            o.noviceOption->click();
            o.okButton->click();
        });
        QCOMPARE(snapTimersOfTheNextGame(), std::make_pair(1500, 1350));
    }

    void okWritesTheGroupsShown_data()
    {
        // clang-format off
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("hideUsed");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<bool>("keyboard");
        // Every row clicks the second used-words button, "Majuscules" and ticks the keyboard
        // box; a group that is not shown keeps its option as it was (true, false, false).
        QTest::newRow("Snap") << 1 << true << true << false;
        QTest::newRow("tic-tac-toe") << 3 << false << true << false;
        QTest::newRow("guess-what") << 4 << false << true << true;
        QTest::newRow("Millionaire") << 5 << true << false << false;
        QTest::newRow("jigsaw") << 7 << true << true << true;
        // clang-format on
    }
    void okWritesTheGroupsShown()
    {
        QFETCH(int, game);
        QFETCH(bool, hideUsed);
        QFETCH(bool, capitals);
        QFETCH(bool, keyboard);
        withOptions(game, [](Options& o) {
            o.keepUsedWordsOption->setChecked(true);
            o.capitalsOption->setChecked(true);
            o.showKeyboardCheck->setChecked(true);
            o.okButton->click();
        });
        QCOMPARE(state().HideUsedWords, hideUsed);
        QCOMPARE(state().CapitalLetters, capitals);
        QCOMPARE(state().ShowKeyboard, keyboard);
    }

    void cancelWritesNothing_data()
    {
        QTest::addColumn<int>("game");
        for (int game = SnapGame; game <= JigsawGame; ++game)
            QTest::addRow("game %d", game) << game;
    }
    void cancelWritesNothing()
    {
        QFETCH(int, game);
        state().players.TwoPlayers = false;
        const Snapshot before = options();
        withOptions(game, [](Options& o) {
            o.speedSlider->setValue(1000);
            o.expertOption->click();
            o.keepUsedWordsOption->setChecked(true);
            o.capitalsOption->setChecked(true);
            o.showKeyboardCheck->setChecked(true);
            o.cancelButton->click();
        });
        QVERIFY(options() == before);
        QCOMPARE(snapTimersOfTheNextGame(), std::make_pair(1500, 900));
    }

    void enterOnTheFocusedButtonPressesIt_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK, which has the focus at opening") << true;
        QTest::newRow("Cancel") << false;
    }
    void enterOnTheFocusedButtonPressesIt()
    {
        QFETCH(bool, ok);
        state().CapitalLetters = true;
        bool closed = false;
        withOptions(HangmanGame, [&](Options& o) {
            QApplication::setActiveWindow(&o);
            QCOMPARE(QApplication::focusWidget(), o.okButton);
            o.smallLettersOption->setChecked(true);
            if (!ok)
                o.cancelButton->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            closed = !o.isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(state().CapitalLetters, !ok);
    }

    void theFocusedOptionControlIsFramed()
    {
        // Snap's speed bar, which the style does not mark, and the option buttons, which it
        // marks faintly.
        withOptions(SnapGame, [](Options& o) {
            QApplication::setActiveWindow(&o);
            const QWidget* frame = o.findChild<QWidget*>(QStringLiteral("focusFrame"));
            QVERIFY(frame);
            auto around = [&o](const QWidget* control) {
                return QRect(control->mapTo(&o, QPoint(0, 0)), control->size());
            };
            QVERIFY(!frame->isVisible());
            // Tab reaches the speed bar, and the arrow keys move it.
            for (int tab = 0; tab < 10 && QApplication::focusWidget() != o.speedSlider; ++tab)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), o.speedSlider);
            QVERIFY(frame->isVisible());
            const int speed = o.speedSlider->value();
            QTest::keyClick(o.speedSlider, Qt::Key_Right);
            QCOMPARE(o.speedSlider->value(), speed + 30); // towards "Rapidement"
            QCOMPARE(frame->geometry(), around(o.speedSlider));
            // Its dots show on the dialog, in the text's colour.
            const QImage shot = o.grab().toImage();
            const QPoint corner = around(o.speedSlider).topLeft();
            QCOMPARE(shot.pixelColor(corner), QColor(Qt::black));
            o.capitalsOption->setFocus();
            QCOMPARE(frame->geometry(), around(o.capitalsOption));
            // The buttons draw their own mark.
            o.okButton->setFocus();
            QVERIFY(!frame->isVisible());
        });
    }

    void theNoteOpensBelowAndRightOfTheDialogsCorner()
    {
        QPoint expected;
        withOptions(JigsawGame, [&](Options& o) {
            expected = o.frameGeometry().topLeft() + QPoint(geometry::px(1620), geometry::px(900));
            o.noteButton->click();
        });
        QCOMPARE(env->modalsShown, (QStringList{QStringLiteral("Options"), QStringLiteral("Note")}));
        QCOMPARE(windows().options().findChild<Note*>()->pos(), expected);
    }

    // The level chosen against the computer stays through a two-player game and its options,
    // for the next game against the computer: all through one game's own buttons and the real
    // dialogs.
    void theLevelOutlivesATwoPlayerGamesOptions()
    {
        windows().snap();
        auto& screen = static_cast<TopicGame&>(windows().game(TicTacToeGame));
        state().CurrentGame = TicTacToeGame;
        state().players.TwoPlayers = false;
        state().players.PlayerAName = QStringLiteral("Anne");
        state().players.PlayerBName = ComputerName;
        const auto options = [&](const std::function<void(Options&)>& act) {
            env->responders.push_back([this, act](QDialog& dialog) {
                env->clock.advance(20);
                auto& o = static_cast<Options&>(dialog);
                act(o);
                o.okButton->click();
            });
            screen.optionsButton->click();
        };
        const auto players = [&](bool twoPlayers) {
            env->responders.push_back([this, twoPlayers](QDialog& dialog) {
                env->clock.advance(20);
                auto& names = static_cast<GetNames&>(dialog);
                if (twoPlayers) {
                    names.twoPlayersOption->click();
                    QTest::keyClicks(names.TextBox[1], QStringLiteral("paul"));
                } else {
                    names.onePlayerOption->click();
                }
                names.okButton->click();
            });
            screen.changePlayersButton->click();
        };

        options([](Options& o) { o.noviceOption->click(); });
        QCOMPARE(state().Difficulty, ComputerLevel::Novice);
        players(true);
        QVERIFY(state().players.TwoPlayers);
        options([](Options& o) {
            for (QRadioButton* level : {o.noviceOption, o.moyenOption, o.expertOption})
                QVERIFY(!level->isChecked() && !level->isEnabled());
        });
        QCOMPARE(state().Difficulty, ComputerLevel::Novice);

        players(false);
        QCOMPARE(state().players.PlayerBName, ComputerName);
        options([](Options& o) { QVERIFY(o.noviceOption->isChecked() && o.noviceOption->isEnabled()); });
        QCOMPARE(state().Difficulty, ComputerLevel::Novice);
        QCOMPARE(env->modalsShown,
                 (QStringList{QStringLiteral("Options"), QStringLiteral("GetNames"), QStringLiteral("Options"),
                              QStringLiteral("GetNames"), QStringLiteral("Options")}));
        // And the computer snaps at the Novice's pace.
        QCOMPARE(snapTimersOfTheNextGame().second, 1350);
    }

    void aGamesOptionsButtonOpensTheDialogAndRelabelsItsKeyboard()
    {
        // Any keyboard on a game screen follows the letter case once the dialog has closed.
        Memory& screen = windows().memory();
        state().CapitalLetters = true; // so that "Minuscules" is a change
        auto* keyboard = new OnScreenKeyboard(hangmanKeyboard(), screen.Background);
        QCOMPARE(keyboard->Letter[65]->text(), QStringLiteral("A"));
        state().CurrentGame = MemoryGame;
        env->responders.push_back([this](QDialog& dialog) {
            env->clock.advance(20);
            auto& o = static_cast<Options&>(dialog);
            o.smallLettersOption->setChecked(true);
            o.okButton->click();
        });
        screen.optionsButton->click();
        QCOMPARE(env->modalsShown, QStringList{QStringLiteral("Options")});
        QVERIFY(!state().CapitalLetters);
        QCOMPARE(keyboard->Letter[65]->text(), QStringLiteral("a"));
    }
};

QTEST_MAIN(OptionsTest)
#include "test_options.moc"
