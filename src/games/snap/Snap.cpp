// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/snap/Snap.h"

#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/Random.h"
#include "base/SharedState.h"
#include "base/Sound.h"
#include "base/Widgets.h"
#include "dialogs/ResultBoxes.h"
#include "frame/SharedDialogs.h"
#include "games/snap/ReactionRule.h"
#include "words/WordDisplay.h"
#include "words/WordMedia.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace snap;

namespace {

const TopicGameDescription& snapDescription()
{
    static const TopicGameDescription description{
        .game = {.number = SnapGame,
                 .caption = QStringLiteral("Bataille"),
                 .backColour = QColor(255, 192, 192),
                 .background = {13935, 9999},
                 .optionsButton = {8880, 7920},
                 .notesButton = {2520, 8880},
                 .menuButton = {8880, 8880},
                 .optionsTip = QStringLiteral(" Options "),
                 .notesTip = QStringLiteral(" Notes "),
                 .menuTip = QStringLiteral(" Menu "),
                 .handOffMs = 50,
                 .options = {.levels = true, .speed = true}},
        .layout = {.startButton = {6150, 6960},
                   .stopButton = {6150, 7920},
                   .changePlayersButton = {2520, 7920},
                   .changeWordsButton = {5700, 7920},
                   .seeWordsButton = {5700, 8880},
                   .reviewStepButton = {6150, 6960},
                   .reviewAgainButton = {6150, 8880},
                   .reviewCard = TopicScreenLayout::ReviewCard{.pictureFrame = {5160, 1680}, .wordBox = {4320, 4800}}},
        .players = {.snapKeys = true}};
    return description;
}

// The first card after a snap turns this soon after "Continue".
constexpr int FirstCardAfterSnapMs = 100;

// Where the result boxes stand over the screen, in twips from its Background.
constexpr int ResultBoxLeft = 5160;
constexpr int WinGameTop = 6060;
constexpr int WinPointsTop = 6840;

const QString PauseCaption = QStringLiteral("Pause");
const QString ContinueCaption = QStringLiteral("Continuer");

int sideOf(SnapPile pile) { return pile == SnapPile::Left ? 0 : 1; }

// A bordered box showing a count: the pot and each player's cards.
QLabel* makeCountBox(QWidget* parent, int left, int top)
{
    QLabel* box = makeLabel(parent, QString(), designFont(QStringLiteral("MS Sans Serif"), 18), left, top, 735, 495,
                            Qt::AlignCenter);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    return box;
}

} // namespace

Snap::Snap(SharedDialogs& dialogs, std::optional<WordSet>& topicSet) : TopicGame(snapDescription(), dialogs, topicSet)
{
    constexpr int frameLefts[2] = {2010, 8130};
    constexpr int wordLefts[2] = {1200, 7320};
    for (int side = 0; side < 2; ++side) {
        cardFrames[side] = makePictureFrame(Background, frameLefts[side], 1680, 3780, 2730);
        cardPictures[side] = new QLabel(cardFrames[side]);
        cardWords[side] = makeWordBox(Background, wordLefts[side], 4800, 5415, 675);
    }

    potCaption = makeLabel(Background, QStringLiteral("A gagner:"), comicSans(12), 5040, 840, 1275, 375);
    potCaption->setToolTip(QStringLiteral(" To be won: "));
    potCount = makeCountBox(Background, 6570, 840);

    playerACaption = makeLabel(Background, QString(), comicSans(14.25), 2085, 5880, 0, 0);
    playerBCaption = makeLabel(Background, QString(), comicSans(14.25), 8205, 5880, 0, 0);
    constexpr int stackLefts[2] = {4680, 11880};
    for (int side = 0; side < 2; ++side)
        stackCounts[side] = makeCountBox(Background, stackLefts[side], 5880);

    pauseButton = makeButton(Background, PauseCaption, ButtonTeal, comicSans(14.25), 6150, 8880, 1875, 615,
                             QStringLiteral(" Pause "));
    pauseButton->hide();

    connect(pauseButton, &QPushButton::clicked, this, &Snap::onPause);
    connect(&cardTimer, &Timer::tick, this, &Snap::turnNextCard);
    connect(&speakLeftTimer, &Timer::tick, this, [this] { speakCard(SnapPile::Left); });
    connect(&speakRightTimer, &Timer::tick, this, [this] { speakCard(SnapPile::Right); });
    connect(&computerSnapTimer, &Timer::tick, this, [this] {
        computerSnapTimer.setEnabled(false);
        snapPress(ComputerSnapCode);
    });
    connect(&winPointsBox, &WinPoints::continued, this, &Snap::resumeAfterSnap);
    attachReview(ReviewFrame, ReviewPicture, ReviewWordBox, {cardFrames[0], cardFrames[1], cardWords[0], cardWords[1]},
                 {cardWords[0], cardWords[1], ReviewWordBox});
    applySpeedOption();
    previewKeys();
}

void Snap::applySpeedOption()
{
    const SharedState& s = state();
    cardTimer.setInterval(s.SpeedInterval);
    computerSnapTimer.setInterval(snapReactionDelay(s.SpeedInterval, s.Difficulty));
}

void Snap::showPlayers()
{
    const SharedState& s = state();
    const auto caption = [](const QString& name, int key) { return name + QStringLiteral(" (") + QChar(key) + u')'; };
    playerACaption->setText(caption(s.players.PlayerAName, s.players.PlayerAKey));
    playerBCaption->setText(caption(s.players.PlayerBName, s.players.PlayerBKey));
    QLabel* const names[2] = {playerACaption, playerBCaption};
    for (int side = 0; side < 2; ++side) {
        names[side]->adjustSize();
        stackCounts[side]->move(names[side]->x() + names[side]->width() + geometry::px(120), stackCounts[side]->y());
    }
}

void Snap::setCounts(const SnapCounts& counts)
{
    m_counts = counts;
    potCount->setText(QString::number(counts.PotCards));
    stackCounts[0]->setText(QString::number(counts.PointsA));
    stackCounts[1]->setText(QString::number(counts.PointsB));
}

void Snap::startGame()
{
    // The options may have changed since the last game, in this game's "Options" or another's.
    applySpeedOption();
    m_paused = false;
    pauseButton->setText(PauseCaption);
    pauseButton->setToolTip(QStringLiteral(" Pause "));
    pauseButton->show();
    cardFrames[0]->setFocus();
    turnCardAndPlayOn();
}

void Snap::stopGame()
{
    pauseButton->hide();
    m_snapArmed = false;
    for (Timer* timer : {&cardTimer, &computerSnapTimer, &speakLeftTimer, &speakRightTimer})
        timer->setEnabled(false);
    clearCards();
    setCounts({});
    cardTimer.setInterval(state().SpeedInterval);
    showPlayers();
    m_nextPile = SnapPile::Left;
    m_leftWord = -1;
    m_rightWord = -1;
}

void Snap::turnCardAndPlayOn()
{
    cardTimer.setEnabled(true);
    turnNextCard();
}

void Snap::turnNextCard()
{
    const SharedState& s = state();
    // A shorter first interval, as after a snap, lasts one tick.
    cardTimer.setInterval(s.SpeedInterval);
    if (allCardsTurned(m_counts)) {
        endWithNoWinner();
        return;
    }
    const SnapPile pile = m_nextPile;
    setCounts(afterCardTurned(m_counts, pile));
    drawCardWord(pile);
    showCard(pile);
    (pile == SnapPile::Left ? speakLeftTimer : speakRightTimer).setEnabled(true);
    if (!s.players.TwoPlayers && cardsMatch(m_leftWord, m_rightWord, bothCardsShowing()))
        computerSnapTimer.setEnabled(true);
    m_nextPile = pile == SnapPile::Left ? SnapPile::Right : SnapPile::Left;
}

void Snap::drawCardWord(SnapPile pile)
{
    m_snapArmed = true;
    int& word = pile == SnapPile::Left ? m_leftWord : m_rightWord;
    word = nextCardWord(word, randomInt);
}

void Snap::showCard(SnapPile pile)
{
    const int side = sideOf(pile);
    const Word& card = word(pile == SnapPile::Left ? m_leftWord : m_rightWord);
    showWordIn(cardWords[side], card);
    showPictureIn(cardPictures[side], wordPicture(card), cardFrames[side]);
}

void Snap::clearCards()
{
    for (int side = 0; side < 2; ++side) {
        cardWords[side]->clear();
        cardPictures[side]->clear();
    }
}

bool Snap::bothCardsShowing() const { return !cardWords[0]->text().isEmpty() && !cardWords[1]->text().isEmpty(); }

void Snap::speakCard(SnapPile pile)
{
    (pile == SnapPile::Left ? speakLeftTimer : speakRightTimer).setEnabled(false);
    playWord(word(pile == SnapPile::Left ? m_leftWord : m_rightWord));
}

void Snap::onPause()
{
    m_paused = !m_paused;
    if (m_paused) {
        pauseButton->setText(ContinueCaption);
        pauseButton->setToolTip(QStringLiteral(" Continue "));
        cardTimer.setEnabled(false);
        computerSnapTimer.setEnabled(false);
        m_snapArmed = false;
        return;
    }
    pauseButton->setText(PauseCaption);
    pauseButton->setToolTip(QStringLiteral(" Pause "));
    m_snapArmed = true;
    cardFrames[0]->setFocus();
    turnCardAndPlayOn();
}

bool Snap::previewKey(QKeyEvent* key)
{
    const std::optional<int> code = typedSnapCode(key->text());
    const SharedState& s = state();
    if (!code || !snapPresser(snapKeyCode(*code), s.players.PlayerAKey, s.players.PlayerBKey))
        return false;
    // A held key is one press, however long it is held.
    if (!key->isAutoRepeat())
        snapPress(*code);
    return true;
}

void Snap::snapPress(int code)
{
    code = snapKeyCode(code);
    const SharedState& s = state();
    const std::optional<SnapPlayer> presser = snapPresser(code, s.players.PlayerAKey, s.players.PlayerBKey);
    if (!m_snapArmed || !presser)
        return;
    m_snapArmed = false;
    cardTimer.setEnabled(false);
    computerSnapTimer.setEnabled(false);
    speakLeftTimer.setEnabled(false);
    judgeSnap(*presser);
    setEnabled(false);

    if (snapGameWinner(m_counts)) {
        stopButton->hide();
        showWinGame();
        return;
    }
    winPointsBox.placeOver(*Background, ResultBoxLeft, WinPointsTop);
    platform::showModal(winPointsBox);
    Background->setFocus();
}

void Snap::judgeSnap(SnapPlayer presser)
{
    const SharedState& s = state();
    const SnapVerdict verdict = judgePress(cardsMatch(m_leftWord, m_rightWord, bothCardsShowing()), presser);
    WinGame& game = dialogs().winGame();
    for (ResultBox* box : {static_cast<ResultBox*>(&winPointsBox), static_cast<ResultBox*>(&game)})
        ResultBox::setLine(box->titleLine, verdictCaption(verdict.right), verdictToolTip(verdict.right));

    setCounts(afterPotGiven(m_counts, verdict.potWinner));
    const int potWinner = verdict.potWinner == SnapPlayer::A ? 1 : 2;
    const WinnerLine pot = winnerLine(s.players.name(potWinner), s.players.isComputer(potWinner));
    ResultBox::setLine(winPointsBox.messageLine, pot.caption, pot.toolTip);
    if (const std::optional<SnapPlayer> winner = snapGameWinner(m_counts)) {
        const int player = *winner == SnapPlayer::A ? 1 : 2;
        const WinnerLine line = winnerLine(s.players.name(player), s.players.isComputer(player));
        ResultBox::setLine(game.messageLine, line.caption, line.toolTip);
    }
    playEffect(pressEffect(verdict.right, m_counts, s.players.TwoPlayers));
}

void Snap::endWithNoWinner()
{
    cardTimer.setEnabled(false);
    stopButton->hide();
    WinGame& box = dialogs().winGame();
    ResultBox::setLine(box.titleLine, QStringLiteral("Personne ne gagne !"), QStringLiteral(" No-one wins ! "));
    ResultBox::setLine(box.messageLine, QString(), QString());
    setEnabled(false);
    clearCards();
    playEffect(QStringLiteral("complete.wav"));
    showWinGame();
}

void Snap::showWinGame()
{
    WinGame& box = dialogs().winGame();
    box.placeOver(*Background, ResultBoxLeft, WinGameTop);
    platform::showModal(box);
    stop();
}

void Snap::resumeAfterSnap()
{
    m_nextPile = SnapPile::Left;
    cardTimer.setInterval(FirstCardAfterSnapMs);
    cardTimer.setEnabled(true);
    setEnabled(true);
    clearCards();
}
