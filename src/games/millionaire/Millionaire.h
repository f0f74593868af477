#pragma once
// The Millionaire quiz: fifteen picture questions with four spoken choices and a money ladder.

#include "shell/GameScreen.h"

class Millionaire : public SoloGame
{
    Q_OBJECT
public:
    Millionaire();

private:
    void onTimer1();
};
