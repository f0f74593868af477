#pragma once
// Jigsaw guessing: name a picture hidden under jigsaw pieces.

#include "shell/frame/SoloGame.h"

struct KeyboardLayout;

// Capital letters on the jigsaw's green, and a row of accent keys above them.
const KeyboardLayout& jigsawKeyboard();

class Jigsaw : public SoloGame
{
    Q_OBJECT
public:
    explicit Jigsaw(SharedDialogs& dialogs);

private:
    void onTimer1();
};
