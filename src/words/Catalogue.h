// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue of the built-in topics, "Words_f.txt": eleven fields a topic (its title, the
// name of its folders under Pictures/ and Sounds/, its nine words), in Windows-1252.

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

// The topics of the catalogue at path, in file order, up to a topic cut short (which is left
// out with whatever follows it); nothing when the file cannot be read.
std::optional<std::vector<CatalogueTopic>> readCatalogue(const QString& path);
