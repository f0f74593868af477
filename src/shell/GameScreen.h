#pragma once
// The frame every game screen shares: its window and Background panel, the "Options",
// "Notes" and "Menu" buttons, the hand-off from the menu and the way back to it.

#include "shell/BackgroundWindow.h"
#include "shell/Timer.h"

class QPushButton;

class GameScreen : public BackgroundWindow
{
    Q_OBJECT
public:
    explicit GameScreen(int gameNumber);

    int gameNumber() const { return m_gameNumber; }

    QPushButton* Command5; // "Options"
    QPushButton* Command7; // "Notes"
    QPushButton* Command8; // "Menu"

    // Switched on by the menu when it hands over to this game.
    virtual Timer& handOffTimer() = 0;

    // The Menu button: back to the main menu.
    void backToMenu();

    // The Options button: the options dialog, then whatever this game applies of it.
    void showOptions();

    // The Notes button: the help window on this game's page.
    void showNotes();

protected:
    // A game's own steps before the common way back to the menu.
    virtual void beforeLeavingForMenu() {}

    // What a game applies once the options dialog has closed. By default the screen's
    // on-screen keyboards follow the letter-case option; Snap also focuses "Commencer".
    virtual void afterOptionsClosed();

    // What a game does once the help window has closed: Snap, the Millionaire quiz, hangman
    // and jigsaw give the focus back to their "Commencer".
    virtual void afterNotesClosed() {}

    void closeEvent(QCloseEvent* event) override;

private:
    int m_gameNumber;
};

// Snap, pairs memory, tic-tac-toe and guess-what: games on a topic the players choose. The
// hand-off tick lets the window paint, then TimerStartup runs the game's start-up.
class TopicGame : public GameScreen
{
    Q_OBJECT
public:
    explicit TopicGame(int gameNumber);

    Timer& handOffTimer() override { return HandOffTimer; }

    // The player dialog's OK while this game is on screen: Snap shows the new players with
    // their keys.
    virtual void showPlayers() {}

    // Snap's Timer2 (50 ms), every other topic game's Timer1 (20 ms).
    Timer HandOffTimer;
    Timer TimerStartup{500};
    // Back to the menu, one-shot: switched on by the player dialog's Cancel when the players
    // stay unusable (tic-tac-toe waits 300 ms, the others 20 ms).
    Timer Timer3;

protected:
    // The game's start-up, once the window has been painted.
    virtual void startUp() {}

private:
    void onHandOff();
    void onTimerStartup();
    void onTimer3();
};

// The Millionaire quiz, hangman and jigsaw: one-player games that draw their own topics. The
// menu hands over by switching on the game's own Timer1, whose tick is the game's.
class SoloGame : public GameScreen
{
    Q_OBJECT
public:
    explicit SoloGame(int gameNumber) : GameScreen(gameNumber) {}

    Timer& handOffTimer() override { return Timer1; }

    Timer Timer1{20};
};
