#include "games/tictactoe/Connections.h"

#include "shell/base/Geometry.h"
#include "shell/base/SharedState.h"
#include "shell/base/Widgets.h"

#include <QLabel>
#include <QPixmap>

namespace {

const TopicGameDescription& ticTacToeDescription()
{
    static const TopicGameDescription description{
        {TicTacToeGame, QStringLiteral("Tic-tac-toe"), QColor(255, 255, 192), BackgroundWindow::Border::FixedSingle,
         {13935, 10305}, {8820, 7920}, {2340, 8880}, {8820, 8880}, false, QStringLiteral(" Options "),
         QStringLiteral(" Notes "), QStringLiteral(" Menu "), 20, false,
         OptionGroups{.levels = true,
                      .usedWords = UsedWordsCaptions{QStringLiteral(" Cacher les mots utilisés"),
                                                     QStringLiteral(" Hide used words "),
                                                     QStringLiteral(" Retenir les mots utilisés"),
                                                     QStringLiteral(" Keep used words ")}}},
        {{6060, 6960}, {6060, 9360}, {2340, 7920}, {5580, 7920}, {5580, 8880}, {6060, 6960}, {6060, 7920},
         TopicScreenLayout::ReviewCard{{5100, 2760}, {4320, 5715}}},
        PlayerQuestions{},
        300};
    return description;
}

constexpr int squareLefts[3] = {0, 2775, 5550};
constexpr int squareTops[3] = {0, 2085, 4140};

} // namespace

Connections::Connections(SharedDialogs& dialogs)
    : TopicGame(ticTacToeDescription(), dialogs), Command10(ReviewAgainButton)
{
    Picture1 = new QWidget(Background);
    geometry::place(Picture1, 2790, 120, 8430, 6450);
    for (int square = 0; square < SquareCount; ++square) {
        auto* picture = new QLabel(Picture1);
        picture->setScaledContents(true);
        geometry::place(picture, squareLefts[square % 3], squareTops[square / 3], 2790, 2100);
        PictureBox[square] = picture;
    }

    PictureBox1 = ReviewFrame;
    Image1 = ReviewPicture;
    WordBox1 = ReviewWordBox;
    attachReview(PictureBox1, Image1, WordBox1, {Picture1}, {WordBox1});
}

void Connections::startGame() {}

void Connections::stopGame()
{
    const QPixmap blank(state().PicturesFolder + QStringLiteral("santa fe stucco.bmp"));
    for (QLabel* square : PictureBox)
        square->setPixmap(blank);
    state().AwaitingMove = false;
}
