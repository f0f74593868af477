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
    : GameScreen(description.game, dialogs), HandOffTimer(description.game.handOffMs),
      backToMenuTimer(description.backToMenuMs), m_topicDescription(description), m_topicSet(topicSet)
{
    const TopicScreenLayout& layout = description.layout;
    startButton = makeGameButton(QStringLiteral("Commencer"), QStringLiteral(" Start "), layout.startButton);
    stopButton = makeGameButton(QStringLiteral("Arrêter"), QStringLiteral(" Stop "), layout.stopButton);
    changePlayersButton = makeGameButton(QStringLiteral("Changer de joueurs"), QStringLiteral(" Change Players "),
                                         layout.changePlayersButton, LongButtonWidth);
    changeWordsButton = makeGameButton(QStringLiteral("Changer de mots"), QStringLiteral(" Change Words "),
                                       layout.changeWordsButton, LongButtonWidth);
    reviewButton = makeGameButton(QStringLiteral("Voir les mots"), QStringLiteral(" See the Words "),
                                  layout.seeWordsButton, LongButtonWidth);
    reviewNextButton = makeGameButton(QStringLiteral("Suivant"), QStringLiteral(" Next "), layout.reviewStepButton);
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
    connect(&backToMenuTimer, &Timer::tick, this, [this] {
        backToMenuTimer.setEnabled(false);
        backToMenu();
    });
    connect(startButton, &QPushButton::clicked, this, &TopicGame::onStart);
    connect(stopButton, &QPushButton::clicked, this, &TopicGame::stop);
    connect(changePlayersButton, &QPushButton::clicked, this, &TopicGame::onChangePlayers);
    connect(changeWordsButton, &QPushButton::clicked, this, &TopicGame::onChangeWords);
    connect(reviewButton, &QPushButton::clicked, this, &TopicGame::onSeeWords);
}

void TopicGame::attachReview(QWidget* pictureFrame, QLabel* picture, QLabel* wordBox, QList<QWidget*> gameControls,
                             QList<QLabel*> replayingWordBoxes)
{
    QList<QWidget*> reviewOnly;
    if (pictureFrame == ReviewFrame)
        reviewOnly = {ReviewFrame, ReviewWordBox};
    Review = new WordReview({pictureFrame, picture, wordBox, reviewNextButton, ReviewAgainButton,
                             std::move(gameControls), std::move(reviewOnly), std::move(replayingWordBoxes)},
                            this);
    connect(Review, &WordReview::finished, this, &TopicGame::stop);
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
    case PlayersOutcome::Unusable: backToMenuTimer.setEnabled(true); return false;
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
        return false; // backToMenuTimer takes the game back to the menu
    showPlayers();

    if (!m_topicSet && !chooseTopic()) {
        backToMenu();
        return false;
    }
    stop();
    return asksNothing;
}

void TopicGame::setReadyButtonsVisible(bool visible)
{
    for (QPushButton* button : {startButton, changePlayersButton, changeWordsButton, reviewButton})
        button->setVisible(visible);
    setFrameButtonsVisible(visible);
}

void TopicGame::stop()
{
    setReadyButtonsVisible(true);
    stopButton->hide();
    if (Review)
        Review->leave();
    stopGame();
    setEnabled(true);
    startButton->setFocus();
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
    reviewNextButton->hide();
    ReviewAgainButton->hide();
    stopButton->show();
    startGame();
}

void TopicGame::focusAfterDialogs()
{
    // A screen opened for the first time has no "Commencer" yet.
    if (!startButton->isHidden())
        startButton->setFocus();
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
    stopButton->show();
    Review->enter(words());
}
