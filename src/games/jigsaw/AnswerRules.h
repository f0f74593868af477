// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The jigsaw's answer field as plain rules: the field always holds as many characters as the
// word to find, a "?" for each letter still to write and every other character shown from
// the start. Letters overwrite the character under the caret; nothing a key does ever
// changes a character that the word shows from the start.
//
// The field is given some characters: the word's fixed characters, the article written in
// and, after a wrong answer, the letters kept as right. A given character is never written
// over: typed again, the caret steps past it, so that the whole word typed again after a wrong
// answer comes out once; a letter that differs goes to the next place still to write, so that
// "lemerle" typed into "?? ?????" gives "LE MERLE" without the space being typed.
//
// Positions: the caret is the number of characters before it, 0 to n for a word of n
// characters; the character under the caret is the one at index caret.

#include <QString>

namespace answer {

// A letter: A to Z, a to z and the accented letters (codes 192 to 255). Everything else
// (space, apostrophe, hyphen, digits, "œ") is a fixed character, shown from the start.
bool isLetter(QChar c);
bool isCapital(QChar c); // A to Z
bool isSmall(QChar c);   // a to z

constexpr QChar Gap = u'?';

struct Field
{
    QString text;
    int caret = 0;
    // The characters the field was given, "?" elsewhere: a letter counts as given while the
    // text still holds it there. Empty: only the word's fixed characters are given.
    QString given = {};
    friend bool operator==(const Field&, const Field&) = default;
};

// What a key did: the field afterwards, and whether it was refused with a beep.
struct KeyResult
{
    Field field;
    bool beep = false;
};

// The word as it is judged: a right single quotation mark is an apostrophe.
QString judgedForm(const QString& word);

// The field for a new word (in its judged form): "?" for each letter, the fixed characters
// as they are, and a leading article ("un ", "l'", "de la "...) written in, with the caret
// right after it; with no article (a word in capitals has none) the caret is at the start.
// All it shows is given.
Field maskAnswer(const QString& word);

// After a wrong answer: the characters that match the word stay, the others go back to "?"
// (or to the word's own character where it is a fixed one).
QString markWrongLetters(const QString& text, const QString& word);

// The field reopened after a wrong answer: the text marked, all it shows given, and the caret
// at the start, so that the whole word can be typed again; a letter that the field does not
// show under the caret still goes to the first "?".
Field reopenAfterWrongAnswer(const QString& text, const QString& word);

// A character typed on the computer's keyboard. A letter takes the case of the word's letter
// under the caret, an accented one too.
KeyResult typeCharacter(const Field& field, const QString& word, QChar c);

// Backspace: the character before the caret goes back to "?" unless the word shows it from
// the start; the caret moves left. A beep at the start.
KeyResult backspace(const Field& field, const QString& word);

// Delete: the character under the caret goes back to "?" unless the word shows it from the
// start; the caret moves right. A beep at the end.
KeyResult deleteForward(const Field& field, const QString& word);

enum class CaretMove { Home, End, Left, Right };
int moveCaret(int caret, int length, CaretMove move);

// An on-screen letter key (its capital's code): the letter in small where the word has a
// small letter a to z, else as its capital.
KeyResult pressLetterKey(const Field& field, const QString& word, int capitalCode);

// An on-screen accent key (its small letter's code): the accent letter in the case of the
// word's letter where it is written.
KeyResult pressAccentKey(const Field& field, const QString& word, int smallCode);

} // namespace answer
