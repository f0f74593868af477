#include "games/millionaire/Millionaire.h"

#include "shell/SharedState.h"

Millionaire::Millionaire() : SoloGame(MillionaireGame)
{
    connect(&Timer1, &Timer::tick, this, &Millionaire::onTimer1);
}

void Millionaire::onTimer1() { Timer1.setEnabled(false); }
