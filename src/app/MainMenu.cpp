// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainMenu.h"

#include "app/MenuTargets.h"
#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/SharedState.h"
#include "base/Sound.h"
#include "base/Widgets.h"
#include "frame/GameScreen.h"
#include "help/Help.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

struct GameButton
{
    int index;
    const char* caption;
    QColor colour;
    // The caption's colour, the one of black and white that reads best on the button.
    QColor text;
    int left, top, width;
};

// In the order they stand on the menu, top to bottom.
const GameButton gameButtons[] = {
    {0, "Bataille", {255, 0, 0}, Qt::black, 600, 360, 2655},
    {2, "Tic-tac-toe", {255, 255, 0}, Qt::black, 600, 1560, 2655},
    {1, "Jeu de Mémoire", {0, 192, 0}, Qt::black, 600, 2760, 2655},
    {3, "Devine quoi!", {255, 128, 0}, Qt::black, 600, 4080, 2655},
    {4, "Millionnaire", {0, 0, 255}, Qt::white, 10680, 360, 2535},
    {5, "Pendu", {128, 128, 128}, Qt::black, 10680, 1560, 2535},
    {6, "Puzzle", {0, 128, 0}, Qt::white, 10680, 2760, 2535},
};

// Where each quarter of the cover starts, and how big its picture is.
constexpr int QuarterWidth = 6960;
constexpr int QuarterHeight = 5145;
constexpr QPoint quarterPlaces[4] = {{0, 0}, {6960, 0}, {0, 5145}, {6945, 5130}};
constexpr QSize quarterPictures[4] = {{6960, 5145}, {6960, 5145}, {6975, 5145}, {6960, 5145}};

// The opening steps: each tick a quarter loses 60 twips of width and 40 of height.
constexpr int StepWidth = 60;
constexpr int StepHeight = 40;
// The cover is gone once the top-left quarter is narrower or lower than this.
constexpr int CoverGoneBelow = 60;

} // namespace

Menu::Menu(MenuTargets& targets)
    : BackgroundWindow(QStringLiteral("Ludomot"), Qt::white, 13935, 10305, Border::FixedSingle), m_targets(targets)
{
    Background->setScaledContents(true);

    const QFont gameFont = comicSans(15.75);
    for (const GameButton& b : gameButtons) {
        QPushButton* button =
            makeButton(Background, QString::fromUtf8(b.caption), b.colour, gameFont, b.left, b.top, b.width, 735);
        setButtonColours(button, b.colour, b.text);
        SelectGame[b.index] = button;
        connect(button, &QPushButton::clicked, this, [this, game = b.index + 1] { openGame(game); });
    }

    const QFont commandFont = comicSans(14.25);
    quitButton = makeButton(Background, QStringLiteral("Sortir"), ButtonTeal, commandFont, 600, 8760, 1575, 615);
    notesButton = makeButton(Background, QStringLiteral("Notes"), ButtonTeal, commandFont, 2520, 8760, 1575, 615);
    musicButton = makeButton(Background, QStringLiteral("Musique"), ButtonTeal, commandFont, 4560, 8760, 1575, 615);
    connect(quitButton, &QPushButton::clicked, this, &Menu::quit);
    connect(notesButton, &QPushButton::clicked, this, [this] { m_targets.help().showModally(); });
    // Pressed while the music plays.
    musicButton->setCheckable(true);
    connect(musicButton, &QPushButton::clicked, this, &Menu::toggleMusic);

    QPixmap cover(state().PicturesFolder + QStringLiteral("cover.jpg"));
    if (!cover.isNull())
        cover = cover.scaled(geometry::px(13935), geometry::px(10305));
    for (int i = 0; i < 4; ++i) {
        Quarter[i] = new QWidget(Background);
        setBackColour(Quarter[i], QColor(192, 192, 192));
        quarterPicture[i] = new QLabel(Quarter[i]);
        const QRect pictureRect = geometry::rect(quarterPlaces[i].x(), quarterPlaces[i].y(), quarterPictures[i].width(),
                                                 quarterPictures[i].height());
        if (!cover.isNull())
            quarterPicture[i]->setPixmap(cover.copy(pictureRect));
        quarterPicture[i]->resize(pictureRect.size());
    }

    connect(&openingTimer, &Timer::tick, this, &Menu::onOpeningTimer);
    connect(&coverTimer, &Timer::tick, this, &Menu::onCoverTimer);
    connect(&MusicTimer, &Timer::tick, this, &Menu::onMusicTimer);
}

void Menu::closeCover()
{
    for (int i = 0; i < 4; ++i) {
        m_quarter[i] = {quarterPlaces[i].x(), quarterPlaces[i].y(), QuarterWidth, QuarterHeight};
        m_pictureOffset[i] = {0, 0};
        Quarter[i]->show();
        Quarter[i]->raise();
    }
    placeQuarters();
}

void Menu::placeQuarters()
{
    for (int i = 0; i < 4; ++i) {
        const Box& q = m_quarter[i];
        geometry::place(Quarter[i], q.left, q.top, std::max(q.width, 0), std::max(q.height, 0));
        geometry::move(quarterPicture[i], m_pictureOffset[i].x(), m_pictureOffset[i].y());
    }
}

void Menu::onOpeningTimer()
{
    openingTimer.setEnabled(false);
    showMenuPicture();
    state().MusicOn = true;
    musicButton->setChecked(true);
    MusicTimer.setInterval(500);
    MusicTimer.setEnabled(true);
    coverTimer.setEnabled(true);
}

void Menu::showMenuPicture()
{
    if (!Background->pixmap().isNull())
        return;
    Background->setPixmap(QPixmap(state().PicturesFolder + QStringLiteral("menu.jpg")));
}

void Menu::onCoverTimer()
{
    coverTimer.setInterval(20);
    for (int i = 0; i < 4; ++i) {
        Box& q = m_quarter[i];
        q.width -= StepWidth;
        q.height -= StepHeight;
        // The bottom and right quarters shrink towards their outer corner while their
        // picture stays still on the screen.
        if (i >= 2) {
            q.top += StepHeight;
            m_pictureOffset[i].ry() -= StepHeight;
        }
        if (i == 1 || i == 3) {
            q.left += StepWidth;
            m_pictureOffset[i].rx() -= StepWidth;
        }
    }
    if (m_quarter[0].width < CoverGoneBelow || m_quarter[0].height < CoverGoneBelow) {
        for (QWidget* quarter : Quarter)
            quarter->hide();
        coverTimer.setEnabled(false);
        return;
    }
    placeQuarters();
}

void Menu::onMusicTimer()
{
    MusicTimer.setInterval(16050);
    playSound(QStringLiteral("Music.wav"));
}

void Menu::toggleMusic()
{
    SharedState& s = state();
    if (s.MusicOn) {
        stopSound();
        s.MusicOn = false;
        MusicTimer.setEnabled(false);
    } else {
        MusicTimer.setInterval(20);
        MusicTimer.setEnabled(true);
        s.MusicOn = true;
    }
    musicButton->setChecked(s.MusicOn);
}

void Menu::welcomeBack(const GameScreen& game)
{
    takeWindowStateOf(game);
    resumeMusic();
    show();
}

void Menu::resumeMusic()
{
    MusicTimer.setInterval(20);
    if (state().MusicOn)
        MusicTimer.setEnabled(true);
}

void Menu::openGame(int game)
{
    stopSound();
    MusicTimer.setEnabled(false);
    state().CurrentGame = game;
    setCursor(Qt::WaitCursor);
    GameScreen& screen = m_targets.game(game);
    screen.takeWindowStateOf(*this);
    screen.handOffTimer().setEnabled(true);
    screen.show();
    unsetCursor();
    hide();
}

void Menu::quit()
{
    stopSound();
    platform::endProgram();
}

void Menu::closeEvent(QCloseEvent* event)
{
    event->accept();
    quit();
}
