// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Les thèmes": the topic chooser of the four topic games. Picking a topic loads it at once
// and closes the chooser with the set; "Autres" opens a word file of the user's own. A topic or
// a file that will not load is reported, and the chooser stays open for another choice.

#include "base/Timer.h"
#include "words/TopicGrid.h"
#include "words/TopicTable.h"
#include "words/WordSet.h"

#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QPushButton;

class GetWords : public QDialog
{
    Q_OBJECT
public:
    GetWords();

    std::array<QLabel*, TopicLabelCount> FileTitle{};
    QPushButton* okButton;     // "OK"
    QPushButton* cancelButton; // "Cancel"
    // The opening tick: selects the topic chosen last time.
    Timer openingTimer{20};

    // The label chosen by a click, by the arrow keys or by tabbing onto the topics; -1 for none.
    int SelectedTopic = 0;
    // The built-in topic chosen last, which the next opening selects; -1 for none (none yet, or
    // a word file of the user's own chosen since).
    int TopicIndex = -1;
    // The folder of the word file chosen last in this run, where the file dialog opens next.
    QString LastListFolder;

    // The way every caller opens the chooser: the opening tick, then the modal window. The
    // chosen set; nothing when the chooser was cancelled.
    std::optional<WordSet> showModally();

    // Selects label i, as a click on it does: painted blue, OK enabled.
    void selectTopic(int i);
    // Loads topic k (or, for "Autres", a file of the user's own) and closes the chooser with it.
    void chooseTopic(int k);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onOpeningTimer();
    void paintAllBlack();
    bool handleKey(int key);
    // An arrow key: the next topic by the grid of TopicGrid.h, selected and focused.
    void moveSelection(ArrowKey key);
    void moveTabStopTo(int i);

    std::optional<WordSet> m_chosen;
};
