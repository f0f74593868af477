// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordDisplay.h"

#include "base/SharedState.h"
#include "words/WordMedia.h"

#include <QLabel>
#include <QPixmap>

int wordFontSize(int length, bool capitals)
{
    // Capitals are wider, so they step down sooner.
    if (capitals)
        return length <= 15 ? 22 : length <= 20 ? 20 : 16;
    return length <= 18 ? 22 : length <= 22 ? 20 : 18;
}

QRect centrePicture(QSize picture, QSize frame)
{
    const QSize shown = picture.width() > frame.width() || picture.height() > frame.height()
                            ? picture.scaled(frame, Qt::KeepAspectRatio)
                            : picture;
    return {QPoint((frame.width() - shown.width()) / 2, (frame.height() - shown.height()) / 2), shown};
}

void showWordIn(QLabel* wordBox, const Word& word)
{
    const QString text = shownWord(word);
    QFont font = wordBox->font();
    font.setPointSize(wordFontSize(static_cast<int>(text.size()), state().CapitalLetters));
    wordBox->setFont(font);
    wordBox->setText(text);
}

void showPictureIn(QLabel* picture, const QPixmap& pixmap, const QWidget* frame)
{
    if (pixmap.isNull()) {
        picture->clear();
        return;
    }
    const QRect place = centrePicture(pixmap.size(), frame->contentsRect().size());
    if (place.isEmpty()) {
        picture->clear();
        return;
    }
    // A picture larger than its place is scaled down to the screen's pixels, not to the
    // logical ones: on a high-density screen it keeps the detail it has.
    const QSize screenPlace = place.size() * picture->devicePixelRatioF();
    QPixmap shown = pixmap.width() > screenPlace.width() || pixmap.height() > screenPlace.height()
                        ? pixmap.scaled(screenPlace, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        : pixmap;
    shown.setDevicePixelRatio(qreal(shown.width()) / place.width());
    picture->setPixmap(shown);
    picture->setGeometry(place.translated(frame->contentsRect().topLeft()));
}
