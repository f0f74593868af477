#include "games/snap/Snap.h"

#include "dialogs/ResultBoxes.h"
#include "games/snap/ReactionRule.h"
#include "shell/base/Geometry.h"
#include "shell/base/SharedState.h"
#include "shell/base/Widgets.h"
#include "shell/frame/SharedDialogs.h"

#include <QLabel>

namespace {

const TopicGameDescription& snapDescription()
{
    static const TopicGameDescription description{
        {SnapGame, QStringLiteral("Bataille"), QColor(255, 192, 192), BackgroundWindow::Border::FixedSingle,
         {13935, 9999}, {8880, 7920}, {2520, 8880}, {8880, 8880}, false, QStringLiteral(" Options "),
         QStringLiteral(" Notes "), QStringLiteral(" Menu "), 50, false, OptionGroups{.levels = true, .speed = true}},
        {{6150, 6960}, {6150, 7920}, {2520, 7920}, {5700, 7920}, {5700, 8880}, {6150, 6960}, {6150, 8880},
         TopicScreenLayout::ReviewCard{{5160, 1680}, {4320, 4800}}},
        PlayerQuestions{.snapKeys = true},
        20};
    return description;
}

} // namespace

Snap::Snap(SharedDialogs& dialogs) : TopicGame(snapDescription(), dialogs), Command11(ReviewAgainButton)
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

    PlayA = makeLabel(Background, QString(), comicSans(14.25), 2085, 5880, 0, 0);
    PlayB = makeLabel(Background, QString(), comicSans(14.25), 8205, 5880, 0, 0);
    constexpr int scoreLefts[2] = {4680, 11880};
    for (int side = 0; side < 2; ++side) {
        ScoreBox[side] = makeLabel(Background, QString(), designFont(QStringLiteral("MS Sans Serif"), 18),
                                   scoreLefts[side], 5880, 735, 495, Qt::AlignCenter);
        ScoreBox[side]->setFrameStyle(QFrame::Box | QFrame::Plain);
    }

    connect(&dialogs.winPoints(), &WinPoints::continued, this, &Snap::resumeAfterSnap);
    attachReview(ReviewFrame, ReviewPicture, ReviewWordBox, {PictureBox[0], PictureBox[1], WordBox[0], WordBox[1]},
                 {WordBox[0], WordBox[1], WordBox[2]});
    applySpeedOption();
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
    const auto caption = [](const QString& name, int key) {
        return name + QStringLiteral(" (") + QChar(key) + u')';
    };
    PlayA->setText(caption(s.PlayerAName, s.PlayerAKey));
    PlayB->setText(caption(s.PlayerBName, s.PlayerBKey));
    QLabel* const names[2] = {PlayA, PlayB};
    for (int side = 0; side < 2; ++side) {
        names[side]->adjustSize();
        ScoreBox[side]->move(names[side]->x() + names[side]->width() + geometry::px(120), ScoreBox[side]->y());
    }
}

void Snap::startGame() {}

void Snap::stopGame()
{
    Timer1.setEnabled(false);
    Timer4.setEnabled(false);
    for (int side = 0; side < 2; ++side) {
        WordBox[side]->clear();
        Image1[side]->clear();
    }
    showPlayers();
}

void Snap::resumeAfterSnap()
{
    Timer1.setInterval(100);
    Timer1.setEnabled(true);
    setEnabled(true);
    for (int side = 0; side < 2; ++side) {
        WordBox[side]->clear();
        Image1[side]->clear();
    }
}
