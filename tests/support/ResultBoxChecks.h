// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every result box shows before a game has written in it.

class ResultBox;
class QRect;
class QSize;
class QString;

// The box's size (twips), its placeholder lines, its button's caption and place (pixels), and
// that it starts centred on the screen. Fails the running test on the first difference.
void verifyResultBoxAtLoad(const ResultBox& box, QSize sizeTwips, const QString& message, const QString& button,
                           QRect buttonRect);
