// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loaded set of nine words: loading a built-in topic from the catalogue, the spelling
// rule every loaded word goes through, and the message for a set that cannot be used.

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <optional>

constexpr int WordsPerSet = 9;

struct NormalisedWord
{
    QString shown;
    QString capitals;
};

// A right single quotation mark becomes an apostrophe; the capitals form shifts a to z and
// every code above 223 down by 32 (so "ç" gives "Ç", "÷" gives "×" and "ÿ" gives "ß"), and "œ" gives "Œ".
NormalisedWord NormaliseWord(const QString& word);

// A built-in topic as the games take it: its folder and its nine words, normalised.
struct TopicWords
{
    QString folder;
    std::array<NormalisedWord, WordsPerSet> words;
};

// The topic of that title in a catalogue's bytes; nothing when the catalogue has no whole topic
// of that title.
std::optional<TopicWords> topicFromCatalogue(const QByteArray& catalogue, const QString& title);

// Loads the built-in topic titled TopicTitle from the catalogue in the program's folder into
// the shared state and test-loads its nine pictures. On failure the user is told, and no set
// is loaded.
void LoadTopic();

// For the one-player games: loads a random built-in topic other than the game's last topic,
// which it becomes. A topic that will not load, or that playable() finds no use for, gives way
// to another; false when three in a row have failed, the pictures being then plainly missing.
bool LoadOtherRandomTopic(int& lastTopic, const std::function<bool()>& playable);

// Loads each picture of the loaded set once (ScratchPath: the one tried last). At the first that
// cannot be shown the user is told why (ReportSetError: missing, too large or unreadable) and
// no set is loaded.
void checkSetPictures();

// Beep, a message box titled "Ludomot", and no set loaded.
void ReportSetError(const QString& message);

inline const QString InvalidFileMessage = QStringLiteral("  Invalid file ! ");
inline const QString PicturesNotFoundMessage = QStringLiteral("  Picture(s) not found ! ");
inline const QString PicturesTooLargeMessage = QStringLiteral("  Picture(s) too large ! ");
inline const QString PicturesUnreadableMessage = QStringLiteral("  Picture(s) unreadable ! ");
