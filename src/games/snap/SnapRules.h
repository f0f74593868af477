// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of snap that need no window: where each card comes from, the draw of a card's
// word, which presses count and for whom, the judgement of a press, where the pot goes, the
// end of a game and the texts and sounds that announce it.

#include <QString>
#include <functional>
#include <optional>

namespace snap {

constexpr int SnapCardCount = 50;
constexpr int SnapStartingStack = 25;

// The computer's snap press. No key can make it: a typed control character never counts as a
// press (Ctrl+A gives the same code).
constexpr int ComputerSnapCode = 1;

enum class SnapPlayer { A, B };

// The left pile is player A's, the right pile player B's.
enum class SnapPile { Left, Right };

// Each player's stack and the pot: the cards turned since the last snap. The three always
// add up to 50 between two events.
struct SnapCounts
{
    int PointsA = SnapStartingStack;
    int PointsB = SnapStartingStack;
    int PotCards = 0;

    friend bool operator==(const SnapCounts&, const SnapCounts&) = default;
};

// Every card lies in the pot: both stacks are empty and nobody has snapped.
bool allCardsTurned(const SnapCounts& counts);

// One card turned onto a pile: from the pile owner's stack, or from the other player's when
// the owner has none left. Not for a game whose cards have all been turned.
SnapCounts afterCardTurned(SnapCounts counts, SnapPile pile);

// The word of a pile's next card: a random one of the nine (randomWhole(n) draws 0 to n - 1),
// drawn again as long as it is the pile's previous word (-1: the pile has none yet).
int nextCardWord(int previousWord, const std::function<int(int)>& randomWhole);

// The code a typed text counts as: a single character that is not a control character.
std::optional<int> typedSnapCode(const QString& text);

// A small letter counts as its capital, as the player dialog stores the keys.
int snapKeyCode(int code);

// Whose press a code is: player A's key, player B's key, or the computer's press, which
// counts for player B. Any other code is nobody's.
std::optional<SnapPlayer> snapPresser(int code, int playerAKey, int playerBKey);

// Both cards show the same word. A blank card (a pile that has not turned since the last
// snap) matches nothing.
bool cardsMatch(int leftWord, int rightWord, bool bothShowing);

struct SnapVerdict
{
    bool right;
    SnapPlayer potWinner;

    friend bool operator==(const SnapVerdict&, const SnapVerdict&) = default;
};

// A press on a match wins the pot; any other press gives it to the other player.
SnapVerdict judgePress(bool match, SnapPlayer presser);

// The pot goes onto its winner's stack and a new pot starts empty.
SnapCounts afterPotGiven(SnapCounts counts, SnapPlayer winner);

// The player who holds every card.
std::optional<SnapPlayer> snapGameWinner(const SnapCounts& counts);

// The effect sound after a judged press: "dingdong.wav" or "error.wav" while play goes on;
// at the end of the game "laugh.wav" when the computer has won, else "success.wav".
QString pressEffect(bool right, const SnapCounts& after, bool twoPlayers);

// The verdict line of both result boxes and its tool tip.
QString verdictCaption(bool right);
QString verdictToolTip(bool right);

} // namespace snap
