// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's square in tic-tac-toe by words, at its three levels: it completes a line of
// its own first, then blocks the opponent's (not as a novice), then follows its opening book
// (as an expert), and otherwise takes a free square at random. The screen then plays the
// square as a person would, by clicking the word of its picture.

#include "base/ComputerLevel.h"
#include "games/tictactoe/TicTacToeRules.h"

namespace tictactoe {

// The computer counts the second player's squares as its own and the first player's as its
// opponent's, whichever of the two it plays for.
constexpr int OwnMark = 2;
constexpr int OpponentMark = 1;

// No square chosen (yet).
constexpr int NoChoice = -1;

// One of the 24 tests of a line to complete: when both squares of the pair carry the side's
// mark and the target is free, the target completes the line.
struct CompletionTest
{
    std::array<int, 2> pair;
    int target;
};

// In the order the computer tries them; when several hold, the last one decides.
inline constexpr std::array<CompletionTest, 24> CompletionTests{{
    {{0, 1}, 2}, {{0, 2}, 1}, {{0, 3}, 6}, {{0, 6}, 3}, {{0, 4}, 8}, {{0, 8}, 4}, {{1, 2}, 0}, {{1, 4}, 7},
    {{1, 7}, 4}, {{2, 5}, 8}, {{2, 8}, 5}, {{2, 4}, 6}, {{2, 6}, 4}, {{3, 6}, 0}, {{3, 4}, 5}, {{3, 5}, 4},
    {{4, 5}, 3}, {{4, 7}, 1}, {{4, 6}, 2}, {{4, 8}, 0}, {{5, 8}, 2}, {{6, 7}, 8}, {{6, 8}, 7}, {{7, 8}, 6},
}};

// The square that completes a line of side's marks: the target of the last test that holds,
// or NoChoice.
int lineCompletion(const TicTacToeBoard& board, int side);

// The expert's opening book for moves 1 to 6 (moveNumber is the move about to be made): a free
// square, or NoChoice when the book has nothing to say. Move 1 draws a random corner.
int openingBookMove(const TicTacToeBoard& board, int moveNumber);

// The computer's square at a level: always a free one (NoChoice only on a full board).
int chooseComputerSquare(const TicTacToeBoard& board, int moveNumber, ComputerLevel level);

} // namespace tictactoe
