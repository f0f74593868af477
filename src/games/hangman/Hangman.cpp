#include "games/hangman/Hangman.h"

#include "shell/SharedState.h"

Hangman::Hangman() : SoloGame(HangmanGame)
{
    connect(&Timer1, &Timer::tick, this, &Hangman::onTimer1);
}

void Hangman::onTimer1() { Timer1.setEnabled(false); }
