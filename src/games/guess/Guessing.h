#pragma once
// Guess-what: the pictures come round in a hidden order; players type the word of the next one.

#include "shell/GameScreen.h"
#include "shell/SharedState.h"

class Guessing : public TopicGame
{
    Q_OBJECT
public:
    Guessing() : TopicGame(GuessGame) {}
};
