// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Options.h"

#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/SharedState.h"
#include "base/Widgets.h"
#include "dialogs/Note.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <utility>

namespace {

// Wide enough for the speed group (2880 + 3975 twips) and a margin as wide as the left one.
constexpr int WindowWidth = 6975;
constexpr int WindowHeight = 3315;
// The scroll value v and the card interval are tied by SpeedInterval = 3500 - v, so the
// slow end is on the left.
constexpr int SpeedScaleSum = 3500;

QRadioButton* makeOption(QWidget* parent, const QString& caption, const QString& toolTip, int left, int top, int width,
                         int height)
{
    auto* option = new QRadioButton(caption, parent);
    option->setFont(comicSans(12));
    option->setToolTip(toolTip);
    geometry::place(option, left, top, width, height);
    return option;
}

QWidget* makePanel(QWidget* parent, int left, int top, int width, int height)
{
    auto* panel = new QWidget(parent);
    geometry::place(panel, left, top, width, height);
    return panel;
}

// Option buttons of one group normally keep one selected; the level group can have none.
void unselectAll(std::initializer_list<QRadioButton*> options)
{
    for (QRadioButton* option : options) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

} // namespace

ChosenOptions optionsInUse()
{
    const SharedState& s = state();
    return {s.Difficulty, s.SpeedInterval, s.HideUsedWords, s.CapitalLetters, s.ShowKeyboard};
}

void useOptions(const ChosenOptions& options)
{
    SharedState& s = state();
    s.Difficulty = options.Difficulty;
    s.SpeedInterval = options.SpeedInterval;
    s.HideUsedWords = options.HideUsedWords;
    s.CapitalLetters = options.CapitalLetters;
    s.ShowKeyboard = options.ShowKeyboard;
}

Options::Options()
{
    giveDialogFrame(this, QStringLiteral("Ludomot"));
    setBackColour(this, QColor(224, 224, 224));
    setFixedSize(geometry::px(WindowWidth), geometry::px(WindowHeight));
    geometry::centreOnScreen(this, WindowWidth, WindowHeight);
    const QFont font = comicSans(12);

    levelGroup = new QGroupBox(QStringLiteral("Niveau de difficulté"), this);
    levelGroup->setFont(font);
    levelGroup->setToolTip(QStringLiteral(" Level of difficulty "));
    geometry::place(levelGroup, 120, 120, 2535, 1695);
    noviceOption = makeOption(levelGroup, QStringLiteral(" Novice"), QStringLiteral(" Beginner "), 120, 420, 1455, 375);
    moyenOption =
        makeOption(levelGroup, QStringLiteral(" Moyen"), QStringLiteral(" Intermediate "), 120, 780, 1935, 375);
    expertOption = makeOption(levelGroup, QStringLiteral(" Expert"), QStringLiteral(" Expert "), 120, 1140, 1215, 375);

    speedGroup = new QGroupBox(QStringLiteral("Vitesse"), this);
    speedGroup->setFont(font);
    speedGroup->setToolTip(QStringLiteral(" Speed "));
    geometry::place(speedGroup, 2880, 120, 3975, 1455);
    slowCaption = makeLabel(speedGroup, QStringLiteral("Lentement"), font, 120, 390, 1095, 375);
    slowCaption->setToolTip(QStringLiteral(" Slow "));
    fastCaption =
        makeLabel(speedGroup, QStringLiteral("Rapidement"), font, 2520, 390, 1335, 375, Qt::AlignRight | Qt::AlignTop);
    fastCaption->setToolTip(QStringLiteral(" Fast "));
    speedSlider = new QScrollBar(Qt::Horizontal, speedGroup);
    speedSlider->setRange(1000, 2500);
    speedSlider->setSingleStep(30);
    speedSlider->setPageStep(200);
    // A scroll bar takes no focus by default; this one is a setting of its own, to be reached
    // with Tab and moved with the arrow keys, the right arrow towards "Rapidement" (a scroll
    // bar's keys are otherwise inverted, as suits a page, not a setting).
    speedSlider->setFocusPolicy(Qt::StrongFocus);
    speedSlider->setInvertedControls(false);
    geometry::place(speedSlider, 120, 840, 3735, 375);

    usedWordsGroup = makePanel(this, 2820, 480, 3495, 855);
    hideUsedWordsOption = makeOption(usedWordsGroup, QString(), QString(), 240, 0, 3015, 465);
    keepUsedWordsOption = makeOption(usedWordsGroup, QString(), QString(), 240, 360, 3240, 345);
    usedWordsGroup->hide();

    letterCaseGroup = makePanel(this, 3060, 1560, 3135, 735);
    capitalsOption = makeOption(letterCaseGroup, QStringLiteral(" Majuscules"), QStringLiteral(" Capital letters "), 0,
                                0, 1695, 345);
    smallLettersOption = makeOption(letterCaseGroup, QStringLiteral(" Minuscules"), QStringLiteral(" Small letters "),
                                    0, 360, 1695, 345);
    capitalsOption->setChecked(true);
    noteButton = makeButton(letterCaseGroup, QStringLiteral("Note"), ButtonTeal,
                            designFont(QStringLiteral("Verdana"), 9.75), 1920, 120, 1095, 495);
    noteButton->hide();

    showKeyboardCheck = new QCheckBox(QStringLiteral(" Montrer le clavier"), this);
    showKeyboardCheck->setFont(font);
    showKeyboardCheck->setToolTip(QStringLiteral(" Show keyboard "));
    geometry::place(showKeyboardCheck, 240, 2160, 2655, 375);
    showKeyboardCheck->hide();

    okButton = makeButton(this, QStringLiteral("OK"), ButtonTeal, font, 3000, 2520, 1455, 615);
    cancelButton = makeButton(this, QStringLiteral("Cancel"), ButtonTeal, font, 5160, 2520, 1455, 615);

    markFocusOfPlainControls(this);

    connect(okButton, &QPushButton::clicked, this, &Options::accepted);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(noteButton, &QPushButton::clicked, this, &Options::showNote);
    connect(&openingTimer, &Timer::tick, this, &Options::onOpeningTimer);
}

std::optional<ChosenOptions> Options::showModally(const OptionGroups& groups)
{
    m_groups = groups;
    m_chosen.reset();
    openingTimer.setEnabled(true);
    platform::showModal(*this);
    return std::exchange(m_chosen, std::nullopt);
}

void Options::onOpeningTimer()
{
    openingTimer.setEnabled(false);
    showKeyboardCheck->hide();
    usedWordsGroup->hide();
    const SharedState& s = state();
    speedSlider->setValue(SpeedScaleSum - s.SpeedInterval);

    speedGroup->setVisible(m_groups.speed);
    if (m_groups.speed)
        speedSlider->setFocus();

    if (m_groups.usedWords) {
        const UsedWordsCaptions& captions = *m_groups.usedWords;
        hideUsedWordsOption->setText(captions.hideCaption);
        hideUsedWordsOption->setToolTip(captions.hideTip);
        keepUsedWordsOption->setText(captions.keepCaption);
        keepUsedWordsOption->setToolTip(captions.keepTip);
        usedWordsGroup->show();
        (s.HideUsedWords ? hideUsedWordsOption : keepUsedWordsOption)->setChecked(true);
    }
    if (m_groups.typedAnswers) {
        showKeyboardCheck->show();
        showKeyboardCheck->setChecked(s.ShowKeyboard);
    }

    if (s.players.TwoPlayers) {
        unselectAll({noviceOption, moyenOption, expertOption});
    } else {
        QRadioButton* level = s.Difficulty == ComputerLevel::Novice  ? noviceOption
                              : s.Difficulty == ComputerLevel::Moyen ? moyenOption
                                                                     : expertOption;
        level->setChecked(true);
    }
    for (QRadioButton* option : {noviceOption, moyenOption, expertOption})
        option->setEnabled(m_groups.levels && !s.players.TwoPlayers);

    letterCaseGroup->setVisible(m_groups.letterCase);
    (s.CapitalLetters ? capitalsOption : smallLettersOption)->setChecked(true);
    noteButton->setVisible(m_groups.typedAnswers);
    okButton->setFocus();
}

void Options::accepted()
{
    ChosenOptions chosen = optionsInUse();
    chosen.SpeedInterval = SpeedScaleSum - speedSlider->value();
    // With two players no level is selected: the one chosen for the computer stays for the
    // next game against it.
    if (noviceOption->isChecked())
        chosen.Difficulty = ComputerLevel::Novice;
    else if (moyenOption->isChecked())
        chosen.Difficulty = ComputerLevel::Moyen;
    else if (expertOption->isChecked())
        chosen.Difficulty = ComputerLevel::Expert;
    if (!usedWordsGroup->isHidden())
        chosen.HideUsedWords = hideUsedWordsOption->isChecked();
    if (!letterCaseGroup->isHidden())
        chosen.CapitalLetters = capitalsOption->isChecked();
    if (!showKeyboardCheck->isHidden())
        chosen.ShowKeyboard = showKeyboardCheck->isChecked();
    m_chosen = chosen;
    accept();
}

void Options::showNote()
{
    if (!m_note)
        m_note = new Note(this);
    Note& note = *m_note;
    const QPoint corner = frameGeometry().topLeft();
    note.move(corner.x() + geometry::px(1620), corner.y() + geometry::px(900));
    platform::showModal(note);
}
