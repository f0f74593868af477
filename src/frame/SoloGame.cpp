// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/SoloGame.h"

#include <QPushButton>

SoloGame::SoloGame(const SoloGameDescription& description, SharedDialogs& dialogs)
    : GameScreen(description.game, dialogs), Timer1(description.game.handOffMs)
{
    Command1 = makeGameButton(QStringLiteral("Commencer"), QStringLiteral(" Start "), description.startButton);
    Command1->show();
    Command2 = makeGameButton(QStringLiteral("Arrêter"), QStringLiteral(" Stop "), description.stopButton);

    connect(&Timer1, &Timer::tick, this, &SoloGame::ResetScreen);
    connect(Command1, &QPushButton::clicked, this, &SoloGame::onStart);
    connect(Command2, &QPushButton::clicked, this, &SoloGame::ResetScreen);
}

void SoloGame::ResetScreen()
{
    Timer1.setEnabled(false);
    clearGame();
    Command1->show();
    setFrameButtonsVisible(true);
    Command2->hide();
    Command1->setFocus();
}

void SoloGame::onStart()
{
    // Pressed on a screen shown again before its hand-off has reset it: the reset comes first.
    if (Timer1.isEnabled())
        ResetScreen();
    Command1->hide();
    setFrameButtonsVisible(false);
    // Shown before the game begins, so that a game that cannot begin can take it away again.
    Command2->show();
    startGame();
}

void SoloGame::focusAfterDialogs() { Command1->setFocus(); }
