// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/MemoryCard.h"

#include "base/Widgets.h"

MemoryCard::MemoryCard(QWidget* parent) : ChoiceLabel(parent, FocusMark::Ring)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setScaledContents(true);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setFont(comicSans(14.25));
    // The plain card's face; a picture covers it whole.
    setColours(this, Qt::white, Qt::black);
    // Reached by the keyboard only: a mouse click turns the card without leaving a focus mark.
    setFocusPolicy(Qt::TabFocus);
}

void MemoryCard::showPicture(const QPixmap& picture)
{
    clear();
    setPixmap(picture);
}

void MemoryCard::showPlainCard(const QString& word)
{
    clear();
    setText(word);
}
