// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/snap/ReactionRule.h"

#include "base/Rounding.h"

namespace snap {

int snapReactionDelay(int cardIntervalMs, ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Novice: return cardIntervalMs * 9 / 10;
    case ComputerLevel::Moyen: return cardIntervalMs * 6 / 10;
    case ComputerLevel::Expert: break;
    }
    // T x 3.5 = 7T / 2.
    return halfToEven(7 * cardIntervalMs) / 10;
}

} // namespace snap
