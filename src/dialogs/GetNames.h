// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player dialog of the four topic games: one player against the computer or two players,
// their names and, in Snap, their snap keys. Its own on-screen keyboard lets the names be
// typed with the mouse.

#include "base/Timer.h"

#include <QDialog>
#include <array>

class KeyArray;
class OnScreenKeyboard;
struct KeyboardLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What a game asks of its players, beside their names.
struct PlayerQuestions
{
    // Snap: each player's snap key.
    bool snapKeys = false;
};

// The shared players can play a game that asks these questions: both names are known and,
// where the game asks for them, both snap keys.
bool sharedPlayersComplete(const PlayerQuestions& questions);

// How the dialog ended for the game that opened it.
enum class PlayersOutcome {
    Accepted, // OK: the shared players are the ones typed
    Kept,     // Cancel: the players stay as they were, and they can play
    Unusable, // Cancel without players the game can use: it goes back to the menu
};

// The dialog's own keyboard: small letters, with punctuation and editing keys beside them.
const KeyboardLayout& playerDialogKeyboard();

class GetNames : public QDialog
{
    Q_OBJECT
public:
    GetNames();

    QGroupBox* playersGroup;
    QRadioButton* onePlayerOption;  // " 1 joueur"
    QRadioButton* twoPlayersOption; // " 2 joueurs"
    QLabel* firstNameCaption;
    QLabel* secondNameCaption;
    QLabel* firstKeyCaption;  // "Touche?" of the first player
    QLabel* secondKeyCaption; // "Touche?" of the second player
    // 0 and 1: the names; 2 and 3: the snap keys.
    std::array<QLineEdit*, 4> TextBox{};
    QPushButton* okButton;           // "OK"
    QPushButton* cancelButton;       // "Cancel"
    QPushButton* showKeyboardButton; // shows or hides the keyboard
    OnScreenKeyboard* Keyboard;
    KeyArray& Letter;
    // The opening tick: fills the dialog from the shared players.
    Timer openingTimer{20};

    // The text box the keyboard types into: the one that last had the focus; -1 from the
    // opening tick until a box gets it.
    int CurrentBox = -1;
    QString TypedNameA;
    QString TypedNameB;
    int TypedKeyA = 0;
    int TypedKeyB = 0;
    // " 2 joueurs" or " 1 joueur" as chosen in the dialog; the shared TwoPlayers takes it
    // with OK only.
    bool TypedTwoPlayers = true;

    // The way every game opens the dialog: the opening tick, then the modal window.
    PlayersOutcome showModally(const PlayerQuestions& questions);

    void updateOkButton();

    // Cancel, and every other way of closing the dialog without OK: nothing typed or chosen
    // reaches the shared players.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onOpeningTimer();
    void onePlayerChosen();
    void twoPlayersChosen();
    void textChanged(int box);
    void checkKeyClash(int box);
    bool arrowOnOptions(int key);
    bool typedOnKeyboard(int box, QKeyEvent* event);
    void enterOnKeyboard(int box);
    void letterKey(int number);
    void enterOnScreen();
    void keyboardButton();
    void showKeyboard(bool shown);
    void accepted();

    bool asksKeys() const { return m_questions.snapKeys; }
    bool runOkIfEnabled();
    void focusBox(int box);

    PlayerQuestions m_questions;
    PlayersOutcome m_outcome = PlayersOutcome::Kept;
};
