// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ResultBoxes.h"

#include "base/Geometry.h"
#include "base/Widgets.h"

#include <QLabel>
#include <QPushButton>

ResultBox::ResultBox(int width, int height, LabelPlace label1, LabelPlace label2, const QString& label2Caption,
                     const QString& buttonCaption, int buttonLeft, int buttonTop)
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint)
{
    const QFont font = comicSans(14.25);
    Label1 = makeLabel(this, QStringLiteral("Label1"), font, label1.left, label1.top, label1.width, label1.height,
                       Qt::AlignHCenter | Qt::AlignTop);
    Label2 = makeLabel(this, label2Caption, font, label2.left, label2.top, label2.width, label2.height,
                       Qt::AlignHCenter | Qt::AlignTop);
    Command1 = makeButton(this, buttonCaption, ButtonTeal, font, buttonLeft, buttonTop, 1455, 615);
    Command1->setDefault(true);
    setFixedSize(geometry::px(width), geometry::px(height));
    geometry::centreOnScreen(this, width, height);
    m_place = pos();
}

void ResultBox::reject() { Command1->click(); }

void ResultBox::showEvent(QShowEvent* event)
{
    move(m_place);
    QDialog::showEvent(event);
}

void ResultBox::hideEvent(QHideEvent* event)
{
    m_place = pos();
    QDialog::hideEvent(event);
}

void ResultBox::placeOver(const QWidget& gameWindow, const QWidget& background, int xTwips, int yTwips)
{
    const QPoint origin = gameWindow.mapToGlobal(background.pos());
    m_place = {origin.x() + geometry::px(xTwips), origin.y() + geometry::px(yTwips)};
}

void ResultBox::setLine(QLabel* line, const QString& text, const QString& toolTip)
{
    line->setText(text);
    line->setToolTip(toolTip);
}

void ResultBox::placeCentredOver(const QWidget& gameWindow, const QWidget& background, int xTwips, int yTwips)
{
    placeOver(gameWindow, background, xTwips - geometry::twips(width()) / 2, yTwips);
}

void ResultBox::placeTopOver(const QWidget& gameWindow, const QWidget& background, int yTwips)
{
    const QPoint origin = gameWindow.mapToGlobal(background.pos());
    m_place.setY(origin.y() + geometry::px(yTwips));
}

WinGame::WinGame()
    : ResultBox(3945, 2340, {0, 240, 3975, 375}, {0, 840, 3975, 615}, QStringLiteral("Label2"), QStringLiteral("OK"),
                1320, 1560)
{
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}
