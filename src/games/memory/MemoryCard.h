// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One card of the memory grid: a picture stretched to the card, clicked with the mouse or,
// once reached with Tab or the arrow keys, turned with Enter or Space.

#include <QLabel>

class MemoryCard : public QLabel
{
    Q_OBJECT
public:
    explicit MemoryCard(QWidget* parent);

    // The cover, a word's picture or a colour tile, stretched to the card.
    void showPicture(const QPixmap& picture);
    // A word whose picture cannot be read: a plain card with the word written on it, so that
    // the game can go on.
    void showPlainCard(const QString& word);

Q_SIGNALS:
    void clicked();
    // An arrow key: the grid moves the focus to the next card that way.
    void stepRequested(Qt::Key arrow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};
