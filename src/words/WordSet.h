// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set of nine words as the games play it: each word with how it is written, its picture and
// its recording. The loaders (a built-in topic here, a word file of the user's own in
// UserWords.h) take where to read from and give back the set, or the problem that kept it from
// loading. Whether a word is built in or the user's is settled at load: afterwards a word is
// shown and spoken the same way whatever it came from (WordMedia.h).

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QTemporaryDir;

constexpr int WordsPerSet = 9;

struct NormalisedWord
{
    QString shown;
    QString capitals;
};

// A right single quotation mark becomes an apostrophe; the capitals form shifts a to z and
// every code above 223 down by 32 (so "ç" gives "Ç", "÷" gives "×" and "ÿ" gives "ß"), and "œ" gives "Œ".
NormalisedWord normaliseWord(const QString& word);

struct Word
{
    QString shown;    // as written, with a plain apostrophe
    QString capitals; // in capitals
    // The picture as it was read at load, fitted to the largest frame any screen shows it in: a
    // word keeps its own picture whatever becomes of the file afterwards.
    QImage picture;
    // The square version the card games show, which only built-in words have; empty for none.
    QString cardPicture;
    // The file the word is spoken from; empty when it has no recording.
    QString recording;
};

struct WordSet
{
    // A built-in topic's title as the catalogue spells it; for a word file, its name without
    // ".txt".
    QString title;
    // The title as the one-player games show it (shortTopicTitle).
    QString shortTitle;
    std::array<Word, WordsPerSet> words;
    // A word file's recordings, copied as they were at load: they go with the last copy of the
    // set, and the files beside the list may change meanwhile.
    std::shared_ptr<const QTemporaryDir> heldRecordings;
};

// Why a set did not load: the message of the program's own ("  Invalid file ! "), and what it
// was about, on a line of its own (a file's name, the number of words).
struct SetProblem
{
    QString message;
    QString reason;

    QString text() const { return reason.isEmpty() ? message : message + u'\n' + reason; }
};

// What a loader gives back: the set, or the problem.
struct SetOrProblem
{
    std::optional<WordSet> set;
    SetProblem problem; // when there is no set
};

// A built-in topic as the catalogue gives it: its folder and its nine words, normalised.
struct TopicWords
{
    QString folder;
    std::array<NormalisedWord, WordsPerSet> words;
};

// The topic of that title in a catalogue's bytes; nothing when the catalogue has no whole topic
// of that title.
std::optional<TopicWords> topicFromCatalogue(const QByteArray& catalogue, const QString& title);

// The built-in topic of that title from the data folder (ending in "/"): the words from its
// catalogue "Words_f.txt", the pictures from Pictures/, the recordings from Sounds/. Every
// picture is read, and the first that cannot be shown is the problem.
SetOrProblem loadTopic(const QString& dataFolder, const QString& title);

// Reads the pictures at the given paths into the words of set, in order. The problem, when one
// cannot be shown: missing, too large or unreadable, with its file's name.
std::optional<SetProblem> readSetPictures(WordSet& set, const std::array<QString, WordsPerSet>& paths);

// For the one-player games: a random built-in topic of the program's data other than the
// game's last topic, which it becomes. A topic that will not load (the user is told), or that
// playable() (when given) finds no use for, gives way to another; nothing when three in a row
// have failed, the data being then plainly damaged.
std::optional<WordSet> loadOtherRandomTopic(int& lastTopic, const std::function<bool(const WordSet&)>& playable = {});

// Draws a word of the set at random again and again until playable() takes it: its number, or
// -1 when playable() takes no word of the set (the caller then draws another set).
int drawPlayableWord(const WordSet& set, const std::function<bool(const Word&)>& playable);

// Beep, and a message box titled "Ludomot" that says what went wrong and why.
void reportSetError(const SetProblem& problem);

inline const QString InvalidFileMessage = QStringLiteral("  Invalid file ! ");
inline const QString PicturesNotFoundMessage = QStringLiteral("  Picture(s) not found ! ");
inline const QString PicturesTooLargeMessage = QStringLiteral("  Picture(s) too large ! ");
inline const QString PicturesUnreadableMessage = QStringLiteral("  Picture(s) unreadable ! ");
