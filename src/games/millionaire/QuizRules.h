// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quiz's rules, kept apart from its screen: the money ladder, the draws of a question and
// the words of the verdict. Every draw goes through the program's one source of chance.

#include <QString>
#include <array>
#include <optional>

namespace quiz {

constexpr int LadderRows = 15;
constexpr int AnswerCount = 4;

// The caption of ladder row (0 is the bottom row, "  1      €100").
QString ladderCaption(int row);

// The amount won with ladderLevel right answers, as the result box writes it; nothing for a
// level outside 0 to 15.
std::optional<QString> findWinnings(int ladderLevel);

// Element 0 is the word of the picture, elements 1 to 3 the other choices: four different
// word numbers from 0 to wordCount - 1 (wordCount must be at least 4).
std::array<int, AnswerCount> drawQuestionWords(int wordCount);

// For each answer box, the element of the question's words it shows: a permutation of 0 to 3.
std::array<int, AnswerCount> drawBoxOrder();

// Long words get a smaller font so that they stay inside their answer box.
double answerFontSize(const QString& word);

struct Verdict
{
    QString title;
    QString titleTip;
    QString sound;
};
// The result box's title line and the closing sound after ladderLevel right answers.
Verdict verdictFor(int ladderLevel);

struct Message
{
    QString text;
    QString toolTip;
};
// The result box's message for ladderLevel right answers and the amount won.
Message resultMessage(int ladderLevel, const QString& winnings);

} // namespace quiz
