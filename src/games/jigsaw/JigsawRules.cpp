// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/jigsaw/JigsawRules.h"

#include "base/Random.h"
#include "games/jigsaw/AnswerRules.h"

#include <algorithm>

namespace jigsaw {

namespace {

// The two pieces in the middle of the picture.
bool isMiddlePiece(int k) { return k == 5 || k == 6; }

// One line of the topic panel holds a caption of up to this many characters.
constexpr int OneLineCaption = 23;

} // namespace

std::array<int, 2> drawOpeningPieces()
{
    int first;
    do
        first = randomInt(PieceCount);
    while (isMiddlePiece(first));
    int second;
    do
        second = randomInt(PieceCount);
    while (isMiddlePiece(second) || second == first);
    return {first, second};
}

int drawCoveredPiece(const std::array<bool, PieceCount>& covered)
{
    int k;
    do
        k = randomInt(PieceCount);
    while (!covered[k]);
    return k;
}

bool isPlayable(const QString& word) { return std::any_of(word.begin(), word.end(), answer::isLetter); }

int pointsFor(int tries) { return WrongAnswersToLose + 1 - tries; }

Verdict verdictFor(bool solved, int tries, int puzzleNumber, int totalScore)
{
    Verdict verdict;
    const bool lastPuzzle = puzzleNumber == PuzzlesPerGame;
    if (lastPuzzle) {
        verdict.text = QStringLiteral("Tu as marqué %1 points.").arg(totalScore);
        verdict.textTip = QStringLiteral(" You scored %1 points. ").arg(totalScore);
    }
    if (!solved) {
        verdict.title = QStringLiteral("Quel Dommage !");
        verdict.titleTip = QStringLiteral(" Too bad ! ");
        verdict.sound = QStringLiteral("uhu.wav");
        if (!lastPuzzle) {
            verdict.text = QStringLiteral("Essaie encore !");
            verdict.textTip = QStringLiteral(" Try another one. ");
        }
        return verdict;
    }

    // Found in the first three tries, or a game of more than 80 points.
    if (totalScore > 80 || (!lastPuzzle && tries < 4)) {
        verdict.title = QStringLiteral("Bravo !");
        verdict.titleTip = QStringLiteral(" Well done! ");
    } else {
        verdict.title = QStringLiteral("Bon !");
        verdict.titleTip = QStringLiteral(" Good! ");
    }
    if (lastPuzzle) {
        verdict.sound = QStringLiteral("success.wav");
    } else {
        verdict.sound = QStringLiteral("dingdong.wav");
        if (tries < 2) {
            verdict.text = QStringLiteral("Tu l'as trouvée du premier coup.");
            verdict.textTip = QStringLiteral(" You got it first time! ");
        } else {
            verdict.text = QStringLiteral("Tu l'as trouvée du %1ème coup.").arg(tries);
            verdict.textTip = QStringLiteral(" You got it in %1 guesses. ").arg(tries);
        }
    }
    return verdict;
}

PanelPlace topicPanelFor(const QString& caption)
{
    if (caption.size() <= OneLineCaption)
        return {840, 615};
    return {480, 1155};
}

} // namespace jigsaw
