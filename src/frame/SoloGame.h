// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Millionaire quiz, hangman and jigsaw: one-player games that draw their own topics. The
// menu hands over by switching on the game's own Timer1, whose tick is the game's.

#include "frame/GameScreen.h"

class SoloGame : public GameScreen
{
    Q_OBJECT
public:
    SoloGame(const GameDescription& description, SharedDialogs& dialogs)
        : GameScreen(description, dialogs), Timer1(description.handOffMs)
    {
    }

    Timer& handOffTimer() override { return Timer1; }

    Timer Timer1;
};
