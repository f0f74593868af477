// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue of the built-in topics, "Words_f.txt": eleven fields a topic (its title, the
// name of its folders under Pictures/ and Sounds/, its nine words), in Windows-1252, or in
// UTF-8 when it says so with a byte-order mark or by its characters, as a word file may.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

constexpr int WordsPerTopic = 9;

struct CatalogueTopic
{
    QString title;
    QString folder;
    std::array<QString, WordsPerTopic> words;
};

// The topics of a catalogue's bytes, in file order, up to a topic cut short (which is left out
// with whatever follows it).
std::vector<CatalogueTopic> parseCatalogue(const QByteArray& bytes);

// The bytes of the catalogue at path, read within a bound no catalogue comes near; nothing when
// the file cannot be read or is far too large.
std::optional<QByteArray> readCatalogueFile(const QString& path);

// The topics of the catalogue at path; nothing when the file cannot be read.
std::optional<std::vector<CatalogueTopic>> readCatalogue(const QString& path);

// The first topic of that title in a catalogue's bytes.
std::optional<CatalogueTopic> findTopic(const QByteArray& catalogue, const QString& title);
