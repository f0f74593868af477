// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tictactoe/Connections.h"

#include "base/ChoiceLabel.h"
#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/SharedState.h"
#include "base/Sound.h"
#include "base/Widgets.h"
#include "dialogs/ResultBoxes.h"
#include "frame/SharedDialogs.h"
#include "games/tictactoe/BoardWidgets.h"
#include "games/tictactoe/ComputerPlayer.h"
#include "words/WordMedia.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

using namespace tictactoe;

namespace {

const TopicGameDescription& ticTacToeDescription()
{
    static const TopicGameDescription description{
        .game = {.number = TicTacToeGame,
                 .caption = QStringLiteral("Tic-tac-toe"),
                 .backColour = QColor(255, 255, 192),
                 .optionsButton = {8820, 7920},
                 .notesButton = {2340, 8880},
                 .menuButton = {8820, 8880},
                 .optionsTip = QStringLiteral(" Options "),
                 .notesTip = QStringLiteral(" Notes "),
                 .menuTip = QStringLiteral(" Menu "),
                 .options = {.levels = true,
                             .usedWords = UsedWordsCaptions{.hideCaption = QStringLiteral(" Cacher les mots utilisés"),
                                                            .hideTip = QStringLiteral(" Hide used words "),
                                                            .keepCaption = QStringLiteral(" Retenir les mots utilisés"),
                                                            .keepTip = QStringLiteral(" Keep used words ")}}},
        .layout = {.startButton = {6060, 6960},
                   .stopButton = {6060, 9360},
                   .changePlayersButton = {2340, 7920},
                   .changeWordsButton = {5580, 7920},
                   .seeWordsButton = {5580, 8880},
                   .reviewStepButton = {6060, 6960},
                   .reviewAgainButton = {6060, 7920},
                   .reviewCard = TopicScreenLayout::ReviewCard{.pictureFrame = {5100, 2760}, .wordBox = {4320, 5715}}},
        .backToMenuMs = 300};
    return description;
}

// Places in twips: the squares' picture boxes, the images that stand in for them, the frames
// over those images, the word boxes and the bands behind them, by column and by row.
constexpr int squareLefts[3] = {0, 2775, 5550};
constexpr int squareTops[3] = {0, 2085, 4140};
constexpr int imageLefts[3] = {0, 2790, 5580};
constexpr int imageTops[3] = {0, 2085, 4170};
constexpr int imageFrameLefts[3] = {30, 2820, 5580};
constexpr int imageFrameTops[3] = {30, 2105, 4170};
constexpr int wordLefts[3] = {720, 5160, 9600};
constexpr int wordTops[3] = {7170, 7875, 8610};
constexpr int bandLefts[3] = {645, 5085, 9525};
constexpr int bandTops[3] = {7080, 7800, 8520};

constexpr int OutlineWidthPx = 5;
// The frame blinks off and on four times and ends hidden on the ninth tick.
constexpr int FlashTickCount = 9;

QPixmap gamePicture(const QString& name) { return QPixmap(state().PicturesFolder + name); }

const QString TurnCaption = QStringLiteral("Player: ");

} // namespace

Connections::Connections(SharedDialogs& dialogs, std::optional<WordSet>& topicSet)
    : TopicGame(ticTacToeDescription(), dialogs, topicSet), Command10(ReviewAgainButton)
{
    Picture1 = new QWidget(Background);
    geometry::place(Picture1, 2790, 120, 8430, 6450);
    for (int square = 0; square < SquareCount; ++square) {
        const int column = square % 3;
        const int row = square / 3;
        auto* picture = new QLabel(Picture1);
        picture->setScaledContents(true);
        geometry::place(picture, squareLefts[column], squareTops[row], 2790, 2100);
        PictureBox[square] = picture;
        Shape1[square] = new SquareOutline(picture, OutlineWidthPx);
        geometry::place(Shape1[square], 30, 30, 2700, 2010);
        Shape1[square]->hide();

        auto* image = new QLabel(Picture1);
        image->setFrameStyle(QFrame::Box | QFrame::Plain);
        image->setScaledContents(true);
        geometry::place(image, imageLefts[column], imageTops[row], 2790, 2085);
        image->hide();
        Image2[square] = image;
    }
    // Over the images, which they frame.
    for (int square = 0; square < SquareCount; ++square) {
        Shape2[square] = new SquareOutline(Picture1, OutlineWidthPx);
        geometry::place(Shape2[square], imageFrameLefts[square % 3], imageFrameTops[square / 3], 2760, 2040);
        Shape2[square]->hide();
    }

    for (int k = 0; k < SquareCount; ++k) {
        const int column = k % 3;
        const int row = k / 3;
        HighLight[k] = makeLabel(Background, QString(), QFont(), bandLefts[column], bandTops[row], 3840, 645);
        HighLight[k]->hide();
        auto* word = new ChoiceLabel(Background);
        word->setFocusPolicy(Qt::StrongFocus);
        word->setCursor(Qt::PointingHandCursor);
        word->setFrameStyle(QFrame::Box | QFrame::Plain);
        word->setAlignment(Qt::AlignCenter);
        word->setFont(comicSans(16));
        setColours(word, QApplication::palette().color(QPalette::Base), Qt::black);
        geometry::place(word, wordLefts[column], wordTops[row], 3690, 495);
        word->hide();
        WordBox[k] = word;
        connect(word, &ChoiceLabel::chosen, this, [this, k] { clickWordBox(k); });
        connect(word, &ChoiceLabel::arrowPressed, this, [this, k](Qt::Key arrow) { moveFocusFrom(k, arrow); });
    }
    // Tab goes through the words row by row, then to "Arrêter".
    for (int k = 0; k + 1 < SquareCount; ++k)
        setTabOrder(WordBox[k], WordBox[k + 1]);
    setTabOrder(WordBox[SquareCount - 1], Command2);

    PlayerName = makeLabel(Background, QStringLiteral("Joueur: "), comicSans(14.25), 840, 6480, 0, 0);
    PlayerName->setToolTip(QStringLiteral("Player's name"));
    PlayerName->adjustSize();
    PlayerName->hide();

    PictureBox1 = ReviewFrame;
    Image1 = ReviewPicture;
    WordBox1 = ReviewWordBox;
    attachReview(PictureBox1, Image1, WordBox1, {Picture1}, {WordBox1});

    connect(&TimerFlash, &Timer::tick, this, [this] { onFlashTick(TimerFlash, Shape1); });
    connect(&TimerFlash2, &Timer::tick, this, [this] { onFlashTick(TimerFlash2, Shape2); });
    connect(&Timer2, &Timer::tick, this, [this] {
        Timer2.setEnabled(false);
        ShowResult();
    });
    connect(&Timer4, &Timer::tick, this, [this] {
        Timer4.setEnabled(false);
        ComputerMove();
    });

    // The last result on this screen may have been left by the pairs memory game.
    LastStarter = LastStarterAtLoad(state().players.LastWinner);
}

void Connections::startGame()
{
    NewGame();
    WordBox[0]->setFocus();
}

void Connections::stopGame()
{
    for (Timer* timer : {&HandOffTimer, &Timer2, &TimerFlash, &TimerFlash2, &Timer3, &Timer4})
        timer->setEnabled(false);
    const QPixmap blank = gamePicture(QStringLiteral("santa fe stucco.bmp"));
    for (int i = 0; i < SquareCount; ++i) {
        Image2[i]->hide();
        PictureBox[i]->setPixmap(blank);
        WordBox[i]->hide();
        Board[i] = 0;
        Shape2[i]->hide();
        Shape1[i]->hide();
        HighLight[i]->hide();
        PictureBox[i]->show();
    }
    Picture1->show();
    SharedState& s = state();
    s.AwaitingMove = false;
    ComputerMoving = false;
    PlayerName->clear();
    PlayerName->hide();
}

void Connections::NewGame()
{
    SharedState& s = state();
    const std::array<int, SquareCount> pictureOrder = DrawOrder();
    for (int i = 0; i < SquareCount; ++i) {
        s.PictureOrder[i] = pictureOrder[i];
        showSquarePicture(i, pictureOrder[i]);
        Board[i] = 0;
    }

    WordBoxOrder = DrawOrder();
    for (int k = 0; k < SquareCount; ++k) {
        const QString text = shownWord(word(WordBoxOrder[k]));
        QFont font = WordBox[k]->font();
        font.setPointSize(WordBoxFontSize(static_cast<int>(text.size()), s.CapitalLetters));
        WordBox[k]->setFont(font);
        WordBox[k]->setText(text);
        WordBox[k]->show();
    }

    s.CurrentPlayer = OpeningPlayer(s.players.LastWinner, LastStarter);
    LastStarter = s.CurrentPlayer;
    MoveNumber = 1;
    s.players.LastWinner = NoResult;
    showTurn();
    awaitMove();
}

void Connections::showSquarePicture(int square, int n)
{
    const CardPicture card = cardPicture(word(n));
    PictureBox[square]->setPixmap(card.picture);
    // The plain picture a set without card versions gives (a user's set never has them) is not
    // square: it stands stretched in the square's image instead.
    if (card.square)
        return;
    Image2[square]->setPixmap(card.picture);
    PictureBox[square]->hide();
    Image2[square]->show();
}

void Connections::showTurn()
{
    const SharedState& s = state();
    TurnName = s.players.name(s.CurrentPlayer);
    showWhoseTurn(PlayerName, TurnCaption, s.CurrentPlayer);
}

void Connections::awaitMove()
{
    // Whose turn it is shows in the caption, and so does whether the computer plays.
    if (PlayerName->text() == TurnCaption + ComputerName)
        Timer4.setEnabled(true);
    else
        state().AwaitingMove = true;
}

void Connections::clickWordBox(int k)
{
    SharedState& s = state();
    if (!s.AwaitingMove && !ComputerMoving)
        return;
    s.AwaitingMove = false;
    ChosenWordBox = k;
    ChosenSquare =
        static_cast<int>(std::find(s.PictureOrder.begin(), s.PictureOrder.begin() + SquareCount, WordBoxOrder[k])
                         - s.PictureOrder.begin());

    const QColor colour = playerColour(s.CurrentPlayer);
    setBackColour(HighLight[k], colour);
    HighLight[k]->show();
    const bool inPictureBox = PictureBox[ChosenSquare]->isVisibleTo(Picture1);
    SquareOutline* outline = inPictureBox ? Shape1[ChosenSquare] : Shape2[ChosenSquare];
    outline->setColour(colour);
    outline->show();
    (inPictureBox ? TimerFlash : TimerFlash2).setEnabled(true);
    FlashTicks = 0;
    s.PhaseFlag = false;
    playWord(word(WordBoxOrder[k]));
}

void Connections::onFlashTick(Timer& timer, std::array<SquareOutline*, SquareCount>& outlines)
{
    SharedState& s = state();
    ++FlashTicks;
    s.PhaseFlag = !s.PhaseFlag;
    outlines[ChosenSquare]->setVisible(!s.PhaseFlag);
    HighLight[ChosenWordBox]->setVisible(!s.PhaseFlag);
    if (FlashTicks >= FlashTickCount) {
        timer.setEnabled(false);
        ClaimSquare();
    }
}

void Connections::ClaimSquare()
{
    SharedState& s = state();
    const int square = ChosenSquare;
    if (Board[square] > 0) {
        // Taken already: the same player chooses again.
        platform::beep();
        s.AwaitingMove = true;
        return;
    }
    Image2[square]->hide();
    const bool first = s.CurrentPlayer == 1;
    PictureBox[square]->setPixmap(gamePicture(first ? QStringLiteral("blue.jpg") : QStringLiteral("red.jpg")));
    Board[square] = first ? 1 : 2;
    if (s.HideUsedWords) {
        if (focusWidget() == WordBox[ChosenWordBox])
            focusNextWordBox(ChosenWordBox);
        WordBox[ChosenWordBox]->hide();
    }
    PictureBox[square]->show();

    ++MoveNumber;
    s.players.LastWinner = CheckForWinner(Board, MoveNumber);
    if (s.players.LastWinner > NoResult) {
        Timer2.setEnabled(true);
        return;
    }
    s.CurrentPlayer = first ? 2 : 1;
    showTurn();
    awaitMove();
}

void Connections::ShowResult()
{
    const Players& players = state().players;
    WinGame& box = dialogs().winGame();
    if (players.LastWinner == Drawn) {
        TurnName = QStringLiteral("Personne ne");
        setTextColour(box.Label2, QApplication::palette().color(QPalette::WindowText));
        PlayEffect(QStringLiteral("complete.wav"));
        ResultBox::setLine(box.Label1, QString(), QString());
        ResultBox::setLine(box.Label2, TurnName + QStringLiteral(" gagne!"), QStringLiteral(" No-one wins! "));
    } else {
        TurnName = players.name(players.LastWinner);
        announceWinner(box, players, players.LastWinner);
    }
    box.placeOver(*Background, 5040, 7140);
    platform::showModal(box);
    Stop();
}

void Connections::ComputerMove()
{
    const SharedState& s = state();
    const int square = ChooseComputerSquare(Board, MoveNumber, s.Difficulty);
    if (square == NoChoice)
        return;
    ComputerMoving = true;
    for (int k = 0; k < SquareCount; ++k) {
        if (WordBoxOrder[k] == s.PictureOrder[square])
            clickWordBox(k);
    }
    ComputerMoving = false;
}

void Connections::moveFocusFrom(int k, int key)
{
    const int rowStep = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
    const int columnStep = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    // The nearest word still shown in that direction; a used word that has gone is stepped over.
    for (int row = k / 3 + rowStep, column = k % 3 + columnStep; row >= 0 && row < 3 && column >= 0 && column < 3;
         row += rowStep, column += columnStep) {
        ChoiceLabel* box = WordBox[row * 3 + column];
        if (!box->isHidden()) {
            box->setFocus();
            return;
        }
    }
}

void Connections::focusNextWordBox(int k)
{
    for (int step = 1; step < SquareCount; ++step) {
        ChoiceLabel* box = WordBox[(k + step) % SquareCount];
        if (!box->isHidden()) {
            box->setFocus();
            return;
        }
    }
    Command2->setFocus();
}
