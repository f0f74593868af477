#include "games/snap/Snap.h"

#include "shell/Geometry.h"
#include "shell/SharedState.h"
#include "shell/Widgets.h"

#include <QLabel>

Snap::Snap() : TopicGame(SnapGame)
{
    constexpr int frameLefts[2] = {2010, 8130};
    constexpr int wordLefts[2] = {1200, 7320};
    for (int side = 0; side < 2; ++side) {
        PictureBox[side] = new QLabel(Background);
        PictureBox[side]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setBackColour(PictureBox[side], palette().color(QPalette::Base));
        geometry::place(PictureBox[side], frameLefts[side], 1680, 3780, 2730);
        Image1[side] = new QLabel(PictureBox[side]);

        WordBox[side] = makeLabel(Background, QString(), comicSans(21.75), wordLefts[side], 4800, 5415, 675,
                                  Qt::AlignCenter);
        WordBox[side]->setFrameStyle(QFrame::Box | QFrame::Plain);
        setBackColour(WordBox[side], palette().color(QPalette::Base));
    }

    PlayA = makeLabel(Background, QString(), comicSans(14.25), 2085, 5880, 0, 0);
    PlayB = makeLabel(Background, QString(), comicSans(14.25), 8205, 5880, 0, 0);
    constexpr int scoreLefts[2] = {4680, 11880};
    for (int side = 0; side < 2; ++side) {
        ScoreBox[side] = makeLabel(Background, QString(), designFont(QStringLiteral("MS Sans Serif"), 18),
                                   scoreLefts[side], 5880, 735, 495, Qt::AlignCenter);
        ScoreBox[side]->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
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

void Snap::resumeAfterSnap()
{
    state().AwaitingMove = false;
    state().PhaseFlag = false;
    Timer1.setInterval(100);
    Timer1.setEnabled(true);
    setEnabled(true);
    for (int side = 0; side < 2; ++side) {
        WordBox[side]->clear();
        Image1[side]->clear();
    }
}
