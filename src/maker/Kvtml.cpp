// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/Kvtml.h"

#include "base/RegularFile.h"
#include "words/WordListRules.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <map>

namespace {

// A vocabulary file of a few thousand entries is a few hundred kilobytes.
constexpr qint64 KvtmlSizeLimit = 8 * 1024 * 1024;

struct Translation
{
    QString text;
    QString image;
};
using Entry = std::map<QString, Translation>; // by language identifier

struct Parsed
{
    std::map<QString, QString> locales; // identifier to locale
    std::vector<Entry> entries;
};

bool isFrench(const QString& locale)
{
    const QString l = locale.trimmed().toLower();
    return l == u"fr" || l.startsWith(u"fr_") || l.startsWith(u"fr-");
}

void readTranslation(QXmlStreamReader& xml, Translation& translation)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"text")
            translation.text = xml.readElementText().trimmed();
        else if (xml.name() == u"image")
            translation.image = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
}

void readIdentifiers(QXmlStreamReader& xml, Parsed& parsed)
{
    while (xml.readNextStartElement()) {
        if (xml.name() != u"identifier") {
            xml.skipCurrentElement();
            continue;
        }
        const QString id = xml.attributes().value(QStringLiteral("id")).toString();
        while (xml.readNextStartElement()) {
            if (xml.name() == u"locale")
                parsed.locales[id] = xml.readElementText();
            else
                xml.skipCurrentElement();
        }
    }
}

void readEntries(QXmlStreamReader& xml, Parsed& parsed)
{
    while (xml.readNextStartElement()) {
        if (xml.name() != u"entry") {
            xml.skipCurrentElement();
            continue;
        }
        Entry entry;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"translation")
                readTranslation(xml, entry[xml.attributes().value(QStringLiteral("id")).toString()]);
            else
                xml.skipCurrentElement();
        }
        parsed.entries.push_back(std::move(entry));
    }
}

// The picture file an <image> names, when it lies beside the vocabulary file or in a folder
// below it: a relative path that does not climb out ("images/chat.png"). A file elsewhere (an
// absolute path, a URL, "../") is not taken: the vocabulary file, from anyone, would otherwise
// copy any picture of the computer into a list. "" for those.
QString pictureBeside(const QString& named, const QString& folder)
{
    if (named.contains(u':') || QDir::isAbsolutePath(named) || named.startsWith(u'~'))
        return {};
    const QString cleaned = QDir::cleanPath(named);
    if (cleaned == u".." || cleaned.startsWith(QStringLiteral("../")))
        return {};
    // Nor through a link that leads elsewhere.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath() + u'/';
    const QString canonical = QFileInfo(folder + u'/' + cleaned).canonicalFilePath();
    if (!canonical.isEmpty() && !canonical.startsWith(canonicalFolder))
        return {};
    return folder + u'/' + cleaned;
}

} // namespace

ReadVocabulary readVocabulary(const QByteArray& bytes)
{
    ReadVocabulary read;
    Parsed parsed;
    QXmlStreamReader xml(bytes);
    if (xml.readNextStartElement() && xml.name() == u"kvtml") {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"identifiers")
                readIdentifiers(xml, parsed);
            else if (xml.name() == u"entries")
                readEntries(xml, parsed);
            else
                xml.skipCurrentElement();
        }
    } else if (!xml.hasError()) {
        xml.raiseError(QStringLiteral("no kvtml element"));
    }
    if (xml.hasError()) {
        read.problem = VocabularyProblem::NotVocabulary;
        read.line = xml.lineNumber();
        return read;
    }
    const auto french = std::find_if(parsed.locales.begin(), parsed.locales.end(),
                                     [](const auto& identifier) { return isFrench(identifier.second); });
    if (french == parsed.locales.end()) {
        read.problem = VocabularyProblem::NoFrench;
        return read;
    }
    for (const Entry& entry : parsed.entries) {
        const auto translation = entry.find(french->first);
        if (translation == entry.end() || translation->second.text.isEmpty())
            continue;
        if (read.vocabulary.words.size() == std::size_t(MaxUserEntries)) {
            ++read.vocabulary.wordsBeyondList;
            continue;
        }
        // A picture shows the thing, whichever language names it: the French side's first.
        QString image = translation->second.image;
        for (auto other = entry.begin(); image.isEmpty() && other != entry.end(); ++other)
            image = other->second.image;
        read.vocabulary.words.push_back({translation->second.text, image});
    }
    if (read.vocabulary.words.empty())
        read.problem = VocabularyProblem::NoFrenchWords;
    return read;
}

std::optional<ImportedWords> importKvtml(const QString& path, QString* error)
{
    const QString name = QFileInfo(path).fileName();
    const std::optional<QByteArray> bytes = readRegularFile(path, KvtmlSizeLimit);
    if (!bytes) {
        *error = QStringLiteral("« %1 » ne peut pas être ouvert (un fichier de vocabulaire a au plus 8 Mo).").arg(name);
        return std::nullopt;
    }
    const ReadVocabulary read = readVocabulary(*bytes);
    switch (read.problem) {
    case VocabularyProblem::None: break;
    case VocabularyProblem::NotVocabulary:
        *error = QStringLiteral("« %1 » n'est pas un fichier de vocabulaire KVTML lisible (ligne %2).")
                     .arg(name)
                     .arg(read.line);
        return std::nullopt;
    case VocabularyProblem::NoFrench:
        *error = QStringLiteral("« %1 » n'a pas de colonne en français.").arg(name);
        return std::nullopt;
    case VocabularyProblem::NoFrenchWords:
        *error = QStringLiteral("« %1 » ne contient aucun mot en français.").arg(name);
        return std::nullopt;
    }

    const QString folder = QFileInfo(path).absolutePath();
    ImportedWords imported;
    // Many words may name one picture: it is read and framed once.
    struct Taken
    {
        ListEntry pictured;
        QString error;
    };
    std::map<QString, Taken> pictures;
    for (const Vocabulary::Word& word : read.vocabulary.words) {
        ListEntry entry;
        entry.word = word.text;
        if (!word.picture.isEmpty()) {
            const QString picture = pictureBeside(word.picture, folder);
            if (picture.isEmpty()) {
                imported.notes.append(QStringLiteral("« %1 » : l'image « %2 » n'est pas à côté du fichier de "
                                                     "vocabulaire ni dans un dossier à côté ; elle n'a pas été prise.")
                                          .arg(word.text, word.picture));
            } else {
                auto known = pictures.find(picture);
                if (known == pictures.end()) {
                    ReadPicture readPicture = readAnyPicture(picture);
                    Taken taken{{}, readPicture.error};
                    if (!readPicture.image.isNull())
                        givePicture(taken.pictured, std::move(readPicture.image));
                    known = pictures.emplace(picture, std::move(taken)).first;
                }
                if (known->second.pictured.hasPicture()) {
                    entry = known->second.pictured;
                    entry.word = word.text;
                } else {
                    imported.notes.append(QStringLiteral("« %1 » : %2").arg(word.text, known->second.error));
                }
            }
        }
        imported.entries.push_back(std::move(entry));
    }
    if (read.vocabulary.wordsBeyondList > 0) {
        imported.notes.append(QStringLiteral("Une liste a au plus %1 mots : les %2 suivants n'ont pas été pris.")
                                  .arg(MaxUserEntries)
                                  .arg(read.vocabulary.wordsBeyondList));
    }
    return imported;
}
