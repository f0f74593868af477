// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ChoiceLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ChoiceLabel::ChoiceLabel(QWidget* parent, FocusMark mark) : QLabel(parent), m_mark(mark)
{
    // What it shows is a word, a name or a caption, never markup (see makeLabel).
    setTextFormat(Qt::PlainText);
}

void ChoiceLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ChoiceLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Like a button: the click counts when the left button is let go over the label it was
    // pressed on.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        Q_EMIT chosen();
}

void ChoiceLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            Q_EMIT chosen();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: Q_EMIT arrowPressed(static_cast<Qt::Key>(event->key())); return;
    default: QLabel::keyPressEvent(event);
    }
}

void ChoiceLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void ChoiceLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void ChoiceLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus() || m_mark == FocusMark::ByWindow)
        return;
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    if (m_mark == FocusMark::DottedFrame) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
        return;
    }
    const QRect ring = rect().adjusted(4, 4, -4, -4);
    painter.setPen(QPen(Qt::black, 8));
    painter.drawRect(ring);
    painter.setPen(QPen(Qt::yellow, 4));
    painter.drawRect(ring);
}
