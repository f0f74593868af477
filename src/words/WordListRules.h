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

// The most characters of an entry that any game shows. The widest place a word of the user's is
// shown in is guess-what's word list, which widens with its words up to the whole window (13935
// twips, 929 pixels); in its 15.75-point Comic Neue the narrowest character the games' keys
// type, the apostrophe, takes 4.1 pixels, so 226 of them fill it. Every other place shows fewer
// (measured in the program's fonts, with the narrowest characters): memory's plain card 216 over
// its lines, the word boxes of Snap and the review 89 at their smallest type, tic-tac-toe's 72,
// the guess-what answer field 55. A longer entry shows whole nowhere, and every label given it
// pays to lay it out.
constexpr int MaxEntryLength = 226;

// An entry no game can show whole: longer than MaxEntryLength, the blanks at its ends apart.
bool entryTooLongToShow(const QString& entry);

// Whether the games' answer fields take c from their keys: the letters a to z, the accented
// letters of their on-screen keys (à â ç è é ê ë î ô ù û), those a computer's keyboard types
// besides (ï ü ÿ æ, with a dead key or a key of their own), all in either case, "œ" (typed
// "oe"), the blank, the apostrophe and the hyphen.
bool isTypeableCharacter(QChar c);

// An entry survives being written as one field when it holds something besides blanks, no
// double quote (a quoted field ends at the next one) and no line end; its blanks at either end
// are dropped by the reader, so an entry is kept without them.
bool entryFitsWordFile(const QString& entry);

// The entry as one field of a word file: quoted when it holds a comma, which would otherwise
// end the field. Only for entries that fit (entryFitsWordFile).
QString wordFileField(const QString& entry);
