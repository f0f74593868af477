// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/Catalogue.h"

#include "base/RegularFile.h"
#include "words/FieldReader.h"

#include <algorithm>

namespace {

// The catalogue is a few tens of kilobytes; anything far larger is not a catalogue.
constexpr qint64 CatalogueSizeLimit = 4 * 1024 * 1024;
constexpr int FieldsPerTopic = 2 + WordsPerTopic;

} // namespace

std::vector<CatalogueTopic> parseCatalogue(const QByteArray& bytes)
{
    std::vector<CatalogueTopic> topics;
    FieldReader reader(decodeTextFile(withoutDosEndOfFile(bytes)));
    while (!reader.atEnd()) {
        std::array<QString, FieldsPerTopic> fields;
        for (QString& field : fields) {
            if (reader.atEnd())
                return topics; // a topic cut short
            field = reader.next();
        }
        CatalogueTopic topic{fields[0], fields[1], {}};
        std::copy(fields.begin() + 2, fields.end(), topic.words.begin());
        topics.push_back(std::move(topic));
    }
    return topics;
}

std::optional<QByteArray> readCatalogueFile(const QString& path) { return readRegularFile(path, CatalogueSizeLimit); }

std::optional<std::vector<CatalogueTopic>> readCatalogue(const QString& path)
{
    const std::optional<QByteArray> bytes = readCatalogueFile(path);
    if (!bytes)
        return std::nullopt;
    return parseCatalogue(*bytes);
}

std::optional<CatalogueTopic> findTopic(const QByteArray& catalogue, const QString& title)
{
    std::vector<CatalogueTopic> topics = parseCatalogue(catalogue);
    const auto found =
        std::find_if(topics.begin(), topics.end(), [&](const CatalogueTopic& topic) { return topic.title == title; });
    if (found == topics.end())
        return std::nullopt;
    return std::move(*found);
}
