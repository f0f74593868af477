#pragma once
// Every window of the program is created on first use and then kept for the whole run,
// only hidden and shown, so its controls keep their contents.

#include <memory>

class Connections;
class Dummy;
class GameScreen;
class GetNames;
class GetWords;
class Guessing;
class Hangman;
class Help;
class Jigsaw;
class MemMatch;
class Memory;
class Menu;
class Millionaire;
class Note;
class Options;
class Snap;
class WinGame;
class WinPoints;

class Windows
{
public:
    Windows();
    ~Windows();

    Menu& menu();
    GameScreen& game(int gameNumber);
    Snap& snap();
    Memory& memory();
    Connections& connections();
    Guessing& guessing();
    Millionaire& millionaire();
    Hangman& hangman();
    Jigsaw& jigsaw();

    WinGame& winGame();
    WinPoints& winPoints();
    MemMatch& memMatch();
    Dummy& dummy();
    Help& help();
    GetWords& getWords();
    GetNames& getNames();
    Options& options();
    Note& note();

    // Destroys every window (tests start each case from fresh windows).
    void closeAll();

private:
    struct Store;
    std::unique_ptr<Store> m_store;
};

Windows& windows();
