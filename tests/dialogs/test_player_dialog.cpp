// SPDX-License-Identifier: GPL-3.0-or-later
// The player dialog: names and snap keys typed on both keyboards, the Enter and Cancel
// rules, the keyboard button, and what OK gives the games.

#include "WindowsTestEnvironment.h"

#include "app/MainMenu.h"
#include "app/Windows.h"
#include "base/Geometry.h"
#include "base/SharedState.h"
#include "dialogs/GetNames.h"
#include "dialogs/OnScreenKeyboard.h"
#include "dialogs/PlayerRules.h"
#include "frame/TopicGame.h"
#include "games/snap/Snap.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>

namespace {

// Presses the on-screen keys for text: letters, space, apostrophe and hyphen.
void typeOnScreen(GetNames& dialog, const QString& text)
{
    for (QChar c : text)
        dialog.Letter[c.toLower().unicode()]->click();
}

constexpr int EnterKey = 0;
constexpr int CursorLeftKey = 1;
constexpr int CursorRightKey = 2;
constexpr int DeleteKey = 3;

} // namespace

class PlayerDialogTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowsTestEnvironment> env;

    // Opens the dialog as game's "Changer de joueurs" does; act runs while it is on screen,
    // after its opening tick.
    void withDialog(int game, const std::function<void(GetNames&)>& act)
    {
        state().CurrentGame = game;
        env->responders.push_back([this, act](QDialog& dialog) {
            // Active, as a dialog on screen is: a box that takes the focus becomes the
            // keyboard's box.
            QApplication::setActiveWindow(&dialog);
            env->clock.advance(20);
            act(static_cast<GetNames&>(dialog));
        });
        static_cast<TopicGame&>(windows().game(game)).changePlayersButton->click();
    }

    static void setPlayers(const QString& a, const QString& b, int keyA = 0, int keyB = 0)
    {
        SharedState& s = state();
        s.players.PlayerAName = a;
        s.players.PlayerBName = b;
        s.players.PlayerAKey = keyA;
        s.players.PlayerBKey = keyB;
    }

private Q_SLOTS:
    void init() { env = std::make_unique<WindowsTestEnvironment>(); }
    void cleanup() { env.reset(); }

    void okOpensOnceThePlayersAreComplete_data()
    {
        // clang-format off
        QTest::addColumn<bool>("snap");
        QTest::addColumn<QString>("nameA");
        QTest::addColumn<QString>("nameB");
        QTest::addColumn<QString>("keyA");
        QTest::addColumn<QString>("keyB");
        QTest::addColumn<bool>("complete");
        QTest::newRow("two names") << false << "Anne" << "Paul" << "" << "" << true;
        QTest::newRow("first name missing") << false << "" << "Paul" << "" << "" << false;
        QTest::newRow("second name missing") << false << "Anne" << "" << "" << "" << false;
        QTest::newRow("a name of spaces") << false << "   " << "Paul" << "" << "" << true;
        QTest::newRow("Snap without keys") << true << "Anne" << "Paul" << "" << "" << false;
        QTest::newRow("Snap, one key") << true << "Anne" << "Paul" << "A" << "" << false;
        QTest::newRow("Snap, both keys") << true << "Anne" << "Paul" << "A" << "L" << true;
        QTest::newRow("Snap against the computer") << true << "Anne" << "L'ordinateur" << "A" << "?" << true;
        QTest::newRow("Snap, keys but a name missing") << true << "" << "Paul" << "A" << "L" << false;
        // clang-format on
    }
    void okOpensOnceThePlayersAreComplete()
    {
        QFETCH(bool, snap);
        QFETCH(QString, nameA);
        QFETCH(QString, nameB);
        QFETCH(QString, keyA);
        QFETCH(QString, keyB);
        QFETCH(bool, complete);
        QCOMPARE(playersComplete(snap, nameA, nameB, keyA, keyB), complete);
    }

    void namesGetACapitalAtTheStartOfEachWord_data()
    {
        // clang-format off
        QTest::addColumn<bool>("onScreen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("keyboard: first name and surname") << false << "jean dupont" << "Jean Dupont";
        QTest::newRow("keyboard: not after an apostrophe") << false << "o'brien" << "O'brien";
        QTest::newRow("keyboard: not after Mc") << false << "mcdonald" << "Mcdonald";
        QTest::newRow("keyboard: capitals stay") << false << "ANNE-marie" << "ANNE-marie";
        QTest::newRow("on screen: first name and surname") << true << "jean dupont" << "Jean Dupont";
        QTest::newRow("on screen: after an apostrophe") << true << "o'brien" << "O'Brien";
        QTest::newRow("on screen: after Mc") << true << "mcdonald" << "McDonald";
        QTest::newRow("on screen: not after a hyphen") << true << "anne-marie" << "Anne-marie";
        QTest::newRow("on screen: after a space and Mc") << true << "lou mccoy" << "Lou McCoy";
        // clang-format on
    }
    void namesGetACapitalAtTheStartOfEachWord()
    {
        QFETCH(bool, onScreen);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        withDialog(MemoryGame, [&](GetNames& d) {
            QCOMPARE(d.CurrentBox, 0);
            if (onScreen)
                typeOnScreen(d, typed);
            else
                QTest::keyClicks(d.TextBox[0], typed);
            QCOMPARE(d.TextBox[0]->text(), shown);
            QCOMPARE(d.TypedNameA, shown);
        });
    }

    void aCapitalStartsTheWordAtTheCursor()
    {
        withDialog(MemoryGame, [&](GetNames& d) {
            d.TextBox[0]->setText(QStringLiteral("Jean pierre"));
            d.TextBox[0]->setCursorPosition(5);
            QTest::keyClicks(d.TextBox[0], QStringLiteral("x"));
            QCOMPARE(d.TextBox[0]->text(), QStringLiteral("Jean Xpierre"));
        });
    }

    void firstSnapOpeningAsksForTheFirstName()
    {
        withDialog(SnapGame, [](GetNames& d) {
            for (QWidget* keyControl :
                 {static_cast<QWidget*>(d.firstKeyCaption), static_cast<QWidget*>(d.secondKeyCaption),
                  static_cast<QWidget*>(d.TextBox[2]), static_cast<QWidget*>(d.TextBox[3])})
                QVERIFY(keyControl->isVisible());
            QVERIFY(!d.okButton->isEnabled());
            QVERIFY(d.twoPlayersOption->isChecked());
            QCOMPARE(d.focusWidget(), d.TextBox[0]);
            QCOMPARE(d.CurrentBox, 0);
        });
        withDialog(GuessGame, [](GetNames& d) {
            QVERIFY(!d.TextBox[2]->isVisible());
            QVERIFY(!d.secondKeyCaption->isVisible());
        });
    }

    void theOpeningFocusesTheFirstBoxStillToFill_data()
    {
        // clang-format off
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("nameA");
        QTest::addColumn<int>("keyA");
        QTest::addColumn<QString>("nameB");
        QTest::addColumn<int>("keyB");
        QTest::addColumn<int>("box");
        QTest::newRow("Snap, first key") << 1 << "Anne" << 0 << "Paul" << 0 << 2;
        QTest::newRow("Snap, second name") << 1 << "Anne" << 65 << "" << 0 << 1;
        QTest::newRow("Snap, second key") << 1 << "Anne" << 65 << "Paul" << 0 << 3;
        QTest::newRow("Snap, all given") << 1 << "Anne" << 65 << "Paul" << 76 << 0;
        QTest::newRow("memory, keys do not count") << 2 << "Anne" << 0 << "" << 0 << 1;
        QTest::newRow("memory, all given") << 2 << "Anne" << 0 << "Paul" << 0 << 0;
        // clang-format on
    }
    void theOpeningFocusesTheFirstBoxStillToFill()
    {
        QFETCH(int, game);
        QFETCH(QString, nameA);
        QFETCH(int, keyA);
        QFETCH(QString, nameB);
        QFETCH(int, keyB);
        QFETCH(int, box);
        setPlayers(nameA, nameB, keyA, keyB);
        withDialog(game, [&](GetNames& d) {
            QCOMPARE(d.focusWidget(), d.TextBox[box]);
            QCOMPARE(d.TextBox[2]->text(), keyA ? QString(QChar(keyA)) : QString());
        });
    }

    void snapKeysAreCapitalLettersOnly()
    {
        withDialog(SnapGame, [this](GetNames& d) {
            QTest::keyClicks(d.TextBox[2], QStringLiteral("a"));
            QCOMPARE(d.TextBox[2]->text(), QStringLiteral("A"));
            QCOMPARE(d.TypedKeyA, 65);
            QTest::keyClick(d.TextBox[2], Qt::Key_Backspace);
            QCOMPARE(d.TypedKeyA, 0);
            QTest::keyClicks(d.TextBox[2], QStringLiteral("7"));
            QCOMPARE(d.TextBox[2]->text(), QString());
            QCOMPARE(env->beeps, 1);
            // On the on-screen keyboard too: a letter as its capital, no punctuation.
            d.TextBox[3]->setFocus();
            d.Letter[' ']->click();
            QCOMPARE(env->beeps, 2);
            d.Letter['l']->click();
            QCOMPARE(d.TextBox[3]->text(), QStringLiteral("L"));
            QCOMPARE(d.TypedKeyB, 76);
        });
    }

    void theSameKeyTwiceIsRefusedNamingTheOtherPlayer_data()
    {
        // clang-format off
        QTest::addColumn<QString>("knownName");
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("message");
        QTest::newRow("a known player") << "Paul" << "Pierre" << "Paul chose that key.";
        QTest::newRow("a name typed") << "" << "Pierre" << "Pierre chose that key.";
        QTest::newRow("no name yet") << "" << "" << "The other player chose that key.";
        // clang-format on
    }
    void theSameKeyTwiceIsRefusedNamingTheOtherPlayer()
    {
        QFETCH(QString, knownName);
        QFETCH(QString, typedName);
        QFETCH(QString, message);
        setPlayers(QString(), knownName);
        withDialog(SnapGame, [&](GetNames& d) {
            d.TextBox[1]->setText(typedName);
            QTest::keyClicks(d.TextBox[3], QStringLiteral("k"));
            QTest::keyClicks(d.TextBox[2], QStringLiteral("k"));
            QCOMPARE(d.TextBox[2]->text(), QString());
            QCOMPARE(d.TypedKeyA, 0);
            QCOMPARE(d.TextBox[3]->text(), QStringLiteral("K"));
        });
        QCOMPARE(env->messages, QStringList{message});
        QCOMPARE(env->beeps, 1);
    }

    void theSecondKeyBoxNamesTheFirstPlayer()
    {
        setPlayers(QStringLiteral("Anne"), QString());
        withDialog(SnapGame, [&](GetNames& d) {
            QTest::keyClicks(d.TextBox[2], QStringLiteral("s"));
            QTest::keyClicks(d.TextBox[3], QStringLiteral("s"));
            QCOMPARE(d.TextBox[3]->text(), QString());
        });
        QCOMPARE(env->messages, QStringList{QStringLiteral("Anne chose that key.")});
    }

    void onePlayerPlaysTheComputer()
    {
        withDialog(SnapGame, [](GetNames& d) {
            QTest::keyClicks(d.TextBox[0], QStringLiteral("anne"));
            d.onePlayerOption->click();
            QCOMPARE(d.TextBox[1]->text(), QStringLiteral("L'ordinateur"));
            QCOMPARE(d.TextBox[1]->toolTip(), QStringLiteral("Computer"));
            QVERIFY(!d.TextBox[1]->isEnabled());
            QCOMPARE(d.TextBox[3]->text(), QStringLiteral("?"));
            QVERIFY(!d.TextBox[3]->isEnabled());
            QCOMPARE(d.focusWidget(), d.TextBox[2]);
            QTest::keyClicks(d.TextBox[2], QStringLiteral("q"));
            QVERIFY(d.okButton->isEnabled());
            d.okButton->click();
        });
        const SharedState& s = state();
        QVERIFY(!s.players.TwoPlayers);
        QCOMPARE(s.players.PlayerAName, QStringLiteral("Anne"));
        QCOMPARE(s.players.PlayerBName, QStringLiteral("L'ordinateur"));
        QCOMPARE(s.players.PlayerAKey, int('Q'));
        QCOMPARE(s.players.PlayerBKey, 63);
        QVERIFY(sharedPlayersComplete({.snapKeys = true}));
    }

    void theComputersRowTakesNoKeys()
    {
        setPlayers(QStringLiteral("Anne"), QStringLiteral("Paul"));
        withDialog(MemoryGame, [](GetNames& d) {
            d.TextBox[1]->setFocus();
            d.onePlayerOption->click();
            QCOMPARE(d.focusWidget(), d.okButton);
            typeOnScreen(d, QStringLiteral("x"));
            d.Letter[DeleteKey]->click();
            QCOMPARE(d.TextBox[1]->text(), QStringLiteral("L'ordinateur"));
        });
    }

    void twoPlayersAgainEmptiesTheSecondRow()
    {
        state().players.TwoPlayers = false;
        setPlayers(QStringLiteral("Anne"), QStringLiteral("L'ordinateur"), 'A', '?');
        withDialog(SnapGame, [](GetNames& d) {
            QCOMPARE(d.TextBox[3]->text(), QStringLiteral("?"));
            d.twoPlayersOption->click();
            QCOMPARE(d.TextBox[1]->text(), QString());
            QVERIFY(d.TextBox[1]->isEnabled());
            QCOMPARE(d.TextBox[3]->text(), QString());
            QCOMPARE(d.focusWidget(), d.TextBox[1]);
            QVERIFY(!d.okButton->isEnabled());
            d.cancelButton->click();
        });
        // Cancel takes the switch back with everything else.
        QVERIFY(!state().players.TwoPlayers);
        QCOMPARE(state().players.PlayerBName, ComputerName);
    }

    // Choosing with an arrow key moves the focus as a click does, so that the name typed next
    // goes into its box.
    void anArrowKeyOnTheOptionsChoosesAsAClickDoes()
    {
        state().players.TwoPlayers = false;
        setPlayers(QStringLiteral("Anne"), ComputerName);
        withDialog(MemoryGame, [](GetNames& d) {
            d.onePlayerOption->setFocus();
            QTest::keyClick(d.onePlayerOption, Qt::Key_Down);
            QVERIFY(d.twoPlayersOption->isChecked());
            QCOMPARE(d.focusWidget(), d.TextBox[1]);
            QTest::keyClicks(d.focusWidget(), QStringLiteral("paul"));
            QCOMPARE(d.TextBox[1]->text(), QStringLiteral("Paul"));

            d.twoPlayersOption->setFocus();
            QTest::keyClick(d.twoPlayersOption, Qt::Key_Left);
            QVERIFY(d.onePlayerOption->isChecked());
            QCOMPARE(d.TextBox[1]->text(), ComputerName);
            QCOMPARE(d.focusWidget(), d.okButton);
        });
    }

    // Tab takes the dialog in reading order: the players' choice (one stop for both option
    // buttons), the rows of names and keys, then the bottom row from "Clavier" on the left to
    // "Cancel".
    void tabFollowsTheReadingOrder()
    {
        state().players.TwoPlayers = true;
        setPlayers(QStringLiteral("Anne"), QStringLiteral("Paul"), 'A', 'L');
        withDialog(SnapGame, [](GetNames& d) {
            QCOMPARE(d.focusWidget(), d.TextBox[0]);
            const QList<QWidget*> expected = {d.TextBox[2], d.TextBox[1],   d.showKeyboardButton, d.TextBox[3],
                                              d.okButton,   d.cancelButton, d.playersGroup,       d.TextBox[0]};
            QList<QWidget*> reached;
            for (qsizetype k = 0; k < expected.size(); ++k) {
                QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
                QWidget* focus = d.focusWidget();
                reached.append(focus->parentWidget() == d.playersGroup ? d.playersGroup : focus);
            }
            QCOMPARE(reached, expected);
        });
    }

    void okGivesTheTypedPlayersToTheGame()
    {
        withDialog(TicTacToeGame, [](GetNames& d) {
            QTest::keyClicks(d.TextBox[0], QStringLiteral("anne"));
            QTest::keyClicks(d.TextBox[1], QStringLiteral("paul"));
            QTest::keyClick(d.TextBox[1], Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(state().players.PlayerAName, QStringLiteral("Anne"));
        QCOMPARE(state().players.PlayerBName, QStringLiteral("Paul"));
        // Tic-tac-toe asks for no keys: none was given.
        QCOMPARE(state().players.PlayerAKey, 0);
        QCOMPARE(state().players.PlayerBKey, 0);
        // The game stays: its way back to the menu is not armed.
        QVERIFY(!static_cast<TopicGame&>(windows().game(TicTacToeGame)).backToMenuTimer.isEnabled());
    }

    void okOnSnapShowsThePlayersWithTheirKeys()
    {
        withDialog(SnapGame, [](GetNames& d) {
            QTest::keyClicks(d.TextBox[0], QStringLiteral("anne"));
            QTest::keyClicks(d.TextBox[1], QStringLiteral("paul"));
            QTest::keyClicks(d.TextBox[2], QStringLiteral("a"));
            QTest::keyClicks(d.TextBox[3], QStringLiteral("l"));
            d.okButton->click();
        });
        Snap& snap = windows().snap();
        QCOMPARE(snap.playerACaption->text(), QStringLiteral("Anne (A)"));
        QCOMPARE(snap.playerBCaption->text(), QStringLiteral("Paul (L)"));
        QVERIFY(sharedPlayersComplete({.snapKeys = true}));
        // Each score box stands 120 twips after its player's name.
        QCOMPARE(snap.stackCounts[0]->x(), snap.playerACaption->geometry().right() + 1 + geometry::px(120));
        QCOMPARE(snap.stackCounts[1]->x(), snap.playerBCaption->geometry().right() + 1 + geometry::px(120));
        QVERIFY(snap.playerACaption->width() > 0);
    }

    void enterOnTheComputersKeyboardMovesOnOrAccepts_data()
    {
        // clang-format off
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to"); // -1: OK was run
        QTest::addColumn<int>("beeps");
        QTest::newRow("Snap, first name") << 1 << true << false << 0 << 2 << 0;
        QTest::newRow("Snap, first name, complete") << 1 << true << true << 0 << 2 << 0;
        QTest::newRow("memory, first name") << 2 << true << false << 0 << 1 << 0;
        QTest::newRow("memory, one player, complete") << 2 << false << true << 0 << -1 << 0;
        QTest::newRow("memory, one player, incomplete") << 2 << false << false << 0 << 0 << 0;
        QTest::newRow("Snap, second name") << 1 << true << true << 1 << 3 << 0;
        QTest::newRow("guess, second name, complete") << 4 << true << true << 1 << -1 << 0;
        QTest::newRow("guess, second name, incomplete") << 4 << true << false << 1 << 0 << 0;
        QTest::newRow("Snap, first key, two players") << 1 << true << true << 2 << 1 << 0;
        QTest::newRow("Snap, first key, one player") << 1 << false << true << 2 << -1 << 0;
        QTest::newRow("Snap, first key, one player, incomplete") << 1 << false << false << 2 << 2 << 1;
        QTest::newRow("Snap, second key, complete") << 1 << true << true << 3 << -1 << 0;
        QTest::newRow("Snap, second key, incomplete") << 1 << true << false << 3 << 3 << 1;
        // clang-format on
    }
    void enterOnTheComputersKeyboardMovesOnOrAccepts()
    {
        QFETCH(int, game);
        QFETCH(bool, twoPlayers);
        QFETCH(bool, complete);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, beeps);
        state().players.TwoPlayers = twoPlayers;
        if (complete)
            setPlayers(QStringLiteral("Anne"), twoPlayers ? QStringLiteral("Paul") : QStringLiteral("L'ordinateur"),
                       'A', twoPlayers ? 'P' : '?');
        else
            setPlayers(QString(), twoPlayers ? QString() : QStringLiteral("L'ordinateur"), 0, twoPlayers ? 0 : '?');
        bool open = false;
        QWidget* focus = nullptr;
        QLineEdit* expected = nullptr;
        withDialog(game, [&](GetNames& d) {
            QCOMPARE(d.okButton->isEnabled(), complete);
            d.TextBox[from]->setFocus();
            QTest::keyClick(d.TextBox[from], Qt::Key_Return);
            open = d.isVisible();
            focus = d.focusWidget();
            expected = to >= 0 ? d.TextBox[to] : nullptr;
        });
        QCOMPARE(open, to >= 0);
        if (to >= 0)
            QCOMPARE(focus, expected);
        QCOMPARE(env->beeps, beeps);
    }

    void enterOnScreenAcceptsOrMovesOn_data()
    {
        // clang-format off
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("beeps");
        // The players are incomplete in every row, so Enter moves the focus.
        QTest::newRow("Snap, first name") << 1 << true << 0 << 2 << 0;
        QTest::newRow("memory, first name") << 2 << true << 0 << 1 << 0;
        QTest::newRow("memory, one player, first name stays") << 2 << false << 0 << 0 << 0;
        QTest::newRow("Snap, second name") << 1 << true << 1 << 3 << 0;
        QTest::newRow("tic-tac-toe, second name") << 3 << true << 1 << 0 << 0;
        QTest::newRow("Snap, first key, two players") << 1 << true << 2 << 1 << 0;
        QTest::newRow("Snap, first key, one player") << 1 << false << 2 << 2 << 1;
        QTest::newRow("Snap, second key") << 1 << true << 3 << 3 << 1;
        // clang-format on
    }
    void enterOnScreenAcceptsOrMovesOn()
    {
        QFETCH(int, game);
        QFETCH(bool, twoPlayers);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, beeps);
        state().players.TwoPlayers = twoPlayers;
        withDialog(game, [&](GetNames& d) {
            d.TextBox[from]->setFocus();
            d.Letter[EnterKey]->click();
            QVERIFY(d.isVisible());
            QCOMPARE(d.focusWidget(), d.TextBox[to]);
        });
        QCOMPARE(env->beeps, beeps);
    }

    void enterOnScreenAcceptsCompletePlayers()
    {
        setPlayers(QStringLiteral("Anne"), QStringLiteral("Paul"));
        withDialog(MemoryGame, [](GetNames& d) {
            d.TextBox[1]->setFocus();
            typeOnScreen(d, QStringLiteral("tte"));
            d.Letter[EnterKey]->click();
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(state().players.PlayerBName, QStringLiteral("Paultte"));
    }

    void cursorAndDeleteKeysEditAtTheCursor()
    {
        setPlayers(QStringLiteral("Lucie"), QString());
        withDialog(MemoryGame, [](GetNames& d) {
            d.TextBox[0]->setFocus();
            d.TextBox[0]->setCursorPosition(0);
            d.Letter[CursorLeftKey]->click(); // already at the start
            d.Letter[CursorRightKey]->click();
            d.Letter[CursorRightKey]->click();
            d.Letter[DeleteKey]->click();
            QCOMPARE(d.TextBox[0]->text(), QStringLiteral("Lcie"));
            d.Letter[CursorLeftKey]->click();
            d.Letter[DeleteKey]->click(); // at the start: nothing to delete
            QCOMPARE(d.TextBox[0]->text(), QStringLiteral("Lcie"));
            // A letter replaces the selected text.
            d.TextBox[0]->setSelection(1, 3);
            d.Letter['u']->click();
            QCOMPARE(d.TextBox[0]->text(), QStringLiteral("Lu"));
            QCOMPARE(d.focusWidget(), d.TextBox[0]);
            // Names stop at 25 characters.
            d.TextBox[0]->setText(QString(25, u'x'));
            d.Letter['y']->click();
            QCOMPARE(d.TextBox[0]->text(), QString(25, u'x'));
        });
    }

    void theKeyboardButtonShowsAndHidesTheKeys()
    {
        withDialog(MemoryGame, [](GetNames& d) {
            QCOMPARE(d.height(), geometry::px(2700));
            QCOMPARE(d.showKeyboardButton->text(), QStringLiteral("Clavier"));
            QCOMPARE(d.showKeyboardButton->toolTip(), QStringLiteral(" Show keyboard "));
            QVERIFY(!d.Letter['a']->isVisible());
            d.showKeyboardButton->click();
            QCOMPARE(d.height(), geometry::px(3885));
            QVERIFY(state().ShowKeyboard);
            QCOMPARE(d.showKeyboardButton->text(), QStringLiteral("Cacher"));
            QCOMPARE(d.showKeyboardButton->toolTip(), QStringLiteral(" Hide Keyboard "));
            for (int key : {0, 1, 2, 3, 32, 39, 45, 97, 122})
                QVERIFY(d.Letter[key]->isVisible());
            QCOMPARE(d.focusWidget(), d.TextBox[0]);
        });
        // Shown again at the next opening, as ShowKeyboard says.
        withDialog(SnapGame, [](GetNames& d) {
            QCOMPARE(d.height(), geometry::px(3885));
            QCOMPARE(d.showKeyboardButton->toolTip(), QStringLiteral(" Hide keyboard "));
            QVERIFY(d.Letter['m']->isVisible());
            d.showKeyboardButton->click();
            QCOMPARE(d.height(), geometry::px(2700));
            QCOMPARE(d.showKeyboardButton->toolTip(), QStringLiteral(" Show Keyboard "));
            QVERIFY(!d.Letter['m']->isVisible());
        });
        QVERIFY(!state().ShowKeyboard);
    }

    void cancelKeepsUsablePlayersOrGoesBackToTheMenu_data()
    {
        // clang-format off
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("accepted"); // the dialog was accepted before in game
        QTest::addColumn<int>("acceptedIn");
        QTest::addColumn<bool>("emptyFirstName"); // the user empties the first name before Cancel
        QTest::addColumn<bool>("backToMenu");
        QTest::newRow("Snap, first opening") << 1 << false << 0 << false << true;
        QTest::newRow("memory, first opening") << 2 << false << 0 << false << true;
        QTest::newRow("tic-tac-toe, first opening") << 3 << false << 0 << false << true;
        QTest::newRow("guess-what, first opening") << 4 << false << 0 << false << true;
        QTest::newRow("Snap after Snap") << 1 << true << 1 << false << false;
        QTest::newRow("Snap after Snap, name emptied") << 1 << true << 1 << true << false;
        QTest::newRow("Snap after memory: no keys") << 1 << true << 2 << false << true;
        QTest::newRow("memory after tic-tac-toe") << 2 << true << 3 << false << false;
        QTest::newRow("memory, name emptied") << 2 << true << 3 << true << false;
        QTest::newRow("tic-tac-toe after memory") << 3 << true << 2 << false << false;
        QTest::newRow("tic-tac-toe, name emptied") << 3 << true << 2 << true << false;
        QTest::newRow("guess-what, name emptied") << 4 << true << 4 << true << false;
        // clang-format on
    }
    void cancelKeepsUsablePlayersOrGoesBackToTheMenu()
    {
        QFETCH(int, game);
        QFETCH(bool, accepted);
        QFETCH(int, acceptedIn);
        QFETCH(bool, emptyFirstName);
        QFETCH(bool, backToMenu);
        if (accepted) {
            withDialog(acceptedIn, [](GetNames& d) {
                QTest::keyClicks(d.TextBox[0], QStringLiteral("anne"));
                QTest::keyClicks(d.TextBox[1], QStringLiteral("paul"));
                if (d.TextBox[2]->isVisible()) {
                    QTest::keyClicks(d.TextBox[2], QStringLiteral("a"));
                    QTest::keyClicks(d.TextBox[3], QStringLiteral("p"));
                }
                d.okButton->click();
            });
        }
        GameScreen& screen = windows().game(game);
        screen.show();
        withDialog(game, [&](GetNames& d) {
            QTest::keyClicks(d.TextBox[0], QStringLiteral("x"));
            if (emptyFirstName)
                d.TextBox[0]->clear();
            d.cancelButton->click();
        });
        // An unusable answer arms the game's way back to the menu.
        QCOMPARE(static_cast<TopicGame&>(screen).backToMenuTimer.isEnabled(), backToMenu);
        // Cancel never hands over what was typed.
        QCOMPARE(state().players.PlayerAName, accepted ? QStringLiteral("Anne") : QString());
        env->clock.advance(game == TicTacToeGame ? 299 : 19);
        QVERIFY(screen.isVisible());
        env->clock.advance(1);
        QCOMPARE(screen.isVisible(), !backToMenu);
        QCOMPARE(windows().menu().isVisible(), backToMenu);
        if (backToMenu)
            QCOMPARE(state().CurrentGame, 0);
    }

    // Cancel leaves the players as they were, whichever number of players was chosen in the
    // dialog before it, and the game stays on screen with them.
    void cancelLeavesThePlayersAndTheGameAsTheyWere_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("twoPlayers"); // before the dialog; the other choice is made in it
        const std::pair<int, const char*> games[] = {
            {SnapGame, "Snap"}, {MemoryGame, "memory"}, {TicTacToeGame, "tic-tac-toe"}, {GuessGame, "guess-what"}};
        for (const auto& [game, name] : games) {
            QTest::addRow("%s: one player, \" 2 joueurs\", Cancel", name) << game << false;
            QTest::addRow("%s: two players, \" 1 joueur\", Cancel", name) << game << true;
        }
    }
    void cancelLeavesThePlayersAndTheGameAsTheyWere()
    {
        QFETCH(int, game);
        QFETCH(bool, twoPlayers);
        auto& screen = static_cast<TopicGame&>(windows().game(game));
        screen.show();
        withDialog(game, [&](GetNames& d) {
            const bool keys = game == SnapGame;
            QTest::keyClicks(d.TextBox[0], QStringLiteral("anne"));
            if (twoPlayers)
                QTest::keyClicks(d.TextBox[1], QStringLiteral("paul"));
            else
                d.onePlayerOption->click();
            if (keys)
                QTest::keyClicks(d.TextBox[2], QStringLiteral("a"));
            if (keys && twoPlayers)
                QTest::keyClicks(d.TextBox[3], QStringLiteral("p"));
            d.okButton->click();
        });
        const SharedState before = state();
        QCOMPARE(before.players.TwoPlayers, twoPlayers);
        // What the screen says of its players (Snap and guess-what name them).
        const auto screenTexts = [&] {
            QStringList texts;
            for (const QLabel* label : screen.Background->findChildren<QLabel*>())
                texts.append(label->text());
            return texts;
        };
        const QStringList shownBefore = screenTexts();

        withDialog(game, [&](GetNames& d) {
            (twoPlayers ? d.onePlayerOption : d.twoPlayersOption)->click();
            d.cancelButton->click();
        });
        const SharedState& after = state();
        QCOMPARE(after.players.TwoPlayers, before.players.TwoPlayers);
        QCOMPARE(after.players.PlayerAName, before.players.PlayerAName);
        QCOMPARE(after.players.PlayerBName, before.players.PlayerBName);
        QCOMPARE(after.players.PlayerAKey, before.players.PlayerAKey);
        QCOMPARE(after.players.PlayerBKey, before.players.PlayerBKey);
        QCOMPARE(screenTexts(), shownBefore);
        QVERIFY(!screen.backToMenuTimer.isEnabled());
        env->clock.advance(1000);
        QVERIFY(screen.isVisible());
        QCOMPARE(state().CurrentGame, game);
    }

    void enterOnTheFocusedButtonPressesIt()
    {
        // " 1 joueur" with a first name typed leaves the focus on OK: Enter accepts.
        withDialog(MemoryGame, [](GetNames& d) {
            QTest::keyClicks(d.TextBox[0], QStringLiteral("anne"));
            d.onePlayerOption->click();
            QCOMPARE(QApplication::focusWidget(), d.okButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(state().players.PlayerAName, QStringLiteral("Anne"));
        QCOMPARE(state().players.PlayerBName, QStringLiteral("L'ordinateur"));

        // On the keyboard button, Enter shows the keys as a click does.
        withDialog(MemoryGame, [](GetNames& d) {
            d.showKeyboardButton->setFocus();
            QTest::keyClick(d.showKeyboardButton, Qt::Key_Enter, Qt::KeypadModifier);
            QVERIFY(d.Letter['a']->isVisibleTo(&d));
            QVERIFY(d.isVisible());
        });
        QVERIFY(state().ShowKeyboard);
    }

    void boxesTakeOnlyWhatTheirKeysTypeWhateverTheWayIn_data()
    {
        // clang-format off
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QStringList ways = {"Ctrl+V", "Shift+Insert", "context menu", "middle button", "drop",
                                  "input method"};
        for (const QString& way : ways) {
            const QByteArray name = way.toUtf8();
            QTest::addRow("%s: a digit in a key box", name.data()) << way << 2 << "7" << "";
            QTest::addRow("%s: a small letter in a key box", name.data()) << way << 2 << "b" << "B";
            QTest::addRow("%s: a capital in a key box", name.data()) << way << 3 << "Q" << "Q";
            QTest::addRow("%s: an accent in a key box", name.data()) << way << 2 << "é" << "";
            QTest::addRow("%s: a line break in a name", name.data()) << way << 0 << "Jean\nPaul" << "";
            QTest::addRow("%s: a name", name.data()) << way << 1 << "Jean-Paul" << "Jean-Paul";
        }
        // clang-format on
    }
    void boxesTakeOnlyWhatTheirKeysTypeWhateverTheWayIn()
    {
        QFETCH(QString, way);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (way == QStringLiteral("middle button") && !clipboard->supportsSelection())
            QSKIP("this desktop has no selection to paste with the middle button");
        withDialog(SnapGame, [&](GetNames& d) {
            QLineEdit* edit = d.TextBox[box];
            edit->setFocus();
            if (way == QStringLiteral("Ctrl+V")) {
                clipboard->setText(text);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            } else if (way == QStringLiteral("Shift+Insert")) {
                clipboard->setText(text);
                QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
            } else if (way == QStringLiteral("context menu")) {
                clipboard->setText(text);
                std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
                const QList<QAction*> actions = menu->actions();
                const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
                    return action->text().startsWith(QStringLiteral("&Paste"));
                });
                QVERIFY(paste != actions.end());
                (*paste)->trigger();
            } else if (way == QStringLiteral("middle button")) {
                clipboard->setText(text, QClipboard::Selection);
                QTest::mouseClick(edit, Qt::MiddleButton);
            } else if (way == QStringLiteral("drop")) {
                // A drag that comes in over the box, then drops.
                QMimeData data;
                data.setText(text);
                QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(edit, &enter);
                QVERIFY(enter.isAccepted());
                QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(edit, &drop);
            } else {
                QInputMethodEvent typed;
                typed.setCommitString(text);
                QApplication::sendEvent(edit, &typed);
            }
            QCOMPARE(edit->text(), kept);
            if (box == 2)
                QCOMPARE(d.TypedKeyA, kept.isEmpty() ? 0 : int(kept.front().unicode()));
        });
    }

    void escapeIsCancel()
    {
        windows().game(GuessGame).show();
        withDialog(GuessGame, [](GetNames& d) { QTest::keyClick(&d, Qt::Key_Escape); });
        QVERIFY(static_cast<TopicGame&>(windows().game(GuessGame)).backToMenuTimer.isEnabled());
    }
};

QTEST_MAIN(PlayerDialogTest)
#include "test_player_dialog.moc"
