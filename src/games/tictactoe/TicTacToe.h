// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tic-tac-toe by words: nine pictures on a 3 x 3 board; a player takes a square by clicking
// the word that names its picture.

#include "frame/TopicGame.h"
#include "games/tictactoe/TicTacToeRules.h"

#include <array>

class QLabel;
class SquareOutline;
class ChoiceLabel;

class TicTacToe : public TopicGame
{
    Q_OBJECT
public:
    TicTacToe(SharedDialogs& dialogs, std::optional<WordSet>& topicSet);

    QWidget* board;
    // Square i shows the card version of its picture in PictureBox[i]; a picture without one
    // stands stretched in plainPictures[i] instead. Each has its own blinking outline.
    std::array<QLabel*, tictactoe::SquareCount> PictureBox{};
    std::array<SquareOutline*, tictactoe::SquareCount> pictureOutlines{};
    std::array<QLabel*, tictactoe::SquareCount> plainPictures{};
    std::array<SquareOutline*, tictactoe::SquareCount> plainOutlines{};
    std::array<QLabel*, tictactoe::SquareCount> HighLight{}; // the coloured band behind WordBox[k]
    std::array<ChoiceLabel*, tictactoe::SquareCount> WordBox{};
    QLabel* PlayerName; // "Player: " and the name of the player on turn

    Timer flashTimer{200};         // blinks the outline of a square shown in its picture box
    Timer plainFlashTimer{200};    // the same over a plain picture
    Timer resultTimer{1000};       // the result of a finished game
    Timer computerMoveTimer{1600}; // the computer's move

protected:
    void startGame() override;
    void stopGame() override;

private:
    void newGame();
    void showSquarePicture(int square, int n);
    void showTurn();
    void awaitMove();
    // A move: the click of word box k, by a player or (with m_computerMoving) by the computer.
    void clickWordBox(int k);
    void onFlashTick(Timer& timer, std::array<SquareOutline*, tictactoe::SquareCount>& outlines);
    void claimSquare();
    void showResult();
    void computerMove();
    void moveFocusFrom(int k, int key);
    void focusNextWordBox(int k);

    // The game in play.
    tictactoe::TicTacToeBoard m_board{};
    std::array<int, tictactoe::SquareCount> m_pictureOrder{}; // the word whose picture stands on each square
    std::array<int, tictactoe::SquareCount> m_wordBoxOrder{}; // the word each word box shows
    // The square shows its plain picture, stretched, rather than a card picture or a colour.
    std::array<bool, tictactoe::SquareCount> m_standsPlain{};
    int m_currentPlayer = 0;
    int m_moveNumber = 0;
    // Who opened the last game on this screen; seeded by the result the pairs memory game left.
    int m_lastStarter = 0;
    // A person's click on a word is taken: the game waits for their move.
    bool m_awaitingMove = false;
    // The computer's own click on its word is under way.
    bool m_computerMoving = false;
    int m_flashTicks = 0;
    // The outline and the band are hidden in this half of a blink.
    bool m_flashOff = false;
    int m_chosenWordBox = 0;
    int m_chosenSquare = 0;
};
