// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/MemoryCard.h"

#include "base/Widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

MemoryCard::MemoryCard(QWidget* parent) : QLabel(parent)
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

void MemoryCard::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void MemoryCard::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release of the left button over the same card.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        Q_EMIT clicked();
}

void MemoryCard::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            Q_EMIT clicked();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: Q_EMIT stepRequested(static_cast<Qt::Key>(event->key())); return;
    default: QLabel::keyPressEvent(event);
    }
}

void MemoryCard::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void MemoryCard::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void MemoryCard::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // A thick ring in two colours stays visible on every picture and on both tiles.
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    const QRect ring = rect().adjusted(4, 4, -4, -4);
    painter.setPen(QPen(Qt::black, 8));
    painter.drawRect(ring);
    painter.setPen(QPen(Qt::yellow, 4));
    painter.drawRect(ring);
}
