// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Players.h"

QColor playerColour(int player) { return player == 1 ? QColor(0, 0, 255) : QColor(255, 0, 0); }

WinnerLine winnerLine(const QString& name, bool computer, bool spaceAtEnd)
{
    const QString toolTip = computer
                                ? QStringLiteral(" The computer wins! ")
                                : u' ' + name + (spaceAtEnd ? QStringLiteral(" wins! ") : QStringLiteral(" wins!"));
    return {name + QStringLiteral(" gagne!"), toolTip};
}
