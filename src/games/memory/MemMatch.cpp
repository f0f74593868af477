// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/MemMatch.h"

#include <QPushButton>

MemMatch::MemMatch()
    : ResultBox(3555, 1935, {0, 120, 3615, 375}, {0, 600, 3615, 375}, QStringLiteral("Have another go !"),
                QStringLiteral("Continue"), 1080, 1200)
{
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}
