// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tictactoe/TicTacToeRules.h"

#include "base/Random.h"

#include <algorithm>

namespace tictactoe {

int checkForWinner(const TicTacToeBoard& board, int moveNumber)
{
    int result = NoResult;
    for (const auto& line : Lines) {
        for (int player : {FirstPlayerWon, SecondPlayerWon}) {
            if (std::all_of(line.begin(), line.end(), [&](int square) { return board[square] == player; }))
                result = player;
        }
    }
    if (result == NoResult && moveNumber == SquareCount + 1)
        result = Drawn;
    return result;
}

int lastStarterAtLoad(int lastWinner) { return lastWinner > 0 ? lastWinner : 0; }

int openingPlayer(int lastWinner, int lastStarter)
{
    const bool someoneWon = lastWinner == FirstPlayerWon || lastWinner == SecondPlayerWon;
    const int opener = (someoneWon ? lastWinner : lastStarter) + 1;
    return opener > 2 ? 1 : opener;
}

std::array<int, SquareCount> drawOrder()
{
    std::array<int, SquareCount> order{};
    for (int place = 0; place < SquareCount; ++place) {
        const auto before = order.begin() + place;
        do
            order[place] = randomInt(SquareCount);
        while (std::find(order.begin(), before, order[place]) != before);
    }
    return order;
}

int wordBoxFontSize(int length, bool capitals)
{
    // The boxes are narrow: long words and capitals, which are wider, step down sooner.
    if (capitals)
        return length >= 21 ? 11 : length >= 16 ? 13 : 14;
    return length >= 23 ? 13 : length >= 19 ? 14 : 16;
}

} // namespace tictactoe
