// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/snap/SnapRules.h"

#include "words/WordSet.h"

namespace snap {

bool allCardsTurned(const SnapCounts& counts) { return counts.PotCards == SnapCardCount; }

SnapCounts afterCardTurned(SnapCounts counts, SnapPile pile)
{
    int& owner = pile == SnapPile::Left ? counts.PointsA : counts.PointsB;
    int& other = pile == SnapPile::Left ? counts.PointsB : counts.PointsA;
    (owner >= 1 ? owner : other) -= 1;
    counts.PotCards += 1;
    return counts;
}

int nextCardWord(int previousWord, const std::function<int(int)>& randomWhole)
{
    int word = randomWhole(WordsPerSet);
    while (word == previousWord)
        word = randomWhole(WordsPerSet);
    return word;
}

std::optional<int> typedSnapCode(const QString& text)
{
    if (text.size() != 1)
        return std::nullopt;
    const int code = text.at(0).unicode();
    if (code < 32 || code == 127)
        return std::nullopt;
    return code;
}

int snapKeyCode(int code) { return code >= 'a' && code <= 'z' ? code - 32 : code; }

std::optional<SnapPlayer> snapPresser(int code, int playerAKey, int playerBKey)
{
    if (code == playerAKey)
        return SnapPlayer::A;
    if (code == playerBKey || code == ComputerSnapCode)
        return SnapPlayer::B;
    return std::nullopt;
}

bool cardsMatch(int leftWord, int rightWord, bool bothShowing) { return bothShowing && leftWord == rightWord; }

SnapVerdict judgePress(bool match, SnapPlayer presser)
{
    const SnapPlayer other = presser == SnapPlayer::A ? SnapPlayer::B : SnapPlayer::A;
    return {match, match ? presser : other};
}

SnapCounts afterPotGiven(SnapCounts counts, SnapPlayer winner)
{
    (winner == SnapPlayer::A ? counts.PointsA : counts.PointsB) += counts.PotCards;
    counts.PotCards = 0;
    return counts;
}

std::optional<SnapPlayer> snapGameWinner(const SnapCounts& counts)
{
    if (counts.PointsA == SnapCardCount)
        return SnapPlayer::A;
    if (counts.PointsB == SnapCardCount)
        return SnapPlayer::B;
    return std::nullopt;
}

QString pressEffect(bool right, const SnapCounts& after, bool twoPlayers)
{
    const std::optional<SnapPlayer> winner = snapGameWinner(after);
    if (!winner)
        return right ? QStringLiteral("dingdong.wav") : QStringLiteral("error.wav");
    return *winner == SnapPlayer::B && !twoPlayers ? QStringLiteral("laugh.wav") : QStringLiteral("success.wav");
}

QString verdictCaption(bool right) { return right ? QStringLiteral("Correct!") : QStringLiteral("Faux!"); }

QString verdictToolTip(bool right) { return right ? QStringLiteral(" Correct! ") : QStringLiteral(" Wrong! "); }

} // namespace snap
