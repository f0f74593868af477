// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One card of the memory grid: a picture stretched to the card, clicked with the mouse or,
// once reached with Tab or the arrow keys, turned with Enter or Space.

#include "base/ChoiceLabel.h"

class MemoryCard : public ChoiceLabel
{
    Q_OBJECT
public:
    explicit MemoryCard(QWidget* parent);

    // The cover, a word's picture or a colour tile, stretched to the card.
    void showPicture(const QPixmap& picture);
    // A word whose picture cannot be read: a plain card with the word written on it, so that
    // the game can go on.
    void showPlainCard(const QString& word);
};
