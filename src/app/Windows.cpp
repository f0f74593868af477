// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Windows.h"

#include "app/MainMenu.h"
#include "base/SharedState.h"
#include "dialogs/GetNames.h"
#include "dialogs/Options.h"
#include "dialogs/ResultBoxes.h"
#include "games/guess/Guessing.h"
#include "games/hangman/Hangman.h"
#include "games/jigsaw/Jigsaw.h"
#include "games/memory/Memory.h"
#include "games/millionaire/Millionaire.h"
#include "games/snap/Snap.h"
#include "games/tictactoe/TicTacToe.h"
#include "help/Help.h"
#include "words/GetWords.h"

namespace {
template <typename Window>
Window& lazily(std::unique_ptr<Window>& slot)
{
    if (!slot)
        slot = std::make_unique<Window>();
    return *slot;
}
} // namespace

struct Windows::Store
{
    // The set and the dialogs first: they are destroyed after the screens that may still point
    // at them.
    std::optional<WordSet> topicSet;
    std::unique_ptr<WinGame> winGame;
    std::unique_ptr<Help> help;
    std::unique_ptr<GetWords> getWords;
    std::unique_ptr<GetNames> getNames;
    std::unique_ptr<Options> options;
    std::unique_ptr<Menu> menu;
    std::unique_ptr<Snap> snap;
    std::unique_ptr<Memory> memory;
    std::unique_ptr<TicTacToe> ticTacToe;
    std::unique_ptr<Guessing> guessing;
    std::unique_ptr<Millionaire> millionaire;
    std::unique_ptr<Hangman> hangman;
    std::unique_ptr<Jigsaw> jigsaw;
};

Windows::Windows() : m_store(std::make_unique<Store>()) {}
Windows::~Windows() = default;

template <typename Screen, typename... Shared>
Screen& Windows::screen(std::unique_ptr<Screen>& slot, Shared&... shared)
{
    if (!slot) {
        slot = std::make_unique<Screen>(static_cast<SharedDialogs&>(*this), shared...);
        GameScreen* game = slot.get();
        QObject::connect(game, &GameScreen::menuRequested, game, [this, game] { menu().welcomeBack(*game); });
    }
    return *slot;
}

Menu& Windows::menu()
{
    if (!m_store->menu)
        m_store->menu = std::make_unique<Menu>(*this);
    return *m_store->menu;
}

Snap& Windows::snap() { return screen(m_store->snap, m_store->topicSet); }
Memory& Windows::memory() { return screen(m_store->memory, m_store->topicSet); }
TicTacToe& Windows::ticTacToe() { return screen(m_store->ticTacToe, m_store->topicSet); }
Guessing& Windows::guessing() { return screen(m_store->guessing, m_store->topicSet); }
Millionaire& Windows::millionaire() { return screen(m_store->millionaire); }
Hangman& Windows::hangman() { return screen(m_store->hangman); }
Jigsaw& Windows::jigsaw() { return screen(m_store->jigsaw); }

GameScreen& Windows::game(int gameNumber)
{
    switch (gameNumber) {
    case SnapGame: return snap();
    case MemoryGame: return memory();
    case TicTacToeGame: return ticTacToe();
    case GuessGame: return guessing();
    case MillionaireGame: return millionaire();
    case HangmanGame: return hangman();
    default: return jigsaw();
    }
}

GetNames& Windows::getNames() { return lazily(m_store->getNames); }
GetWords& Windows::getWords() { return lazily(m_store->getWords); }
Help& Windows::help() { return lazily(m_store->help); }
WinGame& Windows::winGame() { return lazily(m_store->winGame); }

Options& Windows::options() { return lazily(m_store->options); }

std::optional<WordSet>& Windows::topicSet() { return m_store->topicSet; }

void Windows::closeAll() { m_store = std::make_unique<Store>(); }

Windows& windows()
{
    static Windows theWindows;
    return theWindows;
}
