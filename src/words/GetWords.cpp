// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/GetWords.h"

#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/SharedState.h"
#include "base/Widgets.h"
#include "words/TopicGrid.h"
#include "words/UserWords.h"
#include "words/WordSet.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace {

constexpr int WindowWidth = 12345;
constexpr int WindowHeight = 7710;

const QColor Unselected = Qt::black;
const QColor Selected{0, 0, 192};

struct LabelCell
{
    int number, top, width, height;
};

struct Column
{
    int left;
    std::initializer_list<LabelCell> cells;
};

// The five columns of labels, top to bottom.
// clang-format off
const Column columns[] = {
    {120,
     {{0, 120, 1575, 375}, {1, 480, 1575, 375}, {2, 840, 1575, 375}, {11, 1200, 1695, 375},
      {50, 1560, 1695, 615}, {63, 2280, 855, 375}, {51, 2640, 1575, 375}, {3, 3000, 2055, 375},
      {17, 3360, 1335, 375}, {49, 3720, 1215, 375}, {43, 4080, 1815, 735}, {14, 4800, 1695, 375},
      {6, 5160, 975, 375}, {12, 5520, 1335, 375}, {33, 5880, 1215, 375}, {54, 6240, 855, 375}}},
    {2520,
     {{53, 120, 1815, 735}, {58, 840, 1095, 375}, {18, 1200, 1095, 375}, {19, 1560, 975, 375},
      {20, 1920, 1215, 375}, {56, 2280, 1335, 375}, {22, 2640, 1455, 375}, {23, 3000, 1575, 375},
      {27, 3360, 1095, 375}, {25, 3720, 1215, 375}, {62, 4080, 1335, 375}, {67, 4440, 1695, 375},
      {68, 4800, 1695, 375}, {35, 5160, 1575, 375}, {36, 5520, 1575, 375}, {57, 5880, 1455, 375},
      {55, 6240, 1455, 375}}},
    {4800,
     {{29, 120, 1695, 735}, {28, 840, 1695, 735}, {30, 1560, 1695, 735}, {31, 2280, 1695, 735},
      {32, 3000, 1215, 375}, {44, 3360, 1695, 375}, {45, 3720, 1695, 375}, {46, 4080, 1695, 375},
      {47, 4440, 1695, 375}, {48, 4800, 1695, 375}, {24, 5160, 1455, 375}, {37, 5520, 1095, 375},
      {38, 5880, 1695, 735}}},
    {7080,
     {{39, 120, 1695, 735}, {21, 840, 1575, 375}, {40, 1200, 2415, 375}, {41, 1560, 2535, 495},
      {42, 1920, 2895, 375}, {5, 2280, 1335, 375}, {13, 2640, 1335, 375}, {16, 3000, 1575, 375},
      {64, 3360, 1095, 375}, {15, 3720, 1095, 375}, {34, 4080, 1215, 375}, {52, 4440, 1455, 375},
      {4, 4800, 1935, 375}, {59, 5160, 1575, 375}, {60, 5520, 1575, 375}, {61, 5880, 1215, 375},
      {26, 6240, 855, 375}}},
    {10080,
     {{75, 120, 975, 375}, {65, 480, 1695, 375}, {69, 840, 1575, 375}, {70, 1200, 1575, 375},
      {71, 1560, 1695, 375}, {72, 1920, 1695, 375}, {74, 2280, 2055, 375}, {73, 2640, 2175, 375},
      {8, 3000, 1935, 375}, {9, 3360, 2055, 375}, {10, 3720, 1935, 375}, {7, 4080, 1335, 375},
      {66, 4440, 1455, 375}, {76, 4800, 1095, 375}, {77, 5160, 1215, 375}, {78, 6240, 735, 375}}},
};
// clang-format on

} // namespace

GetWords::GetWords()
{
    giveDialogFrame(this, QStringLiteral("Les thèmes"));
    setBackColour(this, QColor(224, 224, 224));
    setFixedSize(geometry::px(WindowWidth), geometry::px(WindowHeight));
    geometry::centreOnScreen(this, WindowWidth, WindowHeight);

    const QFont font = comicSans(12);
    for (const Column& column : columns) {
        for (const LabelCell& cell : column.cells) {
            const TopicLabel& topic = topicLabel(cell.number);
            QLabel* label = makeLabel(this, topic.caption, font, column.left, cell.top, cell.width, cell.height);
            // The two-line captions break at their run of spaces.
            label->setWordWrap(true);
            setPlainToolTip(label, topic.toolTip);
            label->installEventFilter(this);
            FileTitle[static_cast<std::size_t>(cell.number)] = label;
        }
    }

    markFocusOfPlainControls(this);
    moveTabStopTo(0);

    okButton = makeButton(this, QStringLiteral("OK"), ButtonTeal, font, 3600, 6960, 1455, 525);
    cancelButton = makeButton(this, QStringLiteral("Cancel"), ButtonTeal, font, 7530, 6960, 1455, 525);
    // Enter belongs to the chooser, not to whichever button has the focus.
    for (QPushButton* button : {okButton, cancelButton})
        button->installEventFilter(this);
    installEventFilter(this);

    connect(okButton, &QPushButton::clicked, this, [this] { chooseTopic(SelectedTopic); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(&openingTimer, &Timer::tick, this, &GetWords::onOpeningTimer);
}

std::optional<WordSet> GetWords::showModally()
{
    m_chosen.reset();
    openingTimer.setEnabled(true);
    platform::showModal(*this);
    return std::exchange(m_chosen, std::nullopt);
}

void GetWords::onOpeningTimer()
{
    openingTimer.setEnabled(false);
    paintAllBlack();
    const int last = TopicIndex;
    if (last < 0) {
        SelectedTopic = NoTopicSelected;
        okButton->setEnabled(false);
        moveTabStopTo(0);
        cancelButton->setFocus();
    } else {
        SelectedTopic = last;
        setTextColour(FileTitle[static_cast<std::size_t>(last)], Selected);
        okButton->setEnabled(true);
        moveTabStopTo(last);
        okButton->setFocus();
    }
}

void GetWords::moveTabStopTo(int i)
{
    // The topics are one stop of the Tab key, at the selected label (the first while none is):
    // the arrow keys move within them.
    for (std::size_t k = 0; k < FileTitle.size(); ++k)
        FileTitle[k]->setFocusPolicy(static_cast<int>(k) == i ? Qt::TabFocus : Qt::NoFocus);
}

void GetWords::paintAllBlack()
{
    for (QLabel* label : FileTitle)
        setTextColour(label, Unselected);
}

void GetWords::selectTopic(int i)
{
    paintAllBlack();
    QLabel* label = FileTitle[static_cast<std::size_t>(i)];
    setTextColour(label, Selected);
    SelectedTopic = i;
    okButton->setEnabled(true);
    // A keyboard user on the topics stays with the one selected.
    const bool onTopics = std::find(FileTitle.begin(), FileTitle.end(), focusWidget()) != FileTitle.end();
    moveTabStopTo(i);
    if (onTopics)
        label->setFocus();
}

void GetWords::moveSelection(ArrowKey key)
{
    selectTopic(moveTopicSelection(SelectedTopic, key));
    FileTitle[static_cast<std::size_t>(SelectedTopic)]->setFocus();
}

void GetWords::chooseTopic(int k)
{
    if (!isTopicNumber(k))
        return;
    SetOrProblem loaded;
    if (k == OtherTopic) {
        const QString path = openUserFile(this, LastListFolder);
        if (path.isEmpty())
            return;
        LastListFolder = QFileInfo(path).absolutePath() + u'/';
        loaded = loadUserWords(path);
    } else {
        loaded = loadTopic(state().AppFolder, topicTitleOf(k));
    }
    if (!loaded.set) {
        // The set in use stays as it was, and the chooser stays open to choose again.
        reportSetError(loaded.problem);
        return;
    }
    TopicIndex = k == OtherTopic ? -1 : k;
    m_chosen = std::move(loaded.set);
    accept();
}

bool GetWords::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: chooseTopic(SelectedTopic); return true;
    case Qt::Key_Left: moveSelection(ArrowKey::Left); return true;
    case Qt::Key_Up: moveSelection(ArrowKey::Up); return true;
    case Qt::Key_Right: moveSelection(ArrowKey::Right); return true;
    case Qt::Key_Down: moveSelection(ArrowKey::Down); return true;
    default: return false;
    }
}

bool GetWords::eventFilter(QObject* watched, QEvent* event)
{
    // The chooser sees every key before its controls do.
    if (event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent*>(event)->key());

    const auto label = std::find(FileTitle.begin(), FileTitle.end(), watched);
    if (label == FileTitle.end())
        return QDialog::eventFilter(watched, event);
    const int number = static_cast<int>(label - FileTitle.begin());
    // Tabbing onto the topics selects the one the focus lands on, so that what Enter loads is
    // always the topic shown.
    if (event->type() == QEvent::FocusIn && number != SelectedTopic)
        selectTopic(number);
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        selectTopic(number);
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        selectTopic(number);
        chooseTopic(number);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
