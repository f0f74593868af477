// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/snap/WinPoints.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

WinPoints::WinPoints()
    : ResultBox(3615, 2085, {0, 120, 3615, 375}, {1365, 600, 885, 390}, QStringLiteral("Label2"),
                QStringLiteral("Continue"), 1080, 1200)
{
    connect(okButton, &QPushButton::clicked, this, [this] {
        Q_EMIT continued();
        accept();
    });
}

void WinPoints::showEvent(QShowEvent* event)
{
    // messageLine sizes itself to its text and stays in the middle of the box: grown from its
    // left edge, a longer line ("L'ordinateur gagne!") ran off the box's right side.
    messageLine->adjustSize();
    messageLine->move(std::max(0, (width() - messageLine->width()) / 2), messageLine->y());
    ResultBox::showEvent(event);
}
