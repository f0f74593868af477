// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame every game screen shares: its window and Background panel, the "Options",
// "Notes" and "Menu" buttons, the hand-off from the menu and the way back to it.

#include "base/Timer.h"
#include "frame/BackgroundWindow.h"
#include "frame/GameDescription.h"

class QKeyEvent;
class QPushButton;
class SharedDialogs;

class GameScreen : public BackgroundWindow
{
    Q_OBJECT
public:
    GameScreen(const GameDescription& description, SharedDialogs& dialogs);

    const GameDescription& description() const { return m_description; }
    int gameNumber() const { return m_description.number; }

    QPushButton* optionsButton; // "Options"
    QPushButton* notesButton;   // "Notes"
    QPushButton* menuButton;    // "Menu"

    // Switched on by the menu when it hands over to this game.
    virtual Timer& handOffTimer() = 0;

    // The Menu button: back to the main menu.
    void backToMenu();

    // The Options button: the options dialog, then whatever this game applies of it.
    void showOptions();

    // The Notes button: the help window on this game's page.
    void showNotes();

    // Shows or hides "Options", "Notes" and "Menu" together.
    void setFrameButtonsVisible(bool visible);

Q_SIGNALS:
    // The game has done its part of the way back; the menu takes over from here.
    void menuRequested();

protected:
    SharedDialogs& dialogs() const { return m_dialogs; }

    // The buttons of the games' own, beside the frame buttons: teal, in the frame's font,
    // short ("Commencer") or long ("Changer de mots"), and hidden until the game shows them.
    static constexpr int ShortButtonWidth = 1875;
    static constexpr int LongButtonWidth = 2775;
    QPushButton* makeGameButton(const QString& caption, const QString& tip, QPoint place,
                                int widthTwips = ShortButtonWidth);

    // A game's own steps before the common way back to the menu.
    virtual void beforeLeavingForMenu() {}

    // What a game applies once the options dialog has closed. By default the screen's
    // on-screen keyboards follow the letter-case option.
    virtual void afterOptionsClosed();

    // Where the focus goes once the help window or the options dialog has closed, and when
    // the screen shows again: a game with a "Commencer" puts it there, so that the next key
    // press starts the game rather than open the dialog again or leave for the menu.
    virtual void focusAfterDialogs() {}

    // For a game that answers some keys wherever the focus is in its window: from now on
    // previewKey sees every key pressed in the window before the control with the focus does.
    void previewKeys();
    // True when the game has used the key, which then goes no further.
    virtual bool previewKey(QKeyEvent*) { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    void closeEvent(QCloseEvent* event) override;
    // A screen shows again as it was left, with the focus on its first control from its first
    // frame, not on the "Menu" that was pressed to leave it.
    void showEvent(QShowEvent* event) override;

private:
    // Tab takes the screen's controls in reading order, the on-screen keyboard's keys last.
    void orderTabs();

    const GameDescription& m_description;
    SharedDialogs& m_dialogs;
    bool m_tabsOrdered = false;
};
