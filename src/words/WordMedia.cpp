// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordMedia.h"

#include "base/SharedState.h"
#include "base/Sound.h"
#include "words/PictureCheck.h"

QPixmap wordPicture(const Word& word) { return QPixmap::fromImage(word.picture); }

CardPicture cardPicture(const Word& word)
{
    if (!word.cardPicture.isEmpty()) {
        QPixmap card = QPixmap::fromImage(readPicture(word.cardPicture));
        if (!card.isNull())
            return {std::move(card), true};
    }
    return {wordPicture(word), false};
}

void playWord(const Word& word)
{
    if (!word.recording.isEmpty())
        playSoundFile(word.recording);
}

QString shownWord(const Word& word) { return state().CapitalLetters ? word.capitals : word.shown; }
