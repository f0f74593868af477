// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of pairs memory that need no window: the deal, which cards make a pair, who
// opens a game and whose turn comes next, and how often the computer must see a card to
// remember it.

#include "base/ComputerLevel.h"

#include <array>

namespace memory {

constexpr int CardCount = 18;
constexpr int PairCount = 9;

// One value per card, as the screen keeps them: the deal (PictureOrder values), each card's
// CardState and how often it has been seen.
using CardRow = std::array<int, CardCount>;

// CardState of a card.
enum CardStateValue : int {
    FaceDown = 0,
    FaceUp = 1, // turned in the current turn
    Found = 2,
};

// PictureOrder: eighteen different values from 0 to 17, each drawn from 0 to 17 again until
// it differs from every earlier one. Values k and k + 9 are the two cards of word k.
CardRow dealCards();

// The word a card of this PictureOrder value carries.
constexpr int wordOfCard(int orderValue) { return orderValue >= PairCount ? orderValue - PairCount : orderValue; }

// Two PictureOrder values make a pair when one is the other plus 9.
constexpr bool arePartners(int orderA, int orderB)
{
    return orderA == orderB + PairCount || orderB == orderA + PairCount;
}

// The card that carries the same word as `card`.
int partnerOf(const CardRow& pictureOrder, int card);

// LastWinner + 1, or player 1 past player 2: the loser of the last won game opens; after a
// drawn game (3) or when no game has been won (0), player A opens.
constexpr int openingPlayer(int lastWinner) { return lastWinner + 1 > 2 ? 1 : lastWinner + 1; }

constexpr int otherPlayer(int player) { return player + 1 > 2 ? 1 : player + 1; }

// The computer remembers a card once it has been turned this often in the game: three times
// for Novice, twice for Moyen, once for Expert.
constexpr int sightingsToRemember(ComputerLevel level) { return 4 - static_cast<int>(level); }

} // namespace memory
