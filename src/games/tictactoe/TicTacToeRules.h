// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of tic-tac-toe by words that need no window: the board and its lines, the end of a
// game, who opens the next one, the shuffles of pictures and words, and the size of a word in
// its box.

#include <QString>
#include <array>

namespace tictactoe {

constexpr int SquareCount = 9;

// Squares 0 to 8 row by row from the top left; each holds 0 (free), 1 or 2 (the player who
// took it).
using TicTacToeBoard = std::array<int, SquareCount>;

// The eight lines: the rows, the columns, then the two diagonals.
inline constexpr std::array<std::array<int, 3>, 8> Lines{{
    {0, 1, 2},
    {3, 4, 5},
    {6, 7, 8},
    {0, 3, 6},
    {1, 4, 7},
    {2, 5, 8},
    {0, 4, 8},
    {2, 4, 6},
}};

// The result of a game: none yet, a player's win, or a draw.
enum GameResult : int { NoResult = 0, FirstPlayerWon = 1, SecondPlayerWon = 2, Drawn = 3 };

// The result once a square has been taken; moveNumber is the number of the next move, so 10
// once all nine squares are taken. A line made on the ninth move is a win, not a draw.
int checkForWinner(const TicTacToeBoard& board, int moveNumber);

// Who opened the last game, as the screen remembers it when it is first opened: the result left
// by the last pairs memory game (0 when there is none).
int lastStarterAtLoad(int lastWinner);

// Who opens a new game: the loser of the last won game; after a draw or a stopped game, the
// player who did not open the last one.
int openingPlayer(int lastWinner, int lastStarter);

// A random order of the nine pictures or words: each place draws 0 to 8 again until it differs
// from the places before it.
std::array<int, SquareCount> drawOrder();

// The font size in points of a word in its box under the board, by the length of the word as
// shown, in capitals or as written.
int wordBoxFontSize(int length, bool capitals);

} // namespace tictactoe
