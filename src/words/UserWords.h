// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word set of the user's own: a text file of 9 to 101 words (one word a line, or fields
// separated by commas), with the picture and recording of entry m beside it, named after
// the file and m ("Animals.txt": "Animals12.jpg", "Animals12.wav"). An empty field keeps its
// number but holds no word. Nine words are drawn at random into a set.

#include "words/WordListRules.h"
#include "words/WordSet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The file dialog of "Autres" over owner, opened in lastFolder (the folder of the list chosen
// last in this run), or where the user keeps files when that is empty. The chosen file; empty
// when the user cancels.
QString openUserFile(QWidget* owner, const QString& lastFolder);

// Reads the word file at path and draws nine of its entries at random, afresh from the clock:
// the set with each word's picture read and its recording kept as it is now, or why the file
// cannot be used.
SetOrProblem loadUserWords(const QString& path);

// The usable entries of a word file, each with its number in the file. An empty field
// ("a,,b") keeps its number, so every later word keeps its own picture and recording, but it is
// no word.
struct UserFileEntries
{
    QStringList words;
    QList<int> numbers;
};

// The file's entries as the loader reads them, or nothing when it cannot be used as a word
// file (not a ".txt" name, not a regular text file of a few kilobytes, more than 101 entries,
// an entry longer than any game shows).
std::optional<UserFileEntries> readUserFileEntries(const QString& path);
