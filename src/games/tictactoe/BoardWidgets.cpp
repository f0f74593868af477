// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tictactoe/BoardWidgets.h"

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
