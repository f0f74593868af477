// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/BackgroundWindow.h"

#include "base/Geometry.h"
#include "base/Widgets.h"

#include <QEvent>
#include <QLabel>

BackgroundWindow::BackgroundWindow(const QString& caption, const QColor& backColour, int backgroundWidth,
                                   int backgroundHeight, Border border)
    : Background(new QLabel(this)), m_border(border)
{
    setWindowTitle(caption);
    setBackColour(this, backColour);
    setBackColour(Background, backColour);
    geometry::resize(Background, backgroundWidth, backgroundHeight);
    geometry::centreOnScreen(this, geometry::AreaWidth, geometry::AreaHeight);
    fixSizeWhenNormal();
    placeBackground();
}

void BackgroundWindow::takeWindowStateOf(const QWidget& other)
{
    if (other.isMaximized()) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    } else if (!other.isMinimized()) {
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
        fixSizeWhenNormal();
    }
}

void BackgroundWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeBackground();
}

void BackgroundWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && windowState() == Qt::WindowNoState)
        fixSizeWhenNormal();
}

void BackgroundWindow::placeBackground()
{
    const QPoint origin = geometry::backgroundOrigin(geometry::twips(width()), geometry::twips(height()));
    geometry::move(Background, origin.x(), origin.y());
}

void BackgroundWindow::fixSizeWhenNormal()
{
    // A fixed-border window cannot be resized by hand, but it can still be maximised along
    // with the menu.
    if (m_border == Border::FixedSingle)
        setFixedSize(geometry::px(geometry::AreaWidth), geometry::px(geometry::AreaHeight));
}
