#pragma once
// The home window: seven game buttons, help, music and exit, and an opening animation in
// which the cover, cut into four quarters, slides away to the corners.

#include "shell/BackgroundWindow.h"
#include "shell/Timer.h"

#include <array>

class QLabel;
class QPushButton;

class Menu : public BackgroundWindow
{
    Q_OBJECT
public:
    Menu();

    std::array<QPushButton*, 7> SelectGame{};
    QPushButton* Command1; // "Sortir"
    QPushButton* Command4; // "Notes"
    QPushButton* Command9; // "Musique"
    std::array<QWidget*, 4> Quarter{};
    std::array<QLabel*, 4> Picture1{};

    Timer Timer1{500};
    Timer Timer2{1000};
    Timer MusicTimer{500};

    // Puts the four quarters of the cover back over the whole menu picture.
    void closeCover();

    // Opens game number game (1 to 7), as its menu button does.
    void openGame(int game);

    // The music after a way back from a game: it starts again from its beginning when on.
    void resumeMusic();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onTimer1();
    void onTimer2();
    void onMusicTimer();
    void toggleMusic();
    void quit();
    void placeQuarters();

    struct Box
    {
        int left, top, width, height;
    };
    std::array<Box, 4> m_quarter{};
    std::array<QPoint, 4> m_pictureOffset{};
};
