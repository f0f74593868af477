// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a word file of the user's own made of the input, in whichever encoding the loader
// reads it as (UTF-8, with or without a byte-order mark, or Windows-1252). Pictures exist for
// entries 0 to 11 only, so a load may succeed, or fail on a picture (after one or two checks,
// which keeps runs quick), as well as on the file. A loaded
// set holds nine different entries, each a non-empty word of the file whose number names a
// picture that exists.

#include "FuzzSupport.h"

#include "base/SharedState.h"
#include "words/UserWords.h"
#include "words/WordSet.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {
constexpr int PicturesBesideTheFile = 12;
QString wordFile;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wordFile = fuzz::setUp(QStringLiteral("Liste"), PicturesBesideTheFile) + QStringLiteral("Mes mots/Liste.txt");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::resetRun();
    fuzz::writeFile(wordFile, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    SharedState& s = state();
    s.WordFilePath = wordFile;
    LoadUserWords();
    if (!s.setLoaded())
        return 0;
    if (!s.UserFileLoaded || s.WordCount != WordsPerSet || s.SetFolderName != QStringLiteral("Liste"))
        abort();
    auto indexes = s.UserFileIndex;
    std::sort(indexes.begin(), indexes.end());
    if (std::adjacent_find(indexes.begin(), indexes.end()) != indexes.end())
        abort();
    for (int i = 0; i < WordsPerSet; ++i) {
        if (s.SetWords[i].trimmed().isEmpty() || s.UserFileIndex[i] != s.SoundFileIndex[i] || s.UserFileIndex[i] < 0
            || s.UserFileIndex[i] >= PicturesBesideTheFile)
            abort();
    }
    return 0;
}
