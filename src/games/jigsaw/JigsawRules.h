// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The jigsaw game's rules that need no window: which pieces are uncovered, which word may be
// played, the points and the words of the result box, and the height of the topic panel.
// Every draw goes through the program's one source of chance.

#include <QString>
#include <array>
#include <functional>

namespace jigsaw {

constexpr int PieceCount = 12;
constexpr int PuzzlesPerGame = 10;
// The tenth wrong answer loses the picture.
constexpr int WrongAnswersToLose = 10;

// The two pieces uncovered when a picture opens: both different, and neither of the two
// middle pieces (5 and 6), which would give too much away.
std::array<int, 2> drawOpeningPieces();

// A piece still covered, drawn at random; covered[k] tells whether piece k is. There must
// be at least one.
int drawCoveredPiece(const std::array<bool, PieceCount>& covered);

// A word can be played when the player has at least one letter to write: an empty word, or
// one made only of characters shown from the start, would be found before it is asked.
bool isPlayable(const QString& word);

// The points of a picture found at try number tries (1 for the first answer): the pieces
// still covered, 10 down to 1.
int pointsFor(int tries);

// What the result box says after a picture, and the sound that goes with it.
struct Verdict
{
    QString title;
    QString titleTip;
    QString text;
    QString textTip;
    QString sound;
};
// solved: the word was found at try number tries; puzzleNumber: 1 to 10; totalScore: the
// points of the game so far, this picture's included.
Verdict verdictFor(bool solved, int tries, int puzzleNumber, int totalScore);

// The topic panel: one line for a short caption, two lines (taller and higher up) for a
// caption of 24 characters or more. In twips.
struct PanelPlace
{
    int top;
    int height;
};
PanelPlace topicPanelFor(const QString& caption);

} // namespace jigsaw
