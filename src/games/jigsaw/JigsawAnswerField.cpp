// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/jigsaw/JigsawAnswerField.h"

#include "base/Platform.h"

#include <QKeyEvent>
#include <optional>

namespace {

// Far above any word: the limit is lifted while the field's text is replaced.
constexpr int NoLimit = 32767;

// A character typed on the keyboard, or nothing for a key that types none (a shortcut such
// as Ctrl+V, a control character, a function key).
std::optional<QChar> typedCharacter(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return std::nullopt;
    return text.at(0);
}

} // namespace

JigsawAnswerField::JigsawAnswerField(QWidget* parent) : KeyOnlyField(parent)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
}

answer::Field JigsawAnswerField::field() const { return {text(), cursorPosition(), m_given}; }

void JigsawAnswerField::setField(const answer::Field& field)
{
    if (field.text != text())
        setText(field.text);
    setCursorPosition(field.caret);
}

void JigsawAnswerField::apply(const answer::KeyResult& result)
{
    if (result.beep)
        platform::beep();
    setField(result.field);
}

void JigsawAnswerField::maskAnswer(const QString& word)
{
    m_word = answer::judgedForm(word);
    const answer::Field masked = answer::maskAnswer(m_word);
    m_given = masked.given;
    setMaxLength(NoLimit);
    setText(masked.text);
    // Setting the limit sets the text again, which moves the caret to the end.
    setMaxLength(int(m_word.size()));
    setCursorPosition(masked.caret);
}

void JigsawAnswerField::markWrongLetters()
{
    const answer::Field reopened = answer::reopenAfterWrongAnswer(text(), m_word);
    m_given = reopened.given;
    setField(reopened);
}

void JigsawAnswerField::showAnswerWord() { setText(m_word); }

void JigsawAnswerField::pressLetterKey(int capitalCode) { apply(answer::pressLetterKey(field(), m_word, capitalCode)); }

void JigsawAnswerField::pressAccentKey(int smallCode) { apply(answer::pressAccentKey(field(), m_word, smallCode)); }

void JigsawAnswerField::keyPressEvent(QKeyEvent* event)
{
    const int length = int(text().size());
    const auto move = [&](answer::CaretMove to) { setCursorPosition(answer::moveCaret(cursorPosition(), length, to)); };
    // The caret keys move the caret and never select; Backspace and Delete only reopen a letter.
    switch (event->key()) {
    case Qt::Key_Home: move(answer::CaretMove::Home); return;
    case Qt::Key_End: move(answer::CaretMove::End); return;
    case Qt::Key_Left:
    case Qt::Key_Up: move(answer::CaretMove::Left); return;
    case Qt::Key_Right:
    case Qt::Key_Down: move(answer::CaretMove::Right); return;
    case Qt::Key_Delete: apply(answer::deleteForward(field(), m_word)); return;
    case Qt::Key_Backspace: apply(answer::backspace(field(), m_word)); return;
    default: break;
    }
    if (const std::optional<QChar> c = typedCharacter(event)) {
        apply(answer::typeCharacter(field(), m_word, *c));
        return;
    }
    // Everything else, the field's own editing shortcuts included, is not the field's to do.
    event->ignore();
}

void JigsawAnswerField::focusInEvent(QFocusEvent* event)
{
    // Tabbing into a line edit selects its text and puts the caret at the end; the caret
    // stays where the player left it.
    const int caret = cursorPosition();
    QLineEdit::focusInEvent(event);
    setCursorPosition(caret);
}
