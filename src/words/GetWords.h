// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Les thèmes": the topic chooser of the four topic games. Picking a topic loads it into the
// shared word set at once and closes the chooser; "Autres" opens a word file of the user's
// own; Cancel tells the caller through TopicCancelled.

#include "base/Timer.h"
#include "words/TopicGrid.h"
#include "words/TopicTable.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

class GetWords : public QDialog
{
    Q_OBJECT
public:
    GetWords();

    std::array<QLabel*, TopicLabelCount> FileTitle{};
    QPushButton* Command1; // "OK"
    QPushButton* Command2; // "Cancel"
    // The opening tick: selects the topic chosen last time.
    Timer Timer1{20};

    // The label chosen by a click, by the arrow keys or by tabbing onto the topics; -1 for none.
    int SelectedTopic = 0;

    // The way every caller opens the chooser: the opening tick, then the modal window.
    void showModally();

    // Selects label i, as a click on it does: painted blue, OK enabled.
    void selectTopic(int i);
    // Loads topic k (or, for "Autres", a file of the user's own) and closes the chooser.
    void chooseTopic(int k);

    // Cancel, and every other way of closing the chooser without a choice.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTimer1();
    void paintAllBlack();
    bool handleKey(int key);
    // An arrow key: the next topic by the grid of TopicGrid.h, selected and focused.
    void moveSelection(ArrowKey key);
    void moveTabStopTo(int i);
};
