#pragma once
// Tic-tac-toe by words: nine pictures on a 3 x 3 board; a player takes a square by clicking
// the word that names its picture.

#include "shell/frame/TopicGame.h"

#include <array>

class QLabel;

class Connections : public TopicGame
{
    Q_OBJECT
public:
    explicit Connections(SharedDialogs& dialogs);

    static constexpr int SquareCount = 9;

    QWidget* Picture1; // the board
    std::array<QLabel*, SquareCount> PictureBox{};
    QLabel* PictureBox1; // the review's picture frame
    QLabel* Image1;
    QLabel* WordBox1;
    QPushButton* Command10; // the review's "Encore"

protected:
    void startGame() override;
    void stopGame() override;
};
