#include "shell/Windows.h"

#include "dialogs/GetNames.h"
#include "dialogs/Note.h"
#include "dialogs/Options.h"
#include "dialogs/ResultBoxes.h"
#include "games/guess/Guessing.h"
#include "games/hangman/Hangman.h"
#include "games/jigsaw/Jigsaw.h"
#include "games/memory/Memory.h"
#include "games/millionaire/Millionaire.h"
#include "games/snap/Snap.h"
#include "games/tictactoe/Connections.h"
#include "help/Help.h"
#include "shell/MainMenu.h"
#include "words/Dummy.h"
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
    // Dialogs first: they are destroyed after the screens that may still point at them.
    std::unique_ptr<WinGame> winGame;
    std::unique_ptr<WinPoints> winPoints;
    std::unique_ptr<MemMatch> memMatch;
    std::unique_ptr<Dummy> dummy;
    std::unique_ptr<Help> help;
    std::unique_ptr<GetWords> getWords;
    std::unique_ptr<GetNames> getNames;
    std::unique_ptr<Options> options;
    std::unique_ptr<Note> note;
    std::unique_ptr<Menu> menu;
    std::unique_ptr<Snap> snap;
    std::unique_ptr<Memory> memory;
    std::unique_ptr<Connections> connections;
    std::unique_ptr<Guessing> guessing;
    std::unique_ptr<Millionaire> millionaire;
    std::unique_ptr<Hangman> hangman;
    std::unique_ptr<Jigsaw> jigsaw;
};

Windows::Windows() : m_store(std::make_unique<Store>()) {}
Windows::~Windows() = default;

Menu& Windows::menu() { return lazily(m_store->menu); }
Snap& Windows::snap() { return lazily(m_store->snap); }
Memory& Windows::memory() { return lazily(m_store->memory); }
Connections& Windows::connections() { return lazily(m_store->connections); }
Guessing& Windows::guessing() { return lazily(m_store->guessing); }
Millionaire& Windows::millionaire() { return lazily(m_store->millionaire); }
Hangman& Windows::hangman() { return lazily(m_store->hangman); }
Jigsaw& Windows::jigsaw() { return lazily(m_store->jigsaw); }
WinGame& Windows::winGame() { return lazily(m_store->winGame); }
WinPoints& Windows::winPoints() { return lazily(m_store->winPoints); }
MemMatch& Windows::memMatch() { return lazily(m_store->memMatch); }
Dummy& Windows::dummy() { return lazily(m_store->dummy); }
Help& Windows::help() { return lazily(m_store->help); }
GetWords& Windows::getWords() { return lazily(m_store->getWords); }
GetNames& Windows::getNames() { return lazily(m_store->getNames); }
Options& Windows::options() { return lazily(m_store->options); }
Note& Windows::note() { return lazily(m_store->note); }

GameScreen& Windows::game(int gameNumber)
{
    switch (gameNumber) {
    case 1: return snap();
    case 2: return memory();
    case 3: return connections();
    case 4: return guessing();
    case 5: return millionaire();
    case 6: return hangman();
    default: return jigsaw();
    }
}

void Windows::closeAll() { m_store = std::make_unique<Store>(); }

Windows& windows()
{
    static Windows theWindows;
    return theWindows;
}
