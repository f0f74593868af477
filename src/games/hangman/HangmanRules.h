// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of hangman that need no window: the topic hint, the pattern of the word and its
// font, the judging of a letter, the swing of the man and the draw of a word.

#include <QString>
#include <functional>

namespace hangman {

// True for the letters a player has to find: A to Z and a to z. Accented letters, spaces,
// apostrophes, hyphens and digits are given.
bool isLetterToFind(QChar c);

// The word as it starts: "-" for every letter to find, every other character as it is.
QString patternOf(const QString& word);

// A word made only of given characters could never be played.
bool hasLetterToFind(const QString& word);

// Shows the letter with capital code `capital` at every place of `hidden` that has it in
// either case, each in the word's own case. Returns whether the word has that letter.
bool revealLetter(const QString& hidden, QString& shown, int capital);

// The pattern label's text: one space after every character.
QString spacedPattern(const QString& shown);

// The largest font size, from startPoints down by whole points, at which the text is
// narrower than limitTwips; widthAt gives the text's width in twips at a size. Never
// below one point.
int fitFontSize(int startPoints, int limitTwips, const std::function<int(int points)>& widthAt);

// One tick of the swing: the pose (0 to 4) hidden and the pose shown at step 0 to 7.
struct SwingMove
{
    int hide;
    int show;
};
constexpr int SwingSteps = 8;
SwingMove swingMoveAt(int step);

// The eighth miss completes the man and loses the game.
constexpr int MissesToLose = 8;

} // namespace hangman
