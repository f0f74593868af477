// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ResultBoxes.h"

#include "base/Geometry.h"
#include "base/Players.h"
#include "base/Sound.h"
#include "base/Widgets.h"

#include <QLabel>
#include <QPushButton>

ResultBox::ResultBox(int width, int height, LabelPlace titlePlace, LabelPlace messagePlace,
                     const QString& messageCaption, const QString& buttonCaption, int buttonLeft, int buttonTop)
{
    giveDialogFrame(this, QStringLiteral("Ludomot"));
    const QFont font = comicSans(14.25);
    titleLine = makeLabel(this, QStringLiteral("Label1"), font, titlePlace.left, titlePlace.top, titlePlace.width,
                          titlePlace.height, Qt::AlignHCenter | Qt::AlignTop);
    messageLine = makeLabel(this, messageCaption, font, messagePlace.left, messagePlace.top, messagePlace.width,
                            messagePlace.height, Qt::AlignHCenter | Qt::AlignTop);
    okButton = makeButton(this, buttonCaption, ButtonTeal, font, buttonLeft, buttonTop, 1455, 615);
    okButton->setDefault(true);
    setFixedSize(geometry::px(width), geometry::px(height));
    geometry::centreOnScreen(this, width, height);
}

void ResultBox::reject() { okButton->click(); }

void ResultBox::showEvent(QShowEvent* event)
{
    // Worked out now, from where the game window stands as the box comes up: the window may
    // have been moved, by the user or by the window manager, since the box was placed.
    if (m_background) {
        const QPoint origin = m_background->mapToGlobal(QPoint(0, 0));
        const int left = m_left ? geometry::px(*m_left) : (m_background->width() - width()) / 2;
        move(origin.x() + left, origin.y() + geometry::px(m_top));
    }
    QDialog::showEvent(event);
}

void ResultBox::placeOver(const QWidget& background, int xTwips, int yTwips)
{
    m_background = &background;
    m_left = xTwips;
    m_top = yTwips;
}

void ResultBox::setLine(QLabel* line, const QString& text, const QString& toolTip)
{
    line->setText(text);
    setPlainToolTip(line, toolTip);
}

void ResultBox::placeCentredOver(const QWidget& background, int xTwips, int yTwips)
{
    placeOver(background, xTwips - geometry::twips(width()) / 2, yTwips);
}

void ResultBox::placeTopOver(const QWidget& background, int yTwips)
{
    m_background = &background;
    m_top = yTwips;
}

WinGame::WinGame()
    : ResultBox(3945, 2340, {0, 240, 3975, 375}, {0, 840, 3975, 615}, QStringLiteral("Label2"), QStringLiteral("OK"),
                1320, 1560)
{
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void announceWinner(WinGame& box, const Players& players, int winner, bool spaceAtEnd)
{
    const bool computer = players.isComputer(winner);
    const WinnerLine line = winnerLine(players.name(winner), computer, spaceAtEnd);
    setTextColour(box.messageLine, playerColour(winner));
    playEffect(computer ? QStringLiteral("laugh.wav") : QStringLiteral("success.wav"));
    ResultBox::setLine(box.titleLine, QString(), QString());
    ResultBox::setLine(box.messageLine, line.caption, line.toolTip);
}
