// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Snap, pairs memory, tic-tac-toe and guess-what: games on a set of nine words the players
// choose. They share the set (the window registry hands each of them the same one), their
// start-up (players, then a topic, then the ready screen), the buttons of their ready screen,
// the way back to the menu when the players or the topic are cancelled, and the word review.
// Each game adds its board and its play.

#include "frame/GameScreen.h"
#include "words/WordSet.h"

#include <optional>

class QLabel;
class WordReview;

class TopicGame : public GameScreen
{
    Q_OBJECT
public:
    // topicSet: the set the four topic games share, none until the players choose one.
    TopicGame(const TopicGameDescription& description, SharedDialogs& dialogs, std::optional<WordSet>& topicSet);

    Timer& handOffTimer() override { return HandOffTimer; }

    // Switched on by the menu; its tick starts the game's start-up.
    Timer HandOffTimer;
    // The start-up, once the window has painted.
    Timer TimerStartup{500};
    // Back to the menu, one-shot, after the players could not be set.
    Timer backToMenuTimer;

    QPushButton* startButton;         // "Commencer"
    QPushButton* stopButton;          // "Arrêter"
    QPushButton* changePlayersButton; // "Changer de joueurs"
    QPushButton* changeWordsButton;   // "Changer de mots"
    QPushButton* reviewButton;        // "Voir les mots"
    QPushButton* reviewNextButton;    // the review's "Suivant" / "Finir"
    QPushButton* ReviewAgainButton;   // the review's "Encore"

    // The word review; built by the game once its controls exist.
    WordReview* Review = nullptr;

    // "Arrêter", and every other way back to the ready screen.
    void stop();

    // The set being played. The ready screen always has one: a game reaches it only once a set
    // is chosen, and a set is only ever replaced by another.
    const WordSet& words() const { return *m_topicSet; }
    const Word& word(int n) const { return words().words[n]; }

    // The review's own picture frame, picture and word box, when the layout gives them.
    QLabel* ReviewFrame = nullptr;
    QLabel* ReviewPicture = nullptr;
    QLabel* ReviewWordBox = nullptr;

protected:
    // Builds the review on the game's controls: the picture frame, picture and word box that
    // show a word (the review's own ones unless the game brings its own), the game's controls
    // that make way for it, and the word boxes whose click says the word again.
    void attachReview(QWidget* pictureFrame, QLabel* picture, QLabel* wordBox, QList<QWidget*> gameControls,
                      QList<QLabel*> replayingWordBoxes);

    // "Commencer" with a set loaded, once the ready screen's buttons have gone.
    virtual void startGame() = 0;
    // The game's own part of stop(): its timers, board and scores back to the ready state.
    virtual void stopGame() = 0;
    // Shows the players wherever the screen names them: after the start-up has them, after
    // the player dialog's OK and after "Changer de joueurs".
    virtual void showPlayers() {}

    // Whose turn it is, in label: the game's caption and the player's name, in their colour.
    static void showWhoseTurn(QLabel* label, const QString& caption, int player);

    // Every dialog of the ready screen gives the focus back to "Commencer".
    void focusAfterDialogs() override;

private:
    void onHandOff();
    void onTimerStartup();
    void onStart();
    void onChangePlayers();
    void onChangeWords();
    void onSeeWords();

    // The start-up: the players, then a topic when none is loaded, then the ready screen (or
    // back to the menu when either is cancelled). True when the screen is ready and nothing
    // had to be asked.
    bool startUp();
    // The player dialog; false when the players stay unusable and the game goes back to the
    // menu.
    bool askPlayers();
    // The topic chooser; false when it was cancelled, the set staying as it was.
    bool chooseTopic();
    void setReadyButtonsVisible(bool visible);

    const TopicGameDescription& m_topicDescription;
    std::optional<WordSet>& m_topicSet;
};
