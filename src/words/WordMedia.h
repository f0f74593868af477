// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the words of the loaded set have their pictures and recordings, and how a word is
// shown and spoken. A built-in set keeps them in its folders under Pictures/ and Sounds/; a
// user's set beside its word file, named after the file and the entry's number there. Each
// path is built in ScratchPath before it is used.

#include "words/PictureCheck.h"

#include <QPixmap>
#include <QString>

// The picture of word n of the loaded set.
QString wordPicturePath(int n);

// Loads the picture of word n (ScratchPath: its path); a null pixmap when it cannot be read.
// A picture larger than frame (a user's photo) is decoded to fit it, keeping its proportions.
QPixmap wordPicture(int n, QSize frame = LargestPictureShown);

// The picture of a word on a card of the card games.
struct CardPicture
{
    QPixmap picture; // null when neither version can be read
    // The square card version ("...a.jpg"); false for the plain picture it fell back to.
    bool square = false;
};

// Loads the square card version of word n's picture for the card games, or its plain picture
// when the set has no card version of it (a user's set never has).
CardPicture cardPicture(int n, QSize frame = LargestPictureShown);

// Speaks word n: a built-in word from the sounds folder, a user's word by its full path.
// ScratchPath keeps what was played, for the review's "Encore".
void playWord(int n);

// Plays again the word sound named in ScratchPath.
void replayScratchSound();

// Word n as the screens show it: in capitals when CapitalLetters is set.
QString shownWord(int n);
