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

    Frame1 = new QGroupBox(QStringLiteral("Niveau de difficulté"), this);
    Frame1->setFont(font);
    Frame1->setToolTip(QStringLiteral(" Level of difficulty "));
    geometry::place(Frame1, 120, 120, 2535, 1695);
    Option1 = makeOption(Frame1, QStringLiteral(" Novice"), QStringLiteral(" Beginner "), 120, 420, 1455, 375);
    Option2 = makeOption(Frame1, QStringLiteral(" Moyen"), QStringLiteral(" Intermediate "), 120, 780, 1935, 375);
    Option3 = makeOption(Frame1, QStringLiteral(" Expert"), QStringLiteral(" Expert "), 120, 1140, 1215, 375);

    Frame2 = new QGroupBox(QStringLiteral("Vitesse"), this);
    Frame2->setFont(font);
    Frame2->setToolTip(QStringLiteral(" Speed "));
    geometry::place(Frame2, 2880, 120, 3975, 1455);
    Label1 = makeLabel(Frame2, QStringLiteral("Lentement"), font, 120, 390, 1095, 375);
    Label1->setToolTip(QStringLiteral(" Slow "));
    Label2 = makeLabel(Frame2, QStringLiteral("Rapidement"), font, 2520, 390, 1335, 375, Qt::AlignRight | Qt::AlignTop);
    Label2->setToolTip(QStringLiteral(" Fast "));
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame2);
    HScroll1->setRange(1000, 2500);
    HScroll1->setSingleStep(30);
    HScroll1->setPageStep(200);
    // A scroll bar takes no focus by default; this one is a setting of its own, to be reached
    // with Tab and moved with the arrow keys, the right arrow towards "Rapidement" (a scroll
    // bar's keys are otherwise inverted, as suits a page, not a setting).
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    HScroll1->setInvertedControls(false);
    geometry::place(HScroll1, 120, 840, 3735, 375);

    Picture2 = makePanel(this, 2820, 480, 3495, 855);
    Option4 = makeOption(Picture2, QString(), QString(), 240, 0, 3015, 465);
    Option5 = makeOption(Picture2, QString(), QString(), 240, 360, 3240, 345);
    Picture2->hide();

    Picture1 = makePanel(this, 3060, 1560, 3135, 735);
    Option6 = makeOption(Picture1, QStringLiteral(" Majuscules"), QStringLiteral(" Capital letters "), 0, 0, 1695, 345);
    Option7 = makeOption(Picture1, QStringLiteral(" Minuscules"), QStringLiteral(" Small letters "), 0, 360, 1695, 345);
    Option6->setChecked(true);
    Command3 = makeButton(Picture1, QStringLiteral("Note"), ButtonTeal, designFont(QStringLiteral("Verdana"), 9.75),
                          1920, 120, 1095, 495);
    Command3->hide();

    Check3 = new QCheckBox(QStringLiteral(" Montrer le clavier"), this);
    Check3->setFont(font);
    Check3->setToolTip(QStringLiteral(" Show keyboard "));
    geometry::place(Check3, 240, 2160, 2655, 375);
    Check3->hide();

    Command1 = makeButton(this, QStringLiteral("OK"), ButtonTeal, font, 3000, 2520, 1455, 615);
    Command2 = makeButton(this, QStringLiteral("Cancel"), ButtonTeal, font, 5160, 2520, 1455, 615);

    markFocusOfPlainControls(this);

    connect(Command1, &QPushButton::clicked, this, &Options::accepted);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &Options::showNote);
    connect(&Timer1, &Timer::tick, this, &Options::onTimer1);
}

std::optional<ChosenOptions> Options::showModally(const OptionGroups& groups)
{
    m_groups = groups;
    m_chosen.reset();
    Timer1.setEnabled(true);
    platform::showModal(*this);
    return std::exchange(m_chosen, std::nullopt);
}

void Options::onTimer1()
{
    Timer1.setEnabled(false);
    Check3->hide();
    Picture2->hide();
    const SharedState& s = state();
    HScroll1->setValue(SpeedScaleSum - s.SpeedInterval);

    Frame2->setVisible(m_groups.speed);
    if (m_groups.speed)
        HScroll1->setFocus();

    if (m_groups.usedWords) {
        const UsedWordsCaptions& captions = *m_groups.usedWords;
        Option4->setText(captions.hideCaption);
        Option4->setToolTip(captions.hideTip);
        Option5->setText(captions.keepCaption);
        Option5->setToolTip(captions.keepTip);
        Picture2->show();
        (s.HideUsedWords ? Option4 : Option5)->setChecked(true);
    }
    if (m_groups.typedAnswers) {
        Check3->show();
        Check3->setChecked(s.ShowKeyboard);
    }

    if (s.players.TwoPlayers) {
        unselectAll({Option1, Option2, Option3});
    } else {
        QRadioButton* level = s.Difficulty == ComputerLevel::Novice  ? Option1
                              : s.Difficulty == ComputerLevel::Moyen ? Option2
                                                                     : Option3;
        level->setChecked(true);
    }
    for (QRadioButton* option : {Option1, Option2, Option3})
        option->setEnabled(m_groups.levels && !s.players.TwoPlayers);

    Picture1->setVisible(m_groups.letterCase);
    (s.CapitalLetters ? Option6 : Option7)->setChecked(true);
    Command3->setVisible(m_groups.typedAnswers);
    Command1->setFocus();
}

void Options::accepted()
{
    ChosenOptions chosen = optionsInUse();
    chosen.SpeedInterval = SpeedScaleSum - HScroll1->value();
    // With two players no level is selected: the one chosen for the computer stays for the
    // next game against it.
    if (Option1->isChecked())
        chosen.Difficulty = ComputerLevel::Novice;
    else if (Option2->isChecked())
        chosen.Difficulty = ComputerLevel::Moyen;
    else if (Option3->isChecked())
        chosen.Difficulty = ComputerLevel::Expert;
    if (!Picture2->isHidden())
        chosen.HideUsedWords = Option4->isChecked();
    if (!Picture1->isHidden())
        chosen.CapitalLetters = Option6->isChecked();
    if (!Check3->isHidden())
        chosen.ShowKeyboard = Check3->isChecked();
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
