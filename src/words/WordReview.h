// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Voir les mots": the players look through the nine words of the loaded set before they
// play, one at a time with its picture, its written word and its recording. "Suivant" steps
// on, "Encore" says the word again, and after the ninth word ("Finir") the screen goes back
// to its ready state. The four topic games run it alike, each on its own controls.

#include "words/WordSet.h"

#include <QList>
#include <QObject>

class QLabel;
class QPushButton;
class QWidget;

struct ReviewControls
{
    QWidget* pictureFrame;
    QLabel* picture; // inside pictureFrame
    QLabel* wordBox;
    QPushButton* stepButton;  // "Suivant" / "Finir"
    QPushButton* againButton; // "Encore"
    // The game's own controls that give way to the review while it is on screen.
    QList<QWidget*> gameControls;
    // Controls that exist for the review alone: shown on entering, hidden on leaving.
    QList<QWidget*> reviewOnlyControls;
    // Word boxes whose click says the word again while the review is on screen.
    QList<QLabel*> replayingWordBoxes;
};

class WordReview : public QObject
{
    Q_OBJECT
public:
    WordReview(ReviewControls controls, QObject* parent);

    // The word on show, 0 to 8; -1 before the first.
    int ReviewIndex = -1;
    // The review is on screen.
    bool ReviewMode = false;

    // Entering, once the screen has put its buttons away: the first word of the set.
    void enter(const WordSet& set);
    // Shows the next word.
    void showReviewWord();
    // "Suivant": the next word, or past the last one the end of the review.
    void step();
    // "Encore": says the word on show again.
    void again();
    // The screen's stop(): the review's controls go, the game's come back.
    void leave();

Q_SIGNALS:
    // "Finir" was pressed on the last word: the screen goes back to its ready state.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReviewControls m_controls;
    // The set under review, as it was when the review began.
    WordSet m_set;
    // The game's controls the review hid, to be shown again when it leaves.
    QList<QWidget*> m_hidden;
};
