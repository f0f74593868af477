// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/snap/ReactionRule.h"

namespace {

// T x 3.5 = 7T / 2, a half going to the even neighbour.
int timesThreeAndAHalf(int t)
{
    const int sevenTimes = 7 * t;
    const int lower = sevenTimes / 2;
    if (sevenTimes % 2 == 0)
        return lower;
    return lower % 2 == 0 ? lower : lower + 1;
}

} // namespace

int snapReactionDelay(int cardIntervalMs, int difficulty)
{
    switch (difficulty) {
    case 1: return cardIntervalMs * 9 / 10;
    case 2: return cardIntervalMs * 6 / 10;
    default: return timesThreeAndAHalf(cardIntervalMs) / 10;
    }
}
