// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a word of a set is shown and spoken, whichever set it came from: the load gave it its
// picture, the file of its card version if it has one, and the file it is spoken from.

#include "words/WordSet.h"

#include <QPixmap>
#include <QString>

// The word's picture, as it was read at load.
QPixmap wordPicture(const Word& word);

// The picture of a word on a card of the card games.
struct CardPicture
{
    QPixmap picture; // null when neither version can be read
    // The square card version ("...a.jpg"); false for the plain picture it fell back to.
    bool square = false;
};

// The square card version of the word's picture for the card games, or its plain picture when
// it has no card version (a user's word never has).
CardPicture cardPicture(const Word& word);

// Speaks the word; a word without a recording is silent.
void playWord(const Word& word);

// The word as the screens show it: in capitals when CapitalLetters is set.
QString shownWord(const Word& word);
