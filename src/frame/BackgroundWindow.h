// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame shared by the menu and the seven game screens: a window centred on the screen
// whose client area opens at the size of the playing area, with one Background panel that
// holds every control and stays in the middle whenever the window changes size.

#include <QColor>
#include <QWidget>

class QLabel;

class BackgroundWindow : public QWidget
{
    Q_OBJECT
public:
    enum class Border { FixedSingle, Sizable };

    BackgroundWindow(const QString& caption, const QColor& backColour, int backgroundWidth, int backgroundHeight,
                     Border border);

    QLabel* Background;

    // Takes over another window's state on a switch between the menu and a game: maximised
    // stays maximised, normal stays normal, a minimised window leaves this one as it is.
    void takeWindowStateOf(const QWidget& other);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeBackground();
    void fixSizeWhenNormal();

    Border m_border;
};
