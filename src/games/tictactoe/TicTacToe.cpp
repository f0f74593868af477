// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/tictactoe/TicTacToe.h"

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

TicTacToe::TicTacToe(SharedDialogs& dialogs, std::optional<WordSet>& topicSet)
    : TopicGame(ticTacToeDescription(), dialogs, topicSet)
{
    board = new QWidget(Background);
    geometry::place(board, 2790, 120, 8430, 6450);
    for (int square = 0; square < SquareCount; ++square) {
        const int column = square % 3;
        const int row = square / 3;
        auto* picture = new QLabel(board);
        picture->setScaledContents(true);
        geometry::place(picture, squareLefts[column], squareTops[row], 2790, 2100);
        PictureBox[square] = picture;
        pictureOutlines[square] = new SquareOutline(picture, OutlineWidthPx);
        geometry::place(pictureOutlines[square], 30, 30, 2700, 2010);
        pictureOutlines[square]->hide();

        auto* image = new QLabel(board);
        image->setFrameStyle(QFrame::Box | QFrame::Plain);
        image->setScaledContents(true);
        geometry::place(image, imageLefts[column], imageTops[row], 2790, 2085);
        image->hide();
        plainPictures[square] = image;
    }
    // Over the images, which they frame.
    for (int square = 0; square < SquareCount; ++square) {
        plainOutlines[square] = new SquareOutline(board, OutlineWidthPx);
        geometry::place(plainOutlines[square], imageFrameLefts[square % 3], imageFrameTops[square / 3], 2760, 2040);
        plainOutlines[square]->hide();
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
    setTabOrder(WordBox[SquareCount - 1], stopButton);

    PlayerName = makeLabel(Background, QStringLiteral("Joueur: "), comicSans(14.25), 840, 6480, 0, 0);
    PlayerName->setToolTip(QStringLiteral("Player's name"));
    PlayerName->adjustSize();
    PlayerName->hide();

    attachReview(ReviewFrame, ReviewPicture, ReviewWordBox, {board}, {ReviewWordBox});

    connect(&flashTimer, &Timer::tick, this, [this] { onFlashTick(flashTimer, pictureOutlines); });
    connect(&plainFlashTimer, &Timer::tick, this, [this] { onFlashTick(plainFlashTimer, plainOutlines); });
    connect(&resultTimer, &Timer::tick, this, [this] {
        resultTimer.setEnabled(false);
        showResult();
    });
    connect(&computerMoveTimer, &Timer::tick, this, [this] {
        computerMoveTimer.setEnabled(false);
        computerMove();
    });

    // The last result on this screen may have been left by the pairs memory game.
    m_lastStarter = lastStarterAtLoad(state().players.LastWinner);
}

void TicTacToe::startGame()
{
    newGame();
    WordBox[0]->setFocus();
}

void TicTacToe::stopGame()
{
    for (Timer* timer :
         {&HandOffTimer, &resultTimer, &flashTimer, &plainFlashTimer, &backToMenuTimer, &computerMoveTimer})
        timer->setEnabled(false);
    const QPixmap blank = gamePicture(QStringLiteral("santa fe stucco.bmp"));
    for (int i = 0; i < SquareCount; ++i) {
        plainPictures[i]->hide();
        PictureBox[i]->setPixmap(blank);
        WordBox[i]->hide();
        m_board[i] = 0;
        m_standsPlain[i] = false;
        plainOutlines[i]->hide();
        pictureOutlines[i]->hide();
        HighLight[i]->hide();
        PictureBox[i]->show();
    }
    board->show();
    m_awaitingMove = false;
    m_computerMoving = false;
    PlayerName->clear();
    PlayerName->hide();
}

void TicTacToe::newGame()
{
    SharedState& s = state();
    m_pictureOrder = drawOrder();
    for (int i = 0; i < SquareCount; ++i) {
        showSquarePicture(i, m_pictureOrder[i]);
        m_board[i] = 0;
    }

    m_wordBoxOrder = drawOrder();
    for (int k = 0; k < SquareCount; ++k) {
        const QString text = shownWord(word(m_wordBoxOrder[k]));
        QFont font = WordBox[k]->font();
        font.setPointSize(wordBoxFontSize(static_cast<int>(text.size()), s.CapitalLetters));
        WordBox[k]->setFont(font);
        WordBox[k]->setText(text);
        WordBox[k]->show();
    }

    m_currentPlayer = openingPlayer(s.players.LastWinner, m_lastStarter);
    m_lastStarter = m_currentPlayer;
    m_moveNumber = 1;
    s.players.LastWinner = NoResult;
    showTurn();
    awaitMove();
}

void TicTacToe::showSquarePicture(int square, int n)
{
    const CardPicture card = cardPicture(word(n));
    PictureBox[square]->setPixmap(card.picture);
    // The plain picture a set without card versions gives (a user's set never has them) is not
    // square: it stands stretched in the square's image instead.
    m_standsPlain[square] = !card.square;
    if (card.square)
        return;
    plainPictures[square]->setPixmap(card.picture);
    PictureBox[square]->hide();
    plainPictures[square]->show();
}

void TicTacToe::showTurn() { showWhoseTurn(PlayerName, TurnCaption, m_currentPlayer); }

void TicTacToe::awaitMove()
{
    // The players' record says who the computer plays, whatever the players are called.
    if (state().players.isComputer(m_currentPlayer))
        computerMoveTimer.setEnabled(true);
    else
        m_awaitingMove = true;
}

void TicTacToe::clickWordBox(int k)
{
    if (!m_awaitingMove && !m_computerMoving)
        return;
    m_awaitingMove = false;
    m_chosenWordBox = k;
    m_chosenSquare = static_cast<int>(std::find(m_pictureOrder.begin(), m_pictureOrder.end(), m_wordBoxOrder[k])
                                      - m_pictureOrder.begin());

    const QColor colour = playerColour(m_currentPlayer);
    setBackColour(HighLight[k], colour);
    HighLight[k]->show();
    const bool inPictureBox = !m_standsPlain[m_chosenSquare];
    SquareOutline* outline = inPictureBox ? pictureOutlines[m_chosenSquare] : plainOutlines[m_chosenSquare];
    outline->setColour(colour);
    outline->show();
    (inPictureBox ? flashTimer : plainFlashTimer).setEnabled(true);
    m_flashTicks = 0;
    m_flashOff = false;
    playWord(word(m_wordBoxOrder[k]));
}

void TicTacToe::onFlashTick(Timer& timer, std::array<SquareOutline*, SquareCount>& outlines)
{
    ++m_flashTicks;
    m_flashOff = !m_flashOff;
    outlines[m_chosenSquare]->setVisible(!m_flashOff);
    HighLight[m_chosenWordBox]->setVisible(!m_flashOff);
    if (m_flashTicks >= FlashTickCount) {
        timer.setEnabled(false);
        claimSquare();
    }
}

void TicTacToe::claimSquare()
{
    SharedState& s = state();
    const int square = m_chosenSquare;
    if (m_board[square] > 0) {
        // Taken already: the same player chooses again.
        platform::beep();
        m_awaitingMove = true;
        return;
    }
    plainPictures[square]->hide();
    m_standsPlain[square] = false;
    const bool first = m_currentPlayer == 1;
    PictureBox[square]->setPixmap(gamePicture(first ? QStringLiteral("blue.jpg") : QStringLiteral("red.jpg")));
    m_board[square] = first ? 1 : 2;
    if (s.HideUsedWords) {
        if (focusWidget() == WordBox[m_chosenWordBox])
            focusNextWordBox(m_chosenWordBox);
        WordBox[m_chosenWordBox]->hide();
    }
    PictureBox[square]->show();

    ++m_moveNumber;
    s.players.LastWinner = checkForWinner(m_board, m_moveNumber);
    if (s.players.LastWinner > NoResult) {
        resultTimer.setEnabled(true);
        return;
    }
    m_currentPlayer = first ? 2 : 1;
    showTurn();
    awaitMove();
}

void TicTacToe::showResult()
{
    const Players& players = state().players;
    WinGame& box = dialogs().winGame();
    if (players.LastWinner == Drawn) {
        setTextColour(box.messageLine, QApplication::palette().color(QPalette::WindowText));
        playEffect(QStringLiteral("complete.wav"));
        ResultBox::setLine(box.titleLine, QString(), QString());
        ResultBox::setLine(box.messageLine, QStringLiteral("Personne ne gagne!"), QStringLiteral(" No-one wins! "));
    } else {
        announceWinner(box, players, players.LastWinner);
    }
    box.placeOver(*Background, 5040, 7140);
    platform::showModal(box);
    stop();
}

void TicTacToe::computerMove()
{
    const int square = chooseComputerSquare(m_board, m_moveNumber, state().Difficulty);
    if (square == NoChoice)
        return;
    m_computerMoving = true;
    for (int k = 0; k < SquareCount; ++k) {
        if (m_wordBoxOrder[k] == m_pictureOrder[square])
            clickWordBox(k);
    }
    m_computerMoving = false;
}

void TicTacToe::moveFocusFrom(int k, int key)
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

void TicTacToe::focusNextWordBox(int k)
{
    for (int step = 1; step < SquareCount; ++step) {
        ChoiceLabel* box = WordBox[(k + step) % SquareCount];
        if (!box->isHidden()) {
            box->setFocus();
            return;
        }
    }
    stopButton->setFocus();
}
