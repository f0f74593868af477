#pragma once
// "Bataille": two piles of picture cards turn; the first player to press their key on a
// matching pair wins the pot.

#include "shell/frame/TopicGame.h"

#include <array>

class QLabel;

class Snap : public TopicGame
{
    Q_OBJECT
public:
    explicit Snap(SharedDialogs& dialogs);

    // The frames of the left, right and review cards, the pictures inside them and their words.
    std::array<QLabel*, 3> PictureBox{};
    std::array<QLabel*, 3> Image1{};
    std::array<QLabel*, 3> WordBox{};
    // The players with their snap keys, each followed by the cards they hold.
    QLabel* PlayA;
    QLabel* PlayB;
    std::array<QLabel*, 2> ScoreBox{};
    QPushButton* Command11; // the review's "Encore"

    // Turns the next card.
    Timer Timer1{1500};
    // The computer's snap press.
    Timer Timer4{750};

    // The card interval and the computer's reaction follow the speed and level options.
    void applySpeedOption();

    // Play goes on after a judged snap: both cards blank, the next one turns 100 ms later.
    void resumeAfterSnap();

protected:
    void startGame() override;
    void stopGame() override;
    // "Name (K)" for each player, and each score box just after its name.
    void showPlayers() override;
};
