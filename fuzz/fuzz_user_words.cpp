// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a word file of the user's own made of the input, in whichever encoding the loader
// reads it as (UTF-8, with or without a byte-order mark, or Windows-1252). Pictures exist for
// entries 0 to 11 only, so a load may succeed, or fail on a picture (after one or two checks,
// which keeps runs quick), as well as on the file. A loaded set is named after the file and
// holds nine words, each a non-empty word of the file with the picture read for it; a set that
// does not load says why.

#include "FuzzSupport.h"

#include "words/UserWords.h"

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
    const SetOrProblem loaded = loadUserWords(wordFile);
    if (!loaded.set) {
        if (loaded.problem.message.isEmpty() || loaded.problem.reason.isEmpty())
            abort();
        return 0;
    }
    if (loaded.set->title != QStringLiteral("Liste"))
        abort();
    for (const Word& word : loaded.set->words) {
        if (word.shown.trimmed().isEmpty() || word.capitals.size() != word.shown.size() || word.picture.isNull()
            || !word.recording.isEmpty())
            abort();
    }
    return 0;
}
