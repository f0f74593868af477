// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one record of program-wide state that every window reads and writes. It is created
// with its defaults at start-up and never saved: every run starts from the same values.

#include "base/ComputerLevel.h"
#include "base/Players.h"

#include <QString>
#include <array>

// Game numbers, as CurrentGame and the help pages use them.
enum GameNumber : int {
    MenuShowing = 0,
    SnapGame = 1,
    MemoryGame = 2,
    TicTacToeGame = 3,
    GuessGame = 4,
    MillionaireGame = 5,
    HangmanGame = 6,
    JigsawGame = 7,
};

struct SharedState
{
    // Folders and paths; folders end in "/".
    QString AppFolder;
    QString SoundsFolder;
    QString PicturesFolder;
    QString WordFilePath;
    QString ScratchPath;
    QString SetFolderName;
    QString UserFileFolder;
    // The folder of the last word file chosen in the file dialog in this run, where the next
    // one opens; empty until then.
    QString LastListFolder;

    // The loaded word set. SetWords[0] empty means no set is loaded.
    std::array<QString, 12> SetWords{};
    std::array<QString, 12> SetWordsUpper{};
    int WordCount = 0;
    QString TopicTitle;
    int TopicIndex = -1;
    bool UserFileLoaded = false;
    std::array<QString, 101> UserFileWords{};
    std::array<int, 9> UserFileIndex{};
    std::array<int, 9> SoundFileIndex{};
    std::array<int, 18> PictureOrder{};

    Players players;

    // Turns and scores.
    int CurrentGame = MenuShowing;
    bool TopicCancelled = false;
    int CurrentPlayer = 0;
    int PointsA = 0;
    int PointsB = 0;
    bool AwaitingMove = false;
    bool PhaseFlag = false;

    // Options, for the run only.
    ComputerLevel Difficulty = ComputerLevel::Moyen;
    int SpeedInterval = 1500;
    bool HideUsedWords = true;
    bool CapitalLetters = false;
    bool ShowKeyboard = false;
    bool SoundEffectsOn = true;
    bool MusicOn = false;

    bool setLoaded() const { return !SetWords[0].isEmpty(); }
};

SharedState& state();

// Gives every field its initial value; the folders are set separately by the start-up.
void resetSharedState();
