// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/GameScreen.h"

#include "base/Platform.h"
#include "base/SharedState.h"
#include "base/Widgets.h"
#include "dialogs/OnScreenKeyboard.h"
#include "dialogs/Options.h"
#include "frame/SharedDialogs.h"
#include "help/Help.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

GameScreen::GameScreen(const GameDescription& description, SharedDialogs& dialogs)
    : BackgroundWindow(description.caption, description.backColour, description.background.width(),
                       description.background.height(), description.border),
      m_description(description), m_dialogs(dialogs)
{
    const GameDescription& d = description;
    optionsButton = makeGameButton(QStringLiteral("Options"), d.optionsTip, d.optionsButton, LongButtonWidth);
    notesButton = makeGameButton(QStringLiteral("Notes"), d.notesTip, d.notesButton, LongButtonWidth);
    menuButton = makeGameButton(QStringLiteral("Menu"), d.menuTip, d.menuButton, LongButtonWidth);
    setFrameButtonsVisible(d.frameButtonsShownAtLoad);
    connect(menuButton, &QPushButton::clicked, this, &GameScreen::backToMenu);
    connect(optionsButton, &QPushButton::clicked, this, &GameScreen::showOptions);
    connect(notesButton, &QPushButton::clicked, this, &GameScreen::showNotes);
}

QPushButton* GameScreen::makeGameButton(const QString& caption, const QString& tip, QPoint place, int widthTwips)
{
    constexpr int ButtonHeight = 615;
    QPushButton* button = makeButton(Background, caption, ButtonTeal, comicSans(14.25), place.x(), place.y(),
                                     widthTwips, ButtonHeight, tip);
    button->hide();
    return button;
}

void GameScreen::setFrameButtonsVisible(bool visible)
{
    for (QPushButton* button : {optionsButton, notesButton, menuButton})
        button->setVisible(visible);
}

void GameScreen::showOptions()
{
    if (const std::optional<ChosenOptions> chosen = m_dialogs.options().showModally(m_description.options))
        useOptions(*chosen);
    afterOptionsClosed();
    focusAfterDialogs();
}

void GameScreen::afterOptionsClosed()
{
    for (OnScreenKeyboard* keyboard : findChildren<OnScreenKeyboard*>())
        keyboard->labelLetterKeys();
}

void GameScreen::showNotes()
{
    m_dialogs.help().showModally();
    focusAfterDialogs();
}

void GameScreen::backToMenu()
{
    beforeLeavingForMenu();
    state().CurrentGame = MenuShowing;
    Q_EMIT menuRequested();
    hide();
}

void GameScreen::previewKeys() { QCoreApplication::instance()->installEventFilter(this); }

bool GameScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this
        && previewKey(static_cast<QKeyEvent*>(event)))
        return true;
    return BackgroundWindow::eventFilter(watched, event);
}

void GameScreen::showEvent(QShowEvent* event)
{
    // Once every control of the game exists, which is after the frame's own constructor.
    if (!m_tabsOrdered) {
        orderTabs();
        m_tabsOrdered = true;
    }
    focusAfterDialogs();
    BackgroundWindow::showEvent(event);
}

void GameScreen::orderTabs()
{
    QList<QWidget*> keys;
    for (OnScreenKeyboard* keyboard : findChildren<OnScreenKeyboard*>()) {
        for (const KeyArray* row : {&keyboard->Letter, &keyboard->Char}) {
            for (const auto& [number, key] : row->keys())
                keys.append(key);
        }
    }
    orderTabsByReading(this, keys);
}

void GameScreen::closeEvent(QCloseEvent* event)
{
    event->accept();
    platform::endProgram();
}
