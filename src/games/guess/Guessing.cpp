#include "games/guess/Guessing.h"

#include "dialogs/OnScreenKeyboard.h"
#include "shell/base/Geometry.h"
#include "shell/base/SharedState.h"
#include "shell/base/Widgets.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const TopicGameDescription& guessDescription()
{
    static const TopicGameDescription description{
        {GuessGame, QStringLiteral("Devine quoi!"), QColor(255, 224, 192), BackgroundWindow::Border::FixedSingle,
         {13935, 10305}, {8880, 8160}, {2520, 9000}, {8880, 9000}, false, QStringLiteral(" Options "),
         QStringLiteral(" Notes "), QStringLiteral(" Menu "), 20, false,
         OptionGroups{.levels = true,
                      .usedWords = UsedWordsCaptions{QStringLiteral(" Montrer les mots"),
                                                     QStringLiteral(" Show the words "),
                                                     QStringLiteral(" Cacher les mots"),
                                                     QStringLiteral(" Hide the words ")},
                      .typedAnswers = true}},
        {{6150, 7200}, {6150, 9000}, {2520, 8160}, {5700, 8160}, {5700, 9000}, {6150, 5760}, {6150, 7200},
         std::nullopt},
        PlayerQuestions{},
        20};
    return description;
}

} // namespace

const KeyboardLayout& guessKeyboard()
{
    static const KeyboardLayout layout{97,  true, QRect(3240, 6840, 7725, 1200), QColor(255, 224, 192),
                                       false, false, true, 'u', 4080, QRect(3840, 6315, 6855, 525), true};
    return layout;
}

Guessing::Guessing(SharedDialogs& dialogs) : TopicGame(guessDescription(), dialogs), Command11(ReviewAgainButton)
{
    PictureBox = makePictureFrame(Background, 5160, 1800, 3780, 2730);
    Image1 = new QLabel(PictureBox);
    WordBox = makeWordBox(Background, 4260, 4680, 5535, 675);
    TextBox = new QLineEdit(WordBox->parentWidget());
    TextBox->setFont(comicSans(21.75));
    TextBox->setFrame(false);
    geometry::place(TextBox, 4330, 4710, 5425, 630);
    TextBox->hide();
    TextBox->setEnabled(false);

    attachReview(PictureBox, Image1, WordBox, {TextBox}, {WordBox});
}

void Guessing::startGame() {}

void Guessing::stopGame()
{
    WordBox->clear();
    TextBox->hide();
}
