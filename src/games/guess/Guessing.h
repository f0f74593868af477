// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Guess-what: the pictures come round in a fixed hidden order; players type the word of the
// next one.

#include "dialogs/OnScreenKeyboard.h"
#include "frame/TopicGame.h"
#include "games/guess/GuessRules.h"

class GuessAnswerField;
class QLabel;

// Small letters with guess-what's "U" standing off the grid, hidden until wanted, and a row
// of accent keys above them.
const KeyboardLayout& guessKeyboard();

class Guessing : public TopicGame
{
    Q_OBJECT
public:
    Guessing(SharedDialogs& dialogs, std::optional<WordSet>& topicSet);

    QLabel* PictureBox; // the picture frame of the game and of the review
    QLabel* Image1;
    QLabel* Picture1; // the word-list panel
    QLabel* WordList;
    QLabel* WordBox;           // the answer field's frame in a game, the word in the review
    GuessAnswerField* TextBox; // the person's answer
    QLabel* AnswerBox;         // the computer's answer
    QLabel* PlayerName;        // "Joueur: " and the name of the player on turn
    QLabel* PlayA;
    QLabel* PlayB;
    QLabel* ScoreA;
    QLabel* ScoreB;
    OnScreenKeyboard Keyboard;
    QWidget* Picture2;      // the letter keys
    QWidget* FrenchChars;   // the accent keys
    KeyArray& Letter;       // Letter[97] to Letter[122]
    KeyArray& Char;         // Char[0] to Char[10]
    QPushButton* Command10; // "Suivant": the next turn
    QPushButton* Command11; // the review's "Encore"
    QPushButton* Command12; // "OK": the answer is given

    Timer Timer5{1800}; // judges the answer of the turn
    Timer Timer2{1200}; // the result of the finished game
    Timer Timer4{1200}; // the computer types its answer; re-timed while it types

    // The game in play.
    int PicturePos = -1;
    guess::WordFlags WordFound{};
    guess::WordNumbers TimesShown{};
    int PreviousWord = -1;
    QString TurnName;
    int ComputerGuess = 0;
    int TypedCount = 0;

    void NewGame();
    // Also "Suivant".
    void NextTurn();
    // Shows the picture of the turn and says its word; the judgement follows. A turn's picture
    // is revealed, and its answer judged, once.
    void RevealPicture();
    void ShowResult();
    void LabelLetterKeys();

    // The word of the turn.
    int hiddenWord() const;

protected:
    void startGame() override;
    void stopGame() override;
    void showPlayers() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool computerOnTurn() const;
    void ComputerChooseWord();
    void giveAnswer();
    void insertAtCaret(QChar character);
    void onLetterKey(int code);
    void onAccentKey(int k);
    void onTimer5();
    void onTimer4();

    // The picture of the turn is out: nothing more is taken for this turn's answer.
    bool m_revealed = false;
};
