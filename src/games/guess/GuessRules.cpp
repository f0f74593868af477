// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/guess/GuessRules.h"

#include <algorithm>
#include <optional>

namespace guess {

namespace {

bool isSmallLetter(QChar c) { return c >= u'a' && c <= u'z'; }
bool isCapitalLetter(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isAccentedCapital(QChar c) { return c.unicode() >= 192 && c.unicode() <= 222; }

// Small letters, plain or accented, are 32 above their capitals.
constexpr char16_t CaseDistance = 32;

QChar shifted(QChar c, int by) { return QChar(static_cast<char16_t>(c.unicode() + by)); }

// The word's letter at the caret, or nothing at or past the end of the word.
std::optional<QChar> letterAt(const QString& word, int caret)
{
    if (caret < 0 || caret >= word.size())
        return std::nullopt;
    return word.at(caret);
}

} // namespace

WordNumbers drawPictureOrder(const WordDraw& draw)
{
    WordNumbers order{};
    for (int p = 0; p < WordsPerSet; ++p) {
        do
            order[p] = draw();
        while (std::find(order.begin(), order.begin() + p, order[p]) != order.begin() + p);
    }
    return order;
}

int nextPicturePos(int position, std::span<const int, WordsPerSet> order, const WordFlags& found)
{
    int next = position;
    for (int step = 0; step < WordsPerSet; ++step) {
        next = (next + 1) % WordsPerSet;
        if (!found[order[next]])
            return next;
    }
    return (position + 1) % WordsPerSet;
}

const std::array<QString, 18> ArticleTexts = {
    QStringLiteral("a "),    QStringLiteral("an "),    QStringLiteral("un "),    QStringLiteral("du "),
    QStringLiteral("une "),  QStringLiteral("una "),   QStringLiteral("uno "),   QStringLiteral("ein "),
    QStringLiteral("des "),  QStringLiteral("del "),   QStringLiteral("del'"),   QStringLiteral("de l'"),
    QStringLiteral("eine "), QStringLiteral("della "), QStringLiteral("de la "), QStringLiteral("le "),
    QStringLiteral("la "),   QStringLiteral("les "),
};

QString articleOf(const QString& word)
{
    for (const QString& article : ArticleTexts) {
        if (word.startsWith(article))
            return article;
    }
    if (word.startsWith(QStringLiteral("l'")))
        return QStringLiteral("l'");
    return {};
}

QChar typedCharacter(QChar typed, const QString& word, int caret)
{
    const std::optional<QChar> there = letterAt(word, caret);
    if (!there)
        return typed;
    if (isSmallLetter(typed) && isCapitalLetter(*there))
        return shifted(typed, -CaseDistance);
    if (isCapitalLetter(typed) && isSmallLetter(*there))
        return shifted(typed, CaseDistance);
    return typed;
}

QChar letterKeyCharacter(int code, const QString& word, int caret)
{
    const QChar small(static_cast<char16_t>(code));
    const std::optional<QChar> there = letterAt(word, caret);
    return there && isCapitalLetter(*there) ? shifted(small, -CaseDistance) : small;
}

QChar accentKeyCharacter(int tag, const QString& word, int caret)
{
    const QChar small(static_cast<char16_t>(tag));
    const std::optional<QChar> there = letterAt(word, caret);
    return there && (isCapitalLetter(*there) || isAccentedCapital(*there)) ? shifted(small, -CaseDistance) : small;
}

QString typeableSpelling(const QString& word)
{
    QString spelled = word;
    spelled.replace(QChar(0x0153), QStringLiteral("oe"));
    spelled.replace(QChar(0x0152), QStringLiteral("OE"));
    return spelled;
}

bool isRightAnswer(const QString& answer, const QString& word, const QString& capitals)
{
    if (answer == word || answer == capitals)
        return true;
    const QString spelled = typeableSpelling(word);
    return spelled != word && (answer == spelled || answer == normaliseWord(spelled).capitals);
}

int computerChooseWord(const ComputerTurn& turn, const WordDraw& draw)
{
    if (turn.difficulty == ComputerLevel::Expert && turn.timesShown[turn.hiddenWord] > 1)
        return turn.hiddenWord;
    for (;;) {
        const int guess = draw();
        const bool foundBefore = turn.difficulty != ComputerLevel::Novice && turn.found[guess];
        const bool justAsked = guess == turn.previousWord && turn.pointsGiven < 8;
        const bool otherArticle = !turn.words.value(guess).startsWith(turn.article);
        if (!foundBefore && !justAsked && !otherArticle)
            return guess;
    }
}

} // namespace guess
