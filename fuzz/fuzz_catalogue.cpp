// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a built-in topic in a catalogue made of the input: its first byte chooses the topic
// (0 to 77) and the rest is the bytes of "Words_f.txt". Whatever the bytes, the answer is
// either a whole topic of nine words, each with a capitals form of its own length, or nothing.

#include "words/TopicTable.h"
#include "words/WordSet.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray catalogue(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const std::optional<TopicWords> topic = topicFromCatalogue(catalogue, topicTitleOf(data[0] % BuiltInTopicCount));
    if (topic) {
        for (const NormalisedWord& word : topic->words)
            if (word.capitals.size() != word.shown.size())
                abort();
    }
    return 0;
}
