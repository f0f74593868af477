// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pairs memory: eighteen covered cards hide nine pairs; players turn two at a time. A pair
// scores and gives another go; a miss turns both cards back and passes the turn. In a
// one-player game the computer plays player B.

#include "frame/TopicGame.h"
#include "games/memory/MemMatch.h"
#include "games/memory/MemoryRules.h"

#include <array>

class MemoryCard;
class QLabel;

class Memory : public TopicGame
{
    Q_OBJECT
public:
    Memory(SharedDialogs& dialogs, std::optional<WordSet>& topicSet);

    static constexpr int CardCount = memory::CardCount;

    // The card grid and its cards. The review shows its word in the frame's own review card.
    QWidget* board;
    std::array<MemoryCard*, CardCount> cards{};
    QLabel* turnCaption; // whose turn it is, in the player's colour
    // A pair found or missed.
    MemMatch memMatchBox;

    // The verdict on the two cards of a turn.
    Timer verdictTimer{1700};
    // A pair was found.
    Timer pairTimer{20};
    // The computer's first card, then its second.
    Timer computerFirstCardTimer{500};
    Timer computerSecondCardTimer{1800};

protected:
    void startGame() override;
    void stopGame() override;

private:
    // The click of a card, by a person or by the computer.
    void cardClick(int card);
    void startMemoryGame();
    void endMemoryGame();
    void onVerdict();
    void onPairFound();
    void chooseComputerCards();
    void onComputerSecondCard();

    void showTurn();
    // The next turn of the current player: the computer's first card, or a person's clicks.
    void beginTurn();
    void coverCard(int card);
    void showMemMatch();
    // After a box: the board keeps the keyboard's card, else the panel takes the focus so that
    // no button is pressed by a stray key.
    void focusBoard();
    void stepFocus(int card, Qt::Key arrow);

    // The deal: the PictureOrder value of each card (memory::dealCards).
    memory::CardRow m_deal{};
    // Per card: face down, face up in this turn or found (memory::CardStateValue).
    memory::CardRow m_cardState{};
    // How often each card has been turned face up in this game, by either player.
    memory::CardRow m_seenCount{};
    // The player whose turn it is, 1 or 2, and the pairs each has found.
    int m_currentPlayer = 1;
    std::array<int, 2> m_pairsFound{};
    // A person's click on a card counts now.
    bool m_awaitingMove = false;
    // The cards turned in this turn, -1 while none.
    int m_firstCard = -1;
    int m_secondCard = -1;
    // The click now being made is the computer's own, accepted outside a person's turn.
    bool m_computerClick = false;
    // The computer's second card, chosen with its first.
    int m_computerSecond = -1;
};
