// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the maker keeps with a list that the games do not read, in the list's folder beside its
// word file: the original of each picture (in "originaux/") and, in "originaux/liste.json",
// each entry's word as typed, which original its picture was made from and how it was framed.
// A list opened again can then be framed again from its originals, and its framing buttons
// show what was chosen. Each entry is tied to its word file and its picture by their digests,
// so a list changed by hand is still read as the games read it.

#include "maker/Pictures.h"

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

inline const QString OriginalsFolder = QStringLiteral("originaux");
inline const QString SideFileName = QStringLiteral("liste.json");

struct SideEntry
{
    int number = 0;           // in the word file
    QString word;             // as typed, which the word file may not hold (a word of quotes, too long)
    QByteArray pictureDigest; // of the game picture written for it; empty without one
    QString original;         // the file in OriginalsFolder its picture was made from; "" none
    Framing framing = Framing::Fill;
    QPointF focus{0.5, 0.5};
    // In a recovery copy only: the files of the list left on disk as they were.
    QString keptPicture;
    QString keptRecording;
};

struct SideFile
{
    QByteArray wordFileDigest; // of the word file written with it
    std::vector<SideEntry> entries;
};

// A digest that tells files apart (SHA-1, in hexadecimal).
QByteArray fileDigest(const QByteArray& bytes);

QByteArray sideFileBytes(const SideFile& side);

// The side file in bytes; nothing when it is not one. Keys that are missing take their
// defaults, so a file written by an older or newer maker is read for what it has.
std::optional<SideFile> parseSideFile(const QByteArray& bytes);

// Whether name can be the name of a file of the originals folder: a plain name, no path.
bool isPlainFileName(const QString& name);
