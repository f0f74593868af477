// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/MemoryRules.h"

#include "base/Random.h"

#include <algorithm>

namespace memory {

CardRow dealCards()
{
    CardRow order{};
    for (int card = 0; card < CardCount; ++card) {
        const auto dealt = order.begin() + card;
        do
            order[card] = randomInt(CardCount);
        while (std::find(order.begin(), dealt, order[card]) != dealt);
    }
    return order;
}

int partnerOf(const CardRow& pictureOrder, int card)
{
    for (int other = 0; other < CardCount; ++other) {
        if (arePartners(pictureOrder[card], pictureOrder[other]))
            return other;
    }
    return -1; // not a deal: every value has its partner in one
}

} // namespace memory
