// SPDX-License-Identifier: GPL-3.0-or-later
// The guess-what screen played on the virtual clock with scripted draws, on a small catalogue
// of our own: whole games of two players and against the computer at each level, the answer
// field and its keys, and the timings of a turn.

#include "Fixtures.h"
#include "OpenGame.h"
#include "TestSets.h"
#include "WindowsTestEnvironment.h"

#include "app/MainMenu.h"
#include "app/Windows.h"
#include "base/Geometry.h"
#include "base/SharedState.h"
#include "dialogs/ResultBoxes.h"
#include "games/guess/GuessAnswerField.h"
#include "games/guess/Guessing.h"
#include "words/TopicTable.h"
#include "words/WordSet.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

using namespace guess;
using enum ComputerLevel;

namespace {

const QString Folder = QStringLiteral("Jeu");
// le: 0, 1, 5; la: 2, 3, 7; l': 4; les: 6; no article: 8.
const QStringList Words = {"le chat", "le chien", "la vache",       "la poule", "l'Égypte",
                           "le cœur", "les yeux", "la tour Eiffel", "léger"};
// What a player types after the article to be right (no key gives "œ").
const QStringList RightTyping = {"chat", "chien", "vache", "poule", "Égypte", "coeur", "yeux", "tour Eiffel", "léger"};

// The draw that gives word n of nine.
double wordDraw(int n) { return (n + 0.5) / WordsPerSet; }

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

QColor textColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

// Types text on the computer's keyboard, one key a character, accented letters included.
void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// The widget that has, or gets when its window is active, the keyboard focus.
bool focused(QWidget* widget) { return widget->window()->focusWidget() == widget; }

} // namespace

class GuessTest : public QObject
{
    Q_OBJECT

    DataFolder data;
    std::unique_ptr<WindowsTestEnvironment> env;

    Guessing& screen() { return windows().guessing(); }

    // The screen opened from the menu with the players and the set already there, on its
    // ready screen.
    Guessing& opened(const QString& second, bool twoPlayers)
    {
        SharedState& s = state();
        s.players.PlayerAName = QStringLiteral("Anne");
        s.players.PlayerBName = second;
        s.players.TwoPlayers = twoPlayers;
        giveTopicGames(loadedTopic(0));
        return openFromMenu<Guessing>(env->clock, GuessGame);
    }

    // Against the computer, as the player dialog's one-player choice leaves the players: the
    // second is the computer and bears its name.
    Guessing& opened(const QString& second = QStringLiteral("Paul")) { return opened(second, second != ComputerName); }

    // "Commencer" with the order given and any further draws after it.
    Guessing& started(const QList<int>& order, const QList<int>& furtherDraws = {},
                      const QString& second = QStringLiteral("Paul"))
    {
        Guessing& g = opened(second);
        std::vector<double> draws;
        for (int n : order)
            draws.push_back(wordDraw(n));
        for (int n : furtherDraws)
            draws.push_back(wordDraw(n));
        env->scriptRandom(draws);
        g.startButton->click();
        return g;
    }

    QList<int> identity() const { return {0, 1, 2, 3, 4, 5, 6, 7, 8}; }

    // A human turn: types the rest of the word (or what is given) on the computer's keyboard
    // and presses Enter; then the judgement.
    void answer(bool right)
    {
        Guessing& g = screen();
        if (right)
            typeText(g.answerField, RightTyping[g.hiddenWord()]);
        QTest::keyClick(g.answerField, Qt::Key_Return);
        env->clock.advance(1800);
    }

    // A computer turn from its start to its judgement: the typing of word `guess` after the
    // article shown, and the reveal.
    void computerPlays(int guess)
    {
        Guessing& g = screen();
        const QString& typed = Words[guess];
        const int toType = static_cast<int>(typed.size() - g.AnswerBox->text().size());
        env->clock.advance(1200 + 300 * (toType - 1) + 1000);
        QCOMPARE(g.AnswerBox->text(), typed);
        QVERIFY(g.judgeTimer.isEnabled());
        env->clock.advance(1800);
    }

    int pointsA() { return screen().ScoreA->text().toInt(); }
    int pointsB() { return screen().ScoreB->text().toInt(); }

    // The result box as it shows: its second line and tool tip, its colour, the sound then.
    struct Result
    {
        QString line;
        QString tip;
        QColor colour;
        QString sound;
    };
    void expectResult(Result& result)
    {
        env->responders.push_back([this, &result](QDialog& box) {
            auto& winGame = static_cast<WinGame&>(box);
            result = {winGame.messageLine->text(), winGame.messageLine->toolTip(), textColour(winGame.messageLine),
                      env->lastSound()};
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        data.writeCatalogue(DataFolder::record(topicTitleOf(0), Folder, Words));
        data.writePictures(Folder);
        data.writeSounds(Folder);
        DataFolder::writePicture(data.path() + QStringLiteral("Pictures/question_mark.jpg"), Qt::yellow);
        for (const char* effect : {"dingdong.wav", "uhu.wav", "click.wav", "success.wav", "laugh.wav"})
            DataFolder::writeSound(data.path() + QStringLiteral("Sounds/") + QLatin1String(effect));
    }

    void init() { env = std::make_unique<WindowsTestEnvironment>(data.path()); }
    void cleanup() { env.reset(); }

    void theReadyScreenShowsThePlayersAndKeysForTheLetterCase()
    {
        state().CapitalLetters = false;
        Guessing& g = opened();
        QVERIFY(env->modalsShown.isEmpty());
        QVERIFY(g.startButton->isVisible() && g.changePlayersButton->isVisible() && g.reviewButton->isVisible());
        QVERIFY(!g.stopButton->isVisible() && !g.nextTurnButton->isVisible() && !g.okButton->isVisible());
        QCOMPARE(g.PlayA->text(), QStringLiteral("Anne"));
        QCOMPARE(g.PlayB->text(), QStringLiteral("Paul"));
        QVERIFY(g.PlayA->isVisible() && g.PlayB->isVisible());
        QVERIFY(g.answerField->isVisible() && !g.answerField->isEnabled());
        QVERIFY(!g.AnswerBox->isVisible() && !g.PlayerName->isVisible() && !g.wordListPanel->isVisible());
        QVERIFY(!g.Keyboard.letterPanel->isVisible() && !g.Keyboard.FrenchChars->isVisible());
        // The keys show capitals at load and follow the option from the opening on.
        QCOMPARE(g.Keyboard.Letter['e']->text(), QStringLiteral("e"));
        QCOMPARE(g.Keyboard.Char[4]->text(), QStringLiteral("é"));
        QVERIFY(focused(g.startButton));
    }

    void theKeysAreRelabelledWhenTheOptionsClose()
    {
        Guessing& g = opened();
        state().CapitalLetters = true;
        g.optionsButton->click(); // the dialog closes at once, and the keys follow the option
        QCOMPARE(g.Keyboard.Letter['e']->text(), QStringLiteral("E"));
        QCOMPARE(g.Keyboard.Char[4]->text(), QStringLiteral("É"));
    }

    void aHumanTurnShowsTheFieldWithItsArticleAndTheKeys_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("keyboard shown") << true;
        QTest::newRow("keyboard hidden") << false;
    }

    void aHumanTurnShowsTheFieldWithItsArticleAndTheKeys()
    {
        QFETCH(bool, keyboard);
        state().ShowKeyboard = keyboard;
        Guessing& g = started({3, 0, 1, 2, 4, 5, 6, 7, 8});
        QCOMPARE(g.hiddenWord(), 3);
        QCOMPARE(g.PlayerName->text(), QStringLiteral("Joueur: Anne"));
        QCOMPARE(textColour(g.PlayerName), Blue);
        QCOMPARE(g.answerField->text(), QStringLiteral("la "));
        QCOMPARE(g.answerField->cursorPosition(), 3);
        QVERIFY(g.answerField->isVisible() && g.answerField->isEnabled() && focused(g.answerField));
        QVERIFY(!g.AnswerBox->isVisible());
        QVERIFY(g.Keyboard.FrenchChars->isVisible());
        QCOMPARE(g.Keyboard.letterPanel->isVisible(), keyboard);
        QVERIFY(g.okButton->isVisible() && g.okButton->isEnabled());
        QVERIFY(g.stopButton->isVisible());
        QVERIFY(!g.startButton->isVisible() && !g.optionsButton->isVisible() && !g.menuButton->isVisible());
        // The question mark, in a colour of its own.
        const QImage questionMark(data.path() + QStringLiteral("Pictures/question_mark.jpg"));
        QCOMPARE(g.picture->pixmap().toImage().pixelColor(12, 9), questionMark.pixelColor(12, 9));
        QVERIFY(g.WordBox->text().isEmpty());
        QCOMPARE(g.ScoreA->text(), QStringLiteral("0"));
        QCOMPARE(g.ScoreB->text(), QStringLiteral("0"));
    }

    // Whole game of two people: the order stays, turns alternate, found words leave the round
    // and the one with more of the nine points wins.
    void twoPlayersPlayToNinePoints()
    {
        state().HideUsedWords = true;
        const QList<int> order = {2, 5, 0, 7, 1, 8, 3, 6, 4};
        Guessing& g = started(order);
        QVERIFY(g.wordListPanel->isVisible());
        QCOMPARE(g.WordList->text(), Words.join(u'\n') + u'\n');

        struct Turn
        {
            int position;
            bool right;
        };
        // Anne plays the odd turns, Paul the even ones.
        // clang-format off
        const Turn turns[] = {
            {0, true}, {1, false}, {2, false}, {3, true}, {4, true}, {5, true}, {6, false}, {7, false}, {8, true},
            // Round again over 5, 0, 3 and 6; the others are found.
            {1, true}, {2, true}, {6, false}, {7, true},
            // Only word 3 is left: it comes again and again.
            {6, false}, {6, true}};
        // clang-format on
        int pointsA = 0;
        int pointsB = 0;
        const int turnCount = static_cast<int>(std::size(turns));
        for (int t = 0; t < turnCount; ++t) {
            const bool anne = t % 2 == 0;
            QCOMPARE(g.hiddenWord(), order[turns[t].position]);
            QCOMPARE(g.PlayerName->text(), anne ? QStringLiteral("Joueur: Anne") : QStringLiteral("Joueur: Paul"));
            QCOMPARE(textColour(g.PlayerName), anne ? Blue : Red);
            const int n = g.hiddenWord();
            QCOMPARE(g.answerField->text(), articleOf(Words[n]));

            if (turns[t].right)
                typeText(g.answerField, RightTyping[n]);
            QTest::keyClick(g.answerField, Qt::Key_Return);
            // Revealed: the picture and the word, and the field closed.
            QVERIFY(!g.answerField->isEnabled() && !g.okButton->isEnabled());
            QVERIFY(!g.Keyboard.FrenchChars->isVisible());
            QCOMPARE(env->lastSound(), Folder + u'/' + Folder + QString::number(n) + QStringLiteral(".wav"));
            env->clock.advance(1799);
            QCOMPARE(env->lastSound(), Folder + u'/' + Folder + QString::number(n) + QStringLiteral(".wav"));
            QVERIFY(!g.nextTurnButton->isVisible());
            env->clock.advance(1);

            (anne ? pointsA : pointsB) += turns[t].right ? 1 : 0;
            QCOMPARE(env->lastSound(), turns[t].right ? QStringLiteral("dingdong.wav") : QStringLiteral("uhu.wav"));
            QCOMPARE(g.ScoreA->text(), QString::number(pointsA));
            QCOMPARE(g.ScoreB->text(), QString::number(pointsB));
            // The list keeps found words.
            QCOMPARE(g.WordList->text(), Words.join(u'\n') + u'\n');
            if (t + 1 < turnCount) {
                QVERIFY(g.nextTurnButton->isVisible() && focused(g.nextTurnButton));
                g.nextTurnButton->click();
            }
        }
        QCOMPARE(pointsA, 6);
        QCOMPARE(pointsB, 3);

        // The last judgement leaves the result to its timer.
        QVERIFY(!g.nextTurnButton->isVisible());
        QVERIFY(g.resultTimer.isEnabled());
        Result result;
        expectResult(result);
        env->clock.advance(1199);
        QVERIFY(env->modalsShown.isEmpty());
        env->clock.advance(1);
        QCOMPARE(env->modalsShown, QStringList{"WinGame"});
        QCOMPARE(result.line, QStringLiteral("Anne gagne!"));
        QCOMPARE(result.tip, QStringLiteral(" Anne wins! "));
        QCOMPARE(result.colour, Blue);
        QCOMPARE(result.sound, QStringLiteral("success.wav"));
        QVERIFY(windows().winGame().titleLine->text().isEmpty());

        // Closing the box resets the screen; the scores stay in view.
        QVERIFY(g.startButton->isVisible() && focused(g.startButton));
        QVERIFY(!g.stopButton->isVisible() && !g.okButton->isVisible() && !g.wordListPanel->isVisible());
        QVERIFY(!g.PlayerName->isVisible());
        QVERIFY(g.picture->pixmap().isNull());
        QCOMPARE(g.ScoreA->text(), QStringLiteral("6"));

        // Anne played the last turn: the next game opens with Paul.
        env->scriptRandom({wordDraw(0), wordDraw(1), wordDraw(2), wordDraw(3), wordDraw(4), wordDraw(5), wordDraw(6),
                           wordDraw(7), wordDraw(8)});
        g.startButton->click();
        QCOMPARE(g.PlayerName->text(), QStringLiteral("Joueur: Paul"));
        QCOMPARE(g.ScoreA->text(), QStringLiteral("0"));
        QCOMPARE(g.hiddenWord(), 0);
    }

    // A game stopped with a word found: the next game has found none, and has no points.
    void aNewGameStartsFromNothingFound()
    {
        Guessing& g = started(identity());
        answer(true);
        QCOMPARE(pointsA(), 1);
        g.nextTurnButton->click();
        g.stopButton->click();
        env->scriptRandom({wordDraw(0), wordDraw(1), wordDraw(2), wordDraw(3), wordDraw(4), wordDraw(5), wordDraw(6),
                           wordDraw(7), wordDraw(8)});
        g.startButton->click();
        QCOMPARE(g.hiddenWord(), 0);
        QCOMPARE(g.ScoreA->text(), QStringLiteral("0"));
        answer(true);
        QCOMPARE(pointsA(), 1);
    }

    void theWordListShowsOnlyWithItsOption()
    {
        state().HideUsedWords = false;
        Guessing& g = started(identity());
        QVERIFY(!g.wordListPanel->isVisible());
    }

    // Against the computer: its choice at each of its turns, by level, and the end.
    void aGameAgainstTheComputer_data()
    {
        // clang-format off
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<bool>>("anneRight");
        QTest::addColumn<QList<int>>("computerDraws");
        QTest::addColumn<QList<int>>("computerGuesses");
        QTest::addColumn<int>("pointsA");
        QTest::addColumn<int>("pointsB");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("sound");

        // The order is 0 to 8. Novice: never the previous word while fewer than 8 points are
        // given (0 at turn 2, 2 at turn 4), but a found one (0 at turn 6).
        QTest::newRow("Novice") << int(Novice) << QList<bool>{true, true, true, true, true, true}
                                << QList<int>{0, 5, 2, 7, 0, 7, 1, 5} << QList<int>{5, 7, 0, 7, 1, 5} << 6 << 3
                                << "Anne gagne!" << " Anne wins! " << "success.wav";
        // Moyen: never a found word (1 at turn 6, 3 at turn 8), never another article (5 at
        // turn 4); with 8 points given the previous word may come (2 at turn 16).
        QTest::newRow("Moyen") << int(Moyen) << QList<bool>{false, false, true, false, false, false, true, false}
                               << QList<int>{0, 1, 2, 5, 3, 1, 0, 3, 7, 0, 5, 8, 2}
                               << QList<int>{1, 3, 0, 7, 0, 5, 8, 2} << 2 << 7 << "L'ordinateur gagne!"
                               << " The computer wins! " << "laugh.wav";
        // Expert: guesses until a word has had two turns, then knows it (turns 16, 18, 20).
        QTest::newRow("Expert") << int(Expert)
                                << QList<bool>{false, false, true, true, true, true, true, false, false, false, true}
                                << QList<int>{0, 5, 7, 1, 2, 1, 3, 0} << QList<int>{5, 7, 1, 2, 1, 3, 0, 0, 5, 2}
                                << 6 << 3 << "Anne gagne!" << " Anne wins! " << "success.wav";
        // clang-format on
    }

    void aGameAgainstTheComputer()
    {
        QFETCH(int, level);
        QFETCH(QList<bool>, anneRight);
        QFETCH(QList<int>, computerDraws);
        QFETCH(QList<int>, computerGuesses);
        QFETCH(int, pointsA);
        QFETCH(int, pointsB);
        QFETCH(QString, line);
        QFETCH(QString, tip);
        QFETCH(QString, sound);
        state().Difficulty = ComputerLevel(level);
        Guessing& g = started(identity(), computerDraws, QStringLiteral("L'ordinateur"));

        // Anne plays the odd turns, the computer the even ones.
        const int turnCount = static_cast<int>(anneRight.size() + computerGuesses.size());
        Result result;
        expectResult(result);
        for (int t = 0; t < turnCount; ++t) {
            if (t % 2 == 0) {
                QCOMPARE(g.PlayerName->text(), QStringLiteral("Joueur: Anne"));
                answer(anneRight[t / 2]);
            } else {
                QCOMPARE(g.PlayerName->text(), QStringLiteral("Joueur: L'ordinateur"));
                QCOMPARE(textColour(g.PlayerName), Red);
                QVERIFY(g.answerField->isHidden() && g.AnswerBox->isVisible());
                QVERIFY(!g.okButton->isEnabled());
                QVERIFY(!g.Keyboard.FrenchChars->isVisible() && !g.Keyboard.letterPanel->isVisible());
                QCOMPARE(g.AnswerBox->text(), articleOf(Words[g.hiddenWord()]));
                computerPlays(computerGuesses[t / 2]);
            }
            if (t + 1 < turnCount)
                g.nextTurnButton->click();
        }
        QCOMPARE(this->pointsA(), pointsA);
        QCOMPARE(this->pointsB(), pointsB);
        env->clock.advance(1200);
        QCOMPARE(env->modalsShown, QStringList{"WinGame"});
        QCOMPARE(result.line, line);
        QCOMPARE(result.tip, tip);
        QCOMPARE(result.colour, pointsA > pointsB ? Blue : Red);
        QCOMPARE(result.sound, sound);
        QVERIFY(g.startButton->isVisible());
    }

    // The players' record, not a name, says who the computer plays: two people, the second
    // named as the computer is called, each type their own answers.
    void aPersonNamedLikeTheComputerTypesForThemselves()
    {
        Guessing& g = opened(ComputerName, true);
        env->scriptRandom({wordDraw(0), wordDraw(1), wordDraw(2), wordDraw(3), wordDraw(4), wordDraw(5), wordDraw(6),
                           wordDraw(7), wordDraw(8)});
        g.startButton->click();
        answer(false);
        g.nextTurnButton->click();
        QCOMPARE(g.PlayerName->text(), QStringLiteral("Joueur: L'ordinateur"));
        QVERIFY(g.answerField->isVisible() && g.answerField->isEnabled() && focused(g.answerField));
        QVERIFY(g.okButton->isEnabled() && g.Keyboard.FrenchChars->isVisible());
        QVERIFY(!g.AnswerBox->isVisible());

        // Nothing is typed for them, however long they think.
        env->sounds.clear();
        env->clock.advance(60000);
        QVERIFY(env->sounds.isEmpty());
        QVERIFY(g.AnswerBox->text().isEmpty() && !g.AnswerBox->isVisible());
        QCOMPARE(g.answerField->text(), QStringLiteral("le "));

        // Their own answer is judged, and scores for them.
        answer(true);
        QCOMPARE(env->lastSound(), QStringLiteral("dingdong.wav"));
        QCOMPARE(pointsB(), 1);
        QCOMPARE(pointsA(), 0);
    }

    // 1.2 s before the first letter, one every 0.3 s after the article, 1 s before the reveal,
    // and the judgement 1.8 s later; no click for a blank.
    void theComputerTypesOneCharacterAtATime()
    {
        // Anne misses word 0; the computer chooses "la tour Eiffel" for word 2... of "la ".
        Guessing& g = started({0, 2, 1, 3, 4, 5, 6, 7, 8}, {7}, QStringLiteral("L'ordinateur"));
        answer(false);
        g.nextTurnButton->click();
        QCOMPARE(g.hiddenWord(), 2);
        QCOMPARE(g.AnswerBox->text(), QStringLiteral("la "));
        QCOMPARE(g.typingTimer.interval(), 1200);
        env->sounds.clear();
        env->clock.advance(1199);
        QCOMPARE(g.AnswerBox->text(), QStringLiteral("la "));
        env->clock.advance(1);
        QCOMPARE(g.AnswerBox->text(), QStringLiteral("la t"));
        QCOMPARE(env->sounds, QStringList{"click.wav"});
        const QString word = QStringLiteral("la tour Eiffel");
        for (int shown = 5; shown <= word.size(); ++shown) {
            env->clock.advance(299);
            QCOMPARE(g.AnswerBox->text(), word.left(shown - 1));
            env->clock.advance(1);
            QCOMPARE(g.AnswerBox->text(), word.left(shown));
        }
        // Ten letters typed, one blank among them, no click for it.
        QCOMPARE(env->sounds.size(), 10);
        QVERIFY(env->sounds.count(QStringLiteral("click.wav")) == 10);
        QCOMPARE(g.typingTimer.interval(), 1000);
        env->clock.advance(999);
        QVERIFY(!g.judgeTimer.isEnabled());
        env->clock.advance(1);
        QVERIFY(g.judgeTimer.isEnabled());
        QVERIFY(!g.typingTimer.isEnabled());
        QCOMPARE(g.typingTimer.interval(), 1200);
        QCOMPARE(env->lastSound(), Folder + QStringLiteral("/Jeu2.wav"));
        env->clock.advance(1799);
        QCOMPARE(g.nextTurnButton->isVisible(), false);
        env->clock.advance(1);
        QCOMPARE(env->lastSound(), QStringLiteral("uhu.wav"));
        QVERIFY(g.nextTurnButton->isVisible());
        QCOMPARE(pointsB(), 0);
    }

    // "OK" cannot be pressed while the computer types, and a reveal ends the typing: each
    // turn is judged once, and the game goes on to its end.
    void anEarlyOkOnTheComputersTurnJudgesNothingTwice()
    {
        // Anne misses word 0 and finds 2, 4, 6 and 8; the computer finds 1, 3, 5 and 7. Word 0,
        // the last, comes to the computer, which chooses it.
        const QList<int> draws = {1, 3, 5, 7, 0};
        Guessing& g = started(identity(), draws, QStringLiteral("L'ordinateur"));
        for (int t = 0; t < 9; ++t) {
            if (t % 2 == 0)
                answer(t != 0);
            else
                computerPlays(t);
            g.nextTurnButton->click();
        }
        QCOMPARE(pointsA() + pointsB(), 8);
        QCOMPARE(g.PlayerName->text(), QStringLiteral("Joueur: L'ordinateur"));
        QCOMPARE(g.hiddenWord(), 0);

        // Halfway through its typing, "OK" is pressed.
        env->clock.advance(1200 + 300);
        QCOMPARE(g.AnswerBox->text(), QStringLiteral("le ch"));
        QVERIFY(g.okButton->isVisible() && !g.okButton->isEnabled());
        QTest::mouseClick(g.okButton, Qt::LeftButton);
        g.okButton->click();
        QVERIFY(!g.judgeTimer.isEnabled());
        QVERIFY(g.typingTimer.isEnabled());

        // Any reveal now, early, stops the typing for good and is judged once: "le ch" is wrong.
        g.revealPicture();
        QVERIFY(!g.typingTimer.isEnabled());
        QCOMPARE(g.typingTimer.interval(), 1200);
        env->sounds.clear();
        env->clock.advance(1800);
        QCOMPARE(env->sounds, QStringList{"uhu.wav"});
        // A judged turn stays judged.
        g.revealPicture();
        env->clock.advance(10000);
        QCOMPARE(env->sounds, QStringList{"uhu.wav"});
        QCOMPARE(g.AnswerBox->text(), QStringLiteral("le ch"));
        QCOMPARE(pointsA() + pointsB(), 8);
        QVERIFY(g.nextTurnButton->isVisible());

        // The last word comes back to Anne and the game ends.
        g.nextTurnButton->click();
        QCOMPARE(g.hiddenWord(), 0);
        QCOMPARE(g.PlayerName->text(), QStringLiteral("Joueur: Anne"));
        answer(true);
        env->clock.advance(1200);
        QCOMPARE(env->modalsShown, QStringList{"WinGame"});
        QCOMPARE(pointsA(), 5);
        QCOMPARE(pointsB(), 4);
    }

    // "Arrêter" while the computer types: the next game's typing starts 1.2 s after its turn.
    void theResetPutsTheTypingTimerBack()
    {
        Guessing& g = started({0, 2, 1, 3, 4, 5, 6, 7, 8}, {7}, QStringLiteral("L'ordinateur"));
        answer(false);
        g.nextTurnButton->click();
        env->clock.advance(1200 + 300 * 10);
        QCOMPARE(g.typingTimer.interval(), 1000);
        g.stopButton->click();
        QVERIFY(!g.typingTimer.isEnabled());
        QCOMPARE(g.typingTimer.interval(), 1200);
        QVERIFY(g.startButton->isVisible() && !g.AnswerBox->isVisible() && g.answerField->isVisible());
        QVERIFY(!g.answerField->isEnabled());

        // The computer had the last turn, so Anne opens the new game; after her turn the
        // computer types from 1.2 s on.
        env->scriptRandom({wordDraw(0), wordDraw(2), wordDraw(1), wordDraw(3), wordDraw(4), wordDraw(5), wordDraw(6),
                           wordDraw(7), wordDraw(8), wordDraw(3)});
        g.startButton->click();
        QCOMPARE(g.PlayerName->text(), QStringLiteral("Joueur: Anne"));
        answer(false);
        g.nextTurnButton->click();
        env->clock.advance(1199);
        QCOMPARE(g.AnswerBox->text(), QStringLiteral("la "));
        env->clock.advance(1);
        QCOMPARE(g.AnswerBox->text(), QStringLiteral("la p"));
    }

    void stoppingATurnSilencesItsTimers()
    {
        Guessing& g = started(identity());
        QTest::keyClick(g.answerField, Qt::Key_Return);
        QVERIFY(g.judgeTimer.isEnabled());
        g.stopButton->click();
        QVERIFY(!g.judgeTimer.isEnabled());
        env->sounds.clear();
        env->clock.advance(10000);
        QVERIFY(env->sounds.isEmpty());
        QVERIFY(g.startButton->isVisible() && !g.nextTurnButton->isVisible());
    }

    // Letters typed on the computer's keyboard take the case of the word's letter at the
    // caret; past the word they stay as typed.
    void typedLettersTakeTheCaseOfTheWord()
    {
        Guessing& g = started({7, 0, 1, 2, 3, 4, 5, 6, 8});
        QCOMPARE(g.answerField->text(), QStringLiteral("la "));
        typeText(g.answerField, QStringLiteral("TOUR EIFFELX"));
        QCOMPARE(g.answerField->text(), QStringLiteral("la tour EiffelX"));
        // Back to the start: the article's letters are small.
        g.answerField->setText(QString());
        typeText(g.answerField, QStringLiteral("LA tour eiffel"));
        QCOMPARE(g.answerField->text(), QStringLiteral("la tour Eiffel"));
        QTest::keyClick(g.answerField, Qt::Key_Return);
        env->clock.advance(1800);
        QCOMPARE(pointsA(), 1);
    }

    void theOnScreenKeysTypeInTheCaseOfTheWord()
    {
        state().CapitalLetters = true; // the captions are capitals; what they type follows the word
        state().ShowKeyboard = true;
        Guessing& g = started({7, 4, 8, 0, 1, 2, 3, 5, 6});
        for (char c : QByteArray("tour"))
            g.Keyboard.Letter[c]->click();
        QTest::keyClick(g.answerField, Qt::Key_Space);
        for (char c : QByteArray("eiffel"))
            g.Keyboard.Letter[c]->click();
        QCOMPARE(g.answerField->text(), QStringLiteral("la tour Eiffel"));
        QVERIFY(focused(g.answerField));
        // A selection is replaced by the key's letter.
        g.answerField->setSelection(3, 4);
        g.Keyboard.Letter['x']->click();
        QCOMPARE(g.answerField->text(), QStringLiteral("la x Eiffel"));
        g.okButton->click();
        QVERIFY(!g.Keyboard.letterPanel->isVisible() && !g.Keyboard.FrenchChars->isVisible());
        // After the reveal the keys do nothing.
        g.Keyboard.Letter['a']->click();
        g.Keyboard.Char[0]->click();
        QCOMPARE(g.answerField->text(), QStringLiteral("la x Eiffel"));
    }

    void accentKeysGiveCapitalsWhereTheWordHasThem()
    {
        state().CapitalLetters = false;
        Guessing& g = started({4, 8, 0, 1, 2, 3, 5, 6, 7});
        QCOMPARE(g.answerField->text(), QStringLiteral("l'"));
        g.Keyboard.Char[4]->click(); // é, on the word's É
        QCOMPARE(g.answerField->text(), QStringLiteral("l'É"));
        for (char c : QByteArray("gypte"))
            g.Keyboard.Letter[c]->click();
        g.Keyboard.Char[4]->click(); // past the end of the word: small
        QCOMPARE(g.answerField->text(), QStringLiteral("l'Égypteé"));
        QTest::keyClick(g.answerField, Qt::Key_Backspace);
        QTest::keyClick(g.answerField, Qt::Key_Return);
        env->clock.advance(1800);
        QCOMPARE(pointsA(), 1);

        // "léger": the same key gives é on the word's small é, whatever the captions say.
        g.nextTurnButton->click();
        state().CapitalLetters = true;
        g.Keyboard.labelLetterKeys();
        QCOMPARE(g.Keyboard.Char[4]->text(), QStringLiteral("É"));
        g.Keyboard.Letter['l']->click();
        g.Keyboard.Char[4]->click();
        QCOMPARE(g.answerField->text(), QStringLiteral("lé"));
    }

    void anAnswerMustBeTheWordExactly_data()
    {
        // clang-format off
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << 0 << "chat" << true;
        QTest::newRow("a trailing space") << 0 << "chat " << false;
        QTest::newRow("unchanged field") << 0 << "" << false;
        QTest::newRow("oe for œ") << 5 << "coeur" << true;
        QTest::newRow("a missing accent") << 8 << "leger" << false;
        // clang-format on
    }

    void anAnswerMustBeTheWordExactly()
    {
        QFETCH(int, word);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QList<int> order = identity();
        order.move(word, 0);
        Guessing& g = started(order);
        typeText(g.answerField, typed);
        QTest::keyClick(g.answerField, Qt::Key_Enter);
        env->clock.advance(1800);
        QCOMPARE(pointsA(), right ? 1 : 0);
        QCOMPARE(env->lastSound(), right ? QStringLiteral("dingdong.wav") : QStringLiteral("uhu.wav"));
    }

    void deletingTheArticleMakesTheAnswerWrong()
    {
        Guessing& g = started(identity());
        for (int k = 0; k < 3; ++k)
            QTest::keyClick(g.answerField, Qt::Key_Backspace);
        typeText(g.answerField, QStringLiteral("chat"));
        QCOMPARE(g.answerField->text(), QStringLiteral("chat"));
        QTest::keyClick(g.answerField, Qt::Key_Return);
        env->clock.advance(1800);
        QCOMPARE(pointsA(), 0);
    }

    // Only keys put text into the answer: no paste, no drop, no composed text.
    void theAnswerFieldTakesNothingButKeys()
    {
        Guessing& g = started(identity());
        GuessAnswerField* field = g.answerField;
        QGuiApplication::clipboard()->setText(QStringLiteral("chat"));

        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier | Qt::ControlModifier);
        QTest::mouseClick(field, Qt::MiddleButton);
        QCOMPARE(field->text(), QStringLiteral("le "));

        QMimeData dropped;
        dropped.setText(QStringLiteral("chat"));
        const QPoint middle = field->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDropEvent drop(middle, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        QCOMPARE(field->text(), QStringLiteral("le "));

        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("chat"));
        QApplication::sendEvent(field, &composed);
        QCOMPARE(field->text(), QStringLiteral("le "));
        QCOMPARE(field->contextMenuPolicy(), Qt::PreventContextMenu);

        // Editing keys still edit.
        typeText(field, QStringLiteral("chta"));
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_End);
        typeText(field, QStringLiteral("a"));
        QCOMPARE(field->text(), QStringLiteral("le chaa"));
    }

    void aClickOnTheBoardOrTheListGivesTheFieldTheFocus()
    {
        state().HideUsedWords = true;
        Guessing& g = started(identity());
        g.okButton->setFocus();
        QTest::mouseClick(g.WordList, Qt::LeftButton);
        QVERIFY(focused(g.answerField));
        g.okButton->setFocus();
        QTest::mouseClick(g.Background, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(focused(g.answerField));
    }

    void theReviewUsesTheGamesOwnPictureAndWordBox()
    {
        Guessing& g = opened();
        g.reviewButton->click();
        QCOMPARE(g.WordBox->text(), QStringLiteral("le chat"));
        QVERIFY(!g.picture->pixmap().isNull());
        QVERIFY(!g.answerField->isVisible());
        QVERIFY(g.reviewNextButton->isVisible() && g.ReviewAgainButton->isVisible());
        g.stopButton->click();
        QVERIFY(g.WordBox->text().isEmpty());
        QVERIFY(g.picture->pixmap().isNull());
        QVERIFY(g.answerField->isVisible() && !g.answerField->isEnabled());
        QVERIFY(g.startButton->isVisible());
    }
};

QTEST_MAIN(GuessTest)
#include "test_guess.moc"
