// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two kinds of controls the tic-tac-toe board adds to the common widgets: the coloured
// frame that blinks around a chosen square, and the word boxes under the board that the
// players click (or reach with the keyboard) to take a square.

#include <QColor>
#include <QLabel>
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

// A bordered word box that acts like a button: a left click, or Enter or Space while it has
// the focus, chooses it; the arrow keys ask to move the focus to a neighbour.
class WordChoiceBox : public QLabel
{
    Q_OBJECT
public:
    explicit WordChoiceBox(QWidget* parent);

Q_SIGNALS:
    void chosen();
    void arrowPressed(int key);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
