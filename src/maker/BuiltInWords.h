// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own words, found by typing: each with its picture and its recording from the
// data folder, for a teacher whose list shares words with the built-in topics.

#include <QString>
#include <vector>

struct BuiltInWord
{
    QString word;
    QString topic;
    QString picturePath;
    QString recordingPath;
};

class BuiltInWords
{
public:
    // Reads the catalogue of the data folder (ending in "/"); with no catalogue there, there
    // are no built-in words.
    explicit BuiltInWords(const QString& dataFolder);

    // The words that hold text, whatever its accents and capitals, those that begin with it
    // first; at most limit of them.
    std::vector<BuiltInWord> find(const QString& text, int limit = 40) const;

    bool isEmpty() const { return m_words.empty(); }

private:
    std::vector<BuiltInWord> m_words;
    std::vector<QString> m_folded;
};

// text in small letters without accents, for matching ("Épée" and "epee" match).
QString foldedForSearch(const QString& text);
