// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who plays the four topic games: two people, or one person against the computer; their names
// and, in Snap, their keys. The player dialog sets them, every topic game reads them, and they
// stay for the whole run. Player 1 is the first player, player 2 the second.

#include <QColor>
#include <QString>

// The second player's name when one person plays against the computer.
inline const QString ComputerName = QStringLiteral("L'ordinateur");

struct Players
{
    bool TwoPlayers = true;
    QString PlayerAName;
    QString PlayerBName; // ComputerName when one person plays
    // Snap keys: the character code of a capital letter, 0 while none is chosen; "?" for the
    // computer.
    int PlayerAKey = 0;
    int PlayerBKey = 0;

    // Who won the last finished pairs-memory or tic-tac-toe game, which decides who opens the
    // next game of either: 0 none yet (or a tic-tac-toe game under way), 1 or 2 that player,
    // 3 a draw.
    int LastWinner = 0;

    const QString& name(int player) const { return player == 1 ? PlayerAName : PlayerBName; }
    // The computer plays the second player when one person plays.
    bool isComputer(int player) const { return !TwoPlayers && player == 2; }

    bool operator==(const Players&) const = default;
};

// A player's colour, in the turn captions, the squares and pairs they take and the winner's
// line: the first player blue, the second red.
QColor playerColour(int player);

// How every game names the winner of a game (and Snap the winner of a pot): "Anne gagne!", with
// the tool tip " Anne wins! ", or " The computer wins! " when the computer won. Memory's tool tip
// ends without the last space (spaceAtEnd false).
struct WinnerLine
{
    QString caption;
    QString toolTip;
};
WinnerLine winnerLine(const QString& name, bool computer, bool spaceAtEnd = true);
