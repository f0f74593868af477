// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window of the program is created on first use and then kept for the whole run,
// only hidden and shown, so its controls keep their contents. This registry is the one place
// that knows them all: it builds them, hands the screens the dialogs they share, the four
// topic games the word set they share, and the menu the screens it opens, and takes a game that
// asks for the menu back to it.

#include "app/MenuTargets.h"
#include "frame/SharedDialogs.h"
#include "words/WordSet.h"

#include <memory>
#include <optional>

class GameScreen;
class Guessing;
class Hangman;
class Jigsaw;
class Memory;
class Menu;
class Millionaire;
class Snap;
class TicTacToe;

class Windows final : public SharedDialogs, public MenuTargets
{
public:
    Windows();
    ~Windows();

    Menu& menu();
    GameScreen& game(int gameNumber) override;
    Snap& snap();
    Memory& memory();
    TicTacToe& ticTacToe();
    Guessing& guessing();
    Millionaire& millionaire();
    Hangman& hangman();
    Jigsaw& jigsaw();

    GetNames& getNames() override;
    GetWords& getWords() override;
    Options& options() override;
    Help& help() override; // the menu's and every screen's
    WinGame& winGame() override;

    // The set of the four topic games: none until the players choose one.
    std::optional<WordSet>& topicSet();

    // Destroys every window (tests start each case from fresh windows).
    void closeAll();

private:
    template <typename Screen, typename... Shared>
    Screen& screen(std::unique_ptr<Screen>& slot, Shared&... shared);

    struct Store;
    std::unique_ptr<Store> m_store;
};

// The program's windows; main() and the tests reach them here.
Windows& windows();
