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

const QString TurnCaption = QStringLiteral("Joueur: ");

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
    : TopicGame(memoryDescription(), dialogs, topicSet)
{
    board = new QWidget(Background);
    geometry::place(board, 90, 0, 13815, 8445);
    for (int card = 0; card < CardCount; ++card) {
        auto* picture = new MemoryCard(board);
        const QPoint place = memory::CardPlaces[card];
        geometry::place(picture, place.x(), place.y(), memory::CardWidth, memory::CardHeight);
        connect(picture, &MemoryCard::chosen, this, [this, card] { cardClick(card); });
        connect(picture, &MemoryCard::arrowPressed, this, [this, card](Qt::Key arrow) { stepFocus(card, arrow); });
        cards[card] = picture;
        coverCard(card);
    }
    // From the panel that has the focus during play, Tab reaches the cards before "Arrêter".
    QWidget::setTabOrder(cards[CardCount - 1], stopButton);
    // Raised over the grid, so that the buttons standing in its empty middle stay clickable.
    for (QPushButton* button : {startButton, reviewNextButton, ReviewAgainButton})
        button->raise();

    turnCaption = makeLabel(Background, QString(), comicSans(14.25), 120, 8400, 0, 0);

    attachReview(ReviewFrame, ReviewPicture, ReviewWordBox, {board}, {ReviewWordBox});

    connect(&verdictTimer, &Timer::tick, this, &Memory::onVerdict);
    connect(&pairTimer, &Timer::tick, this, &Memory::onPairFound);
    connect(&computerFirstCardTimer, &Timer::tick, this, &Memory::chooseComputerCards);
    connect(&computerSecondCardTimer, &Timer::tick, this, &Memory::onComputerSecondCard);
}

void Memory::coverCard(int card)
{
    cards[card]->showPicture(gridPicture(QStringLiteral("santa fe stucco.bmp"), CoverSand));
}

void Memory::startGame()
{
    Background->setFocus();
    startMemoryGame();
}

void Memory::stopGame()
{
    for (Timer* timer :
         {&verdictTimer, &backToMenuTimer, &computerFirstCardTimer, &computerSecondCardTimer, &pairTimer})
        timer->setEnabled(false);
    for (int card = 0; card < CardCount; ++card) {
        if (m_cardState[card] > memory::FaceDown)
            coverCard(card);
        m_cardState[card] = memory::FaceDown;
        m_seenCount[card] = 0;
    }
    turnCaption->clear();
    m_awaitingMove = false;
}

void Memory::startMemoryGame()
{
    m_deal = memory::dealCards();
    m_currentPlayer = memory::openingPlayer(state().players.LastWinner);
    showTurn();
    m_pairsFound = {};
    m_firstCard = -1;
    m_secondCard = -1;
    m_computerClick = false;
    beginTurn();
}

void Memory::showTurn() { showWhoseTurn(turnCaption, TurnCaption, m_currentPlayer); }

void Memory::beginTurn()
{
    if (state().players.isComputer(m_currentPlayer))
        computerFirstCardTimer.setEnabled(true);
    else
        m_awaitingMove = true;
}

void Memory::cardClick(int card)
{
    if (m_cardState[card] > memory::FaceDown || (!m_awaitingMove && !m_computerClick)) {
        platform::beep();
        return;
    }
    const Word& shown = word(memory::wordOfCard(m_deal[card]));
    const QPixmap picture = cardPicture(shown).picture;
    if (picture.isNull())
        cards[card]->showPlainCard(shownWord(shown));
    else
        cards[card]->showPicture(picture);
    playWord(shown);
    m_cardState[card] = memory::FaceUp;
    ++m_seenCount[card];
    if (m_firstCard == -1) {
        m_firstCard = card;
    } else {
        m_secondCard = card;
        m_awaitingMove = false;
        verdictTimer.setEnabled(true);
    }
}

void Memory::onVerdict()
{
    verdictTimer.setEnabled(false);
    if (memory::arePartners(m_deal[m_firstCard], m_deal[m_secondCard])) {
        pairTimer.setEnabled(true);
        return;
    }

    const int next = memory::otherPlayer(m_currentPlayer);
    const QString nextName = nameOfPlayer(next);
    ResultBox::setLine(memMatchBox.titleLine, QStringLiteral("Quel dommage!"), QStringLiteral(" Bad luck! "));
    ResultBox::setLine(memMatchBox.messageLine, nextName + QStringLiteral(" joue!"),
                       state().players.isComputer(next) ? QStringLiteral(" Computer's turn. ")
                                                        : u' ' + nextName + QStringLiteral("'s turn."));
    playEffect(QStringLiteral("error.wav"));
    showMemMatch();

    for (int card : {m_firstCard, m_secondCard}) {
        coverCard(card);
        m_cardState[card] = memory::FaceDown;
    }
    m_firstCard = -1;
    m_secondCard = -1;
    m_currentPlayer = next;
    showTurn();
    beginTurn();
}

void Memory::onPairFound()
{
    pairTimer.setEnabled(false);
    m_pairsFound[m_currentPlayer - 1] += 1;
    m_cardState[m_firstCard] = memory::Found;
    m_cardState[m_secondCard] = memory::Found;

    const QString finder = nameOfPlayer(m_currentPlayer);
    const QColor colour = playerColour(m_currentPlayer);
    setTextColour(memMatchBox.titleLine, colour);
    setTextColour(memMatchBox.messageLine, colour);
    const QPixmap tile =
        gridPicture(m_currentPlayer == 1 ? QStringLiteral("blue.jpg") : QStringLiteral("red.jpg"), colour);
    cards[m_firstCard]->showPicture(tile);
    cards[m_secondCard]->showPicture(tile);

    if (m_pairsFound[0] + m_pairsFound[1] >= memory::PairCount) {
        turnCaption->clear();
        endMemoryGame();
        return;
    }

    ResultBox::setLine(memMatchBox.titleLine, QStringLiteral("Bravo, ") + finder + u'!',
                       state().players.isComputer(m_currentPlayer)
                           ? QStringLiteral(" Well done, computer! ")
                           : QStringLiteral(" Well done, ") + finder + QStringLiteral("! "));
    ResultBox::setLine(memMatchBox.messageLine, QStringLiteral("Joue encore!"), QStringLiteral(" Have another go. "));
    playEffect(QStringLiteral("dingdong.wav"));
    showMemMatch();

    m_firstCard = -1;
    m_secondCard = -1;
    beginTurn();
}

void Memory::endMemoryGame()
{
    Players& players = state().players;
    // Nine pairs cannot be shared equally.
    const int winner = m_pairsFound[0] > m_pairsFound[1] ? 1 : 2;
    players.LastWinner = winner;

    WinGame& box = dialogs().winGame();
    // This game's tool tip ends with "wins!", without a space.
    announceWinner(box, players, winner, false);
    // Over the third row of the grid; the box keeps its left.
    box.placeTopOver(*Background, 4140);
    platform::showModal(box);
    stop();
}

void Memory::chooseComputerCards()
{
    computerFirstCardTimer.setEnabled(false);
    const memory::ComputerCards chosen =
        memory::MemoryComputer(m_deal, m_cardState, m_seenCount).chooseComputerCards(state().Difficulty);
    m_computerSecond = chosen.second;
    m_computerClick = true;
    cardClick(chosen.first);
    m_computerClick = false;
    computerSecondCardTimer.setEnabled(true);
}

void Memory::onComputerSecondCard()
{
    computerSecondCardTimer.setEnabled(false);
    m_computerClick = true;
    cardClick(m_computerSecond);
    m_computerClick = false;
}

void Memory::showMemMatch()
{
    platform::showModal(memMatchBox);
    focusBoard();
}

void Memory::focusBoard()
{
    // Keys and the focus ring come back to this window, whatever the desktop did with the
    // focus while the box was up.
    activateWindow();
    if (std::ranges::find(cards, focusWidget()) == cards.end())
        Background->setFocus();
}

void Memory::stepFocus(int card, Qt::Key arrow)
{
    const int across = arrow == Qt::Key_Left ? -1 : arrow == Qt::Key_Right ? 1 : 0;
    const int down = arrow == Qt::Key_Up ? -1 : arrow == Qt::Key_Down ? 1 : 0;
    const int next = memory::cardInDirection(card, across, down);
    if (next >= 0)
        cards[next]->setFocus(Qt::TabFocusReason);
}
