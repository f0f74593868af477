// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Vocabulary files of the desktop's vocabulary trainers (KDE Education's XML, ".kvtml"): the
// French side of each entry, with the entry's picture where the file names one.

#include "maker/WordList.h"

#include <QString>
#include <QStringList>
#include <optional>

struct ImportedWords
{
    WordList entries;
    // Pictures named by the file that could not be read, one line each.
    QStringList notes;
};

// The French entries of the vocabulary file at path, at most MaxUserEntries of them; nothing,
// with error saying why, when the file cannot be read or holds no French.
std::optional<ImportedWords> importKvtml(const QString& path, QString* error);
