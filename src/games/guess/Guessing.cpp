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
    : TopicGame(guessDescription(), dialogs, topicSet), Keyboard(guessKeyboard(), Background),
      Picture2(Keyboard.letterPanel), FrenchChars(Keyboard.FrenchChars), Letter(Keyboard.Letter), Char(Keyboard.Char),
      Command11(ReviewAgainButton)
{
    PictureBox = makePictureFrame(Background, 5160, 1800, 3780, 2730);
    Image1 = new QLabel(PictureBox);

    Picture1 = makePictureFrame(Background, 480, 375, 3855, 4140);
    setBackColour(Picture1, Qt::white);
    Picture1->hide();
    const int border = geometry::twips(Picture1->frameWidth());
    WordList = makeLabel(Picture1, QString(), comicSans(15.75), border + 120, border + 60, 0, 0);
    setTextColour(WordList, Qt::black);

    WordBox = makeWordBox(Background, 4260, 4680, 5535, 675);
    TextBox = new GuessAnswerField(Background);
    TextBox->setFont(comicSans(21.75));
    TextBox->setFrame(false);
    geometry::place(TextBox, 4330, 4710, 5425, 630);
    TextBox->hide();
    TextBox->setEnabled(false);
    // After the reveal the answer stays in view while it is judged: as readable as it was typed.
    QPalette judged = TextBox->palette();
    judged.setColor(QPalette::Disabled, QPalette::Text, judged.color(QPalette::Active, QPalette::Text));
    judged.setColor(QPalette::Disabled, QPalette::Base, judged.color(QPalette::Active, QPalette::Base));
    TextBox->setPalette(judged);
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
    for (const KeyArray* keys : {&Letter, &Char}) {
        for (const auto& [number, key] : keys->keys())
            key->setFocusPolicy(Qt::TabFocus);
    }

    Command10 = gameButton(Background, QStringLiteral("Suivant"), QStringLiteral(" Next "), 6150, 7200);
    Command12 = gameButton(Background, QStringLiteral("OK"), QStringLiteral(" Again "), 6150, 8160);

    attachReview(PictureBox, Image1, WordBox, {TextBox}, {WordBox});

    // A click on the board, on the word list or on its panel (the labels pass their clicks on
    // to the board) puts the typing back into the answer field.
    Background->installEventFilter(this);

    connect(Command10, &QPushButton::clicked, this, &Guessing::NextTurn);
    connect(Command12, &QPushButton::clicked, this, &Guessing::giveAnswer);
    connect(TextBox, &GuessAnswerField::enterPressed, this, &Guessing::giveAnswer);
    connect(&Letter, &KeyArray::clicked, this, &Guessing::onLetterKey);
    connect(&Char, &KeyArray::clicked, this, &Guessing::onAccentKey);
    connect(&Timer5, &Timer::tick, this, &Guessing::onTimer5);
    connect(&Timer2, &Timer::tick, this, &Guessing::ShowResult);
    connect(&Timer4, &Timer::tick, this, &Guessing::onTimer4);
}

int Guessing::hiddenWord() const { return state().PictureOrder[PicturePos]; }

bool Guessing::computerOnTurn() const { return PlayerName->text() == TurnCaption + ComputerName; }

void Guessing::LabelLetterKeys() { Keyboard.LabelLetterKeys(); }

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
    Command12->show();
    NewGame();
}

void Guessing::stopGame()
{
    for (Timer* timer : {&HandOffTimer, &Timer2, &Timer3, &Timer4, &Timer5})
        timer->setEnabled(false);
    // A game stopped while the computer types must not start the next one's typing late.
    Timer4.setInterval(TypingStartMs);
    Picture2->hide();
    FrenchChars->hide();
    Command10->hide();
    Command12->hide();
    Picture1->hide();
    WordBox->clear();
    TextBox->clear();
    Image1->clear();
    TextBox->show();
    TextBox->setEnabled(false);
    AnswerBox->hide();
    PlayerName->clear();
    PlayerName->hide();
    // The keys follow the letter case from the opening of the screen on.
    LabelLetterKeys();
}

void Guessing::NewGame()
{
    SharedState& s = state();
    const WordNumbers order = DrawPictureOrder([] { return RandomInt(WordsPerSet); });
    std::copy(order.begin(), order.end(), s.PictureOrder.begin());
    WordFound = {};
    TimesShown = {};
    s.PointsA = 0;
    s.PointsB = 0;
    ScoreA->setText(QStringLiteral("0"));
    ScoreB->setText(QStringLiteral("0"));
    PicturePos = -1;
    PreviousWord = -1;
    if (s.HideUsedWords) {
        // The whole list stays for the whole game: found words are not taken off it.
        QString list;
        for (int n = 0; n < WordsPerSet; ++n)
            list += word(n).shown + u'\n';
        WordList->setText(list);
        WordList->adjustSize();
        Picture1->resize(WordList->width() + geometry::px(WordListMargin), Picture1->height());
        Picture1->show();
    }
    NextTurn();
}

void Guessing::NextTurn()
{
    SharedState& s = state();
    m_revealed = false;
    Command10->hide();
    AnswerBox->clear();
    TextBox->clear();
    AnswerBox->hide();
    TextBox->hide();

    s.CurrentPlayer = s.CurrentPlayer + 1 > 2 ? 1 : s.CurrentPlayer + 1;
    TurnName = s.players.name(s.CurrentPlayer);
    showWhoseTurn(PlayerName, TurnCaption, s.CurrentPlayer);

    if (PicturePos >= 0)
        PreviousWord = hiddenWord();
    PicturePos = NextPicturePos(PicturePos, std::span(s.PictureOrder).first<WordsPerSet>(), WordFound);

    showPictureIn(Image1, QPixmap(s.PicturesFolder + QStringLiteral("question_mark.jpg")), PictureBox);
    WordBox->clear();

    const QString& hidden = word(hiddenWord()).shown;
    TextBox->hiddenWord = hidden;
    TextBox->setText(ArticleOf(hidden));

    const bool human = !computerOnTurn();
    if (human) {
        TextBox->end(false);
        TextBox->show();
        TextBox->setEnabled(true);
        FrenchChars->show();
        Picture2->setVisible(s.ShowKeyboard);
        TextBox->setFocus();
    } else {
        AnswerBox->setText(TextBox->text());
        AnswerBox->show();
        TypedCount = static_cast<int>(AnswerBox->text().size());
        ComputerChooseWord();
    }
    // "OK" is the person's: a press while the computer types would judge half a word.
    Command12->setEnabled(human);
}

void Guessing::ComputerChooseWord()
{
    const SharedState& s = state();
    QStringList shown;
    for (const Word& w : words().words)
        shown.append(w.shown);
    const ComputerTurn turn{s.Difficulty,      hiddenWord(), PreviousWord, s.PointsA + s.PointsB,
                            AnswerBox->text(), shown,        WordFound,    TimesShown};
    ComputerGuess = ::ComputerChooseWord(turn, [] { return RandomInt(WordsPerSet); });
    Background->setFocus();
    Timer4.setEnabled(true);
}

void Guessing::onTimer4()
{
    Timer4.setInterval(TypingStepMs);
    ++TypedCount;
    const QString& guess = word(ComputerGuess).shown;
    if (TypedCount > guess.size()) {
        Timer4.setEnabled(false);
        Timer4.setInterval(TypingStartMs);
        RevealPicture();
        return;
    }
    AnswerBox->setText(guess.left(TypedCount));
    if (guess.at(TypedCount - 1) != u' ')
        PlayEffect(QStringLiteral("click.wav"));
    if (TypedCount == guess.size())
        Timer4.setInterval(TypingEndMs);
}

void Guessing::giveAnswer()
{
    FrenchChars->hide();
    Picture2->hide();
    RevealPicture();
}

void Guessing::RevealPicture()
{
    if (m_revealed)
        return;
    m_revealed = true;
    // The answer is complete from here on: whatever the computer had still to type is not typed.
    Timer4.setEnabled(false);
    Timer4.setInterval(TypingStartMs);
    // The focus leaves the answer field for the board rather than for the next button, so
    // that a second Enter does not press "Arrêter".
    Background->setFocus();
    TextBox->setEnabled(false);
    Command12->setEnabled(false);
    const Word& hidden = word(hiddenWord());
    showPictureIn(Image1, wordPicture(hidden), PictureBox);
    playWord(hidden);
    Timer5.setEnabled(true);
}

void Guessing::onTimer5()
{
    Timer5.setEnabled(false);
    SharedState& s = state();
    const int n = hiddenWord();
    const Word& hidden = word(n);
    const bool right = IsRightAnswer(TextBox->text(), hidden.shown, hidden.capitals)
                       || IsRightAnswer(AnswerBox->text(), hidden.shown, hidden.capitals);
    if (!right) {
        PlayEffect(QStringLiteral("uhu.wav"));
    } else {
        if (s.CurrentPlayer == 1)
            ScoreA->setText(QString::number(++s.PointsA));
        else
            ScoreB->setText(QString::number(++s.PointsB));
        WordFound[n] = true;
        PlayEffect(QStringLiteral("dingdong.wav"));
    }
    if (s.PointsA + s.PointsB == WordsPerSet) {
        Timer2.setEnabled(true);
        return;
    }
    ++TimesShown[n];
    Command10->show();
    Command10->setFocus();
}

void Guessing::ShowResult()
{
    Timer2.setEnabled(false);
    const SharedState& s = state();
    const int winner = s.PointsB < s.PointsA ? 1 : 2;
    TurnName = s.players.name(winner);
    WinGame& box = dialogs().winGame();
    announceWinner(box, s.players, winner);
    box.placeTopOver(*Background, ResultTop);
    platform::showModal(box);
    Stop();
}

void Guessing::insertAtCaret(QChar character)
{
    TextBox->insert(QString(character));
    TextBox->setFocus();
}

void Guessing::onLetterKey(int code)
{
    if (TextBox->isHidden() || !TextBox->isEnabled())
        return;
    insertAtCaret(LetterKeyCharacter(code, TextBox->hiddenWord, TextBox->caretPosition()));
}

void Guessing::onAccentKey(int k)
{
    if (TextBox->isHidden() || !TextBox->isEnabled())
        return;
    insertAtCaret(AccentKeyCharacter(accentKeyTag(k), TextBox->hiddenWord, TextBox->caretPosition()));
}

bool Guessing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Background && event->type() == QEvent::MouseButtonPress && TextBox->isEnabled())
        TextBox->setFocus();
    return TopicGame::eventFilter(watched, event);
}
