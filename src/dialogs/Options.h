// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options dialog behind every game's "Options" button: the computer's level, Snap's
// speed, the used-words option of tic-tac-toe and guess-what, capitals or small letters, and
// the on-screen keyboard. It shows only the groups the game on screen asks for; OK writes
// them to the shared state and Cancel writes nothing.

#include "base/Timer.h"

#include <QDialog>
#include <QString>
#include <optional>

class Note;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The captions of the used-words pair: its first button stands for HideUsedWords true.
struct UsedWordsCaptions
{
    QString hideCaption;
    QString hideTip;
    QString keepCaption;
    QString keepTip;
};

// The groups of the dialog that matter to one game.
struct OptionGroups
{
    // The computer's level can be chosen (a topic game played against the computer).
    bool levels = false;
    // Snap's card speed.
    bool speed = false;
    // The used-words pair, in the game's own words.
    std::optional<UsedWordsCaptions> usedWords = std::nullopt;
    // Answers are typed on an on-screen keyboard: its check box, and the note on letter case.
    bool typedAnswers = false;
    // Capitals or small letters.
    bool letterCase = true;
};

class Options : public QDialog
{
    Q_OBJECT
public:
    Options();

    QGroupBox* Frame1;     // the computer's level
    QRadioButton* Option1; // " Novice"
    QRadioButton* Option2; // " Moyen"
    QRadioButton* Option3; // " Expert"
    QGroupBox* Frame2;     // Snap's speed
    QLabel* Label1;
    QLabel* Label2;
    QScrollBar* HScroll1;
    QWidget* Picture2; // the used-words pair
    QRadioButton* Option4;
    QRadioButton* Option5;
    QWidget* Picture1;     // letter case
    QRadioButton* Option6; // " Majuscules"
    QRadioButton* Option7; // " Minuscules"
    QPushButton* Command3; // "Note"
    QCheckBox* Check3;     // " Montrer le clavier"
    QPushButton* Command1; // "OK"
    QPushButton* Command2; // "Cancel"
    // The opening tick: fills the dialog from the shared state for the game on screen.
    Timer Timer1{20};

    // The way every game opens the dialog, with its own groups: the opening tick, then the
    // modal window.
    void showModally(const OptionGroups& groups);

private:
    void onTimer1();
    void accepted();
    void showNote();

    OptionGroups m_groups;
    Note* m_note = nullptr;
};
