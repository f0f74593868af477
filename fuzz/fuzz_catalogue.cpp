// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a built-in topic from a catalogue made of the input: its first byte chooses the topic
// (0 to 77) and the rest is "Words_f.txt". Whatever the bytes, the load ends with either a whole
// set of nine words or no set at all, and a message only in the second case.

#include "FuzzSupport.h"

#include "base/SharedState.h"
#include "words/TopicTable.h"
#include "words/WordSet.h"

#include <cstdint>
#include <cstdlib>

namespace {
QString catalogue;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    catalogue = fuzz::setUp(QString(), 0) + QStringLiteral("Words_f.txt");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz::resetRun();
    fuzz::writeFile(catalogue, QByteArray(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1)));
    SharedState& s = state();
    s.TopicTitle = TopicTitleOf(data[0] % BuiltInTopicCount);
    LoadTopic();
    if (s.setLoaded()) {
        if (s.WordCount != WordsPerSet || s.UserFileLoaded)
            abort();
        for (int k = 0; k < WordsPerSet; ++k)
            if (s.SetWordsUpper[k].size() != s.SetWords[k].size())
                abort();
    }
    return 0;
}
