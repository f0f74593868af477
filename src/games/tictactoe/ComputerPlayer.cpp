// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tictactoe/ComputerPlayer.h"

#include "base/Random.h"

#include <algorithm>
#include <initializer_list>

namespace tictactoe {

namespace {

bool isCorner(int square) { return square == 0 || square == 2 || square == 6 || square == 8; }

bool allHold(const TicTacToeBoard& board, std::initializer_list<int> squares, int mark)
{
    return std::all_of(squares.begin(), squares.end(), [&](int square) { return board[square] == mark; });
}

int randomSquareWhere(const auto& wanted)
{
    int square = randomInt(SquareCount);
    while (!wanted(square))
        square = randomInt(SquareCount);
    return square;
}

// Move 2: the opponent has opened.
int answerToOpening(const TicTacToeBoard& board)
{
    const auto opponentHolds = [&](int square) { return board[square] == OpponentMark; };
    if (opponentHolds(0) || opponentHolds(2) || opponentHolds(6) || opponentHolds(8))
        return 4;
    if (opponentHolds(4))
        return 2;
    if (opponentHolds(1) || opponentHolds(5))
        return 6;
    return 2;
}

// Move 3: the computer opened in a corner and the opponent has answered.
int secondOwnMove(const TicTacToeBoard& board)
{
    const int corners[] = {0, 2, 6, 8};
    const auto freeCorners =
        std::count_if(std::begin(corners), std::end(corners), [&](int square) { return board[square] == 0; });
    if (freeCorners == 3 && board[4] == 0)
        return 4;
    // From an own corner: the opposite corner when it is free, else the next one round.
    struct CornerRule
    {
        int own, opposite, otherwise;
    };
    static constexpr CornerRule rules[] = {{0, 8, 6}, {2, 6, 0}, {6, 2, 8}, {8, 0, 2}};
    for (const CornerRule& rule : rules) {
        if (board[rule.own] == OwnMark)
            return board[rule.opposite] == 0 ? rule.opposite : rule.otherwise;
    }
    return NoChoice;
}

// Move 5: a fork from the computer's two squares.
int forkMove(const TicTacToeBoard& board)
{
    struct ForkRule
    {
        std::initializer_list<int> own;
        std::initializer_list<int> free;
        int choice;
    };
    static const ForkRule rules[] = {
        {{0, 4}, {1, 2}, 2}, {{0, 4}, {3, 6}, 6}, {{2, 4}, {1, 0}, 0}, {{2, 4}, {5, 8}, 8}, {{6, 4}, {3, 0}, 0},
        {{6, 4}, {7, 8}, 8}, {{8, 4}, {7, 6}, 6}, {{8, 4}, {5, 2}, 2}, {{0, 8}, {2}, 2},    {{0, 8}, {6}, 6},
        {{0, 6}, {2}, 2},    {{0, 6}, {8}, 8},    {{0, 2}, {6}, 6},    {{0, 2}, {8}, 8},    {{2, 6}, {0}, 0},
        {{2, 6}, {8}, 8},    {{2, 8}, {0}, 0},    {{2, 8}, {6}, 6},    {{6, 8}, {0}, 0},    {{6, 8}, {2}, 2},
    };
    for (const ForkRule& rule : rules) {
        if (allHold(board, rule.own, OwnMark) && allHold(board, rule.free, 0))
            return rule.choice;
    }
    return NoChoice;
}

// Move 6: the opposite corner of an own corner, past a free centre.
int oppositeCornerMove(const TicTacToeBoard& board)
{
    struct Rule
    {
        int own, opposite;
    };
    static constexpr Rule rules[] = {{0, 8}, {2, 6}, {6, 2}, {8, 0}};
    for (const Rule& rule : rules) {
        if (board[rule.own] == OwnMark && board[4] == 0 && board[rule.opposite] == 0)
            return rule.opposite;
    }
    return NoChoice;
}

} // namespace

int lineCompletion(const TicTacToeBoard& board, int side)
{
    int choice = NoChoice;
    for (const CompletionTest& test : CompletionTests) {
        if (board[test.pair[0]] == side && board[test.pair[1]] == side && board[test.target] == 0)
            choice = test.target;
    }
    return choice;
}

int openingBookMove(const TicTacToeBoard& board, int moveNumber)
{
    int choice = NoChoice;
    switch (moveNumber) {
    case 1: choice = randomSquareWhere(isCorner); break;
    case 2: choice = answerToOpening(board); break;
    case 3: choice = secondOwnMove(board); break;
    case 4: {
        const int candidates[] = {4, 1, 3};
        const auto first =
            std::find_if(std::begin(candidates), std::end(candidates), [&](int square) { return board[square] == 0; });
        choice = first == std::end(candidates) ? NoChoice : *first;
        break;
    }
    case 5: choice = forkMove(board); break;
    case 6: choice = oppositeCornerMove(board); break;
    default: break;
    }
    // A computer playing for the first player meets its "own" marks where the book expects the
    // opponent's; a square the book names that is already taken is no choice.
    return choice != NoChoice && board[choice] != 0 ? NoChoice : choice;
}

int chooseComputerSquare(const TicTacToeBoard& board, int moveNumber, ComputerLevel level)
{
    int choice = lineCompletion(board, OwnMark);
    if (choice == NoChoice && level != ComputerLevel::Novice)
        choice = lineCompletion(board, OpponentMark);
    if (choice == NoChoice && level == ComputerLevel::Expert)
        choice = openingBookMove(board, moveNumber);
    if (choice == NoChoice && std::find(board.begin(), board.end(), 0) != board.end())
        choice = randomSquareWhere([&](int square) { return board[square] == 0; });
    return choice;
}

} // namespace tictactoe
