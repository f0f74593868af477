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
    QLabel* picture;    // inside PictureBox: the question mark, then the picture of the turn
    QLabel* wordListPanel;
    QLabel* WordList;
    QLabel* WordBox;               // the answer field's frame in a game, the word in the review
    GuessAnswerField* answerField; // the person's answer
    QLabel* AnswerBox;             // the computer's answer
    QLabel* PlayerName;            // "Joueur: " and the name of the player on turn
    QLabel* PlayA;
    QLabel* PlayB;
    QLabel* ScoreA;
    QLabel* ScoreB;
    // The letter keys (its letter panel) and the accent keys.
    OnScreenKeyboard Keyboard;
    QPushButton* nextTurnButton; // "Suivant"
    QPushButton* okButton;       // "OK": the answer is given

    Timer judgeTimer{1800};  // judges the answer of the turn
    Timer resultTimer{1200}; // the result of the finished game
    Timer typingTimer{1200}; // the computer types its answer; re-timed while it types

    // The word of the turn, the one a right answer names.
    int hiddenWord() const;
    // Shows the picture of the turn and says its word; the judgement follows. A turn's picture
    // is revealed, and its answer judged, once, however the reveal is asked for.
    void revealPicture();

protected:
    void startGame() override;
    void stopGame() override;
    void showPlayers() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void newGame();
    // Also "Suivant".
    void nextTurn();
    void showResult();
    bool computerOnTurn() const;
    void startComputerTurn();
    void giveAnswer();
    void insertAtCaret(QChar character);
    void onLetterKey(int code);
    void onAccentKey(int k);
    void judgeAnswer();
    void typeNextCharacter();

    // The game in play.
    guess::WordNumbers m_pictureOrder{}; // position p shows word m_pictureOrder[p]
    int m_picturePos = -1;
    guess::WordFlags m_wordFound{};
    guess::WordNumbers m_timesShown{};
    int m_previousWord = -1;
    // Not reset by a new game: its first turn goes to the player after the last one.
    int m_currentPlayer = 0;
    int m_pointsA = 0;
    int m_pointsB = 0;
    int m_computerGuess = 0;
    int m_typedCount = 0;
    // The picture of the turn is out: nothing more is taken for this turn's answer.
    bool m_revealed = false;
};
