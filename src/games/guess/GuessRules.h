// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of guess-what that need no window: the hidden order of a game and how the turns go
// round it, the article an answer starts with, the case a typed letter takes, the judgement of
// an answer, and the computer's choice of a word.

#include "base/ComputerLevel.h"
#include "words/WordSet.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <span>

namespace guess {

using WordFlags = std::array<bool, WordsPerSet>;
using WordNumbers = std::array<int, WordsPerSet>;

// Draws word numbers 0 to 8 (each a random whole number from 0 to 8).
using WordDraw = std::function<int()>;

// The order of a game: position p shows word order[p]. Each position draws again until its word
// differs from those of the positions before it.
WordNumbers drawPictureOrder(const WordDraw& draw);

// The position after `position` (-1 before the first turn), going round from 8 to 0 and
// passing over the positions whose word is found. Never loops for ever: when every word is
// found it gives the plain next position.
int nextPicturePos(int position, std::span<const int, WordsPerSet> order, const WordFlags& found);

// The texts an answer may start with, in the order they are tried; the trailing blank or
// apostrophe belongs to each.
extern const std::array<QString, 18> ArticleTexts;

// What the answer field starts with for word: the first of ArticleTexts the word starts with
// (case-sensitively), else "l'" when it starts with it, else nothing.
QString articleOf(const QString& word);

// The letter a key of the computer's keyboard puts into the answer at position caret: a to z
// takes the case of the word's letter there when that is a letter a to z or A to Z. Every other
// character, and every character at or past the end of the word, stays as typed.
QChar typedCharacter(QChar typed, const QString& word, int caret);

// The letter the on-screen key of small letter code (97 to 122) puts in at caret: its capital
// where the word has a capital A to Z, else the small letter, whatever the keys' captions.
QChar letterKeyCharacter(int code, const QString& word, int caret);

// The letter an accent key with small accented letter tag puts in at caret: its capital where
// the word has a capital A to Z or an accented capital (codes 192 to 222), else the small one.
QChar accentKeyCharacter(int tag, const QString& word, int caret);

// The word as the keys can type it: no key gives "œ" or "Œ", so they are written "oe" and "OE".
QString typeableSpelling(const QString& word);

// The answer is right when it is the word exactly, in its normal form or its capitals form,
// character for character: nothing is trimmed, no accent or case is overlooked, the article
// counts. The word's typeable spelling (and the capitals of it) is right too.
bool isRightAnswer(const QString& answer, const QString& word, const QString& capitals);

// What the computer knows when it chooses its answer.
struct ComputerTurn
{
    ComputerLevel difficulty;
    int hiddenWord;    // the word of the turn
    int previousWord;  // the word of the turn before, -1 at the first turn
    int pointsGiven;   // both players' points so far
    QString article;   // what the answer starts with, shown to every player
    QStringList words; // the nine words of the set
    WordFlags found;
    WordNumbers timesShown; // turns played on each word that did not end the game
};

// The word the computer types. An Expert knows the hidden word once it has had two turns or
// more. Otherwise words are drawn until one starts with the article, is not the previous word
// while fewer than 8 points are given, and (above Novice) is not found yet; the hidden word
// always passes, so the drawing ends.
int computerChooseWord(const ComputerTurn& turn, const WordDraw& draw);

} // namespace guess
