// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word set of the user's own: a text file of 9 to 101 words (one word a line, or fields
// separated by commas), with the picture and recording of entry m beside it, named after
// the file and m ("Animals.txt": "Animals12.jpg", "Animals12.wav"). An empty field keeps its
// number but holds no word. Nine words are drawn at random into the shared word set.

#include <QString>

class QWidget;

constexpr int MinUserEntries = 9;
constexpr int MaxUserEntries = 101;

// Opens the file dialog over owner. False when the user cancels it; otherwise the file has
// been read (or its failure reported) and the result is in the shared word set.
bool OpenUserFile(QWidget* owner);

// Reads the file at WordFilePath and loads nine of its entries. On failure the user has been
// told and no set is loaded.
void LoadUserWords();
