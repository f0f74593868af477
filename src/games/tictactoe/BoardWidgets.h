// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The control the tic-tac-toe board adds to the common widgets: the coloured frame that blinks
// around a chosen square.

#include <QColor>
#include <QWidget>

// A rectangle outline in a colour, drawn inside its bounds; clicks go through it.
class SquareOutline : public QWidget
{
    Q_OBJECT
public:
    SquareOutline(QWidget* parent, int lineWidthPx);

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_lineWidth;
    QColor m_colour = Qt::black;
};
