// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that acts as a button: a word box to click, a card to turn, an answer, a link. A left
// click (pressed and let go over it), or Enter or Space while it has the focus, chooses it; a
// held key chooses once, however long it is held. The arrow keys ask to move the focus to a
// neighbour. Whether it takes the focus, and how, is its owner's choice (setFocusPolicy).

#include <QLabel>

class ChoiceLabel : public QLabel
{
    Q_OBJECT
public:
    // How the focus shows on it.
    enum class FocusMark {
        // The window's own focus frame, as on every plain control (markFocusOfPlainControls).
        ByWindow,
        // A dotted frame just inside its edge, in its text colour.
        DottedFrame,
        // A thick black and yellow ring, which stands out on any picture.
        Ring,
    };

    explicit ChoiceLabel(QWidget* parent, FocusMark mark = FocusMark::DottedFrame);

Q_SIGNALS:
    void chosen();
    void arrowPressed(Qt::Key arrow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    FocusMark m_mark;
    bool m_pressed = false;
};
