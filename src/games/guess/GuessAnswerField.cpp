// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/guess/GuessAnswerField.h"

#include "games/guess/GuessRules.h"

#include <QKeyEvent>

GuessAnswerField::GuessAnswerField(QWidget* parent) : KeyOnlyField(parent) {}

int GuessAnswerField::caretPosition() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void GuessAnswerField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT enterPressed();
        return;
    }
    if (editsFromOutside(event)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isPrint()) {
        const QChar placed = guess::typedCharacter(typed.at(0), hiddenWord, caretPosition());
        if (placed != typed.at(0)) {
            QKeyEvent inCase(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                             event->nativeVirtualKey(), event->nativeModifiers(), QString(placed),
                             event->isAutoRepeat(), static_cast<quint16>(event->count()));
            KeyOnlyField::keyPressEvent(&inCase);
            event->setAccepted(inCase.isAccepted());
            return;
        }
    }
    KeyOnlyField::keyPressEvent(event);
}
