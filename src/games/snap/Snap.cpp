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

Snap::Snap(SharedDialogs& dialogs, std::optional<WordSet>& topicSet)
    : TopicGame(snapDescription(), dialogs, topicSet), Command11(ReviewAgainButton)
{
    constexpr int frameLefts[2] = {2010, 8130};
    constexpr int wordLefts[2] = {1200, 7320};
    for (int side = 0; side < 2; ++side) {
        PictureBox[side] = makePictureFrame(Background, frameLefts[side], 1680, 3780, 2730);
        Image1[side] = new QLabel(PictureBox[side]);
        WordBox[side] = makeWordBox(Background, wordLefts[side], 4800, 5415, 675);
    }
    PictureBox[2] = ReviewFrame;
    Image1[2] = ReviewPicture;
    WordBox[2] = ReviewWordBox;

    Label1 = makeLabel(Background, QStringLiteral("A gagner:"), comicSans(12), 5040, 840, 1275, 375);
    Label1->setToolTip(QStringLiteral(" To be won: "));
    Played = makeCountBox(Background, 6570, 840);

    PlayA = makeLabel(Background, QString(), comicSans(14.25), 2085, 5880, 0, 0);
    PlayB = makeLabel(Background, QString(), comicSans(14.25), 8205, 5880, 0, 0);
    constexpr int scoreLefts[2] = {4680, 11880};
    for (int side = 0; side < 2; ++side)
        ScoreBox[side] = makeCountBox(Background, scoreLefts[side], 5880);

    Command10 = makeButton(Background, PauseCaption, ButtonTeal, comicSans(14.25), 6150, 8880, 1875, 615,
                           QStringLiteral(" Pause "));
    Command10->hide();

    connect(Command10, &QPushButton::clicked, this, &Snap::onPause);
    connect(&Timer1, &Timer::tick, this, &Snap::onTimer1);
    connect(&SoundTimer1, &Timer::tick, this, [this] { speakCard(SnapPile::Left); });
    connect(&SoundTimer2, &Timer::tick, this, [this] { speakCard(SnapPile::Right); });
    connect(&Timer4, &Timer::tick, this, [this] {
        Timer4.setEnabled(false);
        SnapPress(ComputerSnapCode);
    });
    connect(&WinPointsBox, &WinPoints::continued, this, &Snap::resumeAfterSnap);
    attachReview(ReviewFrame, ReviewPicture, ReviewWordBox, {PictureBox[0], PictureBox[1], WordBox[0], WordBox[1]},
                 {WordBox[0], WordBox[1], WordBox[2]});
    applySpeedOption();
    previewKeys();
}

void Snap::applySpeedOption()
{
    const SharedState& s = state();
    Timer1.setInterval(s.SpeedInterval);
    Timer4.setInterval(snapReactionDelay(s.SpeedInterval, s.Difficulty));
}

void Snap::showPlayers()
{
    const SharedState& s = state();
    const auto caption = [](const QString& name, int key) { return name + QStringLiteral(" (") + QChar(key) + u')'; };
    PlayA->setText(caption(s.players.PlayerAName, s.players.PlayerAKey));
    PlayB->setText(caption(s.players.PlayerBName, s.players.PlayerBKey));
    QLabel* const names[2] = {PlayA, PlayB};
    for (int side = 0; side < 2; ++side) {
        names[side]->adjustSize();
        ScoreBox[side]->move(names[side]->x() + names[side]->width() + geometry::px(120), ScoreBox[side]->y());
    }
}

SnapCounts Snap::counts() const { return {state().PointsA, state().PointsB, PotCards}; }

void Snap::setCounts(const SnapCounts& counts)
{
    state().PointsA = counts.PointsA;
    state().PointsB = counts.PointsB;
    PotCards = counts.PotCards;
    ShowCounts();
}

void Snap::ShowCounts()
{
    Played->setText(QString::number(PotCards));
    ScoreBox[0]->setText(QString::number(state().PointsA));
    ScoreBox[1]->setText(QString::number(state().PointsB));
}

void Snap::startGame()
{
    // The options may have changed since the last game, in this game's "Options" or another's.
    applySpeedOption();
    Command10->setText(PauseCaption);
    Command10->setToolTip(QStringLiteral(" Pause "));
    Command10->show();
    PictureBox[0]->setFocus();
    turnCardAndPlayOn();
}

void Snap::stopGame()
{
    Command10->hide();
    SnapArmed = false;
    for (Timer* timer : {&Timer1, &Timer4, &SoundTimer1, &SoundTimer2})
        timer->setEnabled(false);
    clearCards();
    setCounts({});
    Timer1.setInterval(state().SpeedInterval);
    showPlayers();
    state().PhaseFlag = false;
    LeftWord = -1;
    RightWord = -1;
}

void Snap::turnCardAndPlayOn()
{
    Timer1.setEnabled(true);
    onTimer1();
}

void Snap::onTimer1()
{
    SharedState& s = state();
    // A shorter first interval, as after a snap, lasts one tick.
    Timer1.setInterval(s.SpeedInterval);
    if (allCardsTurned(counts())) {
        endWithNoWinner();
        return;
    }
    const SnapPile pile = s.PhaseFlag ? SnapPile::Right : SnapPile::Left;
    setCounts(afterCardTurned(counts(), pile));
    DrawCardWord(pile);
    showCard(pile);
    (pile == SnapPile::Left ? SoundTimer1 : SoundTimer2).setEnabled(true);
    if (!s.players.TwoPlayers && cardsMatch(LeftWord, RightWord, bothCardsShowing()))
        Timer4.setEnabled(true);
    s.PhaseFlag = !s.PhaseFlag;
}

void Snap::DrawCardWord(SnapPile pile)
{
    SnapArmed = true;
    int& word = pile == SnapPile::Left ? LeftWord : RightWord;
    word = nextCardWord(word, RandomInt);
}

void Snap::showCard(SnapPile pile)
{
    const int side = sideOf(pile);
    const Word& card = word(pile == SnapPile::Left ? LeftWord : RightWord);
    showWordIn(WordBox[side], card);
    showPictureIn(Image1[side], wordPicture(card), PictureBox[side]);
}

void Snap::clearCards()
{
    for (int side = 0; side < 2; ++side) {
        WordBox[side]->clear();
        Image1[side]->clear();
    }
}

bool Snap::bothCardsShowing() const { return !WordBox[0]->text().isEmpty() && !WordBox[1]->text().isEmpty(); }

void Snap::speakCard(SnapPile pile)
{
    (pile == SnapPile::Left ? SoundTimer1 : SoundTimer2).setEnabled(false);
    playWord(word(pile == SnapPile::Left ? LeftWord : RightWord));
}

void Snap::onPause()
{
    if (Command10->text() == PauseCaption) {
        Command10->setText(ContinueCaption);
        Command10->setToolTip(QStringLiteral(" Continue "));
        Timer1.setEnabled(false);
        Timer4.setEnabled(false);
        SnapArmed = false;
        return;
    }
    Command10->setText(PauseCaption);
    Command10->setToolTip(QStringLiteral(" Pause "));
    SnapArmed = true;
    PictureBox[0]->setFocus();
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
        SnapPress(*code);
    return true;
}

void Snap::SnapPress(int code)
{
    code = snapKeyCode(code);
    const SharedState& s = state();
    const std::optional<SnapPlayer> presser = snapPresser(code, s.players.PlayerAKey, s.players.PlayerBKey);
    if (!SnapArmed || !presser)
        return;
    SnapArmed = false;
    Timer1.setEnabled(false);
    Timer4.setEnabled(false);
    SoundTimer1.setEnabled(false);
    JudgeSnap(*presser);
    setEnabled(false);

    if (snapGameWinner(counts())) {
        Command2->hide();
        showWinGame();
        return;
    }
    WinPoints& box = WinPointsBox;
    box.placeOver(*Background, ResultBoxLeft, WinPointsTop);
    platform::showModal(box);
    Background->setFocus();
}

void Snap::JudgeSnap(SnapPlayer presser)
{
    const SharedState& s = state();
    const SnapVerdict verdict = judgePress(cardsMatch(LeftWord, RightWord, bothCardsShowing()), presser);
    WinPoints& points = WinPointsBox;
    WinGame& game = dialogs().winGame();
    for (ResultBox* box : {static_cast<ResultBox*>(&points), static_cast<ResultBox*>(&game)})
        ResultBox::setLine(box->Label1, verdictCaption(verdict.right), verdictToolTip(verdict.right));

    setCounts(afterPotGiven(counts(), verdict.potWinner));
    const int potWinner = verdict.potWinner == SnapPlayer::A ? 1 : 2;
    PotWinnerName = s.players.name(potWinner);
    const WinnerLine pot = winnerLine(PotWinnerName, s.players.isComputer(potWinner));
    ResultBox::setLine(points.Label2, pot.caption, pot.toolTip);
    if (const std::optional<SnapPlayer> winner = snapGameWinner(counts())) {
        const int player = *winner == SnapPlayer::A ? 1 : 2;
        const WinnerLine line = winnerLine(s.players.name(player), s.players.isComputer(player));
        ResultBox::setLine(game.Label2, line.caption, line.toolTip);
    }
    PlayEffect(pressEffect(verdict.right, counts(), s.players.TwoPlayers));
}

void Snap::endWithNoWinner()
{
    Timer1.setEnabled(false);
    Command2->hide();
    WinGame& box = dialogs().winGame();
    ResultBox::setLine(box.Label1, QStringLiteral("Personne ne gagne !"), QStringLiteral(" No-one wins ! "));
    ResultBox::setLine(box.Label2, QString(), QString());
    setEnabled(false);
    clearCards();
    PlayEffect(QStringLiteral("complete.wav"));
    showWinGame();
}

void Snap::showWinGame()
{
    WinGame& box = dialogs().winGame();
    box.placeOver(*Background, ResultBoxLeft, WinGameTop);
    platform::showModal(box);
    Stop();
}

void Snap::resumeAfterSnap()
{
    state().PhaseFlag = false;
    Timer1.setInterval(FirstCardAfterSnapMs);
    Timer1.setEnabled(true);
    setEnabled(true);
    clearCards();
}
