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
    : SoloGame(hangmanDescription(), dialogs), Keyboard(hangmanKeyboard(), Background), Picture1(Keyboard.letterPanel),
      Letter(Keyboard.Letter)
{
    HangmanFrame = new ShapeCanvas(Background);
    givePictureFrameLook(HangmanFrame, 2);
    geometry::place(HangmanFrame, 2880, 1320, 3735, 2730);
    drawGallows(*HangmanFrame);
    const GrowingMan growing = makeGrowingMan(*HangmanFrame);
    Man[0] = growing.panel;
    Head = growing.Head;
    Face = growing.Face;
    HangHim = growing.HangHim;
    for (int pose = 1; pose <= SwingPoseCount; ++pose)
        Man[pose] = makeSwingPose(*HangmanFrame, pose);
    for (ShapeCanvas* man : Man)
        man->hide();

    PictureBox = new QLabel(Background);
    givePictureFrameLook(PictureBox, 2);
    PictureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    geometry::place(PictureBox, 7260, 1320, 4020, 2730);
    // The labels stand in the box's client area, inside its border.
    const int border = geometry::twips(PictureBox->frameWidth());
    Label2 =
        makeLabel(PictureBox, QStringLiteral("Thème: "), comicSans(18, true), border + 120, border + 600, 1335, 735);
    Label3 = makeLabel(PictureBox, QString(), comicSans(18, true), border + 120, border + 1320, 3735, 1200,
                       Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);
    Label2->hide();
    Label3->hide();

    Label1 = makeLabel(Background, QString(), designFont(QStringLiteral("Courier New"), 20.25, true), 2880, 4440, 8415,
                       495, Qt::AlignCenter);
    setBackColour(Label1, Qt::white);
    Label4 = makeLabel(Background, QString(), designFont(QStringLiteral("Courier New"), PatternStartPoints, true), 2640,
                       240, 0, 0);
    Label4->hide();

    connect(&Letter, &KeyArray::clicked, this, &Hangman::onLetterPress);
    connect(&TimerVoice, &Timer::tick, this, &Hangman::onTimerVoice);
    connect(&TimerCheck, &Timer::tick, this, &Hangman::onTimerCheck);
    connect(&TimerEndGame, &Timer::tick, this, &Hangman::onTimerEndGame);
    connect(&TimerFinal, &Timer::tick, this, &Hangman::onTimerFinal);
    connect(&TimerSwing, &Timer::tick, this, &Hangman::onTimerSwing);
}

void Hangman::clearGame()
{
    for (Timer* timer : {&TimerCheck, &TimerEndGame, &TimerFinal, &TimerSwing, &TimerVoice})
        timer->setEnabled(false);
    LabelLetterKeys();
    Head->setVisible(false);
    for (CanvasShape* part : Face)
        part->setVisible(false);
    for (CanvasShape* part : HangHim)
        part->setVisible(false);
    for (ShapeCanvas* man : Man)
        man->hide();
    state().AwaitingMove = false;
    for (const auto& [code, key] : Letter.keys())
        key->setEnabled(true);
    PictureBox->clear();
    Label1->clear();
    Label3->clear();
    Label2->hide();
    Label3->hide();
}

void Hangman::LabelLetterKeys() { Keyboard.LabelLetterKeys(); }

void Hangman::startGame()
{
    TimerSwing.setEnabled(false);
    for (const auto& [code, key] : Letter.keys())
        key->setEnabled(true);
    Background->setFocus();
    NewWord();
}

void Hangman::NewWord()
{
    if (!drawTopicAndWord()) {
        // The user has been told what went wrong; there is no word to play.
        ResetScreen();
        return;
    }
    HiddenWord = shownWord(m_words->words[WordNumber]);
    ShownWord = PatternOf(HiddenWord);
    Misses = 0;
    Man[0]->show();
    Label3->setText(m_words->shortTitle);
    Label2->show();
    Label3->show();
    ShowPattern();
    state().AwaitingMove = true;
}

bool Hangman::drawTopicAndWord()
{
    // A word with no letter to find would show complete from the start and could never be
    // won, so such words are passed over; a catalogue made only of them is not usable.
    for (int attempt = 0; attempt < BuiltInTopicCount; ++attempt) {
        SetOrProblem loaded = LoadTopic(state().AppFolder, TopicTitleOf(RandomInt(BuiltInTopicCount)));
        if (!loaded.set) {
            ReportSetError(loaded.problem);
            return false;
        }
        WordNumber = DrawPlayableWord(*loaded.set, [](const Word& word) { return hasLetterToFind(word.shown); });
        if (WordNumber >= 0) {
            m_words = std::move(loaded.set);
            return true;
        }
    }
    ReportSetError({InvalidFileMessage, QStringLiteral("No topic has a word with a letter to find.")});
    return false;
}

int Hangman::patternWidthTwips(int points)
{
    Label4->setFont(designFont(QStringLiteral("Courier New"), points, true));
    Label4->setText(SpacedWord);
    Label4->adjustSize();
    return geometry::twips(Label4->width());
}

void Hangman::ShowPattern()
{
    SpacedWord = SpacedPattern(ShownWord);
    const int points =
        FitFontSize(PatternStartPoints, PatternWidthLimit, [this](int size) { return patternWidthTwips(size); });
    const QFont font = designFont(QStringLiteral("Courier New"), points, true);
    Label4->setFont(font);
    Label4->adjustSize();
    Label1->setFont(font);
    Label1->setText(SpacedWord);
}

void Hangman::onLetterPress(int code)
{
    HangmanFrame->setFocus();
    LastLetter = code;
    TimerVoice.setEnabled(true);
    SharedState& s = state();
    if (s.AwaitingMove) {
        s.AwaitingMove = false;
        TimerCheck.setEnabled(true);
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
    if (Letter[code]->isEnabled())
        Letter[code]->click();
    event->accept();
}

void Hangman::onTimerVoice()
{
    TimerVoice.setEnabled(false);
    PlaySound(QStringLiteral("Alphabet/Alphabet%1.wav").arg(LastLetter));
}

void Hangman::onTimerCheck()
{
    TimerCheck.setEnabled(false);
    CheckLetter();
}

void Hangman::CheckLetter()
{
    SharedState& s = state();
    const int letter = LastLetter;
    if (RevealLetter(HiddenWord, ShownWord, letter)) {
        ShowPattern();
        PlayEffect(QStringLiteral("dingdong.wav"));
        if (ShownWord == HiddenWord)
            TimerEndGame.setEnabled(true);
        else
            s.AwaitingMove = true;
    } else {
        PlayEffect(QStringLiteral("error.wav"));
        ++Misses;
        DrawNextStage();
        if (Misses < MissesToLose)
            s.AwaitingMove = true;
    }
    Letter[letter]->setEnabled(false);
}

void Hangman::DrawNextStage()
{
    if (Misses == 1) {
        Head->setVisible(true);
        for (CanvasShape* part : Face)
            part->setVisible(true);
    } else if (Misses >= 2 && Misses <= MissesToLose) {
        HangHim[Misses - 2]->setVisible(true);
    }
    if (Misses == MissesToLose) {
        SwingStep = 0;
        TimerSwing.setEnabled(true);
        TimerEndGame.setEnabled(true);
    }
}

void Hangman::onTimerSwing()
{
    const SwingMove move = SwingMoveAt(SwingStep);
    Man[move.hide]->hide();
    Man[move.show]->show();
    SwingStep = (SwingStep + 1) % SwingSteps;
}

void Hangman::onTimerEndGame()
{
    TimerEndGame.setEnabled(false);
    SharedState& s = state();
    s.AwaitingMove = false;
    ShownWord = HiddenWord;
    ShowPattern();
    Label2->hide();
    Label3->hide();
    const Word& word = m_words->words[WordNumber];
    PictureBox->setPixmap(wordPicture(word));
    playWord(word);
    TimerFinal.setEnabled(true);
}

void Hangman::onTimerFinal()
{
    TimerFinal.setEnabled(false);
    WinGame& box = dialogs().winGame();
    setTextColour(box.Label2, Qt::black);
    if (Misses >= MissesToLose) {
        ResultBox::setLine(box.Label2, QStringLiteral("Tu perds !"), QStringLiteral(" You lose ! "));
        PlayEffect(QStringLiteral("laugh.wav"));
    } else {
        ResultBox::setLine(box.Label2, QStringLiteral("Tu gagnes !"), QStringLiteral(" You win ! "));
        PlayEffect(QStringLiteral("success.wav"));
    }
    ResultBox::setLine(box.Label1, QString(), QString());
    box.placeCentredOver(*Background, 6960, 5640);
    platform::showModal(box);
    ResetScreen();
}
