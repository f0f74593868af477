// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small modal boxes that announce results over a game screen. A game fills the texts,
// colours and place, shows the box and carries on when it closes. Every game ends with WinGame;
// a game with a box of its own builds it on ResultBox in its folder.

#include <QDialog>
#include <QPointer>
#include <optional>

class QLabel;
class QPushButton;
struct Players;

class ResultBox : public QDialog
{
    Q_OBJECT
public:
    QLabel* titleLine;
    QLabel* messageLine;
    QPushButton* okButton;

    // Sets one of the box's lines: its text and its tool tip.
    static void setLine(QLabel* line, const QString& text, const QString& toolTip);

    // Places the box over a game window, x and y in twips from its Background panel. The box
    // shows there wherever the window stands when it comes up.
    void placeOver(const QWidget& background, int xTwips, int yTwips);
    // The same, with the box's middle at x.
    void placeCentredOver(const QWidget& background, int xTwips, int yTwips);
    // The same, setting the top only: the box keeps the left it was last given, now over this
    // panel (centred over it when none was ever given).
    void placeTopOver(const QWidget& background, int yTwips);

    // Escape, and any other way of closing the box, does what its one button does: the game
    // behind it carries on only through that button.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

    struct LabelPlace
    {
        int left, top, width, height;
    };
    ResultBox(int width, int height, LabelPlace titlePlace, LabelPlace messagePlace, const QString& messageCaption,
              const QString& buttonCaption, int buttonLeft, int buttonTop);

private:
    // Where the box shows next, from the Background panel it was last placed over: centred on
    // the screen until a game first places it.
    QPointer<const QWidget> m_background;
    std::optional<int> m_left;
    int m_top = 0;
};

// The end of a game, in every game.
class WinGame : public ResultBox
{
    Q_OBJECT
public:
    WinGame();
};

// The end of a game won by player 1 or 2: the box's first line empty, its second naming the
// winner (winnerLine) in their colour; and the cheer, or the laugh when the computer won.
void announceWinner(WinGame& box, const Players& players, int winner, bool spaceAtEnd = true);
