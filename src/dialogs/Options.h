// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options dialog behind every game's "Options" button: the computer's level, Snap's
// speed, the used-words option of tic-tac-toe and guess-what, capitals or small letters, and
// the on-screen keyboard. It shows only the groups the game on screen asks for, opens on the
// options in use, and gives back the options as OK leaves them; Cancel gives back nothing.

#include "base/ComputerLevel.h"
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

// The options the dialog sets, for the run.
struct ChosenOptions
{
    ComputerLevel Difficulty = ComputerLevel::Moyen;
    int SpeedInterval = 1500;
    bool HideUsedWords = true;
    bool CapitalLetters = false;
    bool ShowKeyboard = false;
};

// The options in use, and the options made the ones in use.
ChosenOptions optionsInUse();
void useOptions(const ChosenOptions& options);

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

    QGroupBox* levelGroup;      // the computer's level
    QRadioButton* noviceOption; // " Novice"
    QRadioButton* moyenOption;  // " Moyen"
    QRadioButton* expertOption; // " Expert"
    QGroupBox* speedGroup;      // Snap's speed
    QLabel* slowCaption;
    QLabel* fastCaption;
    QScrollBar* speedSlider;
    QWidget* usedWordsGroup; // the used-words pair
    QRadioButton* hideUsedWordsOption;
    QRadioButton* keepUsedWordsOption;
    QWidget* letterCaseGroup;         // letter case
    QRadioButton* capitalsOption;     // " Majuscules"
    QRadioButton* smallLettersOption; // " Minuscules"
    QPushButton* noteButton;          // "Note"
    QCheckBox* showKeyboardCheck;     // " Montrer le clavier"
    QPushButton* okButton;            // "OK"
    QPushButton* cancelButton;        // "Cancel"
    // The opening tick: fills the dialog with the options in use, for the game on screen.
    Timer openingTimer{20};

    // The way every game opens the dialog, with its own groups: the opening tick, then the
    // modal window. The options as OK left them, those of the groups not shown as they were;
    // nothing when the dialog was cancelled.
    std::optional<ChosenOptions> showModally(const OptionGroups& groups);

private:
    void onOpeningTimer();
    void accepted();
    void showNote();

    OptionGroups m_groups;
    std::optional<ChosenOptions> m_chosen;
    Note* m_note = nullptr;
};
