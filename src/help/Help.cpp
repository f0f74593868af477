// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/Help.h"

#include "base/ChoiceLabel.h"
#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/SharedState.h"
#include "base/Widgets.h"
#include "help/HelpPages.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int WindowWidth = 7650;
// The page area under the menu bar: the buttons with a margin below them as wide as the one
// above the text. With the menu bar and a title bar the window comes to about 5280 twips.
constexpr int PageAreaHeight = 120 + 4080 + 615 + 120;

const QColor LinkBlue{0, 0, 255};
// Olive, a shade darker than the classic visited-link colour so that it reads on white.
const QColor LinkVisited{112, 112, 0};

} // namespace

// Its close button does what "Close" does.
Help::Help()
{
    giveDialogFrame(this, QStringLiteral("Ludomot Help"));
    setBackColour(this, Qt::white);

    MenuBar = new QMenuBar(this);
    mnuTopics = MenuBar->addMenu(QStringLiteral("Help Topics"));
    MnuGeneral = addPageItem(mnuTopics, QStringLiteral("General"), GeneralPage);
    mnuTopics->addSeparator();
    mnuFastfinger = addPageItem(mnuTopics, QStringLiteral("Bataille"), SnapGame);
    mnuMatchmaker = addPageItem(mnuTopics, QStringLiteral("Jeu de Mémoire"), MemoryGame);
    mnuThree = addPageItem(mnuTopics, QStringLiteral("Tic-tac-toe"), TicTacToeGame);
    mnuGuess = addPageItem(mnuTopics, QStringLiteral("Devine quoi!"), GuessGame);
    mnuTopics->addSeparator();
    mnuMillionaire = addPageItem(mnuTopics, QStringLiteral("Millionnaire"), MillionaireGame);
    mnuHangman = addPageItem(mnuTopics, QStringLiteral("Pendu"), HangmanGame);
    mnuJigsaw = addPageItem(mnuTopics, QStringLiteral("Puzzle"), JigsawGame);
    mnuTopics->addSeparator();
    mnuCreating = addPageItem(mnuTopics, QStringLiteral("Creating files"), CreatingFilesPage);
    mnuTopics->addSeparator();
    mnuAbout = addPageItem(mnuTopics, QStringLiteral("About Ludomot"), AboutPage);

    mnuSound = MenuBar->addMenu(QStringLiteral("Sound Effects"));
    mnuEffects = mnuSound->addAction(QStringLiteral("Sound Effects"));
    mnuEffects->setCheckable(true);
    mnuEffects->setChecked(state().SoundEffectsOn);
    // Opening the menu is enough to show the page that explains it.
    connect(mnuSound, &QMenu::aboutToShow, this, [this] { showPage(SoundEffectsPage); });
    connect(mnuEffects, &QAction::triggered, this, &Help::onEffects);

    auto* pageArea = new QWidget(this);
    pageArea->setFixedSize(geometry::px(WindowWidth), geometry::px(PageAreaHeight));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(pageArea);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const QFont font = comicSans(12);
    pageText = makeLabel(pageArea, QString(), font, 120, 120, 7485, 5175);
    setBackColour(pageText, QApplication::palette().color(QPalette::Base));
    pageText->setTextFormat(Qt::PlainText);

    ComBack = makeButton(pageText, QStringLiteral("Back"), ButtonTeal, font, 840, 4080, 1455, 615);
    ComNext = makeButton(pageText, QStringLiteral("Next"), ButtonTeal, font, 3000, 4080, 1455, 615);
    ComClose = makeButton(pageText, QStringLiteral("Close"), ButtonTeal, font, 5160, 4080, 1455, 615);
    connect(ComBack, &QPushButton::clicked, this, [this] { showPage(HelpPage - 1); });
    connect(ComNext, &QPushButton::clicked, this, [this] { showPage(HelpPage + 1); });
    connect(ComClose, &QPushButton::clicked, this, &QDialog::accept);

    QFont linkFont = font;
    linkFont.setUnderline(true);
    // The link is reached with Tab too, and opened with Enter or Space; the window's focus frame
    // shows it, as on the dialog's other plain controls.
    HyperLabel = new ChoiceLabel(pageText, ChoiceLabel::FocusMark::ByWindow);
    HyperLabel->setText(AboutLinkCaption);
    HyperLabel->setFont(linkFont);
    geometry::place(HyperLabel, 0, 3360, 4455, 495);
    setBackColour(HyperLabel, Qt::white);
    setTextColour(HyperLabel, LinkBlue);
    HyperLabel->setCursor(Qt::PointingHandCursor);
    HyperLabel->setFocusPolicy(Qt::StrongFocus);
    HyperLabel->hide();
    connect(HyperLabel, &ChoiceLabel::chosen, this, &Help::onLinkClicked);
    markFocusOfPlainControls(this);

    connect(&openingTimer, &Timer::tick, this, &Help::onOpeningTimer);
    connect(&webPageTimer, &Timer::tick, this, &Help::onWebPageTimer);

    adjustSize();
    geometry::centreOnScreen(this, geometry::twips(width()), geometry::twips(height()));
}

QAction* Help::addPageItem(QMenu* menu, const QString& caption, int page)
{
    QAction* item = menu->addAction(caption);
    connect(item, &QAction::triggered, this, [this, page] { showPage(page); });
    return item;
}

void Help::showPage(int page)
{
    HelpPage = page;
    showHelpPage();
}

void Help::showHelpPage()
{
    ComBack->setEnabled(HelpPage > GeneralPage);
    ComNext->setEnabled(HelpPage < AboutPage);
    HyperLabel->setVisible(HelpPage == AboutPage);
    pageText->setText(helpPageText(HelpPage));
}

void Help::onOpeningTimer()
{
    openingTimer.setEnabled(false);
    HelpPage = state().CurrentGame;
    ComNext->setFocus();
    showHelpPage();
}

void Help::onEffects()
{
    SharedState& s = state();
    s.SoundEffectsOn = !s.SoundEffectsOn;
    mnuEffects->setChecked(s.SoundEffectsOn);
}

void Help::onLinkClicked()
{
    setTextColour(HyperLabel, LinkVisited);
    setCursor(Qt::WaitCursor);
    HyperLabel->setCursor(Qt::WaitCursor);
    webPageTimer.setEnabled(true);
}

void Help::onWebPageTimer()
{
    webPageTimer.setEnabled(false);
    platform::openUrl(aboutPageUrl());
    unsetCursor();
    HyperLabel->setCursor(Qt::PointingHandCursor);
}

void Help::showModally()
{
    openingTimer.setEnabled(true);
    platform::showModal(*this);
}
