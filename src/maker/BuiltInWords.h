// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own words, found by typing: each with its picture and its recording from the
// data folder, for a teacher whose list shares words with the built-in topics.

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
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

    // The games' word that text is, with or without its article, whatever its accents and
    // capitals ("Pomme", "la pomme" and "une pomme" are "la pomme"); one with the same article
    // first. Nothing when the games have no such word.
    std::optional<BuiltInWord> sameWord(const QString& text) const;

    // The games' word whose recording recording is, byte for byte; nothing for any other.
    std::optional<QString> wordSpokenBy(const QByteArray& recording) const;

    bool isEmpty() const { return m_words.empty(); }

private:
    std::vector<BuiltInWord> m_words;
    std::vector<QString> m_folded;
    // The recordings by their size, read from disk at the first question.
    mutable std::optional<std::multimap<qint64, std::size_t>> m_recordingSizes;
};

// The French article word begins with, with its blank or apostrophe ("la ", "l'", "de la "),
// in its own letters; "" when it has none.
QString articleOf(const QString& word);

// text in small letters without accents, for matching ("Épée" and "epee" match).
QString foldedForSearch(const QString& text);
