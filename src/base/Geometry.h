// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions and sizes of the screens are laid out in twips (1/1440 inch); at 96 dpi
// fifteen twips make one logical pixel. Qt's high-DPI scaling takes it from there.

#include "base/Rounding.h"

#include <QPoint>
#include <QRect>

class QWidget;

namespace geometry {

constexpr int TwipsPerPixel = 15;

// Nearest whole pixel (halves away from zero).
constexpr int px(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int twips(int pixels) { return pixels * TwipsPerPixel; }

// The playing area every window lays its controls out in: the menu's Background and every
// game's (Snap's and the quiz's are a little lower). A window's client area opens at this size,
// so that the area fills it edge to edge, with no strip beside it and nothing cut off.
constexpr int AreaWidth = 13935;
constexpr int AreaHeight = 10305;

// Where a window's background panel goes in a client area of w x h twips, in twips: the
// playing area in the middle whatever the window's size. The client area is what counts:
// the frame around it belongs to the window manager and differs from one desktop to another.
constexpr QPoint backgroundOrigin(int widthTwips, int heightTwips)
{
    return {halfToEven(widthTwips - AreaWidth), halfToEven(heightTwips - AreaHeight)};
}

QRect rect(int left, int top, int width, int height);
void place(QWidget* widget, int left, int top, int width, int height);
void move(QWidget* widget, int left, int top);
void resize(QWidget* widget, int width, int height);

// Sizes window to w x h twips and centres it on its screen.
void centreOnScreen(QWidget* window, int widthTwips, int heightTwips);

} // namespace geometry
