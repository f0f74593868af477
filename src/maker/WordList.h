// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word list as the teacher makes it: entries in order, each a word with its article, its
// picture and perhaps a recording. The pictures and recordings live with their entry, so moving
// or removing an entry takes its files along and never hands them to another word. The check
// applies the games' rules to the list as it stands.

#include "maker/Pictures.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

struct ListEntry
{
    QString word;
    // The picture as it was given, kept for framing it again (null without one), and the file
    // that keeps it with the list, made once when the picture is given (empty when the game
    // picture is all there is, as in a list made elsewhere).
    QImage source;
    QByteArray sourceFile;
    Framing framing = Framing::Fill;
    QPointF focus{0.5, 0.5};
    // The picture as the games will show it, and the file that holds it.
    QImage picture;
    QByteArray pictureFile;
    // The recording as the file the games play; empty without one.
    QByteArray recording;
    // A file of the list on disk that the maker did not take in (a picture the games would
    // refuse, a recording they would not play or too large to hold): its path. It stays as it
    // is, under its entry's number, until the entry gets a picture or a voice of its own or is
    // removed. "" when there is none.
    QString keptPicture;
    QString keptRecording;

    bool hasPicture() const { return !pictureFile.isEmpty(); }
    bool hasRecording() const { return !recording.isEmpty(); }
};

using WordList = std::vector<ListEntry>;

// Gives entry a picture read from a file (its crop in the middle again), in place of any it had.
void givePicture(ListEntry& entry, QImage source);
// Gives entry a recording (none when it is empty), in place of any it had.
void giveRecording(ListEntry& entry, QByteArray recording);
// Frames entry's picture anew.
void reframePicture(ListEntry& entry, Framing framing, QPointF focus);

// Moves the entry at from to the place to, the others closing up around it.
void moveEntry(WordList& list, int from, int to);

// What keeps an entry out of the games: an empty word, a word longer than the games show, a
// word the word file cannot hold, a letter the games' keys cannot type, no picture. Empty when the entry is ready.
QStringList entryProblems(const ListEntry& entry);

// What keeps the list as a whole out of the games: too few or too many entries.
QStringList listProblems(const WordList& list);

// The characters of word that the games' keys cannot type, each once, in order.
QString untypeableCharacters(const QString& word);

// Every problem of the list and its entries, the entries named by number and word: empty when
// the games take the list as it is.
QStringList allProblems(const WordList& list);
