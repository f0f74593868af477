// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tictactoe/BoardWidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

SquareOutline::SquareOutline(QWidget* parent, int lineWidthPx) : QWidget(parent), m_lineWidth(lineWidthPx)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SquareOutline::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void SquareOutline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(m_colour, m_lineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const qreal inset = m_lineWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

WordChoiceBox::WordChoiceBox(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void WordChoiceBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Like a button: the click counts when it is let go over the box.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT chosen();
    QLabel::mouseReleaseEvent(event);
}

void WordChoiceBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: Q_EMIT chosen(); return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: Q_EMIT arrowPressed(event->key()); return;
    default: QLabel::keyPressEvent(event);
    }
}

void WordChoiceBox::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The focus shows as a dotted frame just inside the border, in the word's colour.
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

void WordChoiceBox::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void WordChoiceBox::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}
