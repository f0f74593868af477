// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list on disk is a folder of its own, named after it: the games' word file, its numbered
// pictures and recordings, and what the maker keeps for itself (SideFile.h). Opening reads the
// word file as the games do (an older list of loose files beside others is opened too). Saving
// is whole or not at all, whatever fails: the new list is written completely in a folder beside
// the old one, then takes its place in one step (the two folders are exchanged), so the games
// find either the old list or the new one, never a mix. A file of the list that the maker did
// not take in is carried into the new folder as it is.

#include "maker/WordList.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct OpenedList
{
    WordList entries;
    // What could not be taken in (a picture the games would not show, a recording they would
    // not play), one line an entry; the entry is kept, and so is the file on disk.
    QStringList notes;
};

// The list in the word file at path, or nothing (error says why) when it cannot be read as one.
std::optional<OpenedList> openList(const QString& path, QString* error);

// The word file that a list chosen as path ("…/automne.txt") is saved as: in a folder of its
// own named after it, in the folder chosen ("…/automne/automne.txt"), or in the folder chosen
// when that folder already bears the list's name. ".txt" is added when the name has no such
// ending.
QString listWordFile(const QString& chosenPath);

enum class SaveKind {
    List,
    // A copy kept against a crash: the files of the list that the maker did not take in are
    // named, not copied.
    RecoveryCopy,
};

// Saves list as the list chosen as chosenPath (listWordFile gives where), whatever state it is
// in: an unfinished list saves too. Empty on success; otherwise why nothing changed.
QString saveList(const WordList& list, const QString& chosenPath, SaveKind kind = SaveKind::List);

// After list was saved as wordFile: the files it left as they were now lie there under their
// entries' numbers.
void followKeptFiles(WordList& list, const QString& wordFile);

// For tests: called after each step of a save (each file written aside, the new list put in
// place of the old, the old one removed), with the step's number from 1. None by default.
void setSaveStepObserver(std::function<void(int step)> observer);
