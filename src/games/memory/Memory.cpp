#include "games/memory/Memory.h"

#include "shell/base/Geometry.h"
#include "shell/base/SharedState.h"
#include "shell/base/Widgets.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

const QColor PaleGreen{192, 255, 192};

const TopicGameDescription& memoryDescription()
{
    static const TopicGameDescription description{
        {MemoryGame, QStringLiteral("Jeu de Mémoire"), PaleGreen, BackgroundWindow::Border::FixedSingle,
         {13935, 10305}, {8880, 8400}, {2340, 9240}, {8880, 9240}, false, QStringLiteral(" Options "),
         QStringLiteral(" Notes "), QStringLiteral(" Menu "), 20, false, OptionGroups{.levels = true}},
        // "Voir les mots" stands between "Notes" and "Menu", under "Changer de mots".
        {{6090, 7200}, {6090, 8880}, {2340, 8400}, {5610, 8400}, {5610, 9240}, {6090, 6600}, {6090, 7920},
         TopicScreenLayout::ReviewCard{{5040, 2760}, {4320, 5715}}},
        PlayerQuestions{.cancelKeepsKnownNames = true},
        20};
    return description;
}

// The grid: five cards in the top and bottom rows, four in the two inner rows around an
// empty middle.
constexpr QPoint cardPlaces[Memory::CardCount] = {
    {0, 0},       {2760, 0},    {5520, 0},    {8280, 0},    {11040, 0},
    {0, 2070},    {2760, 2070},               {8280, 2070}, {11040, 2070},
    {0, 4140},    {2760, 4140},               {8280, 4140}, {11040, 4140},
    {0, 6180},    {2760, 6180}, {5520, 6180}, {8280, 6180}, {11040, 6180},
};

} // namespace

Memory::Memory(SharedDialogs& dialogs) : TopicGame(memoryDescription(), dialogs), Command11(ReviewAgainButton)
{
    Picture1 = new QWidget(Background);
    geometry::place(Picture1, 90, 0, 13815, 8445);
    for (int card = 0; card < CardCount; ++card) {
        auto* picture = new QLabel(Picture1);
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
        picture->setScaledContents(true);
        geometry::place(picture, cardPlaces[card].x(), cardPlaces[card].y(), 2775, 2085);
        PictureBox[card] = picture;
        coverCard(card);
    }
    // Raised over the grid, so that the buttons standing in its empty middle stay clickable.
    for (QPushButton* button : {Command1, Command9, Command11})
        button->raise();

    PlayerName = makeLabel(Background, QString(), comicSans(14.25), 120, 8400, 0, 0);

    PictureBox1 = ReviewFrame;
    Image1 = ReviewPicture;
    WordBox1 = ReviewWordBox;
    attachReview(PictureBox1, Image1, WordBox1, {Picture1}, {WordBox1});
}

void Memory::coverCard(int card)
{
    PictureBox[card]->setPixmap(QPixmap(state().PicturesFolder + QStringLiteral("santa fe stucco.bmp")));
}

void Memory::startGame() {}

void Memory::stopGame()
{
    for (int card = 0; card < CardCount; ++card)
        coverCard(card);
    PlayerName->clear();
    state().AwaitingMove = false;
}
