// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/ListFiles.h"

#include "base/RegularFile.h"
#include "base/Sound.h"
#include "words/UserWords.h"
#include "words/WordListRules.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString WordFileEnding = QStringLiteral(".txt");
// A spoken word is some 40 KB; a recording beyond this is left out of an opened list.
constexpr qint64 RecordingSizeLimit = 16 * 1024 * 1024;
constexpr qint64 PictureFileSizeLimit = 100 * 1024 * 1024;

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath() + u'/'; }
QString baseOf(const QString& path) { return QFileInfo(path).fileName().chopped(WordFileEnding.size()); }

bool isNumber(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Another list in folder whose numbered files are named like base's: "animaux1.txt" beside
// "animaux.txt" would share "animaux12.jpg" (its entry 2, or entry 12 of the other).
QString clashingList(const QString& folder, const QString& base)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QString& name : names) {
        const QString other = name.chopped(WordFileEnding.size());
        const bool clash =
            (other.size() > base.size() && other.startsWith(base) && isNumber(QStringView(other).mid(base.size())))
            || (base.size() > other.size() && base.startsWith(other) && isNumber(QStringView(base).mid(other.size())));
        if (clash)
            return name;
    }
    return {};
}

struct PendingFile
{
    QString name; // its name in the list's folder
    QByteArray bytes;
};

QString stagedPath(const QString& folder, const QString& name)
{
    return folder + u'.' + name + QStringLiteral(".part");
}

QString notSaved(const QString& why)
{
    return why + QStringLiteral("\n\nLa liste n'a pas été enregistrée ; les fichiers déjà présents n'ont pas changé.");
}

// Writes one file whole under its staged name; empty on success, else why it failed.
QString writeStaged(const QString& folder, const PendingFile& file)
{
    QSaveFile out(stagedPath(folder, file.name));
    if (!out.open(QIODevice::WriteOnly)) {
        return notSaved(QStringLiteral("Le dossier « %1 » n'accepte pas l'écriture de fichiers.")
                            .arg(QDir::toNativeSeparators(QDir::cleanPath(folder))));
    }
    if (out.write(file.bytes) == file.bytes.size() && out.commit())
        return {};
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.bytesAvailable() < file.bytes.size())
        return notSaved(QStringLiteral("Le disque est plein : « %1 » n'a pas pu être écrit en entier.").arg(file.name));
    return notSaved(QStringLiteral("« %1 » n'a pas pu être écrit en entier (%2).").arg(file.name, out.errorString()));
}

bool renameOver(const QString& from, const QString& to)
{
    // QFile::rename refuses to replace a file; rename(2) replaces it in one step.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The number of the last entry of the list already saved at path, plus one (0 when there is none).
int numbersUsedBefore(const QString& path)
{
    const std::optional<UserFileEntries> before = readUserFileEntries(path);
    return before && !before->numbers.isEmpty() ? before->numbers.back() + 1 : 0;
}

QString listText(const WordList& list)
{
    QString text;
    for (const ListEntry& entry : list)
        text += wordFileField(entry.word) + u'\n';
    return text;
}

void openPicture(ListEntry& entry, const QString& path, QStringList& notes, const QString& named)
{
    if (!QFileInfo::exists(path)) {
        notes.append(QStringLiteral("%1 : pas d'image (« %2 » manque).").arg(named, QFileInfo(path).fileName()));
        return;
    }
    ReadPicture read = readAnyPicture(path);
    if (read.image.isNull()) {
        notes.append(named + QStringLiteral(" : ") + read.error);
        return;
    }
    entry.source = std::move(read.image);
    entry.framing = Framing::Fit;
    const std::optional<QByteArray> bytes = readRegularFile(path, PictureFileSizeLimit);
    if (entry.source.size() == GamePictureSize && bytes && bytes->startsWith("\xFF\xD8")) {
        // A picture made for the games stays as it is, without a second compression.
        entry.picture = entry.source.convertToFormat(QImage::Format_RGB32);
        entry.pictureFile = *bytes;
    } else {
        reframePicture(entry, Framing::Fit, {0.5, 0.5});
    }
}

void openRecording(ListEntry& entry, const QString& path, QStringList& notes, const QString& named)
{
    if (!QFileInfo::exists(path))
        return;
    const std::optional<QByteArray> bytes = readRegularFile(path, RecordingSizeLimit);
    // The games skip a recording their sound check refuses: the list does not keep it either.
    if (!bytes || !isPlayableWave(*bytes, bytes->size())) {
        notes.append(
            QStringLiteral("%1 : l'enregistrement « %2 » n'est pas un fichier WAV lisible ; il est laissé de côté.")
                .arg(named, QFileInfo(path).fileName()));
        return;
    }
    entry.recording = *bytes;
}

} // namespace

QString wordFilePathFor(const QString& path)
{
    return path.endsWith(WordFileEnding, Qt::CaseInsensitive) ? path : path + WordFileEnding;
}

std::optional<OpenedList> openList(const QString& path, QString* error)
{
    const std::optional<UserFileEntries> entries = readUserFileEntries(path);
    if (!entries) {
        *error =
            QStringLiteral("« %1 » n'est pas une liste de mots que les jeux savent lire : un fichier texte « .txt » "
                           "d'au plus %2 mots, un mot par ligne, chacun de %3 caractères au plus.")
                .arg(QFileInfo(path).fileName())
                .arg(MaxUserEntries)
                .arg(MaxEntryLength);
        return std::nullopt;
    }
    const QString folder = folderOf(path);
    const QString base = baseOf(path);
    OpenedList opened;
    for (qsizetype k = 0; k < entries->words.size(); ++k) {
        ListEntry entry;
        entry.word = entries->words[k].trimmed();
        const int m = entries->numbers[k];
        const QString named = QStringLiteral("Mot %1 « %2 »").arg(k + 1).arg(entry.word);
        openPicture(entry, folder + userPictureName(base, m), opened.notes, named);
        openRecording(entry, folder + userRecordingName(base, m), opened.notes, named);
        opened.entries.push_back(std::move(entry));
    }
    return opened;
}

QString saveList(const WordList& list, const QString& chosenPath)
{
    const QStringList problems = allProblems(list);
    if (!problems.isEmpty()) {
        return QStringLiteral("Les jeux refuseraient cette liste :\n• ") + problems.join(QStringLiteral("\n• "))
               + QStringLiteral("\n\nRien n'a été enregistré.");
    }
    const QString path = wordFilePathFor(chosenPath);
    const QString folder = folderOf(path);
    const QString base = baseOf(path);
    if (base.isEmpty())
        return notSaved(QStringLiteral("La liste a besoin d'un nom."));
    if (!QFileInfo(folder).isDir())
        return notSaved(
            QStringLiteral("Le dossier « %1 » n'existe pas.").arg(QDir::toNativeSeparators(QDir::cleanPath(folder))));
    if (const QString other = clashingList(folder, base); !other.isEmpty()) {
        return notSaved(QStringLiteral("La liste « %1 » du même dossier a des images aux noms semblables (« %2… ») : "
                                       "les deux listes se mélangeraient. Donnez à celle-ci un autre nom.")
                            .arg(other, base));
    }

    std::vector<PendingFile> files;
    for (std::size_t m = 0; m < list.size(); ++m) {
        files.push_back({userPictureName(base, int(m)), list[m].pictureFile});
        if (list[m].hasRecording())
            files.push_back({userRecordingName(base, int(m)), list[m].recording});
    }
    // The word file goes last: until it is in place, the games read the old list.
    files.push_back({QFileInfo(path).fileName(), listText(list).toUtf8()});

    const int usedBefore = numbersUsedBefore(path);
    auto removeStaged = [&](std::size_t from) {
        for (std::size_t k = from; k < files.size(); ++k)
            QFile::remove(stagedPath(folder, files[k].name));
    };
    for (std::size_t k = 0; k < files.size(); ++k) {
        if (const QString failure = writeStaged(folder, files[k]); !failure.isEmpty()) {
            removeStaged(0);
            return failure;
        }
    }
    for (std::size_t k = 0; k < files.size(); ++k) {
        if (!renameOver(stagedPath(folder, files[k].name), folder + files[k].name)) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            removeStaged(k);
            return QStringLiteral("« %1 » n'a pas pu prendre sa place (%2) : la liste est enregistrée en partie. "
                                  "Enregistrez-la encore.")
                .arg(files[k].name, reason);
        }
    }
    // Only now go the files of the old list that no entry uses any more, and the recordings of
    // entries that have none, which would otherwise speak for them.
    for (int m = 0; m < std::max<int>(usedBefore, int(list.size())); ++m) {
        const bool entryLeft = m >= int(list.size());
        if (entryLeft)
            QFile::remove(folder + userPictureName(base, m));
        if (entryLeft || !list[std::size_t(m)].hasRecording())
            QFile::remove(folder + userRecordingName(base, m));
    }
    return {};
}
