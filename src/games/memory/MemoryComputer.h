// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's play in pairs memory. Its strength is its memory: a card counts as
// remembered once it has been turned face up often enough in this game (by either player),
// and the level sets how often. It takes a remembered pair first; otherwise it turns a
// random card and then that card's partner when it remembers where the partner lies, or
// another random card.

#include "games/memory/MemoryRules.h"

namespace memory {

struct ComputerCards
{
    int first;
    int second;
};

class MemoryComputer
{
public:
    // The board as the screen holds it, read at each choice.
    MemoryComputer(const CardRow& pictureOrder, const CardRow& cardState, const CardRow& seenCount);

    bool remembers(int card, ComputerLevel level) const;

    // The two cards of the computer's turn. At least two cards must be face down.
    ComputerCards chooseComputerCards(ComputerLevel level) const;

private:
    bool faceDown(int card) const { return m_cardState[card] == FaceDown; }
    // A random face-down card other than `except`.
    int randomFaceDownCard(int except) const;

    const CardRow& m_pictureOrder;
    const CardRow& m_cardState;
    const CardRow& m_seenCount;
};

} // namespace memory
