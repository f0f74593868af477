#include "games/guess/AnswerField.h"

#include "games/guess/GuessRules.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Every key binding that pastes: Ctrl+V and Shift+Insert, and on X11 Ctrl+Shift+Insert,
// which pastes the mouse selection.
bool pastes(QKeyEvent* event)
{
    return event->matches(QKeySequence::Paste)
           || (event->key() == Qt::Key_Insert && event->modifiers().testFlag(Qt::ShiftModifier));
}

} // namespace

AnswerField::AnswerField(QWidget* parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Composed text would bypass the letter case of the keys; accented letters have their
    // keys on the screen.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

int AnswerField::caretPosition() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void AnswerField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT enterPressed();
        return;
    }
    if (pastes(event)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isPrint()) {
        const QChar placed = TypedCharacter(typed.at(0), hiddenWord, caretPosition());
        if (placed != typed.at(0)) {
            QKeyEvent inCase(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                             event->nativeVirtualKey(), event->nativeModifiers(), QString(placed),
                             event->isAutoRepeat(), static_cast<quint16>(event->count()));
            QLineEdit::keyPressEvent(&inCase);
            event->setAccepted(inCase.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void AnswerField::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

void AnswerField::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the mouse selection on X11.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
