// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/millionaire/QuizRules.h"

#include "base/Random.h"
#include "words/TopicTable.h"

#include <algorithm>

namespace quiz {

namespace {

const char* const amounts[LadderRows + 1] = {"0",       "100",     "200",     "300",      "500",    "1,000",
                                             "2,000",   "4,000",   "8,000",   "16,000",   "32,000", "64,000",
                                             "125,000", "250,000", "500,000", "1 million"};

// The amounts as the ladder shows them, with the euro sign.
const char* const ladderAmounts[LadderRows] = {"€100",    "€200",     "€300",     "€500",     "€1,000",
                                               "€2,000",  "€4,000",   "€8,000",   "€16,000",  "€32,000",
                                               "€64,000", "€125,000", "€250,000", "€500,000", "€1 MILLION"};

bool contains(const int* first, const int* last, int value) { return std::find(first, last, value) != last; }

} // namespace

QString ladderCaption(int row)
{
    // Row numbers below 10 are padded with two spaces so that the amounts line up.
    const QString number = row + 1 < 10 ? QStringLiteral("  %1").arg(row + 1) : QString::number(row + 1);
    return number + QStringLiteral("      ") + QString::fromUtf8(ladderAmounts[row]);
}

std::optional<QString> findWinnings(int ladderLevel)
{
    if (ladderLevel < 0 || ladderLevel > LadderRows)
        return std::nullopt;
    return QString::fromLatin1(amounts[ladderLevel]);
}

std::array<int, AnswerCount> drawQuestionWords(int wordCount)
{
    std::array<int, AnswerCount> words{};
    for (int i = 0; i < AnswerCount; ++i) {
        do
            words[i] = randomInt(wordCount);
        while (contains(words.data(), words.data() + i, words[i]));
    }
    return words;
}

std::array<int, AnswerCount> drawBoxOrder()
{
    std::array<int, AnswerCount> order{};
    for (int b = 0; b < AnswerCount; ++b) {
        do
            order[b] = randomInt(AnswerCount);
        while (contains(order.data(), order.data() + b, order[b]));
    }
    return order;
}

double answerFontSize(const QString& word)
{
    if (word.size() < 19)
        return 22;
    if (word.size() <= 22)
        return 20;
    return 18;
}

Verdict verdictFor(int ladderLevel)
{
    if (ladderLevel >= LadderRows)
        return {QStringLiteral("Bravo !"), QStringLiteral(" Well done! "), QStringLiteral("success.wav")};
    if (ladderLevel >= 11)
        return {QStringLiteral("Très bien !"), QStringLiteral(" Very good! "), QStringLiteral("uhu.wav")};
    if (ladderLevel >= 8)
        return {QStringLiteral("Pas mal !"), QStringLiteral(" Not bad! "), QStringLiteral("uhu.wav")};
    return {QString(), QString(), QStringLiteral("uhu.wav")};
}

Message resultMessage(int ladderLevel, const QString& winnings)
{
    if (ladderLevel <= 0)
        return {QStringLiteral("Tu n'as rien gagné !"), QStringLiteral(" You didn't win anything. ")};
    const QString tip = QStringLiteral(" You have won ") + winnings + QStringLiteral(" euros. ");
    // "1 million d'euros" takes no full stop.
    if (ladderLevel >= LadderRows)
        return {QStringLiteral("Tu as gagné ") + winnings + QStringLiteral(" d'euros"), tip};
    return {QStringLiteral("Tu as gagné ") + winnings + QStringLiteral(" euros."), tip};
}

} // namespace quiz
