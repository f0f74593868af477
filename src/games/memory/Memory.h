#pragma once
// Pairs memory: eighteen covered cards hide nine pairs; players turn two at a time.

#include "shell/GameScreen.h"
#include "shell/SharedState.h"

class Memory : public TopicGame
{
    Q_OBJECT
public:
    Memory() : TopicGame(MemoryGame) {}
};
