// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a game as the user does: the menu on screen, the game's button clicked, the hand-off
// run, and for a topic game its start-up too (the player dialog and the topic chooser when
// players or a set are missing, answered by the test's responders).

#include "words/WordSet.h"

class GameScreen;
class VirtualClock;

GameScreen& openFromMenu(VirtualClock& clock, int game);

// Two players as the player dialog leaves them: Anne with the key A, Paul with the key L.
void giveTwoPlayers();

// Hands the four topic games a set, as the topic chooser does: they open on it without asking.
void giveTopicGames(WordSet set);

template <typename Screen>
Screen& openFromMenu(VirtualClock& clock, int game)
{
    return static_cast<Screen&>(openFromMenu(clock, game));
}
