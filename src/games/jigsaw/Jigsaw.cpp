#include "games/jigsaw/Jigsaw.h"

#include "dialogs/OnScreenKeyboard.h"
#include "shell/base/SharedState.h"

namespace {

const GameDescription& jigsawDescription()
{
    static const GameDescription description{
        JigsawGame, QStringLiteral("Puzzle"), QColor(0, 64, 0), BackgroundWindow::Border::Sizable, {13935, 10305},
        {5700, 8040}, {2520, 8040}, {8880, 8040}, true, QStringLiteral(" Options "), QStringLiteral(" Notes "),
        QString(), 20, true, OptionGroups{.typedAnswers = true}};
    return description;
}

} // namespace

const KeyboardLayout& jigsawKeyboard()
{
    static const KeyboardLayout layout{65,    true, QRect(3270, 6600, 7725, 1200), QColor(0, 64, 0), false, true,
                                       true,  0,    0,  QRect(3855, 6075, 6855, 525), true};
    return layout;
}

Jigsaw::Jigsaw(SharedDialogs& dialogs) : SoloGame(jigsawDescription(), dialogs)
{
    connect(&Timer1, &Timer::tick, this, &Jigsaw::onTimer1);
}

void Jigsaw::onTimer1() { Timer1.setEnabled(false); }
