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

class Connections : public TopicGame
{
    Q_OBJECT
public:
    Connections(SharedDialogs& dialogs, std::optional<WordSet>& topicSet);

    QWidget* Picture1;                                           // the board
    std::array<QLabel*, tictactoe::SquareCount> PictureBox{};    // the square pictures (card versions)
    std::array<SquareOutline*, tictactoe::SquareCount> Shape1{}; // the blinking frame inside PictureBox(i)
    std::array<QLabel*, tictactoe::SquareCount> Image2{};        // a plain picture stretched over square i
    std::array<SquareOutline*, tictactoe::SquareCount> Shape2{}; // the blinking frame over Image2(i)
    std::array<QLabel*, tictactoe::SquareCount> HighLight{};     // the coloured band behind WordBox(k)
    std::array<ChoiceLabel*, tictactoe::SquareCount> WordBox{};
    QLabel* PlayerName;
    QLabel* PictureBox1; // the review's picture frame
    QLabel* Image1;
    QLabel* WordBox1;
    QPushButton* Command10; // the review's "Encore"

    Timer TimerFlash{200};  // blinks a frame in a picture box
    Timer TimerFlash2{200}; // blinks a frame over an image
    Timer Timer2{1000};     // the result of a finished game
    Timer Timer4{1600};     // the computer's move

    tictactoe::TicTacToeBoard Board{};
    std::array<int, tictactoe::SquareCount> WordBoxOrder{}; // the word each word box shows
    int MoveNumber = 0;
    int LastStarter = 0;
    bool ComputerMoving = false;
    int FlashTicks = 0;
    int ChosenWordBox = 0;
    int ChosenSquare = 0;
    QString TurnName;

    // A move: the click of word box k, by a player or (with ComputerMoving) by the computer.
    void clickWordBox(int k);

protected:
    void startGame() override;
    void stopGame() override;

private:
    void NewGame();
    void showSquarePicture(int square, int n);
    void showTurn();
    void awaitMove();
    void onFlashTick(Timer& timer, std::array<SquareOutline*, tictactoe::SquareCount>& outlines);
    void ClaimSquare();
    void ShowResult();
    void ComputerMove();
    void moveFocusFrom(int k, int key);
    void focusNextWordBox(int k);
};
