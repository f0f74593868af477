// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What makes one game's screen its own, as far as the shared frame and the shared dialogs need
// to know: its caption, colours and size, where its frame buttons stand, its timings, the
// option groups and player questions that belong to it. Every game fills one in its own folder,
// field by field by name; the shared frame and dialogs read it and never ask which game is on
// screen.

#include "base/Geometry.h"
#include "base/SharedState.h"
#include "dialogs/GetNames.h"
#include "dialogs/Options.h"
#include "frame/BackgroundWindow.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

struct GameDescription
{
    // CurrentGame while the game is on screen; also the number of its help page.
    GameNumber number = MenuShowing;
    // The window's caption and the colour of its Background panel.
    QString caption;
    QColor backColour;
    BackgroundWindow::Border border = BackgroundWindow::Border::FixedSingle;
    QSize background{geometry::AreaWidth, geometry::AreaHeight}; // twips

    // The frame buttons "Options", "Notes" and "Menu": left, top in twips inside Background,
    // and their tool tips (none where a tip is empty).
    QPoint optionsButton;
    QPoint notesButton;
    QPoint menuButton;
    bool frameButtonsShownAtLoad = false;
    QString optionsTip = {};
    QString notesTip = {};
    QString menuTip = {};

    // From the menu's click to the game's own start.
    int handOffMs = 20;

    OptionGroups options = {};
};

// The four topic games share their ready screen's buttons and the word review; each gives
// where its controls stand.
struct TopicScreenLayout
{
    QPoint startButton;         // "Commencer"
    QPoint stopButton;          // "Arrêter"
    QPoint changePlayersButton; // "Changer de joueurs"
    QPoint changeWordsButton;   // "Changer de mots"
    QPoint seeWordsButton;      // "Voir les mots"
    QPoint reviewStepButton;    // "Suivant" / "Finir" of the review
    QPoint reviewAgainButton;   // "Encore"

    // A picture frame and a word box of the review's own; absent where the game's own
    // picture frame and word box serve the review.
    struct ReviewCard
    {
        QPoint pictureFrame;
        QPoint wordBox;
    };
    std::optional<ReviewCard> reviewCard = std::nullopt;
};

struct TopicGameDescription
{
    GameDescription game;
    TopicScreenLayout layout;
    PlayerQuestions players = {};
    // From a cancelled player dialog back to the menu.
    int backToMenuMs = 20;
};
