// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Vocabulary files of the desktop's vocabulary trainers (KDE Education's XML, ".kvtml"): the
// French side of each entry, with the entry's picture where the file names one that lies beside
// it or in a folder below it.

#include "maker/WordList.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A vocabulary file's French words as it gives them, in order, at most MaxUserEntries of them.
struct Vocabulary
{
    struct Word
    {
        QString text;
        QString picture; // as the file names it (the French side's, else another side's); "" none
    };
    std::vector<Word> words;
    int wordsBeyondList = 0; // French words past the most a list holds
};

enum class VocabularyProblem { None, NotVocabulary, NoFrench, NoFrenchWords };

struct ReadVocabulary
{
    Vocabulary vocabulary;
    VocabularyProblem problem = VocabularyProblem::None;
    qint64 line = 0; // where the XML went wrong, for NotVocabulary
};

// The vocabulary in a file's bytes, read from memory alone: no entity, no external file or DTD
// is ever fetched.
ReadVocabulary readVocabulary(const QByteArray& bytes);

struct ImportedWords
{
    WordList entries;
    // Pictures named by the file that were not taken, one line each.
    QStringList notes;
};

// The French entries of the vocabulary file at path, at most MaxUserEntries of them; nothing,
// with error saying why, when the file cannot be read or holds no French.
std::optional<ImportedWords> importKvtml(const QString& path, QString* error);
