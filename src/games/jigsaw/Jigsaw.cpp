// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/jigsaw/Jigsaw.h"

#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/SharedState.h"
#include "base/Sound.h"
#include "base/Widgets.h"
#include "dialogs/ResultBoxes.h"
#include "frame/SharedDialogs.h"
#include "games/jigsaw/JigsawAnswerField.h"
#include "words/WordMedia.h"
#include "words/WordSet.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

const QColor DarkGreen{0, 64, 0};
const QColor CoverGreen{0, 192, 0};

// The white cover slides this far at each tick, and is gone once its top is past the end.
constexpr int SlideStep = 30;
constexpr int SlideEnd = 3000;

// Where the result box stands over the screen: its middle, and its top.
constexpr int ResultBoxMiddle = 7200;
constexpr int ResultBoxTop = 6480;
constexpr double ResultMessagePoints = 12;

// The places of the twelve pieces in the picture, in twips: four columns of three rows. The
// outlines of pieces 2 and 10 stand a little off their covers.
const QRect coverPlaces[jigsaw::PieceCount] = {
    {0, 0, 1020, 885},    {720, 0, 1410, 885},    {1848, 0, 960, 1140},     {2490, 0, 1260, 900},
    {0, 675, 1020, 1305}, {645, 645, 1200, 1155}, {1545, 900, 1260, 1125},  {2595, 675, 1155, 1125},
    {0, 1800, 1170, 900}, {930, 1590, 930, 1110}, {1620, 1680, 1290, 1020}, {2505, 1515, 1245, 1185},
};

QRect piecePlace(int k)
{
    QRect place = coverPlaces[k];
    if (k == 2)
        place.moveLeft(1845);
    else if (k == 10)
        place.setWidth(1305);
    return place;
}

const SoloGameDescription& jigsawDescription()
{
    // "Menu" carries no tool tip here.
    static const SoloGameDescription description{.game = {.number = JigsawGame,
                                                          .caption = QStringLiteral("Puzzle"),
                                                          .backColour = DarkGreen,
                                                          .border = BackgroundWindow::Border::Sizable,
                                                          .optionsButton = {5700, 8040},
                                                          .notesButton = {2520, 8040},
                                                          .menuButton = {8880, 8040},
                                                          .frameButtonsShownAtLoad = true,
                                                          .optionsTip = QStringLiteral(" Options "),
                                                          .notesTip = QStringLiteral(" Notes "),
                                                          .options = {.typedAnswers = true}},
                                                 .startButton = {6150, 7080},
                                                 .stopButton = {6150, 8640}};
    return description;
}

// One of the game's own transparent pictures, placed in twips inside the picture box's client
// area (inset by its border). A missing cover is drawn as a plain block of its colour, so that
// the picture never shows through a cover that failed to load.
QLabel* makeImage(QWidget* box, int border, const QString& file, const QRect& place, const QColor& fallback = {})
{
    QPixmap pixmap(state().PicturesFolder + file);
    if (pixmap.isNull() && fallback.isValid()) {
        pixmap = QPixmap(geometry::px(place.width()), geometry::px(place.height()));
        pixmap.fill(fallback);
    }
    auto* image = new QLabel(box);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(pixmap);
    geometry::place(image, border + place.x(), border + place.y(), place.width(), place.height());
    return image;
}

} // namespace

const KeyboardLayout& jigsawKeyboard()
{
    static const KeyboardLayout layout{.firstCode = 65,
                                       .capitalsAtLoad = true,
                                       .letters = QRect(3270, 6600, 7725, 1200),
                                       .panelColour = DarkGreen,
                                       .accents = QRect(3855, 6075, 6855, 525)};
    return layout;
}

Jigsaw::Jigsaw(SharedDialogs& dialogs) : SoloGame(jigsawDescription(), dialogs), Keyboard(jigsawKeyboard(), Background)
{
    // "Commencer" and the answer hand the focus to the panel while the picture opens.
    Background->setFocusPolicy(Qt::ClickFocus);

    PictureBox = makePictureFrame(Background, 5130, 1800, 3780, 2730);
    PictureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int border = geometry::twips(PictureBox->frameWidth());
    for (int k = 0; k < jigsaw::PieceCount; ++k)
        Cover[k] =
            makeImage(PictureBox, border, QStringLiteral("jigsaw_cover%1.png").arg(k), coverPlaces[k], CoverGreen);
    for (int k = 0; k < jigsaw::PieceCount; ++k)
        Piece[k] = makeImage(PictureBox, border, QStringLiteral("jigsaw_piece%1.png").arg(k), piecePlace(k));
    CutLines = makeImage(PictureBox, border, QStringLiteral("jigsaw_lines.png"), QRect(0, 0, 3750, 2700));
    // Above the picture and every piece.
    whiteCover = new QWidget(PictureBox);
    setBackColour(whiteCover, Qt::white);
    geometry::place(whiteCover, border, border, 3780, 2730);

    auto* panel = new QFrame(Background);
    givePictureFrameLook(panel);
    geometry::place(panel, 4680, 840, 4575, 675);
    panel->hide();
    topicPanel = panel;
    const int panelBorder = geometry::twips(panel->frameWidth());
    topicLabel = makeLabel(topicPanel, QString(), comicSans(18, true), panelBorder, panelBorder, 4470, 1095,
                           Qt::AlignHCenter | Qt::AlignTop);
    topicLabel->setWordWrap(true);

    scoreCaption = makeLabel(Background, QStringLiteral("Score:"), comicSans(14.25), 10320, 2340, 915, 375);
    setTextColour(scoreCaption, Qt::white);
    scoreCaption->hide();
    MyScore = makeLabel(Background, QString(), designFont(QStringLiteral("MS Sans Serif"), 18), 11520, 2280, 735, 495,
                        Qt::AlignCenter);
    givePictureFrameLook(MyScore);
    MyScore->hide();

    answerField = new JigsawAnswerField(Background);
    QFont fieldFont = designFont(QStringLiteral("Courier New"), 26.25, true);
    // A field of "?" alone has no letter to tie it to the typewriter face, and without the
    // hint the desktop's font matching draws it in a proportional face.
    fieldFont.setStyleHint(QFont::TypeWriter);
    answerField->setFont(fieldFont);
    geometry::place(answerField, 3180, 4920, 7755, 660);
    // The word stays readable while the field is closed, as when a lost picture shows it.
    QPalette fieldColours = answerField->palette();
    fieldColours.setColor(QPalette::Disabled, QPalette::Base, fieldColours.color(QPalette::Active, QPalette::Base));
    fieldColours.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
    answerField->setPalette(fieldColours);
    answerField->setEnabled(false);

    const QFont buttonFont = comicSans(14.25);
    okButton = makeGameButton(QStringLiteral("OK"), QString(), {6150, 7800});

    previewKeys();

    connect(okButton, &QPushButton::clicked, this, &Jigsaw::sendAnswer);
    connect(&Keyboard.Letter, &KeyArray::clicked, this, &Jigsaw::onLetterKey);
    connect(&Keyboard.Char, &KeyArray::clicked, this, &Jigsaw::onAccentKey);
    connect(&slideTimer, &Timer::tick, this, &Jigsaw::onSlideTimer);
    connect(&uncoverTimer, &Timer::tick, this, &Jigsaw::onUncoverTimer);
    connect(&endPuzzleTimer, &Timer::tick, this, &Jigsaw::onEndPuzzleTimer);
}

void Jigsaw::clearGame()
{
    for (Timer* timer : {&slideTimer, &endPuzzleTimer, &uncoverTimer})
        timer->setEnabled(false);
    okButton->hide();
    MyScore->clear();
    MyScore->hide();
    scoreCaption->hide();
    topicPanel->hide();
    PictureBox->clear();
    topicLabel->clear();
    placeWhiteCover(0);
    CutLines->hide();
    coverEveryPiece();
    answerField->clear();
    setFieldOpen(false);
    Keyboard.letterPanel->hide();
    Keyboard.FrenchChars->hide();
    Keyboard.labelLetterKeys();
}

void Jigsaw::beforeLeavingForMenu() { okButton->hide(); }

void Jigsaw::startGame()
{
    TotalScore = 0;
    MyScore->setNum(0);
    MyScore->show();
    scoreCaption->show();
    PuzzleNumber = 0;
    Background->setFocus();
    newPuzzle();
}

void Jigsaw::newPuzzle()
{
    ++PuzzleNumber;
    CutLines->hide();
    placeWhiteCover(0);
    coverEveryPiece();

    if (!drawTopicAndWord()) {
        // The user has been told what went wrong; there is no picture to play.
        resetScreen();
        return;
    }
    PictureBox->setPixmap(wordPicture(wordInPlay()));

    topicLabel->setText(QStringLiteral("Thème: ") + m_words->shortTitle);
    const jigsaw::PanelPlace panel = jigsaw::topicPanelFor(topicLabel->text());
    geometry::place(topicPanel, 4680, panel.top, 4575, panel.height);
    topicPanel->show();

    answerField->maskAnswer(shownWord(wordInPlay()));

    for (int k : jigsaw::drawOpeningPieces())
        uncover(k);
    slideTimer.setEnabled(true);
    Tries = 1;
}

bool Jigsaw::drawTopicAndWord()
{
    std::optional<WordSet> topic = loadOtherRandomTopic(LastTopic, [this](const WordSet& set) {
        WordNumber = drawPlayableWord(set, [](const Word& word) { return jigsaw::isPlayable(shownWord(word)); });
        if (WordNumber >= 0)
            return true;
        // A set with no word to write is as unusable as one that will not load.
        reportSetError({InvalidFileMessage, set.title + QStringLiteral(" has no word with a letter to write.")});
        return false;
    });
    if (!topic)
        return false;
    m_words = std::move(topic);
    return true;
}

void Jigsaw::onSlideTimer()
{
    placeWhiteCover(whiteCoverTop + SlideStep);
    if (whiteCoverTop <= SlideEnd)
        return;
    slideTimer.setEnabled(false);
    setFieldOpen(true);
    Keyboard.FrenchChars->show();
    Keyboard.letterPanel->setVisible(state().ShowKeyboard);
    answerField->setFocus();
    okButton->show();
}

void Jigsaw::sendAnswer()
{
    setFieldOpen(false);
    // Off the field and its keys, and never onto "Arrêter" by chance when "OK" goes.
    Background->setFocus();
    okButton->hide();
    checkAnswer();
}

void Jigsaw::checkAnswer()
{
    if (answerField->text() == answerField->answerWord()) {
        PuzzleSolved = true;
        endPuzzle();
        return;
    }
    const int wrongAnswers = Tries;
    ++Tries;
    if (wrongAnswers != jigsaw::WrongAnswersToLose) {
        answerField->markWrongLetters();
        playEffect(QStringLiteral("error.wav"));
        uncoverTimer.setEnabled(true);
    } else {
        PuzzleSolved = false;
        answerField->showAnswerWord();
        endPuzzle();
    }
}

void Jigsaw::onUncoverTimer()
{
    uncoverTimer.setEnabled(false);
    uncover(jigsaw::drawCoveredPiece(m_covered));
    setFieldOpen(true);
    answerField->setFocus();
    okButton->show();
}

void Jigsaw::endPuzzle()
{
    CutLines->show();
    m_covered.fill(false);
    for (int k = 0; k < jigsaw::PieceCount; ++k) {
        Cover[k]->hide();
        Piece[k]->hide();
    }
    Keyboard.letterPanel->hide();
    Keyboard.FrenchChars->hide();
    playWord(wordInPlay());
    endPuzzleTimer.setEnabled(true);
}

void Jigsaw::onEndPuzzleTimer()
{
    endPuzzleTimer.setEnabled(false);
    WinGame& box = dialogs().winGame();
    setTextColour(box.messageLine, Qt::black);
    if (PuzzleSolved) {
        TotalScore += jigsaw::pointsFor(Tries);
        MyScore->setNum(TotalScore);
    }
    const jigsaw::Verdict verdict = jigsaw::verdictFor(PuzzleSolved, Tries, PuzzleNumber, TotalScore);
    ResultBox::setLine(box.titleLine, verdict.title, verdict.titleTip);
    ResultBox::setLine(box.messageLine, verdict.text, verdict.textTip);
    playEffect(verdict.sound);

    stopButton->hide();
    box.placeCentredOver(*Background, ResultBoxMiddle, ResultBoxTop);
    // A smaller message for this game only: the box is shared, so its font goes back after.
    const QFont messageFont = box.messageLine->font();
    QFont smaller = messageFont;
    smaller.setPointSizeF(ResultMessagePoints);
    box.messageLine->setFont(smaller);
    platform::showModal(box);
    box.messageLine->setFont(messageFont);
    stopButton->show();

    if (PuzzleNumber == jigsaw::PuzzlesPerGame) {
        resetScreen();
        return;
    }
    Background->setFocus();
    newPuzzle();
}

void Jigsaw::onLetterKey(int code)
{
    if (!m_answerOpen)
        return;
    answerField->pressLetterKey(code);
    answerField->setFocus();
}

void Jigsaw::onAccentKey(int k)
{
    if (!m_answerOpen)
        return;
    answerField->pressAccentKey(accentKeyTag(k));
    answerField->setFocus();
}

bool Jigsaw::previewKey(QKeyEvent* key)
{
    // On the field, on its keys, on the picture or on a button: Space still presses a button.
    if (!m_answerOpen)
        return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        sendAnswer();
        return true;
    }
    // A character typed while a button has the focus (say, after Tab to "OK") is for the
    // answer all the same.
    const QString typed = key->text();
    const bool typesCharacter = typed.size() == 1 && typed.at(0).isPrint() && typed.at(0) != u' '
                                && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!typesCharacter || focusWidget() == answerField)
        return false;
    answerField->setFocus();
    QCoreApplication::sendEvent(answerField, key);
    return true;
}

void Jigsaw::uncover(int k)
{
    m_covered[k] = false;
    Cover[k]->hide();
    Piece[k]->show();
}

void Jigsaw::coverEveryPiece()
{
    m_covered.fill(true);
    for (int k = 0; k < jigsaw::PieceCount; ++k) {
        Cover[k]->show();
        Piece[k]->hide();
    }
}

void Jigsaw::placeWhiteCover(int top)
{
    whiteCoverTop = top;
    const int border = geometry::twips(PictureBox->frameWidth());
    geometry::move(whiteCover, border, border + top);
}

void Jigsaw::setFieldOpen(bool open)
{
    m_answerOpen = open;
    answerField->setEnabled(open);
    // The keys do nothing while the field is closed, and look it.
    Keyboard.letterPanel->setEnabled(open);
    Keyboard.FrenchChars->setEnabled(open);
}
