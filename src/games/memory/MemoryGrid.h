// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the eighteen cards lie in the grid (five cards in the top and bottom rows, four in
// the two inner rows around an empty middle), and which card the arrow keys lead to.

#include "games/memory/MemoryRules.h"

#include <QPoint>
#include <array>

namespace memory {

// Left and top of each card inside the grid, in twips.
// clang-format off
inline constexpr std::array<QPoint, CardCount> CardPlaces = {{
    {0, 0},    {2760, 0},    {5520, 0},    {8280, 0},    {11040, 0},
    {0, 2070}, {2760, 2070},               {8280, 2070}, {11040, 2070},
    {0, 4140}, {2760, 4140},               {8280, 4140}, {11040, 4140},
    {0, 6180}, {2760, 6180}, {5520, 6180}, {8280, 6180}, {11040, 6180},
}};
// clang-format on

constexpr int CardWidth = 2775;
constexpr int CardHeight = 2085;

// The card an arrow key leads to from `card` (step: -1, 0 or 1 across and down), or -1 at the
// edge. Left and right stay in the row and jump the empty middle; up and down go to the
// nearest row that way, to its card nearest across (the lower number on a tie).
int cardInDirection(int card, int stepAcross, int stepDown);

} // namespace memory
