// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/hangman/HangmanRules.h"

#include "base/Random.h"

#include <QStringList>
#include <algorithm>

namespace hangman {

bool isLetterToFind(QChar c)
{
    const char16_t code = c.unicode();
    return (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z');
}

QString patternOf(const QString& word)
{
    QString pattern = word;
    for (QChar& c : pattern) {
        if (isLetterToFind(c))
            c = u'-';
    }
    return pattern;
}

bool hasLetterToFind(const QString& word) { return std::any_of(word.begin(), word.end(), isLetterToFind); }

bool revealLetter(const QString& hidden, QString& shown, int capital)
{
    bool found = false;
    for (qsizetype k = 0; k < hidden.size() && k < shown.size(); ++k) {
        const int code = hidden.at(k).unicode();
        if (code == capital || code == capital + 32) {
            shown[k] = hidden.at(k);
            found = true;
        }
    }
    return found;
}

QString spacedPattern(const QString& shown)
{
    QString spaced;
    spaced.reserve(shown.size() * 2);
    for (QChar c : shown) {
        spaced.append(c);
        spaced.append(u' ');
    }
    return spaced;
}

int fitFontSize(int startPoints, int limitTwips, const std::function<int(int points)>& widthAt)
{
    int points = startPoints;
    while (points > 1 && widthAt(points) >= limitTwips)
        --points;
    return points;
}

SwingMove swingMoveAt(int step)
{
    // Out to one side and back, then out to the other and back.
    static const SwingMove moves[SwingSteps] = {{0, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 3}, {3, 4}, {4, 3}, {3, 0}};
    return moves[step % SwingSteps];
}

} // namespace hangman
