// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSets.h"

#include "base/SharedState.h"
#include "words/TopicTable.h"
#include "words/UserWords.h"

namespace {

WordSet loadedOrStop(SetOrProblem loaded, const QString& what)
{
    if (!loaded.set)
        qFatal("%s did not load: %s", qPrintable(what), qPrintable(loaded.problem.text()));
    return std::move(*loaded.set);
}

} // namespace

WordSet loadedTopic(const QString& title) { return loadedOrStop(loadTopic(state().AppFolder, title), title); }

WordSet loadedTopic(int topic) { return loadedTopic(topicTitleOf(topic)); }

WordSet loadedUserWords(const QString& path) { return loadedOrStop(loadUserWords(path), path); }

WordSet setOfWords(const QStringList& shown)
{
    WordSet set;
    for (int n = 0; n < WordsPerSet; ++n)
        set.words[n].shown = shown.value(n, shown.back());
    return set;
}

double randomDrawOfWord(int n) { return (n + 0.5) / WordsPerSet; }
