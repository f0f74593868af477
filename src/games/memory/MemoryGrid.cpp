// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/MemoryGrid.h"

#include <cstdlib>
#include <tuple>

namespace memory {

int cardInDirection(int card, int stepAcross, int stepDown)
{
    const QPoint from = CardPlaces[card];
    int best = -1;
    std::tuple<int, int> bestDistance;
    for (int other = 0; other < CardCount; ++other) {
        const QPoint offset = CardPlaces[other] - from;
        const int along = offset.x() * stepAcross + offset.y() * stepDown;
        const int across = std::abs(offset.x()) * std::abs(stepDown) + std::abs(offset.y()) * std::abs(stepAcross);
        if (along <= 0 || (stepAcross != 0 && across != 0))
            continue;
        const std::tuple<int, int> distance{along, across};
        if (best == -1 || distance < bestDistance) {
            best = other;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace memory
