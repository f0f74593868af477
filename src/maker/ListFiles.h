// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list on disk is the games' word file with its pictures and recordings beside it. Opening
// reads it as the games do; saving writes it whole or not at all: every new file first under a
// temporary name in the list's folder, then all of them renamed into place, and only then the
// old numbered files that the list no longer uses removed. Until the renames the old list stays
// as it was; a save that cannot finish leaves nothing of itself behind.

#include "maker/WordList.h"

#include <QString>
#include <QStringList>
#include <optional>

struct OpenedList
{
    WordList entries;
    // What could not be taken along (a picture that does not load, a recording too large), one
    // line an entry; the entry is kept without it.
    QStringList notes;
};

// The list in the word file at path, or nothing (error says why) when the games could not read it.
std::optional<OpenedList> openList(const QString& path, QString* error);

// Saves list as the word file at path (".txt" is added when the name has no such ending) with
// its pictures and recordings. Empty on success; otherwise why nothing was saved.
QString saveList(const WordList& list, const QString& path);

// The path a list chosen as path is saved at: with ".txt" at its end.
QString wordFilePathFor(const QString& path);
