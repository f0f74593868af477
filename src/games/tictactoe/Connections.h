#pragma once
// Tic-tac-toe: a player takes a square by clicking the word that names its picture.

#include "shell/GameScreen.h"
#include "shell/SharedState.h"

class Connections : public TopicGame
{
    Q_OBJECT
public:
    Connections() : TopicGame(TicTacToeGame) {}
};
