// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/SoloGame.h"

#include <QPushButton>

SoloGame::SoloGame(const SoloGameDescription& description, SharedDialogs& dialogs)
    : GameScreen(description.game, dialogs), HandOffTimer(description.game.handOffMs)
{
    startButton = makeGameButton(QStringLiteral("Commencer"), QStringLiteral(" Start "), description.startButton);
    startButton->show();
    stopButton = makeGameButton(QStringLiteral("Arrêter"), QStringLiteral(" Stop "), description.stopButton);

    connect(&HandOffTimer, &Timer::tick, this, &SoloGame::resetScreen);
    connect(startButton, &QPushButton::clicked, this, &SoloGame::onStart);
    connect(stopButton, &QPushButton::clicked, this, &SoloGame::resetScreen);
}

void SoloGame::resetScreen()
{
    HandOffTimer.setEnabled(false);
    clearGame();
    startButton->show();
    setFrameButtonsVisible(true);
    stopButton->hide();
    startButton->setFocus();
}

void SoloGame::onStart()
{
    // Pressed on a screen shown again before its hand-off has reset it: the reset comes first.
    if (HandOffTimer.isEnabled())
        resetScreen();
    startButton->hide();
    setFrameButtonsVisible(false);
    // Shown before the game begins, so that a game that cannot begin can take it away again.
    stopButton->show();
    startGame();
}

void SoloGame::focusAfterDialogs() { startButton->setFocus(); }
