// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Millionaire quiz, hangman and jigsaw: one-player games that draw their own topics. They
// share their ready screen ("Commencer" with the frame buttons), the way into play ("Arrêter"
// alone) and back, and the menu's hand-off, their HandOffTimer, which readies the screen. Each game
// adds its board and its play.

#include "frame/GameScreen.h"

// Where a one-player game's "Commencer" and "Arrêter" stand: left, top in twips inside
// Background.
struct SoloGameDescription
{
    GameDescription game;
    QPoint startButton;
    QPoint stopButton;
};

class SoloGame : public GameScreen
{
    Q_OBJECT
public:
    SoloGame(const SoloGameDescription& description, SharedDialogs& dialogs);

    Timer& handOffTimer() override { return HandOffTimer; }

    Timer HandOffTimer;
    QPushButton* startButton; // "Commencer"
    QPushButton* stopButton;  // "Arrêter"

    // "Arrêter", the end of a game and the hand-off: the game cleared, then the ready screen
    // with "Commencer" focused.
    void resetScreen();

protected:
    // The game's own part of resetScreen: its timers off, its board and scores cleared.
    virtual void clearGame() = 0;
    // "Commencer", once the ready screen has made way for "Arrêter": the game begins.
    virtual void startGame() = 0;

    void focusAfterDialogs() override;

private:
    void onStart();
};
