// SPDX-License-Identifier: GPL-3.0-or-later
// The snap screen played on the virtual clock with scripted draws, on a small data folder of
// our own: the cards, the snap keys, the judgement and the pot, the computer's snap at each
// level, pause and the ends of a game.

#include "Fixtures.h"
#include "OpenGame.h"
#include "ResultBoxChecks.h"
#include "TestSets.h"
#include "WindowsTestEnvironment.h"

#include "app/Windows.h"
#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/SharedState.h"
#include "dialogs/GetNames.h"
#include "dialogs/ResultBoxes.h"
#include "games/snap/ReactionRule.h"
#include "games/snap/Snap.h"
#include "words/TopicTable.h"
#include "words/UserWords.h"
#include "words/WordSet.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QTest>

using namespace snap;

namespace {

constexpr int Interval = 1500; // the default card interval
constexpr int AfterSnapMs = 100;

// The draw that makes randomInt(9) give word n.
double wordDraw(int n) { return (n + 0.5) / WordsPerSet; }

std::vector<double> wordDraws(const std::vector<int>& words)
{
    std::vector<double> draws;
    for (int n : words)
        draws.push_back(wordDraw(n));
    return draws;
}

// What a result box said when it came up.
struct BoxShown
{
    QString box; // "WinPoints" or "WinGame"
    qint64 at;
    QString line1, line2, tip2;
    QString sound;
    int pointsA, pointsB, pot;
    bool snapEnabled;
    bool stopShown;
    // Where the box stood, from the screen's Background panel, in pixels.
    QPoint place;
    // The second line lies whole inside the box.
    bool line2Inside;
    // Both cards were blank beneath the box.
    bool cardsBlank;
};

// A person's press, some time after a card turned.
struct Press
{
    char key;
    int afterMs;
};

// What the person at the keyboard does when a card turns: cardNumber counts from 1 over the
// whole game, match says whether the two cards now show the same word.
using Policy = std::function<std::optional<Press>(int cardNumber, bool match)>;

} // namespace

class SnapTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataFolder> data;
    std::unique_ptr<WindowsTestEnvironment> env;
    std::vector<BoxShown> boxes;
    // Broken by any event after which the cards do not add up to 50.
    QStringList invariantBreaks;

    Snap& snap() { return windows().snap(); }

    // The counts as the screen shows them: each player's stack and the pot.
    int stackA() { return snap().stackCounts[0]->text().toInt(); }
    int stackB() { return snap().stackCounts[1]->text().toInt(); }
    int pot() { return snap().potCount->text().toInt(); }

    int cardsInPlay() { return stackA() + stackB() + pot(); }

    void checkInvariant(const QString& when)
    {
        if (cardsInPlay() != SnapCardCount)
            invariantBreaks.append(QStringLiteral("%1 at %2 ms: %3 + %4 + %5")
                                       .arg(when)
                                       .arg(env->clock.now())
                                       .arg(stackA())
                                       .arg(stackB())
                                       .arg(pot()));
    }

    // Notes every result box, then answers it with its button (or with Escape).
    void answerEveryBox(bool withEscape = false)
    {
        env->responders.push_back([this, withEscape](QDialog& dialog) {
            auto& box = static_cast<ResultBox&>(dialog);
            const QString name = QString::fromLatin1(dialog.metaObject()->className());
            boxes.push_back({name, env->clock.now(), box.titleLine->text(), box.messageLine->text(),
                             box.messageLine->toolTip(), env->lastSound(), stackA(), stackB(), pot(),
                             snap().isEnabled(), snap().stopButton->isVisible(),
                             dialog.pos() - snap().mapToGlobal(snap().Background->pos()),
                             dialog.rect().contains(box.messageLine->geometry()), cardsBlank()});
            checkInvariant(name);
            if (withEscape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                box.okButton->click();
            answerEveryBox(withEscape);
        });
    }

    // Players and a topic as the start-up finds them, then the screen as the menu opens it,
    // ready for a game.
    Snap& ready(bool twoPlayers = true)
    {
        SharedState& s = state();
        s.players.TwoPlayers = twoPlayers;
        s.players.PlayerAName = QStringLiteral("Anne");
        s.players.PlayerAKey = 'A';
        s.players.PlayerBName = twoPlayers ? QStringLiteral("Paul") : ComputerName;
        s.players.PlayerBKey = twoPlayers ? 'L' : '?';
        if (!windows().topicSet())
            giveTopicGames(loadedTopic(0));
        return openFromMenu<Snap>(env->clock, SnapGame);
    }

    // Starts a game whose cards show these words, one after another, left pile first.
    Snap& started(const std::vector<int>& words, bool twoPlayers = true)
    {
        Snap& game = ready(twoPlayers);
        env->scriptRandom(wordDraws(words));
        game.startButton->click();
        return game;
    }

    QWidget* focusedOrBackground()
    {
        QWidget* focus = snap().focusWidget();
        return focus ? focus : snap().Background;
    }

    void type(char key) { QTest::keyClick(focusedOrBackground(), key); }

    void sendKey(QWidget* to, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text, bool autoRepeat)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text, autoRepeat);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text, autoRepeat);
        QApplication::sendEvent(to, &release);
    }

    // The ready screen: nothing runs, the cards are blank, 25 cards each, and the snap keys
    // count for nothing.
    bool isReady()
    {
        Snap& game = snap();
        if (!(game.startButton->isVisible() && !game.stopButton->isVisible() && !game.pauseButton->isVisible()
              && !game.cardTimer.isEnabled() && !game.computerSnapTimer.isEnabled() && game.isEnabled() && cardsBlank()
              && stackA() == 25 && stackB() == 25 && pot() == 0))
            return false;
        const qsizetype modals = env->modalsShown.size();
        type(char(state().players.PlayerAKey));
        type(char(state().players.PlayerBKey));
        return env->modalsShown.size() == modals;
    }

    bool cardsBlank()
    {
        Snap& game = snap();
        return game.cardWords[0]->text().isEmpty() && game.cardWords[1]->text().isEmpty()
               && game.cardPictures[0]->pixmap().isNull() && game.cardPictures[1]->pixmap().isNull();
    }

    bool matchShowing()
    {
        Snap& game = snap();
        return !game.cardWords[0]->text().isEmpty() && game.cardWords[0]->text() == game.cardWords[1]->text();
    }

    struct GameRun
    {
        int cards = 0;
        // When each card that made a match turned.
        std::vector<qint64> matchesAt;
    };

    // Plays a whole game from "Commencer" to the end of its WinGame box, one millisecond at
    // a time, checking the cards after every step; policy says when the person presses.
    GameRun playWholeGame(const Policy& policy, qint64 limitMs = 3'600'000)
    {
        Snap& game = snap();
        GameRun run;
        std::optional<std::pair<char, qint64>> pending;
        const QMetaObject::Connection watcher = connect(&game.cardTimer, &Timer::tick, this, [&] {
            if (!game.stopButton->isVisible())
                return; // the tick that ends a game turns no card
            ++run.cards;
            const bool match = matchShowing();
            if (match)
                run.matchesAt.push_back(env->clock.now());
            if (const std::optional<Press> press = policy(run.cards, match))
                pending = std::pair(press->key, env->clock.now() + press->afterMs);
            checkInvariant(QStringLiteral("card"));
        });
        answerEveryBox();
        game.startButton->click();
        checkInvariant(QStringLiteral("start"));
        const qint64 limit = env->clock.now() + limitMs;
        while (env->clock.now() < limit && (boxes.empty() || boxes.back().box != QStringLiteral("WinGame"))) {
            env->clock.advance(1);
            if (pending && pending->second <= env->clock.now()) {
                const char key = pending->first;
                pending.reset();
                type(key);
            }
            checkInvariant(QStringLiteral("step"));
        }
        disconnect(watcher);
        return run;
    }

    // From a game's first card on, player A presses on each lone left card `presses` times: a
    // wrong press, whose pot (that one card of hers) goes to B. A holds 25 - presses cards
    // after it, B 25 + presses; the cards are blank and the next one turns on the left 100 ms
    // later.
    void aGivesCardsAway(int presses)
    {
        for (int press = 0; press < presses; ++press) {
            if (press > 0)
                env->clock.advance(AfterSnapMs);
            type('a');
        }
    }

    // From the first card of a game of neverMatching() cards on, player B presses on each
    // pair of cards `presses` times: a wrong press, whose pot (a card of each) goes to A. A
    // holds 25 + presses cards after it, B 25 - presses; the cards are blank and the next one
    // turns on the left 100 ms later.
    void bGivesCardsAway(int presses)
    {
        for (int press = 0; press < presses; ++press) {
            if (press > 0)
                env->clock.advance(AfterSnapMs);
            env->clock.advance(Interval);
            type('l');
        }
    }

    // Words for runs of a left and a right card that never match.
    static std::vector<int> neverMatching(int runs)
    {
        std::vector<int> words;
        for (int run = 0; run < runs; ++run)
            words.insert(words.end(), {run % 2, 2 + run % 2});
        return words;
    }

    // `count` left cards that differ from each other card to card, then `more`.
    static std::vector<int> leftCards(int count, std::vector<int> more = {})
    {
        std::vector<int> words;
        for (int card = 0; card < count; ++card)
            words.push_back(card % 2);
        words.insert(words.end(), more.begin(), more.end());
        return words;
    }

private Q_SLOTS:
    void initTestCase()
    {
        data = std::make_unique<DataFolder>();
        data->writeCatalogue(DataFolder::record(topicTitleOf(0), QStringLiteral("Set0")));
        data->writePictures(QStringLiteral("Set0"));
        data->writeSounds(QStringLiteral("Set0"));
        for (const char* effect : {"dingdong.wav", "error.wav", "success.wav", "laugh.wav", "complete.wav"})
            DataFolder::writeSound(data->path() + QStringLiteral("Sounds/") + QLatin1String(effect));
    }

    void init()
    {
        env = std::make_unique<WindowsTestEnvironment>(data->path());
        boxes.clear();
        invariantBreaks.clear();
    }
    void cleanup() { env.reset(); }

    void theReadyScreen()
    {
        Snap& game = ready();
        QVERIFY(isReady());
        QCOMPARE(game.potCaption->text(), QStringLiteral("A gagner:"));
        QCOMPARE(game.potCaption->toolTip(), QStringLiteral(" To be won: "));
        QCOMPARE(game.potCaption->geometry(), geometry::rect(5040, 840, 1275, 375));
        QCOMPARE(game.potCount->geometry(), geometry::rect(6570, 840, 735, 495));
        QCOMPARE(game.pauseButton->geometry(), geometry::rect(6150, 8880, 1875, 615));
        QCOMPARE(game.potCount->text(), QStringLiteral("0"));
        QCOMPARE(game.stackCounts[0]->text(), QStringLiteral("25"));
        QCOMPARE(game.stackCounts[1]->text(), QStringLiteral("25"));
        QCOMPARE(game.playerACaption->text(), QStringLiteral("Anne (A)"));
        QCOMPARE(game.playerBCaption->text(), QStringLiteral("Paul (L)"));
        QCOMPARE(game.focusWidget(), game.startButton);
        for (QPushButton* shown : {game.startButton, game.changePlayersButton, game.changeWordsButton,
                                   game.optionsButton, game.reviewButton, game.notesButton, game.menuButton})
            QVERIFY(shown->isVisible());
    }

    void cardsTurnAlternatelyAndAreSpoken()
    {
        Snap& game = started({3, 5, 7});
        QVERIFY(game.stopButton->isVisible());
        QVERIFY(game.pauseButton->isVisible());
        QCOMPARE(game.pauseButton->text(), QStringLiteral("Pause"));
        QCOMPARE(game.pauseButton->toolTip(), QStringLiteral(" Pause "));
        for (QPushButton* hidden :
             {game.startButton, game.changePlayersButton, game.changeWordsButton, game.optionsButton, game.reviewButton,
              game.notesButton, game.menuButton, game.ReviewAgainButton})
            QVERIFY(!hidden->isVisible());
        QCOMPARE(game.focusWidget(), game.cardFrames[0]);

        // The first card turns at once onto the left pile, from player A's stack.
        QCOMPARE(game.cardWords[0]->text(), QStringLiteral("Set0 mot 3"));
        QVERIFY(!game.cardPictures[0]->pixmap().isNull());
        QVERIFY(game.cardWords[1]->text().isEmpty());
        QCOMPARE(game.potCount->text(), QStringLiteral("1"));
        QCOMPARE(game.stackCounts[0]->text(), QStringLiteral("24"));

        // Its word is spoken 20 ms later.
        env->clock.advance(19);
        QVERIFY(env->sounds.isEmpty());
        env->clock.advance(1);
        QCOMPARE(env->sounds, QStringList{QStringLiteral("Set0/Set03.wav")});

        // The next card goes to the right pile one interval after the first.
        env->clock.advance(Interval - 21);
        QVERIFY(game.cardWords[1]->text().isEmpty());
        env->clock.advance(1);
        QCOMPARE(game.cardWords[1]->text(), QStringLiteral("Set0 mot 5"));
        QCOMPARE(game.stackCounts[1]->text(), QStringLiteral("24"));
        QCOMPARE(game.potCount->text(), QStringLiteral("2"));
        env->clock.advance(20);
        QCOMPARE(env->lastSound(), QStringLiteral("Set0/Set05.wav"));

        env->clock.advance(Interval - 20);
        QCOMPARE(game.cardWords[0]->text(), QStringLiteral("Set0 mot 7"));
        QCOMPARE(game.cardWords[1]->text(), QStringLiteral("Set0 mot 5"));
        QCOMPARE(game.stackCounts[0]->text(), QStringLiteral("23"));
        QCOMPARE(game.potCount->text(), QStringLiteral("3"));
    }

    void aPressIsJudgedAndThePotGoesToItsWinner_data()
    {
        // clang-format off
        QTest::addColumn<char>("key");
        QTest::addColumn<int>("rightWord");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("verdictTip");
        QTest::addColumn<QString>("winner");
        QTest::addColumn<QString>("winnerTip");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<int>("pointsA");
        QTest::addColumn<int>("pointsB");
        QTest::newRow("A right, small letter") << 'a' << 3 << "Correct!" << " Correct! " << "Anne gagne!"
                                               << " Anne wins! " << "dingdong.wav" << 26 << 24;
        QTest::newRow("A right, capital") << 'A' << 3 << "Correct!" << " Correct! " << "Anne gagne!"
                                          << " Anne wins! " << "dingdong.wav" << 26 << 24;
        QTest::newRow("B right") << 'l' << 3 << "Correct!" << " Correct! " << "Paul gagne!" << " Paul wins! "
                                 << "dingdong.wav" << 24 << 26;
        QTest::newRow("A wrong: the pot to B") << 'a' << 4 << "Faux!" << " Wrong! " << "Paul gagne!"
                                               << " Paul wins! " << "error.wav" << 24 << 26;
        QTest::newRow("B wrong: the pot to A") << 'L' << 4 << "Faux!" << " Wrong! " << "Anne gagne!"
                                               << " Anne wins! " << "error.wav" << 26 << 24;
        // clang-format on
    }
    void aPressIsJudgedAndThePotGoesToItsWinner()
    {
        QFETCH(char, key);
        QFETCH(int, rightWord);
        QFETCH(QString, verdict);
        QFETCH(QString, verdictTip);
        QFETCH(QString, winner);
        QFETCH(QString, winnerTip);
        QFETCH(QString, sound);
        QFETCH(int, pointsA);
        QFETCH(int, pointsB);
        Snap& game = started({3, rightWord, 6});
        env->clock.advance(Interval + 50);
        answerEveryBox();
        type(key);
        QCOMPARE(boxes.size(), size_t(1));
        const BoxShown& shown = boxes.front();
        QCOMPARE(shown.box, QStringLiteral("WinPoints"));
        QCOMPARE(shown.line1, verdict);
        QCOMPARE(windows().snap().winPointsBox.titleLine->toolTip(), verdictTip);
        QCOMPARE(windows().winGame().titleLine->text(), verdict);
        QCOMPARE(shown.line2, winner);
        QCOMPARE(shown.tip2, winnerTip);
        QCOMPARE(shown.sound, sound);
        QCOMPARE(shown.pointsA, pointsA);
        QCOMPARE(shown.pointsB, pointsB);
        QCOMPARE(shown.pot, 0);
        QVERIFY(!shown.snapEnabled);
        QVERIFY(shown.stopShown);
        QCOMPARE(shown.place, QPoint(geometry::px(5160), geometry::px(6840)));
        QCOMPARE(game.potCount->text(), QStringLiteral("0"));

        // "Continue": the cards are blank and the next run starts on the left pile 100 ms
        // later, with a word other than the last left one.
        QVERIFY(game.isEnabled());
        QCOMPARE(game.focusWidget(), game.Background);
        QVERIFY(game.cardWords[0]->text().isEmpty() && game.cardWords[1]->text().isEmpty());
        QVERIFY(game.cardPictures[0]->pixmap().isNull());
        env->clock.advance(AfterSnapMs - 1);
        QVERIFY(game.cardWords[0]->text().isEmpty());
        env->clock.advance(1);
        QCOMPARE(game.cardWords[0]->text(), QStringLiteral("Set0 mot 6"));
        QVERIFY(game.cardWords[1]->text().isEmpty());
        // From that card on the interval is the usual one.
        env->clock.advance(Interval - 1);
        QVERIFY(game.cardWords[1]->text().isEmpty());
        env->clock.advance(1);
        QVERIFY(!game.cardWords[1]->text().isEmpty());
        QVERIFY(invariantBreaks.isEmpty());
    }

    void pressesThatDoNotCount()
    {
        started({3, 3, 1});
        answerEveryBox();
        // Keys of nobody, and control characters: Ctrl+A gives the computer's code 1.
        type('q');
        sendKey(focusedOrBackground(), Qt::Key_A, Qt::ControlModifier, QString(QChar(1)), false);
        env->clock.advance(Interval);
        QVERIFY(matchShowing());
        sendKey(focusedOrBackground(), Qt::Key_A, Qt::ControlModifier, QString(QChar(1)), false);
        type('?');
        QVERIFY(boxes.empty());

        // A first press counts; a second before the next card does not.
        type('l');
        QCOMPARE(boxes.size(), size_t(1));
        type('a');
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(stackB(), 26);
        // Counted again once the next card has turned: A's press on a lone card.
        env->clock.advance(AfterSnapMs);
        type('a');
        QCOMPARE(boxes.size(), size_t(2));
        QCOMPARE(boxes.back().line1, QStringLiteral("Faux!"));
    }

    void ctrlAIsNoPressForTheComputerEither()
    {
        started({3, 3}, false);
        answerEveryBox();
        env->clock.advance(Interval);
        QVERIFY(matchShowing());
        sendKey(focusedOrBackground(), Qt::Key_A, Qt::ControlModifier, QString(QChar(1)), false);
        QVERIFY(boxes.empty());
        type('a');
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes.front().line1, QStringLiteral("Correct!"));
    }

    void aHeldKeyCountsOnce()
    {
        started({3, 3, 1, 1, 5});
        answerEveryBox();
        env->clock.advance(Interval);
        // A key already held down when the match shows is no new press.
        sendKey(focusedOrBackground(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
        QVERIFY(boxes.empty());
        type('a');
        QCOMPARE(boxes.size(), size_t(1));

        // Still held after "Continue": its repeats count on none of the next cards.
        env->clock.advance(AfterSnapMs + Interval);
        QVERIFY(matchShowing());
        for (int repeat = 0; repeat < 5; ++repeat)
            sendKey(focusedOrBackground(), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
        QCOMPARE(boxes.size(), size_t(1));
        type('a');
        QCOMPARE(boxes.size(), size_t(2));
    }

    void aFocusedButtonDoesNotEatTheSnapKey()
    {
        Snap& game = started({3, 3});
        answerEveryBox();
        env->clock.advance(Interval);
        game.pauseButton->setFocus();
        QTest::keyClick(game.pauseButton, 'a');
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes.front().line1, QStringLiteral("Correct!"));
        QCOMPARE(game.pauseButton->text(), QStringLiteral("Pause"));
    }

    void spaceOnAFocusedButtonStillPressesIt()
    {
        Snap& game = ready();
        env->scriptRandom(wordDraws({2}));
        QCOMPARE(game.focusWidget(), game.startButton);
        QTest::keyClick(game.startButton, Qt::Key_Space);
        QVERIFY(game.stopButton->isVisible());
        QCOMPARE(game.cardWords[0]->text(), QStringLiteral("Set0 mot 2"));

        game.pauseButton->setFocus();
        QTest::keyClick(game.pauseButton, Qt::Key_Space);
        QCOMPARE(game.pauseButton->text(), QStringLiteral("Continuer"));
    }

    void theFirstCardOfARunCannotMatch()
    {
        // After a snap the first left card shows the word of the last right card; the right
        // card is blank, so a press gives that one card to the other player.
        Snap& game = started({3, 5, 5});
        answerEveryBox();
        env->clock.advance(Interval);
        type('l'); // wrong: A takes the pot
        QCOMPARE(stackA(), 26);
        env->clock.advance(AfterSnapMs);
        QCOMPARE(game.cardWords[0]->text(), QStringLiteral("Set0 mot 5"));
        QVERIFY(game.cardWords[1]->text().isEmpty());
        QCOMPARE(stackA(), 25);
        type('a');
        QCOMPARE(boxes.size(), size_t(2));
        QCOMPARE(boxes.back().line1, QStringLiteral("Faux!"));
        QCOMPARE(boxes.back().pointsA, 25);
        QCOMPARE(boxes.back().pointsB, 25);
    }

    void aStackThatRunsOutIsFedFromTheOther()
    {
        // A gives all but one of her cards away, then her last card turns: left 0, right 5,
        // and the next left card, 5, comes from B's stack.
        Snap& game = started(leftCards(25, {5, 5}));
        answerEveryBox();
        aGivesCardsAway(24);
        env->clock.advance(AfterSnapMs);
        QCOMPARE(stackA(), 0);
        QCOMPARE(stackB(), 49);
        env->clock.advance(Interval);
        QCOMPARE(stackB(), 48);
        env->clock.advance(Interval);
        QCOMPARE(stackA(), 0);
        QCOMPARE(stackB(), 47);
        QCOMPARE(pot(), 3);
        QVERIFY(matchShowing());
        // A can still win cards by snapping, and the left pile is hers again.
        type('a');
        QCOMPARE(boxes.back().line1, QStringLiteral("Correct!"));
        QCOMPARE(stackA(), 3);
        env->clock.advance(AfterSnapMs);
        QCOMPARE(stackA(), 2);
        QCOMPARE(stackB(), 47);

        // With B's stack empty the right pile is fed from A.
        game.stopButton->click();
        env->scriptRandom(wordDraws(neverMatching(27)));
        game.startButton->click();
        bGivesCardsAway(24);
        env->clock.advance(AfterSnapMs + Interval);
        QCOMPARE(stackA(), 48);
        QCOMPARE(stackB(), 0);
        env->clock.advance(Interval + Interval);
        QCOMPARE(stackA(), 48 - 2);
        QCOMPARE(stackB(), 0);
        QCOMPARE(pot(), 4);
        QVERIFY(!game.cardWords[1]->text().isEmpty());
        QVERIFY(invariantBreaks.isEmpty());
    }

    void aWrongPressCanEndTheGame()
    {
        Snap& game = started({});
        answerEveryBox();
        aGivesCardsAway(24);
        // Her last card turns; her press on it gives it to B, who then holds all fifty.
        env->clock.advance(AfterSnapMs);
        QCOMPARE(stackA(), 0);
        QCOMPARE(stackB(), 49);
        boxes.clear();
        env->sounds.clear();
        type('a');
        QCOMPARE(boxes.size(), size_t(1));
        const BoxShown& end = boxes.front();
        QCOMPARE(end.box, QStringLiteral("WinGame"));
        QCOMPARE(end.line1, QStringLiteral("Faux!"));
        QCOMPARE(windows().winGame().titleLine->toolTip(), QStringLiteral(" Wrong! "));
        QCOMPARE(end.line2, QStringLiteral("Paul gagne!"));
        QCOMPARE(end.tip2, QStringLiteral(" Paul wins! "));
        QCOMPARE(end.sound, QStringLiteral("success.wav"));
        QCOMPARE(end.pointsB, 50);
        QVERIFY(!end.snapEnabled);
        QVERIFY(!env->sounds.contains(QStringLiteral("error.wav")));
        QVERIFY(isReady());
        QCOMPARE(game.focusWidget(), game.startButton);
    }

    void theComputerWinsWithALaugh()
    {
        // A's last card and the computer's next one match.
        started(leftCards(25, {0}), false);
        answerEveryBox();
        aGivesCardsAway(24);
        env->clock.advance(AfterSnapMs);
        boxes.clear();
        env->clock.advance(Interval + snap().computerSnapTimer.interval());
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes.front().box, QStringLiteral("WinGame"));
        QCOMPARE(boxes.front().line1, QStringLiteral("Correct!"));
        QCOMPARE(boxes.front().line2, QStringLiteral("L'ordinateur gagne!"));
        QCOMPARE(boxes.front().tip2, QStringLiteral(" The computer wins! "));
        QCOMPARE(boxes.front().sound, QStringLiteral("laugh.wav"));
        QVERIFY(isReady());
    }

    void theWinGameBoxStandsOverTheScreen()
    {
        started(neverMatching(25));
        answerEveryBox();
        bGivesCardsAway(24);
        boxes.clear();
        // B's last card turns and his wrong press gives it to A, who then holds all fifty.
        env->clock.advance(AfterSnapMs + Interval);
        QCOMPARE(stackB(), 0);
        type('l');
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes.front().box, QStringLiteral("WinGame"));
        QCOMPARE(boxes.front().pointsA, 50);
        QCOMPARE(boxes.front().place, QPoint(geometry::px(5160), geometry::px(6060)));
        QVERIFY(!boxes.front().stopShown);
        QCOMPARE(boxes.front().line2, QStringLiteral("Anne gagne!"));
        QCOMPARE(boxes.front().tip2, QStringLiteral(" Anne wins! "));
    }

    void fiftyCardsWithNoSnapEndWithNoWinner()
    {
        Snap& game = started({});
        answerEveryBox();
        env->clock.advance(49 * Interval);
        QCOMPARE(game.potCount->text(), QStringLiteral("50"));
        QCOMPARE(stackA() + stackB(), 0);
        env->clock.advance(Interval - 1);
        QVERIFY(boxes.empty());
        env->clock.advance(1);
        QCOMPARE(boxes.size(), size_t(1));
        const BoxShown& end = boxes.front();
        QCOMPARE(end.box, QStringLiteral("WinGame"));
        QCOMPARE(end.line1, QStringLiteral("Personne ne gagne !"));
        QCOMPARE(windows().winGame().titleLine->toolTip(), QStringLiteral(" No-one wins ! "));
        QVERIFY(end.line2.isEmpty() && end.tip2.isEmpty());
        QCOMPARE(end.sound, QStringLiteral("complete.wav"));
        QVERIFY(!end.snapEnabled);
        // The last two cards are gone before the box comes up.
        QVERIFY(end.cardsBlank);
        QVERIFY(isReady());
        env->clock.advance(10 * Interval);
        QCOMPARE(boxes.size(), size_t(1));
        QVERIFY(invariantBreaks.isEmpty());
    }

    void continuerAfterTheFiftiethCardEndsTheGameAndStaysReady()
    {
        Snap& game = started({});
        answerEveryBox();
        env->clock.advance(49 * Interval + 10);
        QCOMPARE(game.potCount->text(), QStringLiteral("50"));
        game.pauseButton->click();
        QCOMPARE(game.pauseButton->text(), QStringLiteral("Continuer"));
        QCOMPARE(game.pauseButton->toolTip(), QStringLiteral(" Continue "));
        env->clock.advance(5 * Interval);
        QVERIFY(boxes.empty());

        game.pauseButton->click();
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes.front().line1, QStringLiteral("Personne ne gagne !"));
        // Back on the ready screen with nothing running behind it.
        QVERIFY(isReady());
        QCOMPARE(game.focusWidget(), game.startButton);
        env->clock.advance(10 * Interval);
        QCOMPARE(boxes.size(), size_t(1));
        QVERIFY(game.cardWords[0]->text().isEmpty());
        type('a');
        QCOMPARE(boxes.size(), size_t(1));
    }

    void pauseStopsTheCardsAndTheKeys()
    {
        Snap& game = started({3, 3, 5}, false);
        answerEveryBox();
        env->clock.advance(Interval);
        QVERIFY(game.computerSnapTimer.isEnabled()); // the computer is about to snap
        game.pauseButton->click();
        QVERIFY(!game.cardTimer.isEnabled() && !game.computerSnapTimer.isEnabled());
        type('a');
        env->clock.advance(5 * Interval);
        QVERIFY(boxes.empty());
        QCOMPARE(game.cardWords[0]->text(), QStringLiteral("Set0 mot 3"));

        // "Continuer" turns a card at once: the match is gone.
        game.pauseButton->click();
        QCOMPARE(game.pauseButton->text(), QStringLiteral("Pause"));
        QCOMPARE(game.pauseButton->toolTip(), QStringLiteral(" Pause "));
        QCOMPARE(game.cardWords[0]->text(), QStringLiteral("Set0 mot 5"));
        QCOMPARE(game.focusWidget(), game.cardFrames[0]);
        QVERIFY(game.cardTimer.isEnabled());
        env->clock.advance(Interval - 1);
        QCOMPARE(game.potCount->text(), QStringLiteral("3"));
        env->clock.advance(1);
        QCOMPARE(game.potCount->text(), QStringLiteral("4"));
        // The keys count again.
        type('a');
        QCOMPARE(boxes.size(), size_t(1));
    }

    // A game stopped while paused leaves no pause behind: the next game's "Pause" pauses.
    void aGameStoppedWhilePausedLeavesNoPauseBehind()
    {
        Snap& game = started({3, 5});
        game.pauseButton->click();
        game.stopButton->click();
        QVERIFY(isReady());

        env->scriptRandom(wordDraws({4, 6}));
        game.startButton->click();
        QCOMPARE(game.pauseButton->text(), QStringLiteral("Pause"));
        game.pauseButton->click();
        QCOMPARE(game.pauseButton->text(), QStringLiteral("Continuer"));
        env->clock.advance(5 * Interval);
        QCOMPARE(game.cardWords[0]->text(), QStringLiteral("Set0 mot 4"));
        QVERIFY(game.cardWords[1]->text().isEmpty());
    }

    void stopLeavesTheGameForTheReadyScreen()
    {
        // Stopped on a match, with the right pile next and the computer's snap on its way.
        Snap& game = started({3, 5, 5}, false);
        env->clock.advance(2 * Interval);
        QVERIFY(matchShowing());
        QVERIFY(game.computerSnapTimer.isEnabled());
        game.stopButton->click();
        QVERIFY(isReady());
        env->clock.advance(10 * Interval);
        QVERIFY(env->modalsShown.isEmpty());

        // The next game starts afresh: its first card on the left, of any of the nine words.
        env->scriptRandom(wordDraws({5}));
        game.startButton->click();
        QCOMPARE(game.cardWords[0]->text(), QStringLiteral("Set0 mot 5"));
        QVERIFY(game.cardWords[1]->text().isEmpty());
    }

    // A card's word is spoken 20 ms after it turns: "Arrêter" and a snap in between silence
    // the left card's word, and a game begun at once speaks its own first word 20 ms after
    // its own first card.
    void stopAndASnapSilenceTheLeftCardsComingWord()
    {
        Snap& game = started({3});
        env->clock.advance(10);
        game.stopButton->click();
        env->clock.advance(5);
        env->scriptRandom(wordDraws({4}));
        game.startButton->click();
        env->clock.advance(19);
        QCOMPARE(env->sounds, QStringList());
        env->clock.advance(1);
        QCOMPARE(env->sounds, QStringList{QStringLiteral("Set0/Set04.wav")});
        game.stopButton->click();
        env->clock.advance(Interval);
        QCOMPARE(env->sounds, QStringList{QStringLiteral("Set0/Set04.wav")});

        // Left 3, right 5, then left 5: a match, snapped before its word is spoken.
        env->scriptRandom(wordDraws({3, 5, 5}));
        game.startButton->click();
        answerEveryBox();
        env->clock.advance(2 * Interval + 10);
        QVERIFY(matchShowing());
        env->sounds.clear();
        type('a');
        QCOMPARE(boxes.size(), size_t(1));
        env->clock.advance(50);
        QCOMPARE(env->sounds, QStringList{QStringLiteral("dingdong.wav")});
    }

    void theComputerSnapsAtItsReactionTime_data()
    {
        // clang-format off
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("delay");
        QTest::newRow("Novice, 0.9") << 1 << 1500 << 1350;
        QTest::newRow("Moyen, 0.6") << 2 << 1500 << 900;
        QTest::newRow("Expert, 0.35") << 3 << 1500 << 525;
        QTest::newRow("Novice, slowest") << 1 << 2500 << 2250;
        QTest::newRow("Expert, odd interval rounds to even") << 3 << 1001 << 350;
        QTest::newRow("Expert, odd interval rounds up") << 3 << 1017 << 356;
        // clang-format on
    }
    void theComputerSnapsAtItsReactionTime()
    {
        QFETCH(int, difficulty);
        QFETCH(int, interval);
        QFETCH(int, delay);
        state().Difficulty = ComputerLevel(difficulty);
        state().SpeedInterval = interval;
        started({3, 3}, false);
        answerEveryBox();
        env->clock.advance(interval); // the match shows
        QVERIFY(matchShowing());
        env->clock.advance(delay - 1);
        QVERIFY(boxes.empty());
        env->clock.advance(1);
        QCOMPARE(boxes.size(), size_t(1));
        const BoxShown& snapped = boxes.front();
        QCOMPARE(snapped.line1, QStringLiteral("Correct!"));
        QCOMPARE(snapped.line2, QStringLiteral("L'ordinateur gagne!"));
        QCOMPARE(snapped.tip2, QStringLiteral(" The computer wins! "));
        QCOMPARE(snapped.pointsB, 26);
        QVERIFY(snapped.line2Inside);
    }

    // " 2 joueurs" then Cancel in the player dialog: still one player, and the computer still
    // snaps.
    void theComputerStillPlaysAfterTheSwitchIsCancelled()
    {
        Snap& game = ready(false);
        env->responders.push_back([this](QDialog& dialog) {
            env->clock.advance(20);
            auto& names = static_cast<GetNames&>(dialog);
            names.twoPlayersOption->click();
            names.cancelButton->click();
        });
        game.changePlayersButton->click();
        QCOMPARE(game.playerBCaption->text(), QStringLiteral("L'ordinateur (?)"));
        QCOMPARE(game.focusWidget(), game.startButton);

        env->scriptRandom(wordDraws({3, 3}));
        game.startButton->click();
        answerEveryBox();
        env->clock.advance(Interval + snapReactionDelay(Interval, state().Difficulty));
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes.front().line2, QStringLiteral("L'ordinateur gagne!"));
    }

    void aPersonsEarlierPressWinsTheRace_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::newRow("Novice") << 1;
        QTest::newRow("Moyen") << 2;
        QTest::newRow("Expert") << 3;
    }
    void aPersonsEarlierPressWinsTheRace()
    {
        QFETCH(int, difficulty);
        state().Difficulty = ComputerLevel(difficulty);
        Snap& game = started({3, 3, 4, 6}, false);
        const int delay = snapReactionDelay(Interval, ComputerLevel(difficulty));
        answerEveryBox();
        env->clock.advance(Interval + delay - 1);
        type('a');
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes.front().line2, QStringLiteral("Anne gagne!"));
        QCOMPARE(boxes.front().pointsA, 26);
        // The computer's pending press is gone.
        QVERIFY(!game.computerSnapTimer.isEnabled());
        env->clock.advance(AfterSnapMs + Interval);
        QCOMPARE(boxes.size(), size_t(1));
    }

    void aQuestionMarkIsTheComputersPress()
    {
        started({3, 3}, false);
        answerEveryBox();
        env->clock.advance(Interval);
        type('?');
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes.front().line2, QStringLiteral("L'ordinateur gagne!"));
    }

    void winPointsAtLoad()
    {
        verifyResultBoxAtLoad(windows().snap().winPointsBox, {3615, 2085}, "Label2", "Continue",
                              geometry::rect(1080, 1200, 1455, 615));
    }

    void continueAfterASnapBlanksTheCardsUntilTheNextOneTurnsOnTheLeft_data()
    {
        QTest::addColumn<int>("key"); // 0: a click
        QTest::newRow("a click") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space on the focused button") << int(Qt::Key_Space);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void continueAfterASnapBlanksTheCardsUntilTheNextOneTurnsOnTheLeft()
    {
        QFETCH(int, key);
        // Left 3, right 5, left 5: a match on a left card, with the right pile next.
        Snap& game = started({3, 5, 5, 6});
        env->clock.advance(2 * Interval);
        QVERIFY(matchShowing());

        env->responders.push_back([key](QDialog& dialog) {
            QPushButton* button = static_cast<WinPoints&>(dialog).okButton;
            if (key == 0) {
                button->click();
                return;
            }
            QApplication::setActiveWindow(&dialog);
            button->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        });
        type('a');

        QCOMPARE(env->modalsShown, QStringList{QStringLiteral("WinPoints")});
        QVERIFY(!game.winPointsBox.isVisible());
        QVERIFY(game.isEnabled());
        QVERIFY(cardsBlank());
        env->clock.advance(AfterSnapMs - 1);
        QVERIFY(cardsBlank());
        env->clock.advance(1);
        QCOMPARE(game.cardWords[0]->text(), QStringLiteral("Set0 mot 6"));
        QVERIFY(game.cardWords[1]->text().isEmpty());
    }

    // "Continue" lies over "Arrêter": the second click of a double click on it, or any click
    // within the double-click interval after it has closed the box, must not stop the game. A
    // box closed with a key holds no click back.
    void aClickThatClosesTheBoxDoesNotReachTheScreen_data()
    {
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QTest::addColumn<bool>("closedByClick");
        QTest::addColumn<int>("clickAfterMs");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("the second click of a double click") << true << 0 << false;
        QTest::newRow("a click just within the interval") << true << interval - 1 << false;
        QTest::newRow("a click once the interval is over") << true << interval << true;
        QTest::newRow("a click after a box closed with Enter") << false << 0 << true;
    }
    void aClickThatClosesTheBoxDoesNotReachTheScreen()
    {
        QFETCH(bool, closedByClick);
        QFETCH(int, clickAfterMs);
        QFETCH(bool, stopped);
        Snap& game = started({3, 3, 5, 6, 7, 8});
        env->clock.advance(Interval);
        env->responders.push_back([closedByClick](QDialog& dialog) {
            QPushButton* button = static_cast<WinPoints&>(dialog).okButton;
            if (closedByClick) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Return);
            }
        });
        type('a');
        QVERIFY(!game.winPointsBox.isVisible());
        QVERIFY(game.stopButton->isVisible());
        env->clock.advance(clickAfterMs);
        QTest::mouseClick(game.stopButton, Qt::LeftButton);
        QCOMPARE(isReady(), stopped);
    }

    void escapeOnWinPointsContinues()
    {
        Snap& game = started({3, 3, 5});
        env->clock.advance(Interval);
        answerEveryBox(true);
        type('a');
        QCOMPARE(boxes.size(), size_t(1));
        QVERIFY(game.isEnabled());
        QVERIFY(game.cardWords[0]->text().isEmpty());
        env->clock.advance(AfterSnapMs - 1);
        QVERIFY(game.cardWords[0]->text().isEmpty());
        env->clock.advance(1);
        QCOMPARE(game.cardWords[0]->text(), QStringLiteral("Set0 mot 5"));
    }

    void escapeOnWinGameLeadsToTheReadyScreen()
    {
        started({});
        answerEveryBox();
        aGivesCardsAway(24);
        env->clock.advance(AfterSnapMs);
        env->responders.clear();
        boxes.clear();
        answerEveryBox(true);
        type('a');
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(boxes.front().box, QStringLiteral("WinGame"));
        QVERIFY(isReady());
    }

    void effectsFollowTheSwitchButWordsAreSpoken()
    {
        state().SoundEffectsOn = false;
        started({3, 3});
        answerEveryBox();
        env->clock.advance(Interval + 20);
        type('a');
        QCOMPARE(env->sounds, (QStringList{QStringLiteral("Set0/Set03.wav"), QStringLiteral("Set0/Set03.wav")}));
    }

    void aUsersOwnSetIsSpokenByFullPath()
    {
        QStringList entries;
        for (int m = 0; m < 9; ++m)
            entries << QStringLiteral("animal%1").arg(m);
        giveTopicGames(loadedUserWords(data->writeWordFile(QStringLiteral("Animaux"), entries, {}, true)));
        Snap& game = started({2, 7});
        env->clock.advance(20);
        // The recording of the word's own entry, by its full path.
        const auto soundOf = [&game](int word) {
            return DataFolder::entryRecording(game.words().words[word].shown.mid(6).toInt());
        };
        const auto lastSoundBytes = [this] {
            QFile sound(env->lastSound());
            return sound.open(QIODevice::ReadOnly) ? sound.readAll() : QByteArray();
        };
        QVERIFY(QFileInfo(env->lastSound()).isAbsolute());
        QCOMPARE(lastSoundBytes(), soundOf(2));
        QCOMPARE(game.cardWords[0]->text(), game.words().words[2].shown);
        QVERIFY(!game.cardPictures[0]->pixmap().isNull());
        env->clock.advance(Interval);
        QCOMPARE(lastSoundBytes(), soundOf(7));
        QVERIFY(!game.cardPictures[1]->pixmap().isNull());
    }

    void focusGoesToCommencerAfterNotesAndOptions()
    {
        Snap& game = ready();
        game.changePlayersButton->setFocus();
        game.notesButton->click();
        QCOMPARE(game.focusWidget(), game.startButton);
        game.changePlayersButton->setFocus();
        game.optionsButton->click();
        QCOMPARE(game.focusWidget(), game.startButton);
        QCOMPARE(env->modalsShown, (QStringList{QStringLiteral("Help"), QStringLiteral("Options")}));
    }

    void wholeGamesKeepEveryCardInPlay_data()
    {
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<int>("difficulty");
        QTest::newRow("two players") << true << 2;
        QTest::newRow("against the computer, Novice") << false << 1;
        QTest::newRow("against the computer, Moyen") << false << 2;
        QTest::newRow("against the computer, Expert") << false << 3;
    }
    void wholeGamesKeepEveryCardInPlay()
    {
        QFETCH(bool, twoPlayers);
        QFETCH(int, difficulty);
        state().Difficulty = ComputerLevel(difficulty);
        ready(twoPlayers);
        env->seedRandom(7);
        const int delay = snapReactionDelay(Interval, ComputerLevel(difficulty));

        // A snaps every other match early; against the computer she sometimes presses on
        // cards that differ, and with two players Paul does.
        int matches = 0;
        const Policy policy = [&](int card, bool match) -> std::optional<Press> {
            if (match && ++matches % 2 == 1)
                return Press{'a', 200};
            if (!match && card % 7 == 0)
                return Press{twoPlayers ? 'l' : 'a', 300};
            return std::nullopt;
        };
        const GameRun run = playWholeGame(policy);

        QVERIFY2(invariantBreaks.isEmpty(), qPrintable(invariantBreaks.join(u'\n')));
        QVERIFY(!boxes.empty());
        const BoxShown& end = boxes.back();
        QCOMPARE(end.box, QStringLiteral("WinGame"));
        QVERIFY(end.pointsA == 50 || end.pointsB == 50);
        const bool aWon = end.pointsA == 50;
        const QString winner = aWon ? QStringLiteral("Anne") : state().players.PlayerBName;
        QCOMPARE(end.line2, winner + QStringLiteral(" gagne!"));
        QCOMPARE(end.sound, !aWon && !twoPlayers ? QStringLiteral("laugh.wav") : QStringLiteral("success.wav"));
        QVERIFY(isReady());
        QVERIFY(run.cards > 50);

        // Both kinds of pot were won on the way, and the computer always pressed at its
        // reaction time after a match.
        int pots = 0, wrong = 0, byComputer = 0;
        for (const BoxShown& box : boxes) {
            if (box.box != QStringLiteral("WinPoints"))
                continue;
            ++pots;
            wrong += box.line1 == QStringLiteral("Faux!") ? 1 : 0;
            if (!twoPlayers && box.line1 == QStringLiteral("Correct!")
                && box.line2 == QStringLiteral("L'ordinateur gagne!")) {
                ++byComputer;
                QVERIFY(std::find(run.matchesAt.begin(), run.matchesAt.end(), box.at - delay) != run.matchesAt.end());
            }
        }
        QVERIFY(pots > 3);
        QVERIFY(wrong > 0);
        QCOMPARE(byComputer > 0, !twoPlayers);
    }
};

QTEST_MAIN(SnapTest)
#include "test_snap.moc"
