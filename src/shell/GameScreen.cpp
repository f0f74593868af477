#include "shell/GameScreen.h"

#include "dialogs/OnScreenKeyboard.h"
#include "dialogs/Options.h"
#include "help/Help.h"
#include "shell/MainMenu.h"
#include "shell/SharedState.h"
#include "shell/Platform.h"
#include "shell/Widgets.h"
#include "shell/Windows.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {

struct Place
{
    int left, top;
};

struct Frame
{
    const char* caption;
    QColor backColour;
    BackgroundWindow::Border border;
    int backgroundWidth, backgroundHeight;
    Place options, notes, menu;
    bool buttonsShownAtLoad;
    const char* optionsTip;
    const char* notesTip;
    const char* menuTip;
};

using B = BackgroundWindow::Border;

// Indexed by game number - 1.
const Frame frames[GameCount] = {
    {"Bataille", {255, 192, 192}, B::FixedSingle, 13935, 9999, {8880, 7920}, {2520, 8880}, {8880, 8880}, false,
     " Options ", " Notes ", " Menu "},
    {"Jeu de Mémoire", {192, 255, 192}, B::FixedSingle, 13935, 10305, {8880, 8400}, {2340, 9240}, {8880, 9240},
     false, " Options ", " Notes ", " Menu "},
    {"Tic-tac-toe", {255, 255, 192}, B::FixedSingle, 13935, 10305, {8820, 7920}, {2340, 8880}, {8820, 8880},
     false, " Options ", " Notes ", " Menu "},
    {"Devine quoi!", {255, 224, 192}, B::FixedSingle, 13935, 10305, {8880, 8160}, {2520, 9000}, {8880, 9000},
     false, " Options ", " Notes ", " Menu "},
    {"Millionnaire", {0, 0, 128}, B::Sizable, 13935, 10300, {5700, 8040}, {2520, 8040}, {8880, 8040}, true,
     " Options ", " Notes", " Menu "},
    {"Pendu", {0, 0, 0}, B::Sizable, 13935, 10305, {5580, 8040}, {2280, 8040}, {8880, 8040}, true, "", "", ""},
    {"Puzzle", {0, 64, 0}, B::Sizable, 13935, 10305, {5700, 8040}, {2520, 8040}, {8880, 8040}, true,
     " Options ", " Notes ", ""},
};

const Frame& frameOf(int gameNumber) { return frames[gameNumber - 1]; }

QPushButton* frameButton(QWidget* parent, const char* caption, Place place, const char* tip, bool shown)
{
    QPushButton* button = makeButton(parent, QString::fromLatin1(caption), ButtonTeal, comicSans(14.25), place.left,
                                     place.top, 2775, 615, QString::fromLatin1(tip));
    button->setVisible(shown);
    return button;
}

} // namespace

GameScreen::GameScreen(int gameNumber)
    : BackgroundWindow(QString::fromUtf8(frameOf(gameNumber).caption), frameOf(gameNumber).backColour,
                       frameOf(gameNumber).backgroundWidth, frameOf(gameNumber).backgroundHeight,
                       frameOf(gameNumber).border),
      m_gameNumber(gameNumber)
{
    const Frame& f = frameOf(gameNumber);
    Command5 = frameButton(Background, "Options", f.options, f.optionsTip, f.buttonsShownAtLoad);
    Command7 = frameButton(Background, "Notes", f.notes, f.notesTip, f.buttonsShownAtLoad);
    Command8 = frameButton(Background, "Menu", f.menu, f.menuTip, f.buttonsShownAtLoad);
    connect(Command8, &QPushButton::clicked, this, &GameScreen::backToMenu);
    connect(Command5, &QPushButton::clicked, this, &GameScreen::showOptions);
    connect(Command7, &QPushButton::clicked, this, &GameScreen::showNotes);
}

void GameScreen::showOptions()
{
    windows().options().showModally();
    afterOptionsClosed();
}

void GameScreen::afterOptionsClosed()
{
    for (OnScreenKeyboard* keyboard : findChildren<OnScreenKeyboard*>())
        keyboard->LabelLetterKeys();
}

void GameScreen::showNotes()
{
    openHelp();
    afterNotesClosed();
}

void GameScreen::backToMenu()
{
    beforeLeavingForMenu();
    Menu& menu = windows().menu();
    menu.takeWindowStateOf(*this);
    SharedState& s = state();
    s.CurrentGame = MenuShowing;
    if (m_gameNumber >= MillionaireGame) {
        s.SetWords[0].clear();
        s.TopicIndex = -1;
    }
    menu.resumeMusic();
    menu.show();
    hide();
}

void GameScreen::closeEvent(QCloseEvent* event)
{
    event->accept();
    platform::endProgram();
}

TopicGame::TopicGame(int gameNumber)
    : GameScreen(gameNumber), HandOffTimer(gameNumber == SnapGame ? 50 : 20),
      Timer3(gameNumber == TicTacToeGame ? 300 : 20)
{
    connect(&HandOffTimer, &Timer::tick, this, &TopicGame::onHandOff);
    connect(&TimerStartup, &Timer::tick, this, &TopicGame::onTimerStartup);
    connect(&Timer3, &Timer::tick, this, &TopicGame::onTimer3);
}

void TopicGame::onHandOff()
{
    HandOffTimer.setEnabled(false);
    TimerStartup.setEnabled(true);
}

void TopicGame::onTimerStartup()
{
    TimerStartup.setEnabled(false);
    startUp();
}

void TopicGame::onTimer3()
{
    Timer3.setEnabled(false);
    backToMenu();
}
