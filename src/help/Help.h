// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: short pages in English, one per game and a few more, and the program's
// switch for the sound effects.

#include "base/Timer.h"

#include <QDialog>

class ChoiceLabel;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

class Help : public QDialog
{
    Q_OBJECT
public:
    Help();

    QMenuBar* MenuBar;
    QMenu* mnuTopics;
    QAction* MnuGeneral;
    QAction* mnuFastfinger;
    QAction* mnuMatchmaker;
    QAction* mnuThree;
    QAction* mnuGuess;
    QAction* mnuMillionaire;
    QAction* mnuHangman;
    QAction* mnuJigsaw;
    QAction* mnuCreating;
    QAction* mnuAbout;
    QMenu* mnuSound;
    QAction* mnuEffects;

    QLabel* pageText; // the page text, with the buttons and the link over it
    QPushButton* ComBack;
    QPushButton* ComNext;
    QPushButton* ComClose;
    ChoiceLabel* HyperLabel;

    // Opening: the page of the game on screen.
    Timer openingTimer{20};
    // Opens the web page once the hourglass shows.
    Timer webPageTimer{20};

    int HelpPage = 0;

    void showHelpPage();

    // Opens the window modally on the page of CurrentGame; returns when it is closed.
    void showModally();

private:
    QAction* addPageItem(QMenu* menu, const QString& caption, int page);
    void showPage(int page);
    void onOpeningTimer();
    void onWebPageTimer();
    void onEffects();
    void onLinkClicked();
};
