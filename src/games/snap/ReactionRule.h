// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long the computer takes to press its snap key on a matching pair, from the card
// interval T (ms) and its level: Novice T x 9 / 10, Moyen T x 6 / 10, Expert T x 3.5 rounded
// to the nearest whole number (a half to the even one) / 10. Divisions keep the whole part.

#include "base/ComputerLevel.h"

namespace snap {

int snapReactionDelay(int cardIntervalMs, ComputerLevel level);

} // namespace snap
