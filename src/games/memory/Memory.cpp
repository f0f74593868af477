// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/Memory.h"

#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/SharedState.h"
#include "base/Sound.h"
#include "base/Widgets.h"
#include "dialogs/ResultBoxes.h"
#include "frame/SharedDialogs.h"
#include "games/memory/MemoryCard.h"
#include "games/memory/MemoryComputer.h"
#include "games/memory/MemoryGrid.h"
#include "words/WordMedia.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace {

const QColor PaleGreen{192, 255, 192};
// What a cover stands in for when its picture cannot be read: a sand-coloured back.
const QColor CoverSand{214, 186, 140};

const QString TurnPrefix = QStringLiteral("Joueur: ");

const TopicGameDescription& memoryDescription()
{
    static const TopicGameDescription description{
        .game = {.number = MemoryGame,
                 .caption = QStringLiteral("Jeu de Mémoire"),
                 .backColour = PaleGreen,
                 .optionsButton = {8880, 8400},
                 .notesButton = {2340, 9240},
                 .menuButton = {8880, 9240},
                 .optionsTip = QStringLiteral(" Options "),
                 .notesTip = QStringLiteral(" Notes "),
                 .menuTip = QStringLiteral(" Menu "),
                 .options = {.levels = true}},
        .layout = {.startButton = {6090, 7200},
                   .stopButton = {6090, 8880},
                   .changePlayersButton = {2340, 8400},
                   .changeWordsButton = {5610, 8400},
                   // Between "Notes" and "Menu", under "Changer de mots".
                   .seeWordsButton = {5610, 9240},
                   .reviewStepButton = {6090, 6600},
                   .reviewAgainButton = {6090, 7920},
                   .reviewCard = TopicScreenLayout::ReviewCard{.pictureFrame = {5040, 2760}, .wordBox = {4320, 5715}}}};
    return description;
}

QString nameOfPlayer(int player) { return state().players.name(player); }

// One of the grid's own pictures; a plain stand-in of its colour when the file cannot be read,
// so that the cards still tell covered from found.
QPixmap gridPicture(const QString& name, const QColor& standIn)
{
    QPixmap picture(state().PicturesFolder + name);
    if (picture.isNull()) {
        picture = QPixmap(1, 1);
        picture.fill(standIn);
    }
    return picture;
}

} // namespace

Memory::Memory(SharedDialogs& dialogs, std::optional<WordSet>& topicSet)
    : TopicGame(memoryDescription(), dialogs, topicSet), Command11(ReviewAgainButton)
{
    Picture1 = new QWidget(Background);
    geometry::place(Picture1, 90, 0, 13815, 8445);
    for (int card = 0; card < CardCount; ++card) {
        auto* picture = new MemoryCard(Picture1);
        const QPoint place = memory::CardPlaces[card];
        geometry::place(picture, place.x(), place.y(), memory::CardWidth, memory::CardHeight);
        connect(picture, &MemoryCard::chosen, this, [this, card] { CardClick(card); });
        connect(picture, &MemoryCard::arrowPressed, this, [this, card](Qt::Key arrow) { stepFocus(card, arrow); });
        PictureBox[card] = picture;
        coverCard(card);
    }
    // From the panel that has the focus during play, Tab reaches the cards before "Arrêter".
    QWidget::setTabOrder(PictureBox[CardCount - 1], Command2);
    // Raised over the grid, so that the buttons standing in its empty middle stay clickable.
    for (QPushButton* button : {Command1, Command9, Command11})
        button->raise();

    PlayerName = makeLabel(Background, QString(), comicSans(14.25), 120, 8400, 0, 0);

    PictureBox1 = ReviewFrame;
    Image1 = ReviewPicture;
    WordBox1 = ReviewWordBox;
    attachReview(PictureBox1, Image1, WordBox1, {Picture1}, {WordBox1});

    connect(&Timer2, &Timer::tick, this, &Memory::onVerdict);
    connect(&Timer6, &Timer::tick, this, &Memory::onPairFound);
    connect(&Timer4, &Timer::tick, this, &Memory::ChooseComputerCards);
    connect(&Timer5, &Timer::tick, this, &Memory::onComputerSecondCard);
}

void Memory::coverCard(int card)
{
    PictureBox[card]->showPicture(gridPicture(QStringLiteral("santa fe stucco.bmp"), CoverSand));
}

void Memory::startGame()
{
    Background->setFocus();
    StartMemoryGame();
}

void Memory::stopGame()
{
    for (Timer* timer : {&Timer2, &Timer3, &Timer4, &Timer5, &Timer6})
        timer->setEnabled(false);
    for (int card = 0; card < CardCount; ++card) {
        if (CardState[card] > memory::FaceDown)
            coverCard(card);
        CardState[card] = memory::FaceDown;
        SeenCount[card] = 0;
    }
    PlayerName->clear();
    state().AwaitingMove = false;
}

void Memory::StartMemoryGame()
{
    SharedState& s = state();
    s.PictureOrder = memory::DealCards();
    s.CurrentPlayer = memory::openingPlayer(s.players.LastWinner);
    ShowTurn();
    s.PointsA = 0;
    s.PointsB = 0;
    FirstCard = -1;
    SecondCard = -1;
    ComputerClick = false;
    beginTurn();
}

void Memory::ShowTurn() { showWhoseTurn(PlayerName, TurnPrefix, state().CurrentPlayer); }

// The turn label tells who plays: the computer is the player it names "L'ordinateur".
bool Memory::computersTurn() const { return PlayerName->text() == TurnPrefix + ComputerName; }

void Memory::beginTurn()
{
    if (computersTurn())
        Timer4.setEnabled(true);
    else
        state().AwaitingMove = true;
}

void Memory::CardClick(int card)
{
    SharedState& s = state();
    if (CardState[card] > memory::FaceDown || (!s.AwaitingMove && !ComputerClick)) {
        platform::beep();
        return;
    }
    const Word& shown = word(memory::wordOfCard(s.PictureOrder[card]));
    const QPixmap picture = cardPicture(shown).picture;
    if (picture.isNull())
        PictureBox[card]->showPlainCard(shownWord(shown));
    else
        PictureBox[card]->showPicture(picture);
    playWord(shown);
    CardState[card] = memory::FaceUp;
    ++SeenCount[card];
    if (FirstCard == -1) {
        FirstCard = card;
    } else {
        SecondCard = card;
        s.AwaitingMove = false;
        Timer2.setEnabled(true);
    }
}

void Memory::onVerdict()
{
    Timer2.setEnabled(false);
    SharedState& s = state();
    if (memory::arePartners(s.PictureOrder[FirstCard], s.PictureOrder[SecondCard])) {
        Timer6.setEnabled(true);
        return;
    }

    const int next = memory::otherPlayer(s.CurrentPlayer);
    const QString nextName = nameOfPlayer(next);
    MemMatch& box = MemMatchBox;
    ResultBox::setLine(box.Label1, QStringLiteral("Quel dommage!"), QStringLiteral(" Bad luck! "));
    ResultBox::setLine(box.Label2, nextName + QStringLiteral(" joue!"),
                       nextName == ComputerName ? QStringLiteral(" Computer's turn. ")
                                                : u' ' + nextName + QStringLiteral("'s turn."));
    PlayEffect(QStringLiteral("error.wav"));
    showMemMatch();

    for (int card : {FirstCard, SecondCard}) {
        coverCard(card);
        CardState[card] = memory::FaceDown;
    }
    FirstCard = -1;
    SecondCard = -1;
    s.CurrentPlayer = next;
    ShowTurn();
    beginTurn();
}

void Memory::onPairFound()
{
    Timer6.setEnabled(false);
    SharedState& s = state();
    (s.CurrentPlayer == 1 ? s.PointsA : s.PointsB) += 1;
    CardState[FirstCard] = memory::Found;
    CardState[SecondCard] = memory::Found;

    WinnerName = nameOfPlayer(s.CurrentPlayer);
    const QColor colour = playerColour(s.CurrentPlayer);
    MemMatch& box = MemMatchBox;
    setTextColour(box.Label1, colour);
    setTextColour(box.Label2, colour);
    const QPixmap tile =
        gridPicture(s.CurrentPlayer == 1 ? QStringLiteral("blue.jpg") : QStringLiteral("red.jpg"), colour);
    PictureBox[FirstCard]->showPicture(tile);
    PictureBox[SecondCard]->showPicture(tile);

    if (s.PointsA + s.PointsB >= memory::PairCount) {
        PlayerName->clear();
        EndMemoryGame();
        return;
    }

    ResultBox::setLine(box.Label1, QStringLiteral("Bravo, ") + WinnerName + u'!',
                       WinnerName == ComputerName ? QStringLiteral(" Well done, computer! ")
                                                  : QStringLiteral(" Well done, ") + WinnerName + QStringLiteral("! "));
    ResultBox::setLine(box.Label2, QStringLiteral("Joue encore!"), QStringLiteral(" Have another go. "));
    PlayEffect(QStringLiteral("dingdong.wav"));
    showMemMatch();

    FirstCard = -1;
    SecondCard = -1;
    beginTurn();
}

void Memory::EndMemoryGame()
{
    SharedState& s = state();
    // Nine pairs cannot be shared equally.
    const int winner = s.PointsA > s.PointsB ? 1 : 2;
    s.players.LastWinner = winner;
    WinnerName = nameOfPlayer(winner);

    WinGame& box = dialogs().winGame();
    // This game's tool tip ends with "wins!", without a space.
    announceWinner(box, s.players, winner, false);
    // Over the third row of the grid; the box keeps its left.
    box.placeTopOver(*Background, 4140);
    platform::showModal(box);
    Stop();
}

void Memory::ChooseComputerCards()
{
    Timer4.setEnabled(false);
    const SharedState& s = state();
    const memory::ComputerCards cards =
        memory::MemoryComputer(s.PictureOrder, CardState, SeenCount).ChooseComputerCards(s.Difficulty);
    ComputerFirst = cards.first;
    ComputerSecond = cards.second;
    ComputerClick = true;
    CardClick(ComputerFirst);
    ComputerClick = false;
    Timer5.setEnabled(true);
}

void Memory::onComputerSecondCard()
{
    Timer5.setEnabled(false);
    ComputerClick = true;
    CardClick(ComputerSecond);
    ComputerClick = false;
}

void Memory::showMemMatch()
{
    platform::showModal(MemMatchBox);
    focusBoard();
}

void Memory::focusBoard()
{
    // Keys and the focus ring come back to this window, whatever the desktop did with the
    // focus while the box was up.
    activateWindow();
    if (std::ranges::find(PictureBox, focusWidget()) == PictureBox.end())
        Background->setFocus();
}

void Memory::stepFocus(int card, Qt::Key arrow)
{
    const int across = arrow == Qt::Key_Left ? -1 : arrow == Qt::Key_Right ? 1 : 0;
    const int down = arrow == Qt::Key_Up ? -1 : arrow == Qt::Key_Down ? 1 : 0;
    const int next = memory::cardInDirection(card, across, down);
    if (next >= 0)
        PictureBox[next]->setFocus(Qt::TabFocusReason);
}
