// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/TopicGame.h"

#include "base/SharedState.h"
#include "base/Widgets.h"
#include "dialogs/GetNames.h"
#include "frame/SharedDialogs.h"
#include "words/GetWords.h"
#include "words/WordReview.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int ReviewFrameWidth = 3780;
constexpr int ReviewFrameHeight = 2730;
constexpr int ReviewWordWidth = 5415;
constexpr int ReviewWordHeight = 675;

} // namespace

TopicGame::TopicGame(const TopicGameDescription& description, SharedDialogs& dialogs, std::optional<WordSet>& topicSet)
    : GameScreen(description.game, dialogs), HandOffTimer(description.game.handOffMs), Timer3(description.backToMenuMs),
      m_topicDescription(description), m_topicSet(topicSet)
{
    const TopicScreenLayout& layout = description.layout;
    Command1 = makeGameButton(QStringLiteral("Commencer"), QStringLiteral(" Start "), layout.startButton);
    Command2 = makeGameButton(QStringLiteral("Arrêter"), QStringLiteral(" Stop "), layout.stopButton);
    Command3 = makeGameButton(QStringLiteral("Changer de joueurs"), QStringLiteral(" Change Players "),
                              layout.changePlayersButton, LongButtonWidth);
    Command4 = makeGameButton(QStringLiteral("Changer de mots"), QStringLiteral(" Change Words "),
                              layout.changeWordsButton, LongButtonWidth);
    Command6 = makeGameButton(QStringLiteral("Voir les mots"), QStringLiteral(" See the Words "), layout.seeWordsButton,
                              LongButtonWidth);
    Command9 = makeGameButton(QStringLiteral("Suivant"), QStringLiteral(" Next "), layout.reviewStepButton);
    ReviewAgainButton = makeGameButton(QStringLiteral("Encore"), QStringLiteral(" Again "), layout.reviewAgainButton);

    if (layout.reviewCard) {
        ReviewFrame = makePictureFrame(Background, layout.reviewCard->pictureFrame.x(),
                                       layout.reviewCard->pictureFrame.y(), ReviewFrameWidth, ReviewFrameHeight);
        ReviewFrame->hide();
        ReviewPicture = new QLabel(ReviewFrame);
        ReviewWordBox = makeWordBox(Background, layout.reviewCard->wordBox.x(), layout.reviewCard->wordBox.y(),
                                    ReviewWordWidth, ReviewWordHeight);
        ReviewWordBox->hide();
        // Named, so that a test finds the review's card on any game that uses it.
        ReviewFrame->setObjectName(QStringLiteral("reviewFrame"));
        ReviewPicture->setObjectName(QStringLiteral("reviewPicture"));
        ReviewWordBox->setObjectName(QStringLiteral("reviewWordBox"));
    }

    connect(&HandOffTimer, &Timer::tick, this, &TopicGame::onHandOff);
    connect(&TimerStartup, &Timer::tick, this, &TopicGame::onTimerStartup);
    connect(&Timer3, &Timer::tick, this, [this] {
        Timer3.setEnabled(false);
        backToMenu();
    });
    connect(Command1, &QPushButton::clicked, this, &TopicGame::onStart);
    connect(Command2, &QPushButton::clicked, this, &TopicGame::Stop);
    connect(Command3, &QPushButton::clicked, this, &TopicGame::onChangePlayers);
    connect(Command4, &QPushButton::clicked, this, &TopicGame::onChangeWords);
    connect(Command6, &QPushButton::clicked, this, &TopicGame::onSeeWords);
}

void TopicGame::attachReview(QWidget* pictureFrame, QLabel* picture, QLabel* wordBox, QList<QWidget*> gameControls,
                             QList<QLabel*> replayingWordBoxes)
{
    QList<QWidget*> reviewOnly;
    if (pictureFrame == ReviewFrame)
        reviewOnly = {ReviewFrame, ReviewWordBox};
    Review = new WordReview({pictureFrame, picture, wordBox, Command9, ReviewAgainButton, std::move(gameControls),
                             std::move(reviewOnly), std::move(replayingWordBoxes)},
                            this);
    connect(Review, &WordReview::finished, this, &TopicGame::Stop);
}

void TopicGame::onHandOff()
{
    HandOffTimer.setEnabled(false);
    TimerStartup.setEnabled(true);
}

bool TopicGame::askPlayers()
{
    switch (dialogs().getNames().showModally(m_topicDescription.players)) {
    case PlayersOutcome::Accepted: showPlayers(); return true;
    case PlayersOutcome::Kept: return true;
    case PlayersOutcome::Unusable: Timer3.setEnabled(true); return false;
    }
    return false;
}

bool TopicGame::chooseTopic()
{
    std::optional<WordSet> chosen = dialogs().getWords().showModally();
    if (!chosen)
        return false;
    m_topicSet = std::move(chosen);
    return true;
}

void TopicGame::onTimerStartup()
{
    TimerStartup.setEnabled(false);
    startUp();
}

bool TopicGame::startUp()
{
    unsetCursor();
    const bool asksNothing = sharedPlayersComplete(m_topicDescription.players) && m_topicSet;
    if (!sharedPlayersComplete(m_topicDescription.players) && !askPlayers())
        return false; // Timer3 takes the game back to the menu
    showPlayers();

    if (!m_topicSet && !chooseTopic()) {
        backToMenu();
        return false;
    }
    Stop();
    return asksNothing;
}

void TopicGame::setReadyButtonsVisible(bool visible)
{
    for (QPushButton* button : {Command1, Command3, Command4, Command6})
        button->setVisible(visible);
    setFrameButtonsVisible(visible);
}

void TopicGame::Stop()
{
    setReadyButtonsVisible(true);
    Command2->hide();
    if (Review)
        Review->leave();
    stopGame();
    setEnabled(true);
    Command1->setFocus();
}

void TopicGame::onStart()
{
    // Pressed on a screen shown again before its start-up has run: the start-up runs first,
    // and the game starts at once only when the start-up had nothing to ask.
    if (HandOffTimer.isEnabled() || TimerStartup.isEnabled()) {
        HandOffTimer.setEnabled(false);
        TimerStartup.setEnabled(false);
        if (!startUp())
            return;
    }
    if (!m_topicSet) {
        chooseTopic();
        return;
    }
    setReadyButtonsVisible(false);
    Command9->hide();
    ReviewAgainButton->hide();
    Command2->show();
    startGame();
}

void TopicGame::focusAfterDialogs()
{
    // A screen opened for the first time has no "Commencer" yet.
    if (!Command1->isHidden())
        Command1->setFocus();
}

void TopicGame::showWhoseTurn(QLabel* label, const QString& caption, int player)
{
    setTextColour(label, playerColour(player));
    label->setText(caption + state().players.name(player));
    label->adjustSize();
    label->show();
}

void TopicGame::onChangePlayers()
{
    askPlayers();
    showPlayers();
    focusAfterDialogs();
}

void TopicGame::onChangeWords()
{
    chooseTopic();
    focusAfterDialogs();
}

void TopicGame::onSeeWords()
{
    setReadyButtonsVisible(false);
    Command2->show();
    Review->enter(words());
}
