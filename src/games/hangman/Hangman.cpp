// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/hangman/Hangman.h"

#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/Random.h"
#include "base/SharedState.h"
#include "base/Sound.h"
#include "base/Widgets.h"
#include "dialogs/ResultBoxes.h"
#include "frame/SharedDialogs.h"
#include "games/hangman/HangmanRules.h"
#include "games/hangman/ShapeCanvas.h"
#include "words/TopicTable.h"
#include "words/WordMedia.h"
#include "words/WordSet.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using namespace hangman;

namespace {

constexpr int PatternStartPoints = 20;
constexpr int PatternWidthLimit = 8415;

const SoloGameDescription& hangmanDescription()
{
    // The frame buttons carry no tool tips here.
    static const SoloGameDescription description{.game = {.number = HangmanGame,
                                                          .caption = QStringLiteral("Pendu"),
                                                          .backColour = Qt::black,
                                                          .border = BackgroundWindow::Border::Sizable,
                                                          .optionsButton = {5580, 8040},
                                                          .notesButton = {2280, 8040},
                                                          .menuButton = {8880, 8040},
                                                          .frameButtonsShownAtLoad = true},
                                                 .startButton = {6000, 7200},
                                                 .stopButton = {6000, 8040}};
    return description;
}

} // namespace

const KeyboardLayout& hangmanKeyboard()
{
    // Capital letters in two rows on a white bordered panel, always shown, reached with Tab as
    // one stop after the screen's buttons.
    static const KeyboardLayout layout{.firstCode = 65,
                                       .capitalsAtLoad = true,
                                       .letters = QRect(3195, 5400, 7605, 1080),
                                       .panelColour = Qt::white,
                                       .bordered = true,
                                       .lettersAreOneTabStop = true};
    return layout;
}

Hangman::Hangman(SharedDialogs& dialogs)
    : SoloGame(hangmanDescription(), dialogs), Keyboard(hangmanKeyboard(), Background)
{
    gallowsFrame = new ShapeCanvas(Background);
    givePictureFrameLook(gallowsFrame, 2);
    geometry::place(gallowsFrame, 2880, 1320, 3735, 2730);
    drawGallows(*gallowsFrame);
    const GrowingMan growing = makeGrowingMan(*gallowsFrame);
    manPoses[0] = growing.panel;
    head = growing.head;
    faceLines = growing.faceLines;
    bodyParts = growing.bodyParts;
    for (int pose = 1; pose <= SwingPoseCount; ++pose)
        manPoses[pose] = makeSwingPose(*gallowsFrame, pose);
    for (ShapeCanvas* man : manPoses)
        man->hide();

    PictureBox = new QLabel(Background);
    givePictureFrameLook(PictureBox, 2);
    PictureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    geometry::place(PictureBox, 7260, 1320, 4020, 2730);
    // The labels stand in the box's client area, inside its border.
    const int border = geometry::twips(PictureBox->frameWidth());
    themeCaption =
        makeLabel(PictureBox, QStringLiteral("Thème: "), comicSans(18, true), border + 120, border + 600, 1335, 735);
    topicLabel = makeLabel(PictureBox, QString(), comicSans(18, true), border + 120, border + 1320, 3735, 1200,
                           Qt::AlignHCenter | Qt::AlignTop);
    topicLabel->setWordWrap(true);
    themeCaption->hide();
    topicLabel->hide();

    patternLabel = makeLabel(Background, QString(), designFont(QStringLiteral("Courier New"), 20.25, true), 2880, 4440,
                             8415, 495, Qt::AlignCenter);
    setBackColour(patternLabel, Qt::white);
    patternMeasure = makeLabel(Background, QString(),
                               designFont(QStringLiteral("Courier New"), PatternStartPoints, true), 2640, 240, 0, 0);
    patternMeasure->hide();

    connect(&Keyboard.Letter, &KeyArray::clicked, this, &Hangman::onLetterPress);
    connect(&voiceTimer, &Timer::tick, this, &Hangman::onVoiceTimer);
    connect(&checkTimer, &Timer::tick, this, &Hangman::onCheckTimer);
    connect(&endGameTimer, &Timer::tick, this, &Hangman::onEndGameTimer);
    connect(&resultTimer, &Timer::tick, this, &Hangman::onResultTimer);
    connect(&swingTimer, &Timer::tick, this, &Hangman::onSwingTimer);
}

void Hangman::clearGame()
{
    for (Timer* timer : {&checkTimer, &endGameTimer, &resultTimer, &swingTimer, &voiceTimer})
        timer->setEnabled(false);
    Keyboard.labelLetterKeys();
    head->setVisible(false);
    for (CanvasShape* part : faceLines)
        part->setVisible(false);
    for (CanvasShape* part : bodyParts)
        part->setVisible(false);
    for (ShapeCanvas* man : manPoses)
        man->hide();
    m_awaitingLetter = false;
    for (const auto& [code, key] : Keyboard.Letter.keys())
        key->setEnabled(true);
    PictureBox->clear();
    patternLabel->clear();
    topicLabel->clear();
    themeCaption->hide();
    topicLabel->hide();
}

void Hangman::startGame()
{
    swingTimer.setEnabled(false);
    for (const auto& [code, key] : Keyboard.Letter.keys())
        key->setEnabled(true);
    Background->setFocus();
    newWord();
}

void Hangman::newWord()
{
    if (!drawTopicAndWord()) {
        // The user has been told what went wrong; there is no word to play.
        resetScreen();
        return;
    }
    HiddenWord = shownWord(m_words->words[WordNumber]);
    ShownWord = patternOf(HiddenWord);
    Misses = 0;
    manPoses[0]->show();
    topicLabel->setText(m_words->shortTitle);
    themeCaption->show();
    topicLabel->show();
    showPattern();
    m_awaitingLetter = true;
}

bool Hangman::drawTopicAndWord()
{
    // A word with no letter to find would show complete from the start and could never be
    // won, so such words are passed over; a catalogue made only of them is not usable.
    for (int attempt = 0; attempt < BuiltInTopicCount; ++attempt) {
        SetOrProblem loaded = loadTopic(state().AppFolder, topicTitleOf(randomInt(BuiltInTopicCount)));
        if (!loaded.set) {
            reportSetError(loaded.problem);
            return false;
        }
        WordNumber = drawPlayableWord(*loaded.set, [](const Word& word) { return hasLetterToFind(word.shown); });
        if (WordNumber >= 0) {
            m_words = std::move(loaded.set);
            return true;
        }
    }
    reportSetError({InvalidFileMessage, QStringLiteral("No topic has a word with a letter to find.")});
    return false;
}

int Hangman::patternWidthTwips(int points)
{
    patternMeasure->setFont(designFont(QStringLiteral("Courier New"), points, true));
    patternMeasure->setText(SpacedWord);
    patternMeasure->adjustSize();
    return geometry::twips(patternMeasure->width());
}

void Hangman::showPattern()
{
    SpacedWord = spacedPattern(ShownWord);
    const int points =
        fitFontSize(PatternStartPoints, PatternWidthLimit, [this](int size) { return patternWidthTwips(size); });
    const QFont font = designFont(QStringLiteral("Courier New"), points, true);
    patternMeasure->setFont(font);
    patternMeasure->adjustSize();
    patternLabel->setFont(font);
    patternLabel->setText(SpacedWord);
}

void Hangman::onLetterPress(int code)
{
    gallowsFrame->setFocus();
    LastLetter = code;
    voiceTimer.setEnabled(true);
    if (m_awaitingLetter) {
        m_awaitingLetter = false;
        checkTimer.setEnabled(true);
    }
}

void Hangman::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.size() != 1) {
        SoloGame::keyPressEvent(event);
        return;
    }
    int code = typed.at(0).unicode();
    if (code >= 'a' && code <= 'z')
        code -= 32;
    if (code < 'A' || code > 'Z') {
        SoloGame::keyPressEvent(event);
        return;
    }
    // A used key is disabled and its letter is not taken again.
    if (Keyboard.Letter[code]->isEnabled())
        Keyboard.Letter[code]->click();
    event->accept();
}

void Hangman::onVoiceTimer()
{
    voiceTimer.setEnabled(false);
    playSound(QStringLiteral("Alphabet/Alphabet%1.wav").arg(LastLetter));
}

void Hangman::onCheckTimer()
{
    checkTimer.setEnabled(false);
    checkLetter();
}

void Hangman::checkLetter()
{
    const int letter = LastLetter;
    if (revealLetter(HiddenWord, ShownWord, letter)) {
        showPattern();
        playEffect(QStringLiteral("dingdong.wav"));
        if (ShownWord == HiddenWord)
            endGameTimer.setEnabled(true);
        else
            m_awaitingLetter = true;
    } else {
        playEffect(QStringLiteral("error.wav"));
        ++Misses;
        drawNextStage();
        if (Misses < MissesToLose)
            m_awaitingLetter = true;
    }
    Keyboard.Letter[letter]->setEnabled(false);
}

void Hangman::drawNextStage()
{
    if (Misses == 1) {
        head->setVisible(true);
        for (CanvasShape* part : faceLines)
            part->setVisible(true);
    } else if (Misses >= 2 && Misses <= MissesToLose) {
        bodyParts[Misses - 2]->setVisible(true);
    }
    if (Misses == MissesToLose) {
        SwingStep = 0;
        swingTimer.setEnabled(true);
        endGameTimer.setEnabled(true);
    }
}

void Hangman::onSwingTimer()
{
    const SwingMove move = swingMoveAt(SwingStep);
    manPoses[move.hide]->hide();
    manPoses[move.show]->show();
    SwingStep = (SwingStep + 1) % SwingSteps;
}

void Hangman::onEndGameTimer()
{
    endGameTimer.setEnabled(false);
    m_awaitingLetter = false;
    ShownWord = HiddenWord;
    showPattern();
    themeCaption->hide();
    topicLabel->hide();
    const Word& word = m_words->words[WordNumber];
    PictureBox->setPixmap(wordPicture(word));
    playWord(word);
    resultTimer.setEnabled(true);
}

void Hangman::onResultTimer()
{
    resultTimer.setEnabled(false);
    WinGame& box = dialogs().winGame();
    setTextColour(box.messageLine, Qt::black);
    if (Misses >= MissesToLose) {
        ResultBox::setLine(box.messageLine, QStringLiteral("Tu perds !"), QStringLiteral(" You lose ! "));
        playEffect(QStringLiteral("laugh.wav"));
    } else {
        ResultBox::setLine(box.messageLine, QStringLiteral("Tu gagnes !"), QStringLiteral(" You win ! "));
        playEffect(QStringLiteral("success.wav"));
    }
    ResultBox::setLine(box.titleLine, QString(), QString());
    box.placeCentredOver(*Background, 6960, 5640);
    platform::showModal(box);
    resetScreen();
}
