// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main menu opens: a game screen by its number, and the help window. The window
// registry provides them; the menu knows nothing else of it.

class GameScreen;
class Help;

class MenuTargets
{
public:
    // The screen of game number gameNumber (1 to 7), built on first use.
    virtual GameScreen& game(int gameNumber) = 0;
    virtual Help& help() = 0;

protected:
    ~MenuTargets() = default;
};
