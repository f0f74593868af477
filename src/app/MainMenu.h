// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The home window: seven game buttons, help, music and exit, and an opening animation in
// which the cover, cut into four quarters, slides away to the corners.

#include "base/Timer.h"
#include "frame/BackgroundWindow.h"

#include <array>

class GameScreen;
class QLabel;
class MenuTargets;
class QPushButton;

class Menu : public BackgroundWindow
{
    Q_OBJECT
public:
    explicit Menu(MenuTargets& targets);

    std::array<QPushButton*, 7> SelectGame{};
    QPushButton* quitButton;  // "Sortir"
    QPushButton* notesButton; // "Notes"
    QPushButton* musicButton; // "Musique"
    std::array<QWidget*, 4> Quarter{};
    std::array<QLabel*, 4> quarterPicture{};

    Timer openingTimer{500};
    Timer coverTimer{1000};
    Timer MusicTimer{500};

    // Puts the four quarters of the cover back over the whole menu picture.
    void closeCover();

    // Opens game number game (1 to 7), as its menu button does.
    void openGame(int game);

    // The way back from a game: the game's window state, the music again from its beginning
    // when it is on, and the menu on screen.
    void welcomeBack(const GameScreen& game);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onOpeningTimer();
    // The menu picture lies under the closed cover at first: it is read as the cover begins to
    // open, which keeps its decoding out of the way of the first frame.
    void showMenuPicture();
    void onCoverTimer();
    void onMusicTimer();
    void toggleMusic();
    void quit();
    void placeQuarters();
    void resumeMusic();

    MenuTargets& m_targets;

    struct Box
    {
        int left, top, width, height;
    };
    std::array<Box, 4> m_quarter{};
    std::array<QPoint, 4> m_pictureOffset{};
};
