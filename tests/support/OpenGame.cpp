// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenGame.h"

#include "TestEnvironment.h"

#include "app/MainMenu.h"
#include "app/Windows.h"
#include "base/SharedState.h"
#include "frame/TopicGame.h"

#include <QPushButton>

GameScreen& openFromMenu(VirtualClock& clock, int game)
{
    Menu& menu = windows().menu();
    menu.show();
    menu.SelectGame[game - 1]->click();
    GameScreen& screen = windows().game(game);
    clock.advance(screen.handOffTimer().interval());
    if (auto* topicGame = qobject_cast<TopicGame*>(&screen))
        clock.advance(topicGame->TimerStartup.interval());
    return screen;
}

void giveTopicGames(WordSet set) { windows().topicSet() = std::move(set); }

void giveTwoPlayers()
{
    Players& players = state().players;
    players.PlayerAName = QStringLiteral("Anne");
    players.PlayerBName = QStringLiteral("Paul");
    players.PlayerAKey = 'A';
    players.PlayerBKey = 'L';
}
