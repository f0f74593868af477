// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Bataille": two piles of picture cards turn; the first player to press their key on a
// matching pair wins the pot.

#include "frame/TopicGame.h"
#include "games/snap/SnapRules.h"
#include "games/snap/WinPoints.h"

#include <array>

class QLabel;

class Snap : public TopicGame
{
    Q_OBJECT
public:
    Snap(SharedDialogs& dialogs, std::optional<WordSet>& topicSet);

    // The frames of the left, right and review cards, the pictures inside them and their words.
    std::array<QLabel*, 3> PictureBox{};
    std::array<QLabel*, 3> Image1{};
    std::array<QLabel*, 3> WordBox{};
    // "A gagner:" and the pot beneath it.
    QLabel* Label1;
    QLabel* Played;
    // The players with their snap keys, each followed by the cards they hold.
    QLabel* PlayA;
    QLabel* PlayB;
    std::array<QLabel*, 2> ScoreBox{};
    QPushButton* Command10; // "Pause" / "Continuer"
    QPushButton* Command11; // the review's "Encore"
    // The judgement of a snap.
    WinPoints WinPointsBox;

    // Turns the next card.
    Timer Timer1{1500};
    // Speak the left and the right card's word, just after it shows.
    Timer SoundTimer1{20};
    Timer SoundTimer2{20};
    // The computer's snap press.
    Timer Timer4{750};

    // The game in play; the players' stacks are the shared PointsA and PointsB.
    int PotCards = 0;
    int LeftWord = -1;
    int RightWord = -1;
    // A snap press counts now: a card has turned since the last accepted press.
    bool SnapArmed = false;
    QString PotWinnerName;

    // The card interval and the computer's reaction follow the speed and level options.
    void applySpeedOption();

    // Play goes on after a judged snap: both cards blank, the next one turns 100 ms later, on
    // the left pile.
    void resumeAfterSnap();

    // A snap press: a typed character code, or the computer's snap::ComputerSnapCode.
    void SnapPress(int code);

protected:
    void startGame() override;
    void stopGame() override;
    // "Name (K)" for each player, and each score box just after its name.
    void showPlayers() override;
    // The screen sees every key before its controls do, so that a focused button never
    // keeps a snap key from counting.
    bool previewKey(QKeyEvent* key) override;

private:
    void onTimer1();
    void onPause();
    // Puts Timer1 on and turns a card at once. Timer1 is on before the card turns, so that a
    // card that ends the game leaves it off.
    void turnCardAndPlayOn();

    // Arms the snap keys and draws the word of the pile's next card.
    void DrawCardWord(snap::SnapPile pile);
    void showCard(snap::SnapPile pile);
    void clearCards();
    void speakCard(snap::SnapPile pile);
    bool bothCardsShowing() const;
    void JudgeSnap(snap::SnapPlayer presser);
    void ShowCounts();
    void endWithNoWinner();
    // The end of a game: the box over the screen, then the ready screen.
    void showWinGame();

    snap::SnapCounts counts() const;
    void setCounts(const snap::SnapCounts& counts);
};
