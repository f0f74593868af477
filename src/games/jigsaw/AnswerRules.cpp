// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/jigsaw/AnswerRules.h"

#include <QStringList>

namespace answer {

namespace {

// The articles written in from the start, tried in this order; the word's own case counts, so
// a word in capitals has none written in.
const QStringList articles = {QStringLiteral("un "),    QStringLiteral("du "),  QStringLiteral("l'"),
                              QStringLiteral("une "),   QStringLiteral("des "), QStringLiteral("de l'"),
                              QStringLiteral("de la "), QStringLiteral("le "),  QStringLiteral("la "),
                              QStringLiteral("les ")};

constexpr int CaseShift = 32;

QChar shifted(QChar c, int by) { return QChar(static_cast<char16_t>(c.unicode() + by)); }

// Small and capital letters, the accented ones as the capitals form of a word pairs them:
// codes 224 to 255 are small, each 32 above its capital.
bool isSmallLetter(QChar c) { return isSmall(c) || (c.unicode() >= 224 && c.unicode() <= 255); }
bool isCapitalLetter(QChar c) { return isCapital(c) || (c.unicode() >= 192 && c.unicode() <= 223); }

// A letter written in the case of the word's letter it stands for, so that a word in capitals
// is typed in capitals, its accented letters too, whatever the keyboard gives.
QChar inCaseOf(QChar c, QChar a)
{
    if (isSmallLetter(c) && isCapitalLetter(a))
        return shifted(c, -CaseShift);
    if (isCapitalLetter(c) && isSmallLetter(a))
        return shifted(c, CaseShift);
    return c;
}

// Writes c at index and puts the caret after it.
Field written(Field field, int index, QChar c)
{
    field.text[index] = c;
    field.caret = index + 1;
    return field;
}

// Puts back the "?" at index unless the word shows that character from the start.
void reopen(QString& text, const QString& word, int index)
{
    if (isLetter(word.at(index)))
        text[index] = Gap;
}

bool atEnd(const Field& field) { return field.caret >= field.text.size(); }

// The character at index was given to the field and is still there: a fixed character of the
// word, or a given letter nobody has taken away since.
bool isGiven(const Field& field, const QString& word, int index)
{
    if (!isLetter(word.at(index)))
        return true;
    return index < field.given.size() && field.given.at(index) != Gap && field.text.at(index) == field.given.at(index);
}

// The letter a key writes where the word has the given character.
using LetterFor = QChar (*)(QChar typed, QChar wordCharacter);

// A letter (or, from the keyboard, any character) put at the caret. Where the caret stands on
// a character that was not given it is written there. A given character is never written
// over: the same character typed again steps the caret past it; a letter that differs goes to
// the next place that was not given; with no such place, or for a character that is no
// letter, a beep.
KeyResult place(const Field& field, const QString& word, QChar typed, LetterFor letterFor)
{
    if (atEnd(field))
        return {field};
    const int caret = field.caret;
    if (!isGiven(field, word, caret)) {
        if (!isLetter(typed))
            return {field, true};
        return {written(field, caret, letterFor(typed, word.at(caret)))};
    }
    if (letterFor(typed, word.at(caret)) == field.text.at(caret)) {
        Field stepped = field;
        stepped.caret = caret + 1;
        return {stepped};
    }
    int next = caret + 1;
    while (next < field.text.size() && isGiven(field, word, next))
        ++next;
    if (!isLetter(typed) || next == field.text.size())
        return {field, true};
    return {written(field, next, letterFor(typed, word.at(next)))};
}

} // namespace

bool isLetter(QChar c)
{
    const char16_t code = c.unicode();
    return isCapital(c) || isSmall(c) || (code >= 192 && code <= 255);
}

bool isCapital(QChar c) { return c.unicode() >= u'A' && c.unicode() <= u'Z'; }

bool isSmall(QChar c) { return c.unicode() >= u'a' && c.unicode() <= u'z'; }

QString judgedForm(const QString& word)
{
    QString judged = word;
    judged.replace(QChar(0x2019), u'\''); // code 146 in Windows-1252
    return judged;
}

Field maskAnswer(const QString& word)
{
    Field field;
    field.text.reserve(word.size());
    for (QChar c : word)
        field.text.append(isLetter(c) ? Gap : c);
    for (const QString& article : articles) {
        if (word.startsWith(article)) {
            field.text.replace(0, article.size(), article);
            field.caret = int(article.size());
            break;
        }
    }
    field.given = field.text;
    return field;
}

QString markWrongLetters(const QString& text, const QString& word)
{
    QString marked(word.size(), Gap);
    for (int k = 0; k < word.size(); ++k) {
        if (k < text.size() && text.at(k) == word.at(k))
            marked[k] = word.at(k);
        else if (!isLetter(word.at(k)))
            marked[k] = word.at(k);
    }
    return marked;
}

Field reopenAfterWrongAnswer(const QString& text, const QString& word)
{
    const QString marked = markWrongLetters(text, word);
    return {marked, 0, marked};
}

KeyResult typeCharacter(const Field& field, const QString& word, QChar c) { return place(field, word, c, inCaseOf); }

KeyResult backspace(const Field& field, const QString& word)
{
    if (field.caret == 0)
        return {field, true};
    Field result = field;
    --result.caret;
    reopen(result.text, word, result.caret);
    return {result};
}

KeyResult deleteForward(const Field& field, const QString& word)
{
    if (atEnd(field))
        return {field, true};
    Field result = field;
    reopen(result.text, word, result.caret);
    ++result.caret;
    return {result};
}

int moveCaret(int caret, int length, CaretMove move)
{
    switch (move) {
    case CaretMove::Home: return 0;
    case CaretMove::End: return length;
    case CaretMove::Left: return caret > 0 ? caret - 1 : caret;
    case CaretMove::Right: return caret < length ? caret + 1 : caret;
    }
    return caret;
}

KeyResult pressLetterKey(const Field& field, const QString& word, int capitalCode)
{
    return place(field, word, QChar(static_cast<char16_t>(capitalCode)),
                 [](QChar capital, QChar a) { return isSmall(a) ? shifted(capital, CaseShift) : capital; });
}

KeyResult pressAccentKey(const Field& field, const QString& word, int smallCode)
{
    return place(field, word, QChar(static_cast<char16_t>(smallCode)), [](QChar small, QChar a) {
        const char16_t code = a.unicode();
        const bool capital = isCapital(a) || (code >= 192 && code <= 222);
        return capital ? shifted(small, -CaseShift) : small;
    });
}

} // namespace answer
