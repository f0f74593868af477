#pragma once
// Hangman: guess a word letter by letter before the man is drawn.

#include "shell/GameScreen.h"

class Hangman : public SoloGame
{
    Q_OBJECT
public:
    Hangman();

private:
    void onTimer1();
};
