// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one record of what the whole program shares: where its data is, the players, the
// options and which game is on screen. Each game keeps its own turns and scores. The record is
// created with its defaults at start-up and never saved: every run starts from the same values.

#include "base/ComputerLevel.h"
#include "base/Players.h"

#include <QString>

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
    // The program's data: the catalogue in AppFolder, the pictures and the sounds in their
    // folders. Each ends in "/".
    QString AppFolder;
    QString SoundsFolder;
    QString PicturesFolder;

    Players players;

    // The game on screen.
    int CurrentGame = MenuShowing;

    // Options, for the run only.
    ComputerLevel Difficulty = ComputerLevel::Moyen;
    int SpeedInterval = 1500;
    bool HideUsedWords = true;
    bool CapitalLetters = false;
    bool ShowKeyboard = false;
    bool SoundEffectsOn = true;
    bool MusicOn = false;
};

SharedState& state();

// Gives every field its initial value; the folders are set separately by the start-up.
void resetSharedState();
