// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/UserWords.h"

#include "base/Platform.h"
#include "base/Random.h"
#include "base/RegularFile.h"
#include "base/Sound.h"
#include "words/FieldReader.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

namespace {

const QString WordFileEnding = QStringLiteral(".txt");

// 101 words take a few kilobytes; a file far larger than this is no word list, and is
// refused without being read.
constexpr qint64 UserFileSizeLimit = 256 * 1024;

// The file dialog's one filter: ".txt" in every mix of capitals and small letters, since the
// loader takes them all and a desktop's own dialog may match patterns case by case.
QString wordFileFilter()
{
    QStringList patterns;
    for (int capitals = 0; capitals < 8; ++capitals) {
        QString pattern = QStringLiteral("*.txt");
        for (int letter = 0; letter < 3; ++letter) {
            if (capitals & (1 << letter))
                pattern[2 + letter] = pattern[2 + letter].toUpper();
        }
        patterns.append(pattern);
    }
    return QStringLiteral("Text Files (%1)").arg(patterns.join(u' '));
}

// Where the user keeps files: the folder of the list chosen last in this run, else the
// documents folder (the home folder on a desktop that has none). Never the program's own
// folder, which holds the built-in catalogue and nothing the user made.
QString firstFolderOfFileDialog(const QString& lastFolder)
{
    if (!lastFolder.isEmpty())
        return lastFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return (QFileInfo(documents).isDir() ? documents : QDir::homePath()) + u'/';
}

// The file dialog leads to the program that makes such lists.
const QString MakerNote = QStringLiteral("To make a word list with its pictures and recordings, use the word-list "
                                         "maker, \"Ludomot – Listes de mots\" (ludomot-listes).");

// Text holds no control characters but tabs and line ends; anything else means a binary file.
bool looksLikeText(const QByteArray& bytes)
{
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 && code != '\t' && code != '\n' && code != '\r')
            return false;
    }
    return true;
}

// A word file's entries, or why it cannot be used as one.
struct UserFileReading
{
    std::optional<UserFileEntries> entries;
    QString problem;
};

UserFileReading readUserFile(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!path.endsWith(WordFileEnding, Qt::CaseInsensitive))
        return {std::nullopt, QStringLiteral("A word list is a file whose name ends in .txt.")};
    const std::optional<QByteArray> bytes = readRegularFile(path, UserFileSizeLimit);
    if (!bytes) {
        const bool tooLarge = info.isFile() && info.size() > UserFileSizeLimit;
        return {std::nullopt, name
                                  + (tooLarge ? QStringLiteral(" is far too large for a word list.")
                                              : QStringLiteral(" cannot be read."))};
    }
    const QByteArray text = withoutDosEndOfFile(*bytes);
    if (!looksLikeText(text))
        return {std::nullopt, name + QStringLiteral(" is not a text file.")};

    UserFileEntries entries;
    FieldReader reader(decodeTextFile(text));
    for (int number = 0; !reader.atEnd(); ++number) {
        QString entry = reader.next();
        if (entry.trimmed().isEmpty())
            continue;
        if (entryTooLongToShow(entry))
            return {std::nullopt, name + QStringLiteral(" holds a word longer than any game can show.")};
        if (entries.words.size() == MaxUserEntries)
            return {std::nullopt, name + QStringLiteral(" holds more than %1 words.").arg(MaxUserEntries)};
        entries.words.append(std::move(entry));
        entries.numbers.append(number);
    }
    return {std::move(entries), {}};
}

QString tooFewWords(const QString& name, qsizetype count)
{
    const QString holds = count == 0   ? QStringLiteral(" holds no word")
                          : count == 1 ? QStringLiteral(" holds 1 word")
                                       : QStringLiteral(" holds %1 words").arg(count);
    return name + holds + QStringLiteral("; a list needs at least %1.").arg(MinUserEntries);
}

} // namespace

std::optional<UserFileEntries> readUserFileEntries(const QString& path) { return readUserFile(path).entries; }

namespace {

// Draws nine different entries in random order: their places among the usable entries, which
// are in file order. An empty field is never drawn, having no place there.
std::array<int, WordsPerSet> drawNineEntries(qsizetype usableEntries)
{
    randomize();
    std::array<int, WordsPerSet> drawn{};
    for (int i = 0; i < WordsPerSet; ++i) {
        int r = 0;
        do
            r = randomInt(static_cast<int>(usableEntries));
        while (std::find(drawn.begin(), drawn.begin() + i, r) != drawn.begin() + i);
        drawn[i] = r;
    }
    return drawn;
}

// Keeps each drawn word's recording as it is now, a copy in a folder of the set's own, so that
// the word says what it said at load whatever becomes of the list's files. A recording that
// cannot be played is left out, as it would play nothing. Where no such folder can be made,
// the words play the list's own files.
void holdRecordings(WordSet& set, const std::array<QString, WordsPerSet>& recordings)
{
    std::shared_ptr<QTemporaryDir> held;
    for (int n = 0; n < WordsPerSet; ++n) {
        if (!QFileInfo::exists(recordings[n]))
            continue;
        if (!held)
            held = std::make_shared<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/ludomot-words-XXXXXX"));
        if (!held->isValid()) {
            set.words[n].recording = recordings[n];
            continue;
        }
        const QString copy = held->filePath(QStringLiteral("%1.wav").arg(n));
        if (copyPlayableWave(recordings[n], copy))
            set.words[n].recording = copy;
    }
    set.heldRecordings = std::move(held);
}

} // namespace

QString openUserFile(QWidget* owner, const QString& lastFolder)
{
    return platform::openFile(owner, QStringLiteral("Open"), firstFolderOfFileDialog(lastFolder), wordFileFilter(),
                              MakerNote);
}

SetOrProblem loadUserWords(const QString& path)
{
    const UserFileReading reading = readUserFile(path);
    if (!reading.entries)
        return {std::nullopt, {InvalidFileMessage, reading.problem}};
    const UserFileEntries& entries = *reading.entries;
    if (entries.words.size() < MinUserEntries)
        return {std::nullopt, {InvalidFileMessage, tooFewWords(QFileInfo(path).fileName(), entries.words.size())}};

    // The pictures and recordings lie beside the file, named after it without ".txt".
    const QString withoutEnding = path.chopped(WordFileEnding.size());
    const qsizetype nameStart = withoutEnding.lastIndexOf(u'/') + 1;
    const QString folder = withoutEnding.left(nameStart);
    const QString base = withoutEnding.mid(nameStart);

    WordSet set{base, base, {}, {}};
    std::array<QString, WordsPerSet> pictures;
    std::array<QString, WordsPerSet> recordings;
    const std::array<int, WordsPerSet> drawn = drawNineEntries(entries.words.size());
    for (int i = 0; i < WordsPerSet; ++i) {
        const NormalisedWord word = normaliseWord(entries.words[drawn[i]]);
        set.words[i].shown = word.shown;
        set.words[i].capitals = word.capitals;
        const int m = entries.numbers[drawn[i]];
        pictures[i] = folder + userPictureName(base, m);
        recordings[i] = folder + userRecordingName(base, m);
    }
    if (std::optional<SetProblem> problem = readSetPictures(set, pictures))
        return {std::nullopt, std::move(*problem)};
    holdRecordings(set, recordings);
    return {std::move(set), {}};
}
