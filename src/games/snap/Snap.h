#pragma once
// "Bataille": two piles of picture cards turn; the first player to press their key on a
// matching pair wins the pot.

#include "shell/GameScreen.h"

#include <array>

class QLabel;

class Snap : public TopicGame
{
    Q_OBJECT
public:
    Snap();

    // The frames of the left and right cards, the pictures inside them and their words.
    std::array<QLabel*, 2> PictureBox{};
    std::array<QLabel*, 2> Image1{};
    std::array<QLabel*, 2> WordBox{};
    // The players with their snap keys, each followed by the cards they hold.
    QLabel* PlayA;
    QLabel* PlayB;
    std::array<QLabel*, 2> ScoreBox{};

    // Turns the next card.
    Timer Timer1{1500};
    // The computer's snap press; the options dialog times it by snapReactionDelay().
    Timer Timer4{750};

    // Play goes on after a judged snap: both cards blank, the next one turns 100 ms later.
    void resumeAfterSnap();

    // "Name (K)" for each player, and each score box just after its name.
    void showPlayers() override;
};
