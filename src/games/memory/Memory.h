#pragma once
// Pairs memory: eighteen covered cards hide nine pairs; players turn two at a time.

#include "shell/frame/TopicGame.h"

#include <array>

class QLabel;

class Memory : public TopicGame
{
    Q_OBJECT
public:
    explicit Memory(SharedDialogs& dialogs);

    static constexpr int CardCount = 18;

    QWidget* Picture1; // the card grid
    std::array<QLabel*, CardCount> PictureBox{};
    QLabel* PlayerName;
    QLabel* PictureBox1; // the review's picture frame
    QLabel* Image1;
    QLabel* WordBox1;
    QPushButton* Command11; // the review's "Encore"

protected:
    void startGame() override;
    void stopGame() override;

private:
    void coverCard(int card);
};
