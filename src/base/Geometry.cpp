// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace geometry {

QRect rect(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(rect(left, top, width, height));
}

void move(QWidget* widget, int left, int top) { widget->move(px(left), px(top)); }

void resize(QWidget* widget, int width, int height) { widget->resize(px(width), px(height)); }

void centreOnScreen(QWidget* window, int widthTwips, int heightTwips)
{
    window->resize(px(widthTwips), px(heightTwips));
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->geometry();
    window->move(available.x() + (available.width() - window->width()) / 2,
                 available.y() + (available.height() - window->height()) / 2);
}

} // namespace geometry
