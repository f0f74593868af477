// SPDX-License-Identifier: GPL-3.0-or-later
// The tic-tac-toe screen played on the virtual clock with scripted shuffles, on a small data
// folder of our own: a topic with square card pictures, one where some are missing, and a
// word file of the user's own.

#include "Fixtures.h"
#include "OpenGame.h"
#include "TestSets.h"
#include "WindowsTestEnvironment.h"

#include "app/MainMenu.h"
#include "app/Windows.h"
#include "base/ChoiceLabel.h"
#include "base/Geometry.h"
#include "base/SharedState.h"
#include "dialogs/ResultBoxes.h"
#include "games/tictactoe/BoardWidgets.h"
#include "games/tictactoe/TicTacToe.h"
#include "words/TopicTable.h"
#include "words/UserWords.h"
#include "words/WordSet.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tictactoe;

namespace {

// The second topic has no card version of words 2 and 5.
const QList<int> wordsWithoutCards = {2, 5};

// The draw that gives n from randomInt(9).
double draw(int n) { return (n + 0.5) / SquareCount; }

using Order = std::array<int, SquareCount>;
// Unless a test says otherwise, the pictures stand in word order and the word boxes list the
// words backwards, so that word box k names square 8 - k.
constexpr Order pictureOrder{0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr Order wordOrder{8, 7, 6, 5, 4, 3, 2, 1, 0};

void writeFilled(const QString& path, const QColor& colour, const char* format)
{
    QImage picture(186, 140, QImage::Format_RGB32);
    picture.fill(colour);
    if (!picture.save(path, format))
        qFatal("cannot write %s", qPrintable(path));
}

bool near(const QColor& seen, const QColor& wanted)
{
    return qAbs(seen.red() - wanted.red()) < 24 && qAbs(seen.green() - wanted.green()) < 24
           && qAbs(seen.blue() - wanted.blue()) < 24;
}

// The first topic's card pictures each have a colour of their own, far from the players' blue
// and red and from the stucco of a blank square, so that a square shows which word it stands for.
QColor cardColour(int n) { return QColor::fromHsv(n * 40, 255, 160); }

const QColor stucco(200, 180, 150);

} // namespace

class TicTacToeTest : public QObject
{
    Q_OBJECT

    DataFolder data;
    QString userFile;
    std::unique_ptr<WindowsTestEnvironment> env;

    // The shuffles of the game under way, as the test scripted them.
    Order dealtPictures = pictureOrder;
    Order dealtWords = wordOrder;

    TicTacToe& screen() { return windows().ticTacToe(); }

    static void loadTopic(int topic) { giveTopicGames(loadedTopic(topic)); }

    // The screen opened from the menu with two players and a set, up to its ready board.
    TicTacToe& ready(const QString& secondPlayer = QStringLiteral("Bruno"), int topic = 0)
    {
        state().players.PlayerAName = QStringLiteral("Anne");
        state().players.PlayerBName = secondPlayer;
        if (topic >= 0)
            loadTopic(topic);
        return openFromMenu<TicTacToe>(env->clock, TicTacToeGame);
    }

    // Anne against the computer, as the player dialog's one-player choice leaves the players.
    TicTacToe& readyAgainstTheComputer()
    {
        state().players.TwoPlayers = false;
        return ready(ComputerName);
    }

    // "Commencer" with the shuffles given; further draws follow them.
    void start(const Order& pictures = pictureOrder, const Order& words = wordOrder, std::vector<double> more = {})
    {
        std::vector<double> draws;
        for (int n : pictures)
            draws.push_back(draw(n));
        for (int n : words)
            draws.push_back(draw(n));
        draws.insert(draws.end(), more.begin(), more.end());
        env->scriptRandom(draws);
        dealtPictures = pictures;
        dealtWords = words;
        screen().startButton->click();
    }

    // The word box whose word's picture stands on the square.
    int wordBoxOf(int square) const
    {
        return int(std::find(dealtWords.begin(), dealtWords.end(), dealtPictures[square]) - dealtWords.begin());
    }

    void clickWordOf(int square) { QTest::mouseClick(screen().WordBox[wordBoxOf(square)], Qt::LeftButton); }

    // A player's move, through its whole flash.
    void play(int square)
    {
        clickWordOf(square);
        env->clock.advance(1800);
    }

    void playAll(const QList<int>& squares)
    {
        for (int square : squares)
            play(square);
    }

    QColor squareColour(int square)
    {
        const QImage image = screen().PictureBox[square]->pixmap().toImage();
        return image.isNull() ? QColor() : image.pixelColor(image.rect().center());
    }

    // Who has taken the square, by its colour: 1 the first player (blue), 2 the second (red),
    // 0 nobody.
    int owner(int square)
    {
        const QColor colour = squareColour(square);
        return near(colour, Qt::blue) ? 1 : near(colour, Qt::red) ? 2 : 0;
    }

    int takenSquares()
    {
        int taken = 0;
        for (int square = 0; square < SquareCount; ++square)
            taken += owner(square) > 0 ? 1 : 0;
        return taken;
    }

    bool shown(const QWidget* widget) { return widget->isVisibleTo(&screen()); }

    // Closes the result box at once, keeping what it said.
    struct Result
    {
        QString line1, caption, tip;
        QColor colour;
        QPoint at, expectedAt;
        bool shown = false;
    };
    void answerResult(Result& result)
    {
        env->responders.push_back([this, &result](QDialog& dialog) {
            auto& box = static_cast<WinGame&>(dialog);
            result.shown = true;
            result.line1 = box.titleLine->text() + box.titleLine->toolTip();
            result.caption = box.messageLine->text();
            result.tip = box.messageLine->toolTip();
            result.colour = box.messageLine->palette().color(QPalette::WindowText);
            result.at = box.pos();
            TicTacToe& c = screen();
            result.expectedAt = c.mapToGlobal(c.Background->pos()) + QPoint(geometry::px(5040), geometry::px(7140));
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        data.writeCatalogue(DataFolder::record(topicTitleOf(0), QStringLiteral("Set0"))
                            + DataFolder::record(topicTitleOf(1), QStringLiteral("Set1")));
        data.writePictures(QStringLiteral("Set0"), 9, true);
        for (int n = 0; n < SquareCount; ++n)
            DataFolder::writePicture(data.path() + QStringLiteral("Pictures/Set0/Set0%1a.jpg").arg(n), cardColour(n));
        data.writeSounds(QStringLiteral("Set0"));
        data.writePictures(QStringLiteral("Set1"), 9, true);
        for (int n : wordsWithoutCards)
            QFile::remove(data.path() + QStringLiteral("Pictures/Set1/Set1%1a.jpg").arg(n));
        const QString pictures = data.path() + QStringLiteral("Pictures/");
        writeFilled(pictures + QStringLiteral("blue.jpg"), Qt::blue, "JPG");
        writeFilled(pictures + QStringLiteral("red.jpg"), Qt::red, "JPG");
        writeFilled(pictures + QStringLiteral("santa fe stucco.bmp"), stucco, "BMP");
        for (const char* effect : {"success.wav", "laugh.wav", "complete.wav"})
            DataFolder::writeSound(data.path() + QStringLiteral("Sounds/") + QLatin1String(effect));
        userFile = data.writeWordFile(QStringLiteral("animaux"),
                                      {"le chat", "le chien", "la vache", "le cheval", "le mouton", "la poule",
                                       "le canard", "le lapin", "le cochon"},
                                      {}, true);
    }

    void init() { env = std::make_unique<WindowsTestEnvironment>(data.path()); }
    void cleanup() { env.reset(); }

    void theReadyBoardIsCovered()
    {
        TicTacToe& c = ready();
        for (int i = 0; i < SquareCount; ++i) {
            QVERIFY(shown(c.PictureBox[i]));
            QVERIFY(near(squareColour(i), stucco));
            QVERIFY(!shown(c.plainPictures[i]) && !shown(c.WordBox[i]) && !shown(c.HighLight[i]));
            QVERIFY(!shown(c.pictureOutlines[i]) && !shown(c.plainOutlines[i]));
        }
        QVERIFY(!shown(c.PlayerName));
        for (QPushButton* button : {c.startButton, c.changePlayersButton, c.changeWordsButton, c.optionsButton,
                                    c.reviewButton, c.notesButton, c.menuButton})
            QVERIFY(shown(button));
        QVERIFY(!shown(c.stopButton));
        QCOMPARE(c.PlayerName->toolTip(), QStringLiteral("Player's name"));
    }

    void aNewGameDealsThePicturesAndTheWords()
    {
        TicTacToe& c = ready();
        // Repeated numbers are drawn again, in both shuffles.
        env->scriptRandom({draw(3), draw(3), draw(0), draw(8), draw(1), draw(0), draw(2),
                           draw(4), draw(5), draw(6), draw(7), draw(6), draw(2), draw(2),
                           draw(0), draw(1), draw(8), draw(3), draw(4), draw(5), draw(7)});
        c.startButton->click();
        const Order pictures{3, 0, 8, 1, 2, 4, 5, 6, 7};
        const Order words{6, 2, 0, 1, 8, 3, 4, 5, 7};
        for (int k = 0; k < SquareCount; ++k) {
            QVERIFY(shown(c.WordBox[k]));
            QCOMPARE(c.WordBox[k]->text(), QStringLiteral("Set0 mot %1").arg(words[k]));
            QCOMPARE(c.WordBox[k]->font().pointSize(), 16);
        }
        for (int i = 0; i < SquareCount; ++i) {
            QVERIFY(shown(c.PictureBox[i]));
            QVERIFY(!shown(c.plainPictures[i]));
            QVERIFY2(near(squareColour(i), cardColour(pictures[i])), qPrintable(QStringLiteral("square %1").arg(i)));
        }
        QCOMPARE(takenSquares(), 0);
        QCOMPARE(c.PlayerName->text(), QStringLiteral("Player: Anne"));
        QCOMPARE(c.PlayerName->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(shown(c.PlayerName));
        QVERIFY(shown(c.stopButton));
        for (QPushButton* button : {c.startButton, c.changePlayersButton, c.changeWordsButton, c.optionsButton,
                                    c.reviewButton, c.notesButton, c.menuButton})
            QVERIFY(!shown(button));
        QCOMPARE(c.focusWidget(), c.WordBox[0]);

        // Anne's move is awaited: word box 0's word, 6, takes square 7, which shows its picture.
        QTest::mouseClick(c.WordBox[0], Qt::LeftButton);
        QCOMPARE(env->lastSound(), QStringLiteral("Set0/Set06.wav"));
        QVERIFY(shown(c.HighLight[0]) && shown(c.pictureOutlines[7]));
        env->clock.advance(1800);
        QCOMPARE(owner(7), 1);
        QCOMPARE(takenSquares(), 1);
    }

    void capitalsShowTheUpperCaseWords()
    {
        state().CapitalLetters = true;
        TicTacToe& c = ready();
        start();
        QCOMPARE(c.WordBox[0]->text(), QStringLiteral("SET0 MOT 8"));
        QCOMPARE(c.WordBox[0]->font().pointSize(), 14);
    }

    void aMoveBlinksForOnePointEightSecondsThenTakesTheSquare()
    {
        TicTacToe& c = ready();
        start();
        const int k = wordBoxOf(4);
        QCOMPARE(k, 4);
        clickWordOf(4);
        QCOMPARE(env->lastSound(), QStringLiteral("Set0/Set04.wav"));
        QCOMPARE(c.HighLight[k]->palette().color(QPalette::Window), QColor(0, 0, 255));
        QCOMPARE(c.pictureOutlines[4]->colour(), QColor(0, 0, 255));
        QVERIFY(c.flashTimer.isEnabled() && !c.plainFlashTimer.isEnabled());
        QVERIFY(shown(c.HighLight[k]) && shown(c.pictureOutlines[4]));

        // Off on the odd ticks, on again on the even ones, every 200 ms; taken on the ninth.
        for (int tick = 1; tick <= 9; ++tick) {
            const bool before = tick % 2 == 1; // shown before the odd ticks
            env->clock.advance(199);
            QCOMPARE(shown(c.pictureOutlines[4]), before);
            QCOMPARE(shown(c.HighLight[k]), before);
            QCOMPARE(owner(4), 0);
            env->clock.advance(1);
            QCOMPARE(shown(c.pictureOutlines[4]), !before);
            QCOMPARE(shown(c.HighLight[k]), !before);
        }
        QVERIFY(!c.flashTimer.isEnabled());
        QCOMPARE(owner(4), 1);
        QCOMPARE(takenSquares(), 1);
        QVERIFY(!shown(c.WordBox[k])); // used words are hidden by default
        QCOMPARE(c.PlayerName->text(), QStringLiteral("Player: Bruno"));
        QCOMPARE(c.PlayerName->palette().color(QPalette::WindowText), QColor(255, 0, 0));

        play(0);
        QCOMPARE(owner(0), 2);
        QCOMPARE(c.PlayerName->text(), QStringLiteral("Player: Anne"));
    }

    void wordsAreRefusedWhileNoMoveIsAwaited()
    {
        TicTacToe& c = ready();
        start();
        clickWordOf(0);
        env->clock.advance(1000);
        const int sounds = int(env->sounds.size());
        clickWordOf(1); // during the flash
        QVERIFY(!shown(c.HighLight[wordBoxOf(1)]));
        QCOMPARE(int(env->sounds.size()), sounds);
        env->clock.advance(800);
        QCOMPARE(owner(0), 1);
        QCOMPARE(owner(1), 0);

        // And while the result is pending.
        playAll({3, 1, 4, 2});
        QCOMPARE(state().players.LastWinner, 1);
        QVERIFY(c.resultTimer.isEnabled());
        clickWordOf(5);
        QVERIFY(!c.flashTimer.isEnabled());
        env->clock.advance(1800);
        QCOMPARE(owner(5), 0);
    }

    void aTakenSquareBlinksBeepsAndTheSamePlayerChoosesAgain()
    {
        state().HideUsedWords = false;
        TicTacToe& c = ready();
        start();
        play(0);
        QVERIFY(shown(c.WordBox[wordBoxOf(0)])); // kept: used words stay
        clickWordOf(0);
        QVERIFY(shown(c.pictureOutlines[0]));
        QCOMPARE(c.pictureOutlines[0]->colour(), QColor(255, 0, 0));
        QCOMPARE(c.HighLight[wordBoxOf(0)]->palette().color(QPalette::Window), QColor(255, 0, 0));
        env->clock.advance(1799);
        QCOMPARE(env->beeps, 0);
        env->clock.advance(1);
        QCOMPARE(env->beeps, 1);
        QCOMPARE(owner(0), 1);
        QVERIFY(!shown(c.pictureOutlines[0]) && !shown(c.HighLight[wordBoxOf(0)]));
        QCOMPARE(takenSquares(), 1);
        QCOMPARE(c.PlayerName->text(), QStringLiteral("Player: Bruno"));

        play(1);
        QCOMPARE(owner(1), 2);
        QCOMPARE(takenSquares(), 2);
        QCOMPARE(c.PlayerName->text(), QStringLiteral("Player: Anne"));
    }

    void theEndOfAGame_data()
    {
        // clang-format off
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<int>("lastWinner");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("sound");
        QTest::newRow("a row") << QList<int>{0, 3, 1, 4, 2} << 1 << "Anne gagne!" << " Anne wins! "
                               << QColor(0, 0, 255) << "success.wav";
        QTest::newRow("a column by the second player")
            << QList<int>{0, 2, 1, 5, 3, 8} << 2 << "Bruno gagne!" << " Bruno wins! " << QColor(255, 0, 0)
            << "success.wav";
        QTest::newRow("a line on the ninth move") << QList<int>{0, 1, 2, 3, 4, 5, 7, 6, 8} << 1 << "Anne gagne!"
                                                  << " Anne wins! " << QColor(0, 0, 255) << "success.wav";
        QTest::newRow("a draw") << QList<int>{0, 1, 2, 3, 4, 6, 5, 8, 7} << 3 << "Personne ne gagne!"
                                << " No-one wins! " << QApplication::palette().color(QPalette::WindowText)
                                << "complete.wav";
        // clang-format on
    }
    void theEndOfAGame()
    {
        QFETCH(QList<int>, moves);
        QFETCH(int, lastWinner);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        QFETCH(QColor, colour);
        QFETCH(QString, sound);
        TicTacToe& c = ready();
        start();
        playAll(moves);
        QCOMPARE(state().players.LastWinner, lastWinner);
        QCOMPARE(takenSquares(), int(moves.size()));
        // The last mover stays named until the result.
        QCOMPARE(c.PlayerName->text(),
                 moves.size() % 2 == 1 ? QStringLiteral("Player: Anne") : QStringLiteral("Player: Bruno"));

        Result result;
        answerResult(result);
        env->clock.advance(999);
        QVERIFY(!result.shown);
        env->clock.advance(1);
        QVERIFY(result.shown);
        QCOMPARE(result.caption, caption);
        QCOMPARE(result.tip, tip);
        QCOMPARE(result.colour, colour);
        QCOMPARE(result.line1, QString());
        QCOMPARE(result.at, result.expectedAt);
        QCOMPARE(env->lastSound(), sound);

        // Closing the box brings back the ready board; the result stays for the next game.
        QVERIFY(shown(c.startButton) && !shown(c.stopButton));
        for (int i = 0; i < SquareCount; ++i) {
            QVERIFY(near(squareColour(i), stucco));
            QVERIFY(!shown(c.WordBox[i]));
        }
        QVERIFY(!shown(c.PlayerName));
        QVERIFY(c.PlayerName->text().isEmpty());
        QCOMPARE(state().players.LastWinner, lastWinner);
    }

    void theSoundEffectsSwitchSilencesTheResultOnly()
    {
        state().SoundEffectsOn = false;
        ready();
        start();
        playAll({0, 3, 1, 4, 2});
        env->clock.advance(1000);
        QCOMPARE(env->lastSound(), QStringLiteral("Set0/Set02.wav"));
    }

    void theOpenerRotates()
    {
        TicTacToe& c = ready();
        const auto opener = [&] {
            start();
            return c.PlayerName->text() == QStringLiteral("Player: Anne") ? 1 : 2;
        };
        // Game 1: the first player opens, and wins.
        QCOMPARE(opener(), 1);
        playAll({0, 3, 1, 4, 2});
        env->clock.advance(1000);
        QCOMPARE(state().players.LastWinner, 1);
        // Game 2: the loser opens; a draw.
        QCOMPARE(opener(), 2);
        QCOMPARE(c.PlayerName->text(), QStringLiteral("Player: Bruno"));
        playAll({0, 1, 2, 3, 4, 6, 5, 8, 7});
        env->clock.advance(1000);
        QCOMPARE(state().players.LastWinner, 3);
        // Game 3: after a draw, the one who did not open the last game; stopped half-way.
        QCOMPARE(opener(), 1);
        play(4);
        c.stopButton->click();
        QCOMPARE(state().players.LastWinner, 0);
        // Game 4: after a stopped game the opening passes on again, and again after another stop.
        QCOMPARE(opener(), 2);
        c.stopButton->click();
        QCOMPARE(opener(), 1);
        c.stopButton->click();
        QCOMPARE(opener(), 2);
    }

    void theFirstOpenerAfterTheScreenOpens_data()
    {
        QTest::addColumn<int>("lastWinner");
        QTest::addColumn<int>("opener");
        QTest::newRow("nothing played") << 0 << 1;
        QTest::newRow("the first player won at memory") << 1 << 2;
        QTest::newRow("the second player won at memory") << 2 << 1;
        QTest::newRow("a draw") << 3 << 1;
    }
    void theFirstOpenerAfterTheScreenOpens()
    {
        QFETCH(int, lastWinner);
        QFETCH(int, opener);
        state().players.LastWinner = lastWinner;
        TicTacToe& c = ready();
        const auto opensTheGame = [&](int player) {
            return c.PlayerName->text()
                   == (player == 1 ? QStringLiteral("Player: Anne") : QStringLiteral("Player: Bruno"));
        };
        start();
        QVERIFY(opensTheGame(opener));
        // That opener is remembered: after a stopped game the other player opens.
        c.stopButton->click();
        start();
        QVERIFY(opensTheGame(3 - opener));
    }

    void arreterResetsTheBoardInTheMiddleOfAMove()
    {
        TicTacToe& c = ready();
        start();
        play(0);
        clickWordOf(4);
        env->clock.advance(600);
        c.stopButton->click();
        QVERIFY(!c.flashTimer.isEnabled() && !c.plainFlashTimer.isEnabled() && !c.resultTimer.isEnabled());
        env->clock.advance(5000);
        // No move is awaited any more: a word chosen now is not taken.
        const int sounds = int(env->sounds.size());
        Q_EMIT c.WordBox[0]->chosen();
        QCOMPARE(int(env->sounds.size()), sounds);
        for (int i = 0; i < SquareCount; ++i) {
            QVERIFY(!shown(c.pictureOutlines[i]) && !shown(c.HighLight[i]) && !shown(c.WordBox[i]));
            QVERIFY(near(squareColour(i), stucco));
        }
        QVERIFY(!shown(c.PlayerName));
        QVERIFY(shown(c.startButton) && !shown(c.stopButton));
        QCOMPARE(env->beeps, 0);

        // Nor after a game stopped while a move was awaited.
        start();
        c.stopButton->click();
        env->sounds.clear();
        Q_EMIT c.WordBox[0]->chosen();
        QVERIFY(env->sounds.isEmpty());
        QVERIFY(!shown(c.HighLight[0]));
    }

    void arreterDuringTheResultWaitShowsNoResult()
    {
        TicTacToe& c = ready();
        start();
        playAll({0, 3, 1, 4, 2});
        QVERIFY(c.resultTimer.isEnabled());
        env->clock.advance(500);
        // "Arrêter" stays within reach while the result is pending.
        QVERIFY(shown(c.stopButton));
        QTest::mouseClick(c.stopButton, Qt::LeftButton);
        QVERIFY(!c.resultTimer.isEnabled());
        env->clock.advance(5000);
        QVERIFY(!env->modalsShown.contains(QStringLiteral("WinGame")));
        QVERIFY(shown(c.startButton) && !shown(c.stopButton));
        for (int i = 0; i < SquareCount; ++i)
            QVERIFY(near(squareColour(i), stucco));
    }

    void theComputerClicksItsWordOnePointSixSecondsAfterItsTurnBegins()
    {
        state().Difficulty = ComputerLevel::Expert;
        TicTacToe& c = readyAgainstTheComputer();
        start();
        play(0);
        QCOMPARE(c.PlayerName->text(), QStringLiteral("Player: L'ordinateur"));
        QVERIFY(c.computerMoveTimer.isEnabled());
        clickWordOf(8); // refused: it is not a person's turn
        QVERIFY(!c.flashTimer.isEnabled());
        QVERIFY(!shown(c.HighLight[wordBoxOf(8)]));

        env->clock.advance(1599);
        QVERIFY(!c.flashTimer.isEnabled());
        env->clock.advance(1);
        // The expert answers a corner with the centre, by its word.
        QVERIFY(!c.computerMoveTimer.isEnabled());
        QVERIFY(c.flashTimer.isEnabled());
        QVERIFY(shown(c.HighLight[wordBoxOf(4)]) && shown(c.pictureOutlines[4]));
        QCOMPARE(c.pictureOutlines[4]->colour(), QColor(255, 0, 0));
        QCOMPARE(env->lastSound(), QStringLiteral("Set0/Set04.wav"));
        env->clock.advance(1799);
        QCOMPARE(owner(4), 0);
        env->clock.advance(1);
        QCOMPARE(owner(4), 2);
        QCOMPARE(c.PlayerName->text(), QStringLiteral("Player: Anne"));
        QVERIFY(!c.computerMoveTimer.isEnabled());
        // Anne's move is awaited again.
        play(8);
        QCOMPARE(owner(8), 1);
    }

    void theComputerOpensInACornerAndBlocks()
    {
        state().Difficulty = ComputerLevel::Expert;
        state().players.LastWinner = 1; // left by the pairs memory game: the computer opens
        TicTacToe& c = readyAgainstTheComputer();
        start(pictureOrder, wordOrder, {draw(4), draw(1), draw(6)});
        QCOMPARE(c.PlayerName->text(), QStringLiteral("Player: L'ordinateur"));
        QVERIFY(c.computerMoveTimer.isEnabled());
        clickWordOf(0); // refused: the computer opens
        QVERIFY(!shown(c.HighLight[wordBoxOf(0)]));
        env->clock.advance(1600 + 1800);
        QCOMPARE(owner(6), 2);
        QCOMPARE(owner(0), 0);
        // After the centre, the corner opposite its own.
        play(4);
        env->clock.advance(1600 + 1800);
        QCOMPARE(owner(2), 2);
        // The first player threatens the diagonal; the computer blocks it.
        play(0);
        env->clock.advance(1600 + 1800);
        QCOMPARE(owner(8), 2);
        QCOMPARE(c.PlayerName->text(), QStringLiteral("Player: Anne"));
    }

    // The players' record, not a name, says who the computer plays: two people, the second
    // named as the computer is called, each play their own moves.
    void aPersonNamedLikeTheComputerPlaysForThemselves()
    {
        state().Difficulty = ComputerLevel::Expert;
        state().players.LastWinner = 1; // the second player opens
        TicTacToe& c = ready(ComputerName);
        start();
        QCOMPARE(c.PlayerName->text(), QStringLiteral("Player: L'ordinateur"));
        env->clock.advance(20000);
        QCOMPARE(takenSquares(), 0);
        QVERIFY(env->sounds.isEmpty());
        QVERIFY(!shown(c.pictureOutlines[6]) && !shown(c.pictureOutlines[0]));

        play(4);
        QCOMPARE(owner(4), 2);
        QCOMPARE(c.PlayerName->text(), QStringLiteral("Player: Anne"));
        play(0);
        QCOMPARE(owner(0), 1);
        QCOMPARE(c.PlayerName->text(), QStringLiteral("Player: L'ordinateur"));
        env->clock.advance(20000);
        QCOMPARE(takenSquares(), 2);
        play(8);
        QCOMPARE(owner(8), 2);
    }

    void arreterCancelsTheComputersPendingMove()
    {
        TicTacToe& c = readyAgainstTheComputer();
        start();
        play(0);
        env->clock.advance(1000);
        QVERIFY(c.computerMoveTimer.isEnabled());
        c.stopButton->click();
        QVERIFY(!c.computerMoveTimer.isEnabled());
        env->sounds.clear();
        env->clock.advance(5000);
        // No word clicked, no square taken.
        QVERIFY(env->sounds.isEmpty());
        QCOMPARE(takenSquares(), 0);
        QVERIFY(!c.flashTimer.isEnabled() && !c.plainFlashTimer.isEnabled());
    }

    void aSquareWithoutACardPictureBlinksOverItsImage()
    {
        state().HideUsedWords = false;
        TicTacToe& c = ready(QStringLiteral("Bruno"), 1);
        start();
        for (int i = 0; i < SquareCount; ++i) {
            const bool plain = wordsWithoutCards.contains(i);
            QCOMPARE(shown(c.plainPictures[i]), plain);
            QCOMPARE(shown(c.PictureBox[i]), !plain);
            QVERIFY(!plain || !c.plainPictures[i]->pixmap().isNull());
        }
        clickWordOf(2);
        QVERIFY(c.plainFlashTimer.isEnabled() && !c.flashTimer.isEnabled());
        QVERIFY(shown(c.plainOutlines[2]) && !shown(c.pictureOutlines[2]));
        QCOMPARE(c.plainOutlines[2]->colour(), QColor(0, 0, 255));
        env->clock.advance(200);
        QVERIFY(!shown(c.plainOutlines[2]));
        env->clock.advance(1599);
        QCOMPARE(owner(2), 0);
        env->clock.advance(1);
        QCOMPARE(owner(2), 1);
        QVERIFY(!shown(c.plainPictures[2]) && shown(c.PictureBox[2]));
        QVERIFY(!shown(c.plainOutlines[2]) && !c.plainFlashTimer.isEnabled());

        // Taken, the square shows its colour in its picture box: a second choice of its word
        // blinks there.
        clickWordOf(2);
        QVERIFY(shown(c.pictureOutlines[2]) && !shown(c.plainOutlines[2]));
        QVERIFY(c.flashTimer.isEnabled() && !c.plainFlashTimer.isEnabled());
        env->clock.advance(1800);
        QCOMPARE(env->beeps, 1);

        // The next game starts from the stucco squares with the images again.
        c.stopButton->click();
        start();
        QVERIFY(shown(c.plainPictures[2]) && !shown(c.PictureBox[2]));
    }

    void aUsersSetStandsInTheImagesAndSpeaksByItsPath()
    {
        giveTopicGames(loadedUserWords(userFile));
        TicTacToe& c = ready(QStringLiteral("Bruno"), -1);
        start();
        for (int i = 0; i < SquareCount; ++i) {
            QVERIFY(shown(c.plainPictures[i]) && !shown(c.PictureBox[i]));
            QVERIFY(!c.plainPictures[i]->pixmap().isNull());
        }
        clickWordOf(3);
        QVERIFY(c.plainFlashTimer.isEnabled());
        QVERIFY(shown(c.plainOutlines[3]));
        // The recording of the word's own entry in the file, by its full path.
        const QString word = c.words().words[dealtPictures[3]].shown;
        const int entry = QStringList{"le chat",  "le chien",  "la vache", "le cheval", "le mouton",
                                      "la poule", "le canard", "le lapin", "le cochon"}
                              .indexOf(word);
        QFile sound(env->lastSound());
        QVERIFY(QFileInfo(sound).isAbsolute() && sound.open(QIODevice::ReadOnly));
        QCOMPARE(sound.readAll(), DataFolder::entryRecording(entry));
        env->clock.advance(1800);
        QCOMPARE(owner(3), 1);
        QVERIFY(shown(c.PictureBox[3]) && !shown(c.plainPictures[3]));
    }

    void theKeyboardReachesTheWords()
    {
        TicTacToe& c = ready();
        start();
        QCOMPARE(c.focusWidget(), c.WordBox[0]);
        QTest::keyClick(c.WordBox[0], Qt::Key_Right);
        QCOMPARE(c.focusWidget(), c.WordBox[1]);
        QTest::keyClick(c.WordBox[1], Qt::Key_Down);
        QCOMPARE(c.focusWidget(), c.WordBox[4]);
        QTest::keyClick(c.WordBox[4], Qt::Key_Up);
        QTest::keyClick(c.WordBox[1], Qt::Key_Up); // the edge: stays
        QCOMPARE(c.focusWidget(), c.WordBox[1]);
        QTest::keyClick(c.WordBox[1], Qt::Key_Down);
        QTest::keyClick(c.WordBox[4], Qt::Key_Return);
        QVERIFY(shown(c.HighLight[4]) && shown(c.pictureOutlines[4]));
        QVERIFY(c.flashTimer.isEnabled());
        env->clock.advance(1800);
        // The used word went; the focus moved on to the next word.
        QVERIFY(!shown(c.WordBox[4]));
        QCOMPARE(c.focusWidget(), c.WordBox[5]);
        QTest::keyClick(c.WordBox[5], Qt::Key_Left); // steps over the used word
        QCOMPARE(c.focusWidget(), c.WordBox[3]);
        QTest::keyClick(c.WordBox[3], Qt::Key_Space);
        QVERIFY(shown(c.HighLight[3]) && shown(c.pictureOutlines[5]));
        QVERIFY(c.flashTimer.isEnabled());
    }

    void aHeldKeyOnAWordMovesOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r";
        QTest::newRow("Space") << int(Qt::Key_Space) << " ";
    }
    void aHeldKeyOnAWordMovesOnce()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        TicTacToe& c = ready();
        start();
        QCOMPARE(c.focusWidget(), c.WordBox[0]);
        // A held key comes as one press, then as repeated releases and presses marked as
        // repeats, about thirty a second, to whatever has the focus.
        const auto send = [&](QEvent::Type type, bool repeat) {
            QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
            QApplication::sendEvent(c.focusWidget(), &event);
        };
        send(QEvent::KeyPress, false);
        // Held for 2.5 s: past the flash, into the next player's turn, with the focus on the
        // next word once the used one has gone.
        for (int ms = 0; ms < 2500; ms += 33) {
            env->clock.advance(33);
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        // Long enough for any move chosen by a repeat to land.
        env->clock.advance(2000);
        QCOMPARE(owner(8), 1); // word box 0 names square 8
        QCOMPARE(takenSquares(), 1);
        QCOMPARE(c.PlayerName->text(), QStringLiteral("Player: Bruno"));
        QVERIFY(!c.flashTimer.isEnabled() && !c.plainFlashTimer.isEnabled());
    }
};

QTEST_MAIN(TicTacToeTest)
#include "test_tictactoe.moc"
