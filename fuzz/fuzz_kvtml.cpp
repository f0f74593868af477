// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a vocabulary file (".kvtml", from anyone) in the list maker, from memory: whatever the
// bytes, the answer is a problem with no words, or at most a list's worth of French words, each
// with some text, and the count of those beyond; no entity reference expanded past the XML
// reader's bound (so no "billion laughs"), never a file or DTD fetched.

#include "maker/Kvtml.h"
#include "words/WordListRules.h"

#include <QXmlStreamReader>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ReadVocabulary read = readVocabulary(bytes);
    const std::vector<Vocabulary::Word>& words = read.vocabulary.words;
    if (read.problem != VocabularyProblem::None && !words.empty())
        abort();
    if (read.problem == VocabularyProblem::None && words.empty())
        abort();
    if (words.size() > std::size_t(MaxUserEntries)
        || (read.vocabulary.wordsBeyondList > 0 && words.size() != std::size_t(MaxUserEntries)))
        abort();
    // At most every byte of the input a reference to an entity of the longest expansion.
    static const qsizetype longestExpansion = QXmlStreamReader().entityExpansionLimit();
    const qsizetype longest = qsizetype(size) * longestExpansion;
    for (const Vocabulary::Word& word : words) {
        if (word.text.isEmpty() || word.text.size() > longest || word.picture.size() > longest)
            abort();
    }
    return 0;
}
