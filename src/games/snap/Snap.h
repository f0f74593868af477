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

    // The frames of the left and right cards, the pictures inside them and their words. The
    // review shows its word in the frame's own review card.
    std::array<QLabel*, 2> cardFrames{};
    std::array<QLabel*, 2> cardPictures{};
    std::array<QLabel*, 2> cardWords{};
    // "A gagner:" and the pot beneath it.
    QLabel* potCaption;
    QLabel* potCount;
    // The players with their snap keys, each followed by the cards they hold.
    QLabel* playerACaption;
    QLabel* playerBCaption;
    std::array<QLabel*, 2> stackCounts{};
    QPushButton* pauseButton; // "Pause" / "Continuer"
    // The judgement of a snap.
    WinPoints winPointsBox;

    // Turns the next card.
    Timer cardTimer{1500};
    // Speak the left and the right card's word, just after it shows.
    Timer speakLeftTimer{20};
    Timer speakRightTimer{20};
    // The computer's snap press.
    Timer computerSnapTimer{750};

    // The card interval and the computer's reaction follow the speed and level options.
    void applySpeedOption();

protected:
    void startGame() override;
    void stopGame() override;
    // "Name (K)" for each player, and each score box just after its name.
    void showPlayers() override;
    // The screen sees every key before its controls do, so that a focused button never
    // keeps a snap key from counting.
    bool previewKey(QKeyEvent* key) override;

private:
    void turnNextCard();
    void onPause();
    // Puts cardTimer on and turns a card at once. cardTimer is on before the card turns, so
    // that a card that ends the game leaves it off.
    void turnCardAndPlayOn();
    // Play goes on after a judged snap: both cards blank, the next one turns 100 ms later, on
    // the left pile.
    void resumeAfterSnap();

    // A snap press: a typed character code, or the computer's snap::ComputerSnapCode.
    void snapPress(int code);
    // Arms the snap keys and draws the word of the pile's next card.
    void drawCardWord(snap::SnapPile pile);
    void showCard(snap::SnapPile pile);
    void clearCards();
    void speakCard(snap::SnapPile pile);
    bool bothCardsShowing() const;
    void judgeSnap(snap::SnapPlayer presser);
    void setCounts(const snap::SnapCounts& counts);
    void endWithNoWinner();
    // The end of a game: the box over the screen, then the ready screen.
    void showWinGame();

    // Each player's stack and the pot.
    snap::SnapCounts m_counts;
    // The word on each pile's top card; -1 before the pile's first card of a game.
    int m_leftWord = -1;
    int m_rightWord = -1;
    // The pile the next card turns onto.
    snap::SnapPile m_nextPile = snap::SnapPile::Left;
    // A snap press counts now: a card has turned since the last accepted press.
    bool m_snapArmed = false;
    // "Pause" was pressed and "Continuer" not yet.
    bool m_paused = false;
};
