// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/Kvtml.h"

#include "base/RegularFile.h"
#include "words/WordListRules.h"

#include <QFileInfo>
#include <QUrl>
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

struct Vocabulary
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

void readIdentifiers(QXmlStreamReader& xml, Vocabulary& vocabulary)
{
    while (xml.readNextStartElement()) {
        if (xml.name() != u"identifier") {
            xml.skipCurrentElement();
            continue;
        }
        const QString id = xml.attributes().value(QStringLiteral("id")).toString();
        while (xml.readNextStartElement()) {
            if (xml.name() == u"locale")
                vocabulary.locales[id] = xml.readElementText();
            else
                xml.skipCurrentElement();
        }
    }
}

void readEntries(QXmlStreamReader& xml, Vocabulary& vocabulary)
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
        vocabulary.entries.push_back(std::move(entry));
    }
}

// The picture file an <image> names: a local URL or a path, relative to the vocabulary file.
QString picturePath(const QString& named, const QString& folder)
{
    const QUrl url(named);
    if (url.isLocalFile())
        return url.toLocalFile();
    return QFileInfo(named).isAbsolute() ? named : folder + named;
}

} // namespace

std::optional<ImportedWords> importKvtml(const QString& path, QString* error)
{
    const QString name = QFileInfo(path).fileName();
    const std::optional<QByteArray> bytes = readRegularFile(path, KvtmlSizeLimit);
    if (!bytes) {
        *error = QStringLiteral("« %1 » ne peut pas être ouvert (un fichier de vocabulaire a au plus 8 Mo).").arg(name);
        return std::nullopt;
    }
    Vocabulary vocabulary;
    QXmlStreamReader xml(*bytes);
    if (xml.readNextStartElement() && xml.name() == u"kvtml") {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"identifiers")
                readIdentifiers(xml, vocabulary);
            else if (xml.name() == u"entries")
                readEntries(xml, vocabulary);
            else
                xml.skipCurrentElement();
        }
    } else if (!xml.hasError()) {
        xml.raiseError(QStringLiteral("no kvtml element"));
    }
    if (xml.hasError()) {
        *error = QStringLiteral("« %1 » n'est pas un fichier de vocabulaire KVTML lisible (ligne %2).")
                     .arg(name)
                     .arg(xml.lineNumber());
        return std::nullopt;
    }

    const auto french = std::find_if(vocabulary.locales.begin(), vocabulary.locales.end(),
                                     [](const auto& identifier) { return isFrench(identifier.second); });
    if (french == vocabulary.locales.end()) {
        *error = QStringLiteral("« %1 » n'a pas de colonne en français.").arg(name);
        return std::nullopt;
    }
    const QString folder = QFileInfo(path).absolutePath() + u'/';
    ImportedWords imported;
    int skipped = 0;
    for (const Entry& entry : vocabulary.entries) {
        const auto translation = entry.find(french->first);
        if (translation == entry.end() || translation->second.text.isEmpty())
            continue;
        if (imported.entries.size() == std::size_t(MaxUserEntries)) {
            ++skipped;
            continue;
        }
        ListEntry word;
        word.word = translation->second.text;
        // A picture shows the thing, whichever language names it: the French side's first.
        QString image = translation->second.image;
        for (auto other = entry.begin(); image.isEmpty() && other != entry.end(); ++other)
            image = other->second.image;
        if (!image.isEmpty()) {
            ReadPicture read = readAnyPicture(picturePath(image, folder));
            if (read.image.isNull())
                imported.notes.append(QStringLiteral("« %1 » : %2").arg(word.word, read.error));
            else
                givePicture(word, std::move(read.image));
        }
        imported.entries.push_back(std::move(word));
    }
    if (imported.entries.empty()) {
        *error = QStringLiteral("« %1 » ne contient aucun mot en français.").arg(name);
        return std::nullopt;
    }
    if (skipped > 0) {
        imported.notes.append(QStringLiteral("Une liste a au plus %1 mots : les %2 suivants n'ont pas été pris.")
                                  .arg(MaxUserEntries)
                                  .arg(skipped));
    }
    return imported;
}
