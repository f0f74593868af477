#include "games/jigsaw/Jigsaw.h"

#include "shell/SharedState.h"

Jigsaw::Jigsaw() : SoloGame(JigsawGame)
{
    connect(&Timer1, &Timer::tick, this, &Jigsaw::onTimer1);
}

void Jigsaw::onTimer1() { Timer1.setEnabled(false); }
