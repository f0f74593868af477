// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/millionaire/Millionaire.h"

#include "base/ChoiceLabel.h"
#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/SharedState.h"
#include "base/Sound.h"
#include "base/Widgets.h"
#include "dialogs/ResultBoxes.h"
#include "frame/SharedDialogs.h"
#include "words/WordMedia.h"
#include "words/WordSet.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

const QColor Navy{0, 0, 128};
const QColor Peach{255, 192, 128};
const QColor Green{0, 255, 0};

struct Place
{
    int left, top;
};
constexpr Place answerPlaces[quiz::AnswerCount] = {{1500, 4920}, {7680, 4920}, {1500, 5880}, {7680, 5880}};

const SoloGameDescription& millionaireDescription()
{
    static const SoloGameDescription description{.game = {.number = MillionaireGame,
                                                          .caption = QStringLiteral("Millionnaire"),
                                                          .backColour = Navy,
                                                          .border = BackgroundWindow::Border::Sizable,
                                                          .background = {13935, 10300},
                                                          .optionsButton = {5700, 8040},
                                                          .notesButton = {2520, 8040},
                                                          .menuButton = {8880, 8040},
                                                          .frameButtonsShownAtLoad = true,
                                                          .optionsTip = QStringLiteral(" Options "),
                                                          .notesTip = QStringLiteral(" Notes"),
                                                          .menuTip = QStringLiteral(" Menu "),
                                                          .options = {.letterCase = false}},
                                                 .startButton = {6150, 7080},
                                                 .stopButton = {6150, 8040}};
    return description;
}

} // namespace

Millionaire::Millionaire(SharedDialogs& dialogs) : SoloGame(millionaireDescription(), dialogs)
{
    // Suivant and Arrêter hand the focus to the panel or the picture; keys then reach the form.
    Background->setFocusPolicy(Qt::ClickFocus);

    PictureBox = makeLabel(Background, QString(), QFont(), 5160, 1320, 3780, 2730);
    PictureBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PictureBox->setFocusPolicy(Qt::ClickFocus);
    setBackColour(PictureBox, QApplication::palette().color(QPalette::Base));

    for (int b = 0; b < quiz::AnswerCount; ++b) {
        // Answered with a click or with the keys 1 to 4; the boxes never take the focus.
        auto* box = new ChoiceLabel(Background);
        box->setFont(comicSans(21.75));
        box->setAlignment(Qt::AlignCenter);
        geometry::place(box, answerPlaces[b].left, answerPlaces[b].top, 4815, 630);
        setColours(box, Qt::white, Qt::black);
        connect(box, &ChoiceLabel::chosen, this, [this, b] { onAnswerClick(b); });
        AnswerBox[b] = box;
    }

    moneyLadder = new QWidget(Background);
    geometry::place(moneyLadder, 10680, 480, 2055, 3615);
    setBackColour(moneyLadder, Navy);
    const QFont ladderFont = designFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    for (int i = 0; i < quiz::LadderRows; ++i) {
        // As wide as the ladder itself: the free font that stands in for the design font is
        // wider, and "€1 MILLION" would lose its last letters in a narrower row.
        Money[i] = makeLabel(moneyLadder, quiz::ladderCaption(i), ladderFont, 0, 240 * (14 - i), 2055, 240,
                             Qt::AlignLeft | Qt::AlignVCenter);
        setColours(Money[i], Navy, Peach);
    }

    const QFont buttonFont = comicSans(14.25);
    nextButton = makeGameButton(QStringLiteral("Suivant"), QStringLiteral(" Next "), {6150, 7080});

    connect(nextButton, &QPushButton::clicked, this, &Millionaire::onNext);
    connect(&displayTimer, &Timer::tick, this, &Millionaire::onDisplayTimer);
    connect(&revealTimer, &Timer::tick, this, &Millionaire::onRevealTimer);
    connect(&ladderTimer, &Timer::tick, this, &Millionaire::onLadderTimer);
    connect(&resultTimer, &Timer::tick, this, &Millionaire::onResultTimer);
}

void Millionaire::clearGame()
{
    for (Timer* timer : {&displayTimer, &revealTimer, &ladderTimer, &resultTimer})
        timer->setEnabled(false);
    clearQuestion();
    m_awaitingAnswer = false;
    nextButton->hide();
    for (QLabel* row : Money)
        setColours(row, Navy, Peach);
}

void Millionaire::clearQuestion()
{
    for (QLabel* box : AnswerBox) {
        setBackColour(box, Qt::white);
        box->clear();
    }
    PictureBox->clear();
}

void Millionaire::markLadder()
{
    if (LadderLevel > 1)
        setColours(Money[LadderLevel - 2], Navy, Peach);
    // Navy rather than white on the peach row: white would not stand out from it.
    setColours(Money[LadderLevel - 1], Peach, Navy);
}

void Millionaire::findWinnings() { WinningsText = quiz::findWinnings(LadderLevel).value_or(WinningsText); }

void Millionaire::beforeLeavingForMenu() { clearQuestion(); }

void Millionaire::startGame()
{
    LadderLevel = 0;
    newQuestion();
}

void Millionaire::onNext()
{
    nextButton->hide();
    Background->setFocus();
    newQuestion();
}

bool Millionaire::newQuestion()
{
    clearQuestion();
    std::optional<WordSet> topic = loadOtherRandomTopic(LastTopic);
    if (!topic) {
        resetScreen();
        return false;
    }
    m_words = std::move(topic);

    QuestionWords = quiz::drawQuestionWords(WordsPerSet);
    PictureBox->setPixmap(wordPicture(m_words->words[QuestionWords[0]]));

    BoxOrder = quiz::drawBoxOrder();
    CorrectBox = int(std::find(BoxOrder.begin(), BoxOrder.end(), 0) - BoxOrder.begin());

    AnswersShown = -1;
    displayTimer.setEnabled(true);
    return true;
}

void Millionaire::speakWord(int word) { playWord(m_words->words[word]); }

void Millionaire::onDisplayTimer()
{
    const int b = ++AnswersShown;
    const int word = QuestionWords[BoxOrder[b]];
    const QString& text = m_words->words[word].shown;
    QFont font = AnswerBox[b]->font();
    font.setPointSizeF(quiz::answerFontSize(text));
    AnswerBox[b]->setFont(font);
    AnswerBox[b]->setText(text);
    speakWord(word);
    if (b == quiz::AnswerCount - 1) {
        displayTimer.setEnabled(false);
        m_awaitingAnswer = true;
    }
}

void Millionaire::onAnswerClick(int box)
{
    if (!m_awaitingAnswer)
        return;
    m_awaitingAnswer = false;
    setBackColour(AnswerBox[box], Peach);
    ChosenBox = box;
    revealTimer.setEnabled(true);
}

void Millionaire::onRevealTimer()
{
    revealTimer.setEnabled(false);
    speakWord(QuestionWords[BoxOrder[CorrectBox]]);
    setBackColour(AnswerBox[CorrectBox], Green);
    ladderTimer.setEnabled(true);
    PictureBox->setFocus();
}

void Millionaire::onLadderTimer()
{
    ladderTimer.setEnabled(false);
    if (ChosenBox == CorrectBox) {
        ++LadderLevel;
        markLadder();
        if (LadderLevel < quiz::LadderRows) {
            playEffect(QStringLiteral("dingdong.wav"));
            nextButton->show();
            nextButton->setFocus();
            return;
        }
    }
    finishGame();
}

void Millionaire::finishGame()
{
    const quiz::Verdict verdict = quiz::verdictFor(LadderLevel);
    ResultBox::setLine(dialogs().winGame().titleLine, verdict.title, verdict.titleTip);
    playEffect(verdict.sound);
    resultTimer.setEnabled(true);
}

void Millionaire::onResultTimer()
{
    resultTimer.setEnabled(false);
    findWinnings();

    WinGame& box = dialogs().winGame();
    box.placeCentredOver(*Background, 6960, 4980);
    setTextColour(box.messageLine, Qt::black);
    const quiz::Message message = quiz::resultMessage(LadderLevel, WinningsText);
    ResultBox::setLine(box.messageLine, message.text, message.toolTip);
    platform::showModal(box);

    setBackColour(AnswerBox[CorrectBox], Qt::white);
    resetScreen();
}

void Millionaire::keyPressEvent(QKeyEvent* event)
{
    // The keys 1 to 4 answer with the boxes in reading order. Enter and Space are left to the
    // button that has the focus, so that a press meant for "Suivant" never answers by chance.
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_4) {
        onAnswerClick(key - Qt::Key_1);
        return;
    }
    SoloGame::keyPressEvent(event);
}
