// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word sets for tests, loaded as the games load them. A set that does not load stops the test
// program with the problem: the tests that use these expect it to load.

#include "words/WordSet.h"

#include <QString>
#include <QStringList>

// The built-in topic of that title, or of that number, from the data folder in use.
WordSet loadedTopic(const QString& title);
WordSet loadedTopic(int topic);

// The word file of the user's own at path, as "Autres" loads it.
WordSet loadedUserWords(const QString& path);

// A set whose words show these texts, the last one repeated to make up the nine; nothing else
// loaded. For the rules that draw a word from a set.
WordSet setOfWords(const QStringList& shown);

// The value of the random source that makes a draw among the nine words pick word n.
double randomDrawOfWord(int n);
