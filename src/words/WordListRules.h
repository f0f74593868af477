// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What makes a word list of the user's own one that the games take: how many entries it holds,
// what each entry's picture and recording are called beside the file, and how an entry is
// written so that the games' field reader gives it back unchanged. The games' loader and the
// list maker both follow these.

#include <QString>

constexpr int MinUserEntries = 9;
constexpr int MaxUserEntries = 101;

// The picture and the recording of entry number m of the word file base + ".txt", in the same
// folder as the file: base + m + ".jpg" and base + m + ".wav", m in decimal without padding.
QString userPictureName(const QString& base, int m);
QString userRecordingName(const QString& base, int m);

// An entry survives being written as one field when it holds something besides blanks, no
// double quote (a quoted field ends at the next one) and no line end; its blanks at either end
// are dropped by the reader, so an entry is kept without them.
bool entryFitsWordFile(const QString& entry);

// The entry as one field of a word file: quoted when it holds a comma, which would otherwise
// end the field. Only for entries that fit (entryFitsWordFile).
QString wordFileField(const QString& entry);
