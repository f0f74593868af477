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

    QWidget* Picture1; // the card grid
    std::array<MemoryCard*, CardCount> PictureBox{};
    QLabel* PlayerName;  // whose turn it is, in the player's colour
    QLabel* PictureBox1; // the review's picture frame
    QLabel* Image1;
    QLabel* WordBox1;
    QPushButton* Command11; // the review's "Encore"
    // A pair found or missed.
    MemMatch MemMatchBox;

    // The verdict on the two cards of a turn.
    Timer Timer2{1700};
    // A pair was found.
    Timer Timer6{20};
    // The computer's first card, then its second.
    Timer Timer4{500};
    Timer Timer5{1800};

    // Per card: face down, face up in this turn or found (memory::CardStateValue).
    memory::CardRow CardState{};
    // How often each card has been turned face up in this game, by either player.
    memory::CardRow SeenCount{};
    int FirstCard = -1;
    int SecondCard = -1;
    // The click now being made is the computer's own, accepted outside a person's turn.
    bool ComputerClick = false;
    // Who found the last pair, then who won the game.
    QString WinnerName;
    int ComputerFirst = -1;
    int ComputerSecond = -1;

    // The click of a card, by a person or by the computer.
    void CardClick(int card);

protected:
    void startGame() override;
    void stopGame() override;

private:
    void StartMemoryGame();
    void EndMemoryGame();
    void onVerdict();
    void onPairFound();
    void ChooseComputerCards();
    void onComputerSecondCard();

    void ShowTurn();
    bool computersTurn() const;
    // The next turn of the current player: the computer's first card, or a person's clicks.
    void beginTurn();
    void coverCard(int card);
    void showMemMatch();
    // After a box: the board keeps the keyboard's card, else the panel takes the focus so that
    // no button is pressed by a stray key.
    void focusBoard();
    void stepFocus(int card, Qt::Key arrow);
};
