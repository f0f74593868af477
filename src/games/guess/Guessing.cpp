// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/guess/Guessing.h"

#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/Random.h"
#include "base/SharedState.h"
#include "base/Sound.h"
#include "base/Widgets.h"
#include "dialogs/ResultBoxes.h"
#include "frame/SharedDialogs.h"
#include "games/guess/GuessAnswerField.h"
#include "words/WordDisplay.h"
#include "words/WordMedia.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using namespace guess;

namespace {

constexpr int TypingStartMs = 1200;
constexpr int TypingStepMs = 300;
constexpr int TypingEndMs = 1000;
// The word list panel is this much wider than the list.
constexpr int WordListMargin = 300;
// The result box's top, below the top of Background.
constexpr int ResultTop = 4900;

const QString TurnCaption = QStringLiteral("Joueur: ");

const TopicGameDescription& guessDescription()
{
    static const TopicGameDescription description{
        .game = {.number = GuessGame,
                 .caption = QStringLiteral("Devine quoi!"),
                 .backColour = QColor(255, 224, 192),
                 .optionsButton = {8880, 8160},
                 .notesButton = {2520, 9000},
                 .menuButton = {8880, 9000},
                 .optionsTip = QStringLiteral(" Options "),
                 .notesTip = QStringLiteral(" Notes "),
                 .menuTip = QStringLiteral(" Menu "),
                 .options = {.levels = true,
                             // The first of the pair stands for HideUsedWords true.
                             .usedWords = UsedWordsCaptions{.hideCaption = QStringLiteral(" Montrer les mots"),
                                                            .hideTip = QStringLiteral(" Show the words "),
                                                            .keepCaption = QStringLiteral(" Cacher les mots"),
                                                            .keepTip = QStringLiteral(" Hide the words ")},
                             .typedAnswers = true}},
        // The review shows its words in the game's own picture frame and word box.
        .layout = {.startButton = {6150, 7200},
                   .stopButton = {6150, 9000},
                   .changePlayersButton = {2520, 8160},
                   .changeWordsButton = {5700, 8160},
                   .seeWordsButton = {5700, 9000},
                   .reviewStepButton = {6150, 5760},
                   .reviewAgainButton = {6150, 7200}}};
    return description;
}

QPushButton* gameButton(QWidget* parent, const QString& caption, const QString& tip, int left, int top)
{
    QPushButton* button = makeButton(parent, caption, ButtonTeal, comicSans(14.25), left, top, 1875, 615, tip);
    button->hide();
    return button;
}

// A label that sizes itself to its text, on the board's own colour.
QLabel* nameLabel(QWidget* parent, int left, int top, Qt::Alignment alignment)
{
    QLabel* label = makeLabel(parent, QString(), comicSans(14.25), left, top, 0, 0, alignment);
    label->hide();
    return label;
}

QLabel* scoreLabel(QWidget* parent, int left, int top)
{
    QLabel* label = makeLabel(parent, QString(), designFont(QStringLiteral("MS Sans Serif"), 18), left, top, 735, 495,
                              Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    setColours(label, Qt::white, Qt::black);
    return label;
}

} // namespace

const KeyboardLayout& guessKeyboard()
{
    // The letter panel shows when the keyboard option asks for it; "u" stands off the grid.
    static const KeyboardLayout layout{.firstCode = 97,
                                       .capitalsAtLoad = true,
                                       .letters = QRect(3240, 6840, 7725, 1200),
                                       .panelColour = QColor(255, 224, 192),
                                       .lettersShownAtLoad = false,
                                       .offGridCode = 'u',
                                       .offGridLeft = 4080,
                                       .accents = QRect(3840, 6315, 6855, 525)};
    return layout;
}

Guessing::Guessing(SharedDialogs& dialogs, std::optional<WordSet>& topicSet)
    : TopicGame(guessDescription(), dialogs, topicSet), Keyboard(guessKeyboard(), Background)
{
    PictureBox = makePictureFrame(Background, 5160, 1800, 3780, 2730);
    picture = new QLabel(PictureBox);

    wordListPanel = makePictureFrame(Background, 480, 375, 3855, 4140);
    setBackColour(wordListPanel, Qt::white);
    wordListPanel->hide();
    const int border = geometry::twips(wordListPanel->frameWidth());
    WordList = makeLabel(wordListPanel, QString(), comicSans(15.75), border + 120, border + 60, 0, 0);
    setTextColour(WordList, Qt::black);

    WordBox = makeWordBox(Background, 4260, 4680, 5535, 675);
    answerField = new GuessAnswerField(Background);
    answerField->setFont(comicSans(21.75));
    answerField->setFrame(false);
    geometry::place(answerField, 4330, 4710, 5425, 630);
    answerField->hide();
    answerField->setEnabled(false);
    // After the reveal the answer stays in view while it is judged: as readable as it was typed.
    QPalette judged = answerField->palette();
    judged.setColor(QPalette::Disabled, QPalette::Text, judged.color(QPalette::Active, QPalette::Text));
    judged.setColor(QPalette::Disabled, QPalette::Base, judged.color(QPalette::Active, QPalette::Base));
    answerField->setPalette(judged);
    AnswerBox =
        makeLabel(Background, QString(), comicSans(21.75), 4440, 4710, 5235, 630, Qt::AlignLeft | Qt::AlignVCenter);
    setTextColour(AnswerBox, Qt::black);

    PlayerName = nameLabel(Background, 5280, 5640, Qt::AlignLeft | Qt::AlignTop);
    PlayerName->setText(TurnCaption);
    PlayerName->setToolTip(QStringLiteral(" Player's name "));
    PlayerName->adjustSize();
    PlayA = nameLabel(Background, 10560, 1560, Qt::AlignCenter);
    PlayB = nameLabel(Background, 10560, 3240, Qt::AlignCenter);
    ScoreA = scoreLabel(Background, 10800, 2160);
    ScoreB = scoreLabel(Background, 10800, 3840);

    // The keys type into the answer field without taking its focus, so that its caret and
    // selection stay where the player put them; Tab still reaches them.
    for (const KeyArray* keys : {&Keyboard.Letter, &Keyboard.Char}) {
        for (const auto& [number, key] : keys->keys())
            key->setFocusPolicy(Qt::TabFocus);
    }

    nextTurnButton = gameButton(Background, QStringLiteral("Suivant"), QStringLiteral(" Next "), 6150, 7200);
    okButton = gameButton(Background, QStringLiteral("OK"), QStringLiteral(" Again "), 6150, 8160);

    attachReview(PictureBox, picture, WordBox, {answerField}, {WordBox});

    // A click on the board, on the word list or on its panel (the labels pass their clicks on
    // to the board) puts the typing back into the answer field.
    Background->installEventFilter(this);

    connect(nextTurnButton, &QPushButton::clicked, this, &Guessing::nextTurn);
    connect(okButton, &QPushButton::clicked, this, &Guessing::giveAnswer);
    connect(answerField, &GuessAnswerField::enterPressed, this, &Guessing::giveAnswer);
    connect(&Keyboard.Letter, &KeyArray::clicked, this, &Guessing::onLetterKey);
    connect(&Keyboard.Char, &KeyArray::clicked, this, &Guessing::onAccentKey);
    connect(&judgeTimer, &Timer::tick, this, &Guessing::judgeAnswer);
    connect(&resultTimer, &Timer::tick, this, &Guessing::showResult);
    connect(&typingTimer, &Timer::tick, this, &Guessing::typeNextCharacter);
}

int Guessing::hiddenWord() const { return m_pictureOrder[m_picturePos]; }

bool Guessing::computerOnTurn() const { return state().players.isComputer(m_currentPlayer); }

void Guessing::showPlayers()
{
    const SharedState& s = state();
    PlayA->setText(s.players.PlayerAName);
    PlayB->setText(s.players.PlayerBName);
    for (QLabel* name : {PlayA, PlayB}) {
        name->adjustSize();
        name->show();
    }
}

void Guessing::startGame()
{
    okButton->show();
    newGame();
}

void Guessing::stopGame()
{
    for (Timer* timer : {&HandOffTimer, &resultTimer, &backToMenuTimer, &typingTimer, &judgeTimer})
        timer->setEnabled(false);
    // A game stopped while the computer types must not start the next one's typing late.
    typingTimer.setInterval(TypingStartMs);
    Keyboard.letterPanel->hide();
    Keyboard.FrenchChars->hide();
    nextTurnButton->hide();
    okButton->hide();
    wordListPanel->hide();
    WordBox->clear();
    answerField->clear();
    picture->clear();
    answerField->show();
    answerField->setEnabled(false);
    AnswerBox->hide();
    PlayerName->clear();
    PlayerName->hide();
    // The keys follow the letter case from the opening of the screen on.
    Keyboard.labelLetterKeys();
}

void Guessing::newGame()
{
    m_pictureOrder = drawPictureOrder([] { return randomInt(WordsPerSet); });
    m_wordFound = {};
    m_timesShown = {};
    m_pointsA = 0;
    m_pointsB = 0;
    ScoreA->setText(QStringLiteral("0"));
    ScoreB->setText(QStringLiteral("0"));
    m_picturePos = -1;
    m_previousWord = -1;
    if (state().HideUsedWords) {
        // The whole list stays for the whole game: found words are not taken off it.
        QString list;
        for (int n = 0; n < WordsPerSet; ++n)
            list += word(n).shown + u'\n';
        WordList->setText(list);
        WordList->adjustSize();
        wordListPanel->resize(WordList->width() + geometry::px(WordListMargin), wordListPanel->height());
        wordListPanel->show();
    }
    nextTurn();
}

void Guessing::nextTurn()
{
    m_revealed = false;
    nextTurnButton->hide();
    AnswerBox->clear();
    answerField->clear();
    AnswerBox->hide();
    answerField->hide();

    m_currentPlayer = m_currentPlayer + 1 > 2 ? 1 : m_currentPlayer + 1;
    showWhoseTurn(PlayerName, TurnCaption, m_currentPlayer);

    if (m_picturePos >= 0)
        m_previousWord = hiddenWord();
    m_picturePos = nextPicturePos(m_picturePos, m_pictureOrder, m_wordFound);

    showPictureIn(picture, QPixmap(state().PicturesFolder + QStringLiteral("question_mark.jpg")), PictureBox);
    WordBox->clear();

    const QString& hidden = word(hiddenWord()).shown;
    answerField->hiddenWord = hidden;
    answerField->setText(articleOf(hidden));

    const bool human = !computerOnTurn();
    if (human) {
        answerField->end(false);
        answerField->show();
        answerField->setEnabled(true);
        Keyboard.FrenchChars->show();
        Keyboard.letterPanel->setVisible(state().ShowKeyboard);
        answerField->setFocus();
    } else {
        AnswerBox->setText(answerField->text());
        AnswerBox->show();
        m_typedCount = static_cast<int>(AnswerBox->text().size());
        startComputerTurn();
    }
    // "OK" is the person's: a press while the computer types would judge half a word.
    okButton->setEnabled(human);
}

void Guessing::startComputerTurn()
{
    QStringList shown;
    for (const Word& w : words().words)
        shown.append(w.shown);
    const ComputerTurn turn{state().Difficulty, hiddenWord(), m_previousWord, m_pointsA + m_pointsB,
                            AnswerBox->text(),  shown,        m_wordFound,    m_timesShown};
    m_computerGuess = guess::computerChooseWord(turn, [] { return randomInt(WordsPerSet); });
    Background->setFocus();
    typingTimer.setEnabled(true);
}

void Guessing::typeNextCharacter()
{
    typingTimer.setInterval(TypingStepMs);
    ++m_typedCount;
    const QString& guess = word(m_computerGuess).shown;
    if (m_typedCount > guess.size()) {
        typingTimer.setEnabled(false);
        typingTimer.setInterval(TypingStartMs);
        revealPicture();
        return;
    }
    AnswerBox->setText(guess.left(m_typedCount));
    if (guess.at(m_typedCount - 1) != u' ')
        playEffect(QStringLiteral("click.wav"));
    if (m_typedCount == guess.size())
        typingTimer.setInterval(TypingEndMs);
}

void Guessing::giveAnswer()
{
    Keyboard.FrenchChars->hide();
    Keyboard.letterPanel->hide();
    revealPicture();
}

void Guessing::revealPicture()
{
    if (m_revealed)
        return;
    m_revealed = true;
    // The answer is complete from here on: whatever the computer had still to type is not typed.
    typingTimer.setEnabled(false);
    typingTimer.setInterval(TypingStartMs);
    // The focus leaves the answer field for the board rather than for the next button, so
    // that a second Enter does not press "Arrêter".
    Background->setFocus();
    answerField->setEnabled(false);
    okButton->setEnabled(false);
    const Word& hidden = word(hiddenWord());
    showPictureIn(picture, wordPicture(hidden), PictureBox);
    playWord(hidden);
    judgeTimer.setEnabled(true);
}

void Guessing::judgeAnswer()
{
    judgeTimer.setEnabled(false);
    const int n = hiddenWord();
    const Word& hidden = word(n);
    const bool right = isRightAnswer(answerField->text(), hidden.shown, hidden.capitals)
                       || isRightAnswer(AnswerBox->text(), hidden.shown, hidden.capitals);
    if (!right) {
        playEffect(QStringLiteral("uhu.wav"));
    } else {
        if (m_currentPlayer == 1)
            ScoreA->setText(QString::number(++m_pointsA));
        else
            ScoreB->setText(QString::number(++m_pointsB));
        m_wordFound[n] = true;
        playEffect(QStringLiteral("dingdong.wav"));
    }
    if (m_pointsA + m_pointsB == WordsPerSet) {
        resultTimer.setEnabled(true);
        return;
    }
    ++m_timesShown[n];
    nextTurnButton->show();
    nextTurnButton->setFocus();
}

void Guessing::showResult()
{
    resultTimer.setEnabled(false);
    const int winner = m_pointsB < m_pointsA ? 1 : 2;
    WinGame& box = dialogs().winGame();
    announceWinner(box, state().players, winner);
    box.placeTopOver(*Background, ResultTop);
    platform::showModal(box);
    stop();
}

void Guessing::insertAtCaret(QChar character)
{
    answerField->insert(QString(character));
    answerField->setFocus();
}

void Guessing::onLetterKey(int code)
{
    if (answerField->isHidden() || !answerField->isEnabled())
        return;
    insertAtCaret(letterKeyCharacter(code, answerField->hiddenWord, answerField->caretPosition()));
}

void Guessing::onAccentKey(int k)
{
    if (answerField->isHidden() || !answerField->isEnabled())
        return;
    insertAtCaret(accentKeyCharacter(accentKeyTag(k), answerField->hiddenWord, answerField->caretPosition()));
}

bool Guessing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Background && event->type() == QEvent::MouseButtonPress && answerField->isEnabled())
        answerField->setFocus();
    return TopicGame::eventFilter(watched, event);
}
