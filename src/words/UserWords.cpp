// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/UserWords.h"

#include "base/Platform.h"
#include "base/Random.h"
#include "base/RegularFile.h"
#include "base/SharedState.h"
#include "words/FieldReader.h"
#include "words/WordSet.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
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
QString firstFolderOfFileDialog()
{
    if (!state().LastListFolder.isEmpty())
        return state().LastListFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return (QFileInfo(documents).isDir() ? documents : QDir::homePath()) + u'/';
}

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

} // namespace

std::optional<UserFileEntries> readUserFileEntries(const QString& path)
{
    if (!path.endsWith(WordFileEnding, Qt::CaseInsensitive))
        return std::nullopt;
    const std::optional<QByteArray> bytes = readRegularFile(path, UserFileSizeLimit);
    if (!bytes)
        return std::nullopt;
    const QByteArray text = withoutDosEndOfFile(*bytes);
    if (!looksLikeText(text))
        return std::nullopt;

    UserFileEntries entries;
    FieldReader reader(decodeTextFile(text));
    for (int number = 0; !reader.atEnd(); ++number) {
        QString entry = reader.next();
        if (entry.trimmed().isEmpty())
            continue;
        if (entryTooLongToShow(entry))
            return std::nullopt;
        if (entries.words.size() == MaxUserEntries)
            return std::nullopt;
        entries.words.append(std::move(entry));
        entries.numbers.append(number);
    }
    return entries;
}

namespace {

// Draws nine different entries in random order. UserFileWords holds the usable entries in file
// order; the draw picks among them, and the indexes name each word's entry number in the file.
// An empty field is never drawn: drawn first, it would read as "no set loaded".
void drawNineEntries(const QList<int>& entryNumbers)
{
    SharedState& s = state();
    Randomize();
    for (int i = 0; i < WordsPerSet; ++i) {
        int r = 0;
        bool drawnBefore = true;
        while (drawnBefore) {
            r = RandomInt(static_cast<int>(entryNumbers.size()));
            drawnBefore = std::find(s.UserFileIndex.begin(), s.UserFileIndex.begin() + i, entryNumbers[r])
                          != s.UserFileIndex.begin() + i;
        }
        s.SetWords[i] = s.UserFileWords[r];
        s.UserFileIndex[i] = entryNumbers[r];
        s.SoundFileIndex[i] = entryNumbers[r];
    }
}

} // namespace

bool OpenUserFile(QWidget* owner)
{
    SharedState& s = state();
    const QString chosen =
        platform::openFile(owner, QStringLiteral("Open"), firstFolderOfFileDialog(), wordFileFilter());
    if (chosen.isEmpty())
        return false;
    s.LastListFolder = QFileInfo(chosen).absolutePath() + u'/';
    s.WordFilePath = chosen;
    LoadUserWords();
    return true;
}

void LoadUserWords()
{
    SharedState& s = state();
    const std::optional<UserFileEntries> entries = readUserFileEntries(s.WordFilePath);
    if (!entries || entries->words.size() < MinUserEntries) {
        ReportSetError(InvalidFileMessage);
        return;
    }
    std::fill(s.UserFileWords.begin(), s.UserFileWords.end(), QString());
    std::copy(entries->words.begin(), entries->words.end(), s.UserFileWords.begin());

    drawNineEntries(entries->numbers);
    for (int i = 0; i < WordsPerSet; ++i) {
        const NormalisedWord word = NormaliseWord(s.SetWords[i]);
        s.SetWords[i] = word.shown;
        s.SetWordsUpper[i] = word.capitals;
    }
    s.WordCount = WordsPerSet;
    s.UserFileLoaded = true;

    const QString withoutEnding = s.WordFilePath.chopped(WordFileEnding.size());
    const qsizetype nameStart = withoutEnding.lastIndexOf(u'/') + 1;
    s.UserFileFolder = withoutEnding.left(nameStart);
    s.SetFolderName = withoutEnding.mid(nameStart);

    checkSetPictures();
}
