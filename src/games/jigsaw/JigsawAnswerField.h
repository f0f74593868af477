// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The jigsaw's answer field: one line that always holds as many characters as the word to
// find, written in overwrite mode by the keys of the computer's keyboard and the on-screen
// letter and accent keys. Its text changes only through those keys and the game: pasting,
// undo, dragging text in, the context menu and input-method text are all refused, since every
// rule of the field counts on its text keeping the word's length.
// The game closes the field by disabling it: a disabled field takes no key, and shows its text.

#include "games/jigsaw/AnswerRules.h"

#include "base/KeyOnlyField.h"

class JigsawAnswerField : public KeyOnlyField
{
    Q_OBJECT
public:
    explicit JigsawAnswerField(QWidget* parent);

    // The word to find, as it is judged.
    const QString& answerWord() const { return m_word; }

    // Fills the field for a new word: a "?" for each letter, the rest and a leading article
    // written in, the caret placed, the length limit set to the word's.
    void maskAnswer(const QString& word);
    // After a wrong answer: the wrong letters go back to "?", the right ones are kept as given,
    // and the caret goes back to the start.
    void markWrongLetters();
    // Shows the word itself, when the picture is lost.
    void showAnswerWord();

    // The on-screen keys.
    void pressLetterKey(int capitalCode);
    void pressAccentKey(int smallCode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    answer::Field field() const;
    void setField(const answer::Field& field);
    // What a key did; a refused key beeps.
    void apply(const answer::KeyResult& result);

    QString m_word;
    // What the field was given: see answer::Field.
    QString m_given;
};
