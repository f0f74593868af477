// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/ListFiles.h"

#include "base/RegularFile.h"
#include "base/Sound.h"
#include "maker/SideFile.h"
#include "words/UserWords.h"
#include "words/WordListRules.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString WordFileEnding = QStringLiteral(".txt");
// A spoken word is some 40 KB; a recording beyond this is not taken in (it stays on disk).
constexpr qint64 RecordingSizeLimit = 16 * 1024 * 1024;
// As the games read a word file.
constexpr qint64 WordFileSizeLimit = 256 * 1024;
// A side file of a hundred entries is some 30 KB.
constexpr qint64 SideFileSizeLimit = 4 * 1024 * 1024;
constexpr qint64 PictureFileSizeLimit = 64 * 1024 * 1024;
// A side file naming more entries than this is no side file of ours.
constexpr std::size_t SideEntryLimit = 1000;
// A file carried into the new folder as it is, when the disk cannot give it a second name, is
// copied this much at a time.
constexpr qint64 CopyChunk = 1024 * 1024;

std::function<void(int)>& stepObserver()
{
    static std::function<void(int)> observer;
    return observer;
}

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath() + u'/'; }
QString baseOf(const QString& path) { return QFileInfo(path).fileName().chopped(WordFileEnding.size()); }
QString shown(const QString& path) { return QDir::toNativeSeparators(QDir::cleanPath(path)); }
QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

bool isNumber(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool exists(const QString& path)
{
    struct stat status
    {};
    return ::lstat(encoded(path).constData(), &status) == 0;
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

// Whether name, in a list's folder, is a file of the list whose word file is wordFileName: the
// word file, a numbered picture or recording, or the maker's own folder.
bool isListFile(const QString& name, const QString& wordFileName)
{
    const QString base = wordFileName.chopped(WordFileEnding.size());
    if (name == wordFileName || name == OriginalsFolder)
        return true;
    if (!name.startsWith(base) || !(name.endsWith(u".jpg") || name.endsWith(u".wav")))
        return false;
    return isNumber(QStringView(name).mid(base.size(), name.size() - base.size() - 4));
}

// --- Opening ---

struct Numbered
{
    int number;
    QString word;
    const SideEntry* side; // what the maker kept of it, when it still holds
};

std::optional<SideFile> readSideFile(const QString& folder)
{
    const std::optional<QByteArray> bytes =
        readRegularFile(folder + OriginalsFolder + u'/' + SideFileName, SideFileSizeLimit);
    if (!bytes)
        return std::nullopt;
    std::optional<SideFile> side = parseSideFile(*bytes);
    if (side && side->entries.size() > SideEntryLimit)
        return std::nullopt;
    return side;
}

// The side file's entries, when it was written with the word file as it is: in increasing
// numbers, each once.
std::optional<std::vector<Numbered>> entriesOfSideFile(const SideFile& side, const std::optional<QByteArray>& text)
{
    if (!text || side.wordFileDigest != fileDigest(*text))
        return std::nullopt;
    std::vector<Numbered> numbered;
    for (const SideEntry& entry : side.entries) {
        if (!numbered.empty() && entry.number <= numbered.back().number)
            return std::nullopt;
        numbered.push_back({entry.number, entry.word, &entry});
    }
    return numbered;
}

const SideEntry* sideEntryFor(const std::optional<SideFile>& side, int number, const QString& word)
{
    if (!side)
        return nullptr;
    for (const SideEntry& entry : side->entries) {
        if (entry.number == number && entry.word.trimmed() == word)
            return &entry;
    }
    return nullptr;
}

void takeOriginal(ListEntry& entry, const QString& path)
{
    const ReadPicture original = readAnyPicture(path);
    const std::optional<QByteArray> bytes = readRegularFile(path, PictureFileSizeLimit);
    if (original.image.isNull() || !bytes)
        return;
    entry.source = original.image;
    entry.sourceFile = *bytes;
}

void openPicture(ListEntry& entry, const QString& folder, const QString& path, const SideEntry* side,
                 QStringList& notes, const QString& named)
{
    if (!exists(path)) {
        // A copy kept against a crash names the picture the list left on disk.
        if (side && !side->keptPicture.isEmpty() && exists(side->keptPicture))
            entry.keptPicture = side->keptPicture;
        else if (!entry.word.trimmed().isEmpty() && (!side || !side->pictureDigest.isEmpty()))
            notes.append(QStringLiteral("%1 : pas d'image (« %2 » manque).").arg(named, QFileInfo(path).fileName()));
        return;
    }
    // Read as the games read it: what they would refuse is named, and left on disk as it is.
    ReadPicture read = readAnyPicture(path, PictureFormats::Games);
    const std::optional<QByteArray> bytes = readRegularFile(path, PictureFileSizeLimit);
    if (read.image.isNull() || !bytes) {
        entry.keptPicture = path;
        notes.append(named + QStringLiteral(" : ") + read.error
                     + QStringLiteral(" Le fichier reste tel quel dans le dossier de la liste tant que ce mot "
                                      "n'a pas d'autre image."));
        return;
    }
    const bool madeForTheGames = read.image.size() == GamePictureSize && bytes->startsWith("\xFF\xD8");
    if (side && madeForTheGames && side->pictureDigest == fileDigest(*bytes)) {
        // Made here: framed as it was chosen, and framed again from its original.
        entry.picture = read.image.convertToFormat(QImage::Format_RGB32);
        entry.pictureFile = *bytes;
        entry.framing = side->framing;
        entry.focus = side->focus;
        if (!side->original.isEmpty())
            takeOriginal(entry, folder + OriginalsFolder + u'/' + side->original);
        if (entry.source.isNull())
            entry.source = entry.picture;
        return;
    }
    entry.source = std::move(read.image);
    entry.framing = Framing::Fit;
    if (madeForTheGames) {
        // A picture made for the games stays as it is, without a second compression.
        entry.picture = entry.source.convertToFormat(QImage::Format_RGB32);
        entry.pictureFile = *bytes;
    } else {
        reframePicture(entry, Framing::Fit, {0.5, 0.5});
    }
}

void openRecording(ListEntry& entry, const QString& path, const SideEntry* side, QStringList& notes,
                   const QString& named)
{
    if (!exists(path)) {
        if (side && !side->keptRecording.isEmpty() && exists(side->keptRecording))
            entry.keptRecording = side->keptRecording;
        return;
    }
    const std::optional<QByteArray> bytes = readRegularFile(path, RecordingSizeLimit);
    // The games skip a recording their sound check refuses: the maker does not take it in, and
    // leaves it on disk as it is.
    if (!bytes || !isPlayableWave(*bytes, bytes->size())) {
        entry.keptRecording = path;
        notes.append(QStringLiteral("%1 : l'enregistrement « %2 » n'est pas un fichier WAV que les jeux savent jouer ; "
                                    "il reste tel quel dans le dossier de la liste (les jeux n'en jouent rien) tant "
                                    "que ce mot n'a pas d'autre voix.")
                         .arg(named, QFileInfo(path).fileName()));
        return;
    }
    entry.recording = *bytes;
}

// --- Saving ---

struct PendingFile
{
    QString name; // in the list's folder
    QByteArray bytes;
    // A file to carry over as it is, given a second name when the disk allows it; bytes is then
    // what to write when it does not (nothing: the file is copied).
    QString from;
};

QString notSaved(const QString& why)
{
    return why + QStringLiteral("\n\nLa liste n'a pas été enregistrée ; les fichiers déjà présents n'ont pas changé.");
}

QString reasonOf(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString writeFailure(int error, const QString& name, const QString& place)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return QStringLiteral("Le disque est plein : « %1 » n'a pas pu être écrit en entier.").arg(name);
    case EACCES:
    case EPERM:
    case EROFS: return QStringLiteral("Le dossier « %1 » n'accepte pas l'écriture de fichiers.").arg(shown(place));
    default: return QStringLiteral("« %1 » n'a pas pu être écrit en entier (%2).").arg(name, reasonOf(error));
    }
}

// Writes everything from in to out; 0, or why it failed.
int copyAll(int in, int out)
{
    QByteArray chunk(CopyChunk, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(in, chunk.data(), std::size_t(chunk.size()));
        if (got == 0)
            return 0;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, chunk.constData() + done, std::size_t(got - done));
            if (put < 0 && errno != EINTR)
                return errno;
            done += std::max<ssize_t>(put, 0);
        }
    }
}

// Writes a new file at path with bytes, or with the content of the regular file from; 0, or why
// it failed.
int writeNewFile(const QString& path, const QByteArray& bytes, const QString& from = {})
{
    const int out = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0)
        return errno;
    int error = 0;
    if (!from.isEmpty()) {
        const int in = ::open(encoded(from).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat status
        {};
        if (in < 0 || ::fstat(in, &status) != 0 || !S_ISREG(status.st_mode))
            error = in < 0 ? errno : EINVAL;
        else
            error = copyAll(in, out);
        if (in >= 0)
            ::close(in);
    } else {
        for (qsizetype done = 0; done < bytes.size() && error == 0;) {
            const ssize_t put = ::write(out, bytes.constData() + done, std::size_t(bytes.size() - done));
            if (put < 0 && errno != EINTR)
                error = errno;
            done += std::max<ssize_t>(put, 0);
        }
    }
    if (::close(out) != 0 && error == 0)
        error = errno;
    return error;
}

// Writes file in the folder aside; empty on success, else why it failed.
QString writeAside(const QString& aside, const QString& place, const PendingFile& file)
{
    const QString path = aside + u'/' + file.name;
    if (!file.from.isEmpty() && ::link(encoded(file.from).constData(), encoded(path).constData()) == 0)
        return {};
    const int error =
        writeNewFile(path, file.bytes, !file.from.isEmpty() && file.bytes.isEmpty() ? file.from : QString());
    if (error == 0)
        return {};
    if (error == EFBIG || error == ENOSPC || error == EDQUOT) {
        const QStorageInfo storage(aside);
        if (storage.isValid() && storage.bytesAvailable() < file.bytes.size())
            return writeFailure(ENOSPC, file.name, place);
        return QStringLiteral("« %1 » n'a pas pu être écrit en entier (%2).").arg(file.name, reasonOf(error));
    }
    return writeFailure(error, file.name, place);
}

void reportStep(int& step)
{
    ++step;
    if (stepObserver())
        stepObserver()(step);
}

QString originalName(const QByteArray& sourceFile)
{
    return QString::fromLatin1(fileDigest(sourceFile).left(16))
           + (sourceFile.startsWith("\x89PNG") ? QStringLiteral(".png") : QStringLiteral(".jpg"));
}

QString asideName(const QString& base) { return u'.' + base + QStringLiteral(".enregistrement-"); }

// The old list's folder, once the new one has taken its place: whatever in it is not of the
// list (a teacher's own file, another list) goes back into the list's folder, then it goes.
void retireOldFolder(const QString& old, const QString& folder, const QString& wordFileName)
{
    const QStringList names =
        QDir(old).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!isListFile(name, wordFileName) && !exists(folder + u'/' + name))
            ::rename(encoded(old + u'/' + name).constData(), encoded(folder + u'/' + name).constData());
    }
    QDir(old).removeRecursively();
}

// What a save cut short (the program killed, the computer switched off) left in place: a folder
// aside, holding the new list or, after the exchange, the old one. Where the list's folder is
// missing (a disk that cannot exchange two folders puts the old one aside first), the newest
// whole list aside takes its place; the others are retired.
void finishInterruptedSaves(const QString& place, const QString& folder, const QString& wordFileName)
{
    const QString base = wordFileName.chopped(WordFileEnding.size());
    QFileInfoList leftovers = QDir(place).entryInfoList({asideName(base) + u'*'},
                                                        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Time);
    if (!exists(folder)) {
        for (const QFileInfo& leftover : leftovers) {
            // The word file is written last: a folder that holds it holds a whole list.
            if (QFileInfo::exists(leftover.filePath() + u'/' + wordFileName)
                && ::rename(encoded(leftover.filePath()).constData(), encoded(folder).constData()) == 0)
                break;
        }
    }
    for (const QFileInfo& leftover : leftovers) {
        if (leftover.exists())
            retireOldFolder(leftover.filePath(), folder, wordFileName);
    }
}

void syncFolder(const QString& path)
{
    const int folder = ::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// Every file of the folder aside reaches the disk before the folder takes the list's place:
// after a power cut the list is the old one or the whole new one.
void syncAll(const QString& path)
{
    const int folder = ::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::syncfs(folder);
        ::close(folder);
    }
}

// Puts the folder aside in the place of the list's folder in one step. The old list is then in
// the folder aside (returned); "" when there was none. Empty error on success.
QString putInPlace(const QString& aside, const QString& folder, const QString& place, QString* error)
{
    const QByteArray from = encoded(aside);
    const QByteArray to = encoded(folder);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0)
        return aside;
    if (errno == EINVAL || errno == ENOSYS) {
        // A disk that cannot exchange two folders (a FAT memory stick): the old one goes aside
        // first. For that moment the games find no list, never a mixed one.
        const QString old = place + u'/' + asideName(QFileInfo(folder).fileName()) + QStringLiteral("ancienne");
        if (::rename(to.constData(), encoded(old).constData()) == 0) {
            if (::rename(from.constData(), to.constData()) == 0)
                return old;
            const int failure = errno;
            ::rename(encoded(old).constData(), to.constData());
            *error = reasonOf(failure);
            return {};
        }
    }
    if (errno != ENOENT || exists(folder)) {
        *error = reasonOf(errno);
        return {};
    }
    // No list there yet, or its folder has gone since it was opened.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return {};
    if ((errno == EINVAL || errno == ENOSYS) && !exists(folder) && ::rename(from.constData(), to.constData()) == 0)
        return {};
    *error = reasonOf(errno);
    return {};
}

QString listText(const WordList& list)
{
    QString text;
    for (const ListEntry& entry : list) {
        // A word the file cannot hold (one with quotes) leaves its line empty, so that every
        // later word keeps its number, and so its own picture and recording; the side file
        // keeps it as typed.
        text += (entryFitsWordFile(entry.word) ? wordFileField(entry.word) : QString()) + u'\n';
    }
    return text;
}

} // namespace

void setSaveStepObserver(std::function<void(int step)> observer) { stepObserver() = std::move(observer); }

QString listWordFile(const QString& chosenPath)
{
    const QString path =
        chosenPath.endsWith(WordFileEnding, Qt::CaseInsensitive) ? chosenPath : chosenPath + WordFileEnding;
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QString base = name.chopped(WordFileEnding.size());
    const QString chosenFolder = info.absolutePath();
    if (QFileInfo(chosenFolder).fileName() == base)
        return chosenFolder + u'/' + name;
    return chosenFolder + u'/' + base + u'/' + name;
}

std::optional<OpenedList> openList(const QString& path, QString* error)
{
    const QString folder = folderOf(path);
    const std::optional<QByteArray> text = readRegularFile(path, WordFileSizeLimit);
    const std::optional<SideFile> side = readSideFile(folder);
    std::optional<std::vector<Numbered>> numbered = side ? entriesOfSideFile(*side, text) : std::nullopt;
    if (!numbered) {
        // Not made here, or changed since: read as the games read it.
        const std::optional<UserFileEntries> entries = readUserFileEntries(path);
        if (!entries) {
            *error = QStringLiteral("« %1 » n'est pas une liste de mots que les jeux savent lire : un fichier texte "
                                    "« .txt » d'au plus %2 mots, un mot par ligne, chacun de %3 caractères au plus.")
                         .arg(QFileInfo(path).fileName())
                         .arg(MaxUserEntries)
                         .arg(MaxEntryLength);
            return std::nullopt;
        }
        numbered.emplace();
        for (qsizetype k = 0; k < entries->words.size(); ++k) {
            const QString word = entries->words[k].trimmed();
            numbered->push_back({entries->numbers[k], word, sideEntryFor(side, entries->numbers[k], word)});
        }
    }
    const QString base = baseOf(path);
    OpenedList opened;
    for (const Numbered& each : *numbered) {
        ListEntry entry;
        entry.word = each.word;
        const QString named = QStringLiteral("Mot %1 « %2 »").arg(opened.entries.size() + 1).arg(entry.word.trimmed());
        openPicture(entry, folder, folder + userPictureName(base, each.number), each.side, opened.notes, named);
        openRecording(entry, folder + userRecordingName(base, each.number), each.side, opened.notes, named);
        opened.entries.push_back(std::move(entry));
    }
    return opened;
}

QString saveList(const WordList& list, const QString& chosenPath, SaveKind kind)
{
    const QString wordFile = listWordFile(chosenPath);
    const QString wordFileName = QFileInfo(wordFile).fileName();
    const QString base = baseOf(wordFile);
    const QString folder = QFileInfo(wordFile).absolutePath();
    const QString place = QFileInfo(folder).absolutePath();
    if (base.isEmpty())
        return notSaved(QStringLiteral("La liste a besoin d'un nom."));
    if (!QFileInfo(place).isDir())
        return notSaved(QStringLiteral("Le dossier « %1 » n'existe pas.").arg(shown(place)));
    finishInterruptedSaves(place, folder, wordFileName);
    const QFileInfo folderInfo(folder);
    if (folderInfo.exists() && !folderInfo.isDir()) {
        return notSaved(QStringLiteral("Il y a déjà un fichier « %1 » dans « %2 » : donnez un autre nom à la liste.")
                            .arg(base, shown(place)));
    }
    if (folderInfo.isDir()) {
        const QStringList present = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const bool someoneElses = !present.contains(wordFileName)
                                  && std::any_of(present.begin(), present.end(),
                                                 [&](const QString& name) { return !isListFile(name, wordFileName); });
        if (someoneElses) {
            return notSaved(QStringLiteral("Le dossier « %1 » existe déjà dans « %2 » et contient d'autres fichiers : "
                                           "donnez un autre nom à la liste, ou choisissez un autre endroit.")
                                .arg(base, shown(place)));
        }
        if (const QString other = clashingList(folder, base); !other.isEmpty()) {
            return notSaved(
                QStringLiteral("La liste « %1 » du même dossier a des images aux noms semblables (« %2… ») : "
                               "les deux listes se mélangeraient. Donnez à celle-ci un autre nom.")
                    .arg(other, base));
        }
    }

    // Everything the new list's folder holds, the word file last: a folder aside that holds
    // it holds a whole list.
    std::vector<PendingFile> files;
    SideFile side;
    QStringList originals;
    const QString originalsBefore = folder + u'/' + OriginalsFolder + u'/';
    const bool carryKept = kind == SaveKind::List;
    for (std::size_t m = 0; m < list.size(); ++m) {
        const ListEntry& entry = list[m];
        SideEntry noted;
        noted.number = int(m);
        noted.word = entry.word.trimmed();
        noted.framing = entry.framing;
        noted.focus = entry.focus;
        if (entry.hasPicture()) {
            files.push_back({userPictureName(base, int(m)), entry.pictureFile, {}});
            noted.pictureDigest = fileDigest(entry.pictureFile);
        } else if (!entry.keptPicture.isEmpty() && exists(entry.keptPicture)) {
            if (carryKept)
                files.push_back({userPictureName(base, int(m)), {}, entry.keptPicture});
            else
                noted.keptPicture = entry.keptPicture;
        }
        if (entry.hasRecording()) {
            files.push_back({userRecordingName(base, int(m)), entry.recording, {}});
        } else if (!entry.keptRecording.isEmpty() && exists(entry.keptRecording)) {
            if (carryKept)
                files.push_back({userRecordingName(base, int(m)), {}, entry.keptRecording});
            else
                noted.keptRecording = entry.keptRecording;
        }
        if (!entry.sourceFile.isEmpty() && entry.hasPicture()) {
            noted.original = originalName(entry.sourceFile);
            if (!originals.contains(noted.original)) {
                originals.append(noted.original);
                // An original already kept with the list is the same file: its name is its digest.
                const QString before = originalsBefore + noted.original;
                files.push_back(
                    {OriginalsFolder + u'/' + noted.original, entry.sourceFile, exists(before) ? before : QString()});
            }
        }
        side.entries.push_back(std::move(noted));
    }
    const QByteArray text = listText(list).toUtf8();
    side.wordFileDigest = fileDigest(text);
    files.push_back({OriginalsFolder + u'/' + SideFileName, sideFileBytes(side), {}});
    files.push_back({wordFileName, text, {}});

    const QString aside = place + u'/' + asideName(base) + QString::number(QRandomGenerator::global()->generate(), 16);
    if (::mkdir(encoded(aside).constData(), 0777) != 0)
        return notSaved(writeFailure(errno, wordFileName, place));
    auto giveUp = [&](const QString& why) {
        QDir(aside).removeRecursively();
        return notSaved(why);
    };
    if (::mkdir(encoded(aside + u'/' + OriginalsFolder).constData(), 0777) != 0)
        return giveUp(writeFailure(errno, OriginalsFolder, place));
    int step = 0;
    for (const PendingFile& file : files) {
        if (const QString failure = writeAside(aside, place, file); !failure.isEmpty())
            return giveUp(failure);
        reportStep(step);
    }
    syncAll(aside);

    QString failure;
    const QString old = putInPlace(aside, folder, place, &failure);
    if (!failure.isEmpty()) {
        return giveUp(QStringLiteral("La nouvelle liste n'a pas pu prendre la place de l'ancienne (%1).").arg(failure));
    }
    syncFolder(place);
    reportStep(step);
    if (!old.isEmpty()) {
        retireOldFolder(old, folder, wordFileName);
        syncFolder(place);
    }
    reportStep(step);
    return {};
}

void followKeptFiles(WordList& list, const QString& wordFile)
{
    const QString folder = folderOf(wordFile);
    const QString base = baseOf(wordFile);
    for (std::size_t m = 0; m < list.size(); ++m) {
        ListEntry& entry = list[m];
        if (!entry.hasPicture() && !entry.keptPicture.isEmpty())
            entry.keptPicture = folder + userPictureName(base, int(m));
        if (!entry.hasRecording() && !entry.keptRecording.isEmpty())
            entry.keptRecording = folder + userRecordingName(base, int(m));
    }
}
