// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/KeyOnlyField.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

KeyOnlyField::KeyOnlyField(QWidget* parent) : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool KeyOnlyField::editsFromOutside(const QKeyEvent* event)
{
    // Shift+Insert pastes, and on X11 Ctrl+Shift+Insert pastes the mouse selection.
    const bool insertPastes = event->key() == Qt::Key_Insert && event->modifiers().testFlag(Qt::ShiftModifier);
    return insertPastes || event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Undo)
           || event->matches(QKeySequence::Redo) || event->matches(QKeySequence::Cut);
}

void KeyOnlyField::keyPressEvent(QKeyEvent* event)
{
    if (editsFromOutside(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void KeyOnlyField::inputMethodEvent(QInputMethodEvent* event)
{
    // The desktop's composing of dead keys reaches a text box as an input method's text even
    // with input methods off. One character replacing nothing is a key typed; anything else
    // (a word, text replacing the field's) is not.
    const QString composed = event->commitString();
    if (composed.size() == 1 && composed.at(0).isPrint() && event->replacementLength() == 0
        && event->preeditString().isEmpty()) {
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, composed);
        keyPressEvent(&typed);
        event->accept();
        return;
    }
    event->ignore();
}

void KeyOnlyField::mousePressEvent(QMouseEvent* event)
{
    // The middle button pastes the mouse selection on X11.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void KeyOnlyField::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
