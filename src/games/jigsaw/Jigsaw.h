#pragma once
// Jigsaw guessing: name a picture hidden under jigsaw pieces.

#include "shell/GameScreen.h"

class Jigsaw : public SoloGame
{
    Q_OBJECT
public:
    Jigsaw();

private:
    void onTimer1();
};
