// SPDX-License-Identifier: GPL-3.0-or-later
// The field reader over Windows-1252 text, as the catalogue and old word files are read: any
// bytes must give a finite list of fields that never run across a line end unquoted, and the
// spelling rule must give two forms as long as the word.

#include "words/FieldReader.h"
#include "words/WordSet.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = decodeWindows1252(withoutDosEndOfFile(bytes));
    if (text.size() > bytes.size())
        abort();
    FieldReader reader(text);
    qsizetype fields = 0;
    while (!reader.atEnd()) {
        const QString field = reader.next();
        // Each field takes at least its delimiter; more fields than characters means a loop.
        if (++fields > text.size() + 1)
            abort();
        const NormalisedWord word = normaliseWord(field);
        if (word.shown.size() != field.size() || word.capitals.size() != field.size())
            abort();
    }
    if (!reader.next().isEmpty())
        abort();
    return 0;
}
