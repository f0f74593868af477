// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/MemoryComputer.h"

#include "base/Random.h"

namespace memory {

MemoryComputer::MemoryComputer(const CardRow& pictureOrder, const CardRow& cardState, const CardRow& seenCount)
    : m_pictureOrder(pictureOrder), m_cardState(cardState), m_seenCount(seenCount)
{}

bool MemoryComputer::remembers(int card, ComputerLevel level) const
{
    return m_seenCount[card] >= sightingsToRemember(level);
}

int MemoryComputer::randomFaceDownCard(int except) const
{
    // Drawn again until it fits: the screen lets the computer play only while a pair, so two
    // face-down cards, is left.
    int card;
    do
        card = randomInt(CardCount);
    while (card == except || !faceDown(card));
    return card;
}

ComputerCards MemoryComputer::chooseComputerCards(ComputerLevel level) const
{
    const auto known = [&](int card) { return faceDown(card) && remembers(card, level); };

    // A remembered pair, the lowest first card first.
    for (int i = 0; i < CardCount - 1; ++i) {
        for (int j = i + 1; j < CardCount; ++j) {
            if (known(i) && known(j) && arePartners(m_pictureOrder[i], m_pictureOrder[j]))
                return {i, j};
        }
    }

    // A card it does not know, then its partner if it remembers where that lies.
    const int first = randomFaceDownCard(-1);
    const int partner = partnerOf(m_pictureOrder, first);
    if (known(partner))
        return {first, partner};
    return {first, randomFaceDownCard(first)};
}

} // namespace memory
