// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer field of a human turn. What goes into it comes from key presses, each letter in
// the case of the hidden word's letter at the caret, and from the screen's own keys: nothing
// is pasted, dropped or composed into it, so an answer holds only what the keys can type.

#include "base/KeyOnlyField.h"

class GuessAnswerField : public KeyOnlyField
{
    Q_OBJECT
public:
    explicit GuessAnswerField(QWidget* parent);

    // The word of the turn, whose letters give typed letters their case.
    QString hiddenWord;

    // Where the next character goes: the caret, or the start of the selection it replaces.
    int caretPosition() const;

Q_SIGNALS:
    // Enter or Return: the answer is given. The key goes no further.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
