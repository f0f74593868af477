// SPDX-License-Identifier: GPL-3.0-or-later
// The pairs memory screen played on the virtual clock: scripted deals, clicks and key presses
// on the cards, the verdict and the boxes, whole games between two people and against the
// computer at each level, and "Arrêter" at every moment of a turn.

#include "Fixtures.h"
#include "OpenGame.h"
#include "ResultBoxChecks.h"
#include "TestSets.h"
#include "WindowsTestEnvironment.h"

#include "app/Windows.h"
#include "base/Geometry.h"
#include "base/SharedState.h"
#include "dialogs/ResultBoxes.h"
#include "games/memory/Memory.h"
#include "games/memory/MemoryCard.h"
#include "words/WordSet.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <functional>

using memory::CardRow;

namespace {

// The two cards of each word lie side by side: cards 2k and 2k + 1 make the k-th pair.
constexpr CardRow SideBySide = {4, 13, 0, 9, 1, 10, 2, 11, 3, 12, 5, 14, 6, 15, 7, 16, 8, 17};
// Card i carries value i: cards i and i + 9 make a pair.
constexpr CardRow InOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

double cardDraw(int c) { return (c + 0.5) / memory::CardCount; }

std::vector<double> dealDraws(const CardRow& deal)
{
    std::vector<double> draws;
    for (int value : deal)
        draws.push_back(cardDraw(value));
    return draws;
}

void writeColourPicture(const QString& path, const QColor& colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(25, 18, QImage::Format_RGB32);
    picture.fill(colour);
    QVERIFY(picture.save(path, "JPG"));
}

} // namespace

// A table row's set-up: what happens on the screen before the row's check.
using SetUp = std::function<void()>;
Q_DECLARE_METATYPE(SetUp)
// One of the screen's timers.
using MemoryTimer = Timer Memory::*;
Q_DECLARE_METATYPE(MemoryTimer)

class MemoryTest : public QObject
{
    Q_OBJECT

    DataFolder data;
    std::unique_ptr<WindowsTestEnvironment> env;
    // The deal of the game on screen, as the test scripted it.
    CardRow deal{};
    // The blue and the red cards on the board as the last game's WinGame box came up.
    QPoint endBoard;
    // The pictures of the data folder the cards are compared with, by name, as first read.
    QHash<QString, QImage> pictures;

    Memory& screen() { return windows().memory(); }
    MemMatch& memMatch() { return screen().memMatchBox; }
    WinGame& winGame() { return windows().winGame(); }

    QString picturePath(const QString& name) const { return data.path() + QStringLiteral("Pictures/") + name; }

    // Whether the card shows the picture file of that name under the Pictures folder.
    bool shows(int card, const QString& name)
    {
        auto picture = pictures.find(name);
        if (picture == pictures.end())
            picture = pictures.insert(name, QPixmap(picturePath(name)).toImage());
        return screen().cards[card]->pixmap().toImage() == *picture;
    }
    bool covered(int card) { return shows(card, QStringLiteral("santa fe stucco.bmp")); }
    bool allCovered()
    {
        return countCards([this](int card) { return covered(card); }) == memory::CardCount;
    }
    // The cards of the pairs each player has found: blue for the first player, red for the second.
    int blueCards()
    {
        return countCards([this](int card) { return shows(card, QStringLiteral("blue.jpg")); });
    }
    int redCards()
    {
        return countCards([this](int card) { return shows(card, QStringLiteral("red.jpg")); });
    }
    // Cards turned in this turn: neither covered nor found.
    int faceUpCards()
    {
        return memory::CardCount - countCards([this](int card) { return covered(card); }) - blueCards() - redCards();
    }

    int countCards(const std::function<bool(int)>& is)
    {
        int count = 0;
        for (int card = 0; card < memory::CardCount; ++card)
            count += is(card) ? 1 : 0;
        return count;
    }

    // What each card shows.
    QList<QImage> board()
    {
        QList<QImage> shown;
        for (const MemoryCard* card : screen().cards)
            shown.append(card->pixmap().toImage());
        return shown;
    }

    static void useTopic(const QString& title) { giveTopicGames(loadedTopic(title)); }

    void onePlayer()
    {
        state().players.TwoPlayers = false;
        state().players.PlayerBName = ComputerName;
    }

    // The screen as the menu opens it, through its start-up to the ready state.
    Memory& ready()
    {
        Memory& m = openFromMenu<Memory>(env->clock, MemoryGame);
        // The menu silences its music on the way (Blank.wav): the game's own sounds follow.
        env->sounds.clear();
        return m;
    }

    // "Commencer" on this deal; any further draws follow it.
    Memory& started(const CardRow& cardDeal, std::vector<double> furtherDraws = {})
    {
        Memory& m = screen().isVisible() ? screen() : ready();
        deal = cardDeal;
        std::vector<double> draws = dealDraws(deal);
        draws.insert(draws.end(), furtherDraws.begin(), furtherDraws.end());
        env->scriptRandom(draws);
        m.startButton->click();
        return m;
    }

    void click(int card) { QTest::mouseClick(screen().cards[card], Qt::LeftButton); }

    // A person's turn, up to the verdict and, for a pair, the pair's tick.
    void turn(int first, int second)
    {
        click(first);
        click(second);
        env->clock.advance(1700);
        if (memory::arePartners(deal[first], deal[second]))
            env->clock.advance(20);
    }

    int boxesShown(const QString& name) const { return env->modalsShown.count(name); }

    // Answers every box at once until the WinGame box, noting the board as it comes up:
    // the blue and the red cards (endBoard).
    void noteTheEndBoard()
    {
        env->responders.push_back([this](QDialog& dialog) {
            if (QString::fromLatin1(dialog.metaObject()->className()) == QStringLiteral("WinGame"))
                endBoard = {blueCards(), redCards()};
            else
                noteTheEndBoard();
        });
    }

    // Plays on until the game is over: Anne takes the lowest pair left when `perfect`, else
    // turns two cards that differ while she can; the computer plays its own turns.
    void playToTheEnd(bool perfect)
    {
        Memory& m = screen();
        noteTheEndBoard();
        for (int step = 0; step < 20000 && !env->modalsShown.contains(QStringLiteral("WinGame")); ++step) {
            // Anne's turn: her name under the board, and no card turned in it yet.
            if (m.turnCaption->text() != QStringLiteral("Joueur: Anne") || faceUpCards() > 0) {
                env->clock.advance(100);
                continue;
            }
            std::vector<int> faceDown;
            for (int card = 0; card < memory::CardCount; ++card) {
                if (covered(card))
                    faceDown.push_back(card);
            }
            const int first = faceDown.front();
            const int partner = memory::partnerOf(deal, first);
            int second = partner;
            if (!perfect && faceDown.size() > 2)
                second = faceDown[1] == partner ? faceDown[2] : faceDown[1];
            turn(first, second);
        }
        QVERIFY(env->modalsShown.contains(QStringLiteral("WinGame")));
    }

    void verifyReadyAndQuiet()
    {
        Memory& m = screen();
        QVERIFY(allCovered());
        QCOMPARE(m.turnCaption->text(), QString());
        QVERIFY(m.startButton->isVisible());
        QVERIFY(!m.stopButton->isVisible());
        for (Timer* timer :
             {&m.verdictTimer, &m.backToMenuTimer, &m.computerFirstCardTimer, &m.computerSecondCardTimer, &m.pairTimer})
            QVERIFY(!timer->isEnabled());
        // A card clicked now only beeps.
        const int beepsBefore = env->beeps;
        click(0);
        QCOMPARE(env->beeps, beepsBefore + 1);
        QVERIFY(covered(0));
        // Nothing left to tick: no box, no sound, no beep, no card turns later.
        const int modals = env->modalsShown.size();
        const int sounds = env->sounds.size();
        const int beeps = env->beeps;
        env->clock.advance(10000);
        QCOMPARE(env->modalsShown.size(), modals);
        QCOMPARE(env->sounds.size(), sounds);
        QCOMPARE(env->beeps, beeps);
        QVERIFY(allCovered());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Each word's plain picture and its card version in colours of their own, so that a card
        // tells which file it shows.
        QByteArray catalogue = DataFolder::record(QStringLiteral("La ferme"), QStringLiteral("Farm"));
        catalogue += DataFolder::record(QStringLiteral("Le jardin"), QStringLiteral("Garden"));
        data.writeCatalogue(catalogue);
        for (int n = 0; n < 9; ++n) {
            writeColourPicture(picturePath(QStringLiteral("Farm/Farm%1.jpg").arg(n)), QColor(20 * n, 120, 200));
            writeColourPicture(picturePath(QStringLiteral("Farm/Farm%1a.jpg").arg(n)), QColor(200, 20 * n, 40));
        }
        data.writeSounds(QStringLiteral("Farm"));
        for (const char* name : {"santa fe stucco.bmp", "blue.jpg", "red.jpg"}) {
            const QString picture = QStringLiteral("Pictures/") + QLatin1String(name);
            QVERIFY(QFile::copy(QStringLiteral(LUDOMOT_DATA_DIR) + picture, data.path() + picture));
        }
        for (const char* effect : {"error.wav", "dingdong.wav", "success.wav", "laugh.wav", "Blank.wav"})
            DataFolder::writeSound(data.path() + QStringLiteral("Sounds/") + QLatin1String(effect));
    }

    void init()
    {
        env = std::make_unique<WindowsTestEnvironment>(data.path());
        endBoard = {};
        pictures.clear();
        SharedState& s = state();
        s.players.PlayerAName = QStringLiteral("Anne");
        s.players.PlayerBName = QStringLiteral("Bruno");
        s.players.TwoPlayers = true;
        useTopic(QStringLiteral("La ferme"));
    }
    void cleanup() { env.reset(); }

    void memMatchAtLoad()
    {
        verifyResultBoxAtLoad(memMatch(), {3555, 1935}, "Have another go !", "Continue",
                              geometry::rect(1080, 1200, 1455, 615));
    }

    void theReadyScreenShowsEighteenCoveredCards()
    {
        Memory& m = ready();
        QVERIFY(allCovered());
        for (QPushButton* shown : {m.startButton, m.changePlayersButton, m.changeWordsButton, m.optionsButton,
                                   m.reviewButton, m.notesButton, m.menuButton})
            QVERIFY(shown->isVisible());
        QVERIFY(!m.stopButton->isVisible());
        QCOMPARE(m.turnCaption->text(), QString());
        // A card clicked before any game beeps and stays covered.
        click(0);
        QCOMPARE(env->beeps, 1);
        QVERIFY(covered(0));
        QVERIFY(env->sounds.isEmpty());
    }

    void theOpenerFollowsTheLastWinner_data()
    {
        // clang-format off
        QTest::addColumn<int>("lastWinner");
        QTest::addColumn<bool>("againstTheComputer");
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("no game yet: A") << 0 << false << "Joueur: Anne" << QColor(0, 0, 255);
        QTest::newRow("a stopped tic-tac-toe game: A") << 0 << true << "Joueur: Anne" << QColor(0, 0, 255);
        QTest::newRow("a drawn tic-tac-toe game: A") << 3 << false << "Joueur: Anne" << QColor(0, 0, 255);
        QTest::newRow("A won: B") << 1 << false << "Joueur: Bruno" << QColor(255, 0, 0);
        QTest::newRow("B won: A") << 2 << false << "Joueur: Anne" << QColor(0, 0, 255);
        QTest::newRow("A won: the computer") << 1 << true << "Joueur: L'ordinateur" << QColor(255, 0, 0);
        // clang-format on
    }
    void theOpenerFollowsTheLastWinner()
    {
        QFETCH(int, lastWinner);
        QFETCH(bool, againstTheComputer);
        QFETCH(QString, turn);
        QFETCH(QColor, colour);
        if (againstTheComputer)
            onePlayer();
        state().players.LastWinner = lastWinner;
        Memory& m = started(SideBySide);
        QCOMPARE(m.turnCaption->text(), turn);
        QCOMPARE(m.turnCaption->palette().color(QPalette::WindowText), colour);
        QVERIFY(m.stopButton->isVisible());
        QVERIFY(!m.startButton->isVisible() && !m.menuButton->isVisible());
        QVERIFY(allCovered());
        // The opener's first card: the person's click, or the computer's own 500 ms later.
        const bool computerOpens = turn == QStringLiteral("Joueur: L'ordinateur");
        click(5);
        QCOMPARE(env->beeps, computerOpens ? 1 : 0);
        QCOMPARE(faceUpCards(), computerOpens ? 0 : 1);
        env->clock.advance(499);
        QCOMPARE(faceUpCards(), computerOpens ? 0 : 1);
        env->clock.advance(1);
        QCOMPARE(faceUpCards(), 1);
    }

    void aCardShowsItsWordsCardPictureAndSaysTheWord()
    {
        started(SideBySide);
        click(0);
        // Card 0 and card 1 both carry word 4.
        QVERIFY(shows(0, QStringLiteral("Farm/Farm4a.jpg")));
        QCOMPARE(env->lastSound(), QStringLiteral("Farm/Farm4.wav"));
        click(1);
        QVERIFY(shows(1, QStringLiteral("Farm/Farm4a.jpg")));
        QCOMPARE(env->sounds, (QStringList{QStringLiteral("Farm/Farm4.wav"), QStringLiteral("Farm/Farm4.wav")}));
        // Two cards make a turn: a third waits for the verdict.
        click(2);
        QCOMPARE(env->beeps, 1);
        QVERIFY(covered(2));
    }

    void aMissShowsTheBoxOnTheCardsThenPassesTheTurn()
    {
        Memory& m = started(SideBySide);
        click(2);
        click(4);
        env->clock.advance(1699);
        QCOMPARE(boxesShown(QStringLiteral("MemMatch")), 0);
        env->responders.push_back([&](QDialog&) {
            // The two cards stay face up while the box is up.
            QVERIFY(shows(2, QStringLiteral("Farm/Farm0a.jpg")));
            QVERIFY(shows(4, QStringLiteral("Farm/Farm1a.jpg")));
            QCOMPARE(memMatch().titleLine->text(), QStringLiteral("Quel dommage!"));
            QCOMPARE(memMatch().titleLine->toolTip(), QStringLiteral(" Bad luck! "));
            QCOMPARE(memMatch().messageLine->text(), QStringLiteral("Bruno joue!"));
            QCOMPARE(memMatch().messageLine->toolTip(), QStringLiteral(" Bruno's turn."));
            QCOMPARE(m.turnCaption->text(), QStringLiteral("Joueur: Anne"));
        });
        env->clock.advance(1);
        QCOMPARE(boxesShown(QStringLiteral("MemMatch")), 1);
        QCOMPARE(env->lastSound(), QStringLiteral("error.wav"));
        QVERIFY(covered(2) && covered(4));
        QCOMPARE(m.turnCaption->text(), QStringLiteral("Joueur: Bruno"));
        QCOMPARE(m.turnCaption->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Bruno's click is the first card of his turn: no verdict follows it alone.
        click(6);
        QVERIFY(!covered(6));
        env->clock.advance(1700);
        QCOMPARE(boxesShown(QStringLiteral("MemMatch")), 1);
        QVERIFY(!covered(6));
    }

    void aPairTurnsIntoTheFindersTilesAndGivesAnotherGo()
    {
        Memory& m = started(SideBySide);
        click(0);
        click(1);
        env->clock.advance(1719);
        QCOMPARE(boxesShown(QStringLiteral("MemMatch")), 0);
        QCOMPARE(blueCards(), 0);
        env->responders.push_back([&](QDialog&) {
            QVERIFY(shows(0, QStringLiteral("blue.jpg")) && shows(1, QStringLiteral("blue.jpg")));
            QCOMPARE(memMatch().titleLine->text(), QStringLiteral("Bravo, Anne!"));
            QCOMPARE(memMatch().titleLine->toolTip(), QStringLiteral(" Well done, Anne! "));
            QCOMPARE(memMatch().messageLine->text(), QStringLiteral("Joue encore!"));
            QCOMPARE(memMatch().messageLine->toolTip(), QStringLiteral(" Have another go. "));
            QCOMPARE(memMatch().titleLine->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QCOMPARE(memMatch().messageLine->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            // A card chosen while the box is up only beeps.
            Q_EMIT m.cards[6]->chosen();
            QCOMPARE(env->beeps, 1);
            QVERIFY(covered(6));
        });
        env->clock.advance(1);
        QCOMPARE(boxesShown(QStringLiteral("MemMatch")), 1);
        QCOMPARE(env->lastSound(), QStringLiteral("dingdong.wav"));
        QCOMPARE(blueCards(), 2);
        QCOMPARE(m.turnCaption->text(), QStringLiteral("Joueur: Anne"));

        // A miss keeps the colour of the last pair in the box; then Bruno's pair is red.
        turn(2, 4);
        QCOMPARE(memMatch().messageLine->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        turn(2, 3);
        QVERIFY(shows(2, QStringLiteral("red.jpg")) && shows(3, QStringLiteral("red.jpg")));
        QCOMPARE(memMatch().titleLine->text(), QStringLiteral("Bravo, Bruno!"));
        QCOMPARE(memMatch().titleLine->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(redCards(), 2);
        QVERIFY(shows(0, QStringLiteral("blue.jpg")));
    }

    void effectsFollowTheirSwitchButWordsAlwaysSpeak()
    {
        state().SoundEffectsOn = false;
        started(SideBySide);
        turn(0, 1);
        turn(2, 4);
        QCOMPARE(env->sounds, (QStringList{QStringLiteral("Farm/Farm4.wav"), QStringLiteral("Farm/Farm4.wav"),
                                           QStringLiteral("Farm/Farm0.wav"), QStringLiteral("Farm/Farm1.wav")}));
    }

    void twoPlayersToTheNinthPairAndTheLoserOpensTheNext()
    {
        Memory& m = started(SideBySide);
        // Anne: a pair, a miss.
        turn(0, 1);
        turn(2, 4);
        // Bruno: two pairs, a miss.
        turn(2, 3);
        turn(4, 5);
        turn(6, 8);
        QCOMPARE(memMatch().messageLine->text(), QStringLiteral("Anne joue!"));
        // Anne: four pairs in a row, then a miss.
        turn(6, 7);
        turn(8, 9);
        turn(10, 11);
        turn(12, 13);
        turn(14, 16);
        QCOMPARE(blueCards(), 2 * 5);
        QCOMPARE(redCards(), 2 * 2);
        const int boxes = boxesShown(QStringLiteral("MemMatch"));
        QCOMPARE(boxes, 10);
        // Bruno: the eighth pair, then the ninth ends the game at once, without "Bravo".
        turn(14, 15);
        // The left another game's end gave the box, which memory keeps.
        constexpr int LeftBefore = 1234;
        winGame().placeOver(*m.Background, LeftBefore, 0);
        QPoint winGameAt; // from the panel's top left, as the box comes up
        env->responders.push_back([&](QDialog& box) {
            QVERIFY(shows(16, QStringLiteral("red.jpg")) && shows(17, QStringLiteral("red.jpg")));
            QCOMPARE(m.turnCaption->text(), QString());
            QCOMPARE(blueCards(), 2 * 5);
            QCOMPARE(redCards(), 2 * 4);
            box.show();
            winGameAt = box.pos() - m.Background->mapToGlobal(QPoint(0, 0));
            box.hide();
        });
        click(16);
        click(17);
        env->clock.advance(1720);
        QCOMPARE(boxesShown(QStringLiteral("MemMatch")), boxes + 1);
        QCOMPARE(env->modalsShown.back(), QStringLiteral("WinGame"));
        QCOMPARE(state().players.LastWinner, 1);
        QCOMPARE(winGame().titleLine->text(), QString());
        QCOMPARE(winGame().messageLine->text(), QStringLiteral("Anne gagne!"));
        QCOMPARE(winGame().messageLine->toolTip(), QStringLiteral(" Anne wins!"));
        QCOMPARE(winGame().messageLine->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(env->lastSound(), QStringLiteral("success.wav"));
        // Over the third row of cards; its left as it was.
        QCOMPARE(winGameAt, QPoint(geometry::px(LeftBefore), geometry::px(4140)));
        // Closing the box stops the game.
        verifyReadyAndQuiet();

        // The loser, Bruno, opens the next game, and wins it.
        started(SideBySide);
        QCOMPARE(m.turnCaption->text(), QStringLiteral("Joueur: Bruno"));
        for (int pair = 0; pair < 5; ++pair)
            turn(2 * pair, 2 * pair + 1);
        turn(10, 12);
        noteTheEndBoard();
        for (int pair = 5; pair < 9; ++pair)
            turn(2 * pair, 2 * pair + 1);
        QCOMPARE(endBoard, QPoint(2 * 4, 2 * 5));
        QCOMPARE(state().players.LastWinner, 2);
        QCOMPARE(winGame().messageLine->text(), QStringLiteral("Bruno gagne!"));
        QCOMPARE(winGame().messageLine->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(env->lastSound(), QStringLiteral("success.wav"));

        started(SideBySide);
        QCOMPARE(m.turnCaption->text(), QStringLiteral("Joueur: Anne"));
    }

    void clicksThatDoNotCountBeep_data()
    {
        // After Anne's pair of cards 0 and 1, one player against the computer, whose cards are
        // 10, then 12.
        const auto afterAMiss = [this] { turn(2, 4); };
        // clang-format off
        QTest::addColumn<SetUp>("setUp");
        QTest::addColumn<int>("card");
        QTest::newRow("the card turned in this turn") << SetUp([this] { click(2); }) << 2;
        QTest::newRow("a found card") << SetUp([] {}) << 0;
        QTest::newRow("a covered card during the verdict wait")
            << SetUp([this] { click(2); click(4); env->clock.advance(1000); }) << 6;
        QTest::newRow("a turned card during the verdict wait")
            << SetUp([this] { click(2); click(4); env->clock.advance(1000); }) << 4;
        QTest::newRow("before the computer's first card")
            << SetUp([this, afterAMiss] { afterAMiss(); env->clock.advance(499); }) << 6;
        QTest::newRow("between the computer's two cards")
            << SetUp([this, afterAMiss] { afterAMiss(); env->clock.advance(500); }) << 6;
        // clang-format on
    }
    void clicksThatDoNotCountBeep()
    {
        QFETCH(SetUp, setUp);
        QFETCH(int, card);
        onePlayer();
        started(SideBySide, {cardDraw(10), cardDraw(12)});
        turn(0, 1);
        setUp();
        const QList<QImage> before = board();
        const int sounds = env->sounds.size();
        const int beeps = env->beeps;
        click(card);
        QCOMPARE(env->beeps, beeps + 1);
        QCOMPARE(board(), before);
        QCOMPARE(env->sounds.size(), sounds);
    }

    void theComputerAtEachLevelRemembersWhatBothPlayersTurned_data()
    {
        // clang-format off
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<bool>("personRemembers");
        // The computer's turn in which it takes the pair of cards 0 and 9: card 0 turned by
        // Anne in every turn of hers, card 9 by the computer in every turn of its own. It
        // remembers a card seen once for Expert, twice for Moyen, three times for Novice.
        QTest::addColumn<int>("takingTurn");
        QTest::newRow("Expert: once each") << 3 << false << 2;
        QTest::newRow("Moyen: twice each") << 2 << true << 3;
        QTest::newRow("Novice: three times each") << 1 << true << 4;
        QTest::newRow("Novice, the person forgetful") << 1 << false << 4;
        // clang-format on
    }
    void theComputerAtEachLevelRemembersWhatBothPlayersTurned()
    {
        QFETCH(int, difficulty);
        QFETCH(bool, personRemembers);
        QFETCH(int, takingTurn);
        onePlayer();
        state().Difficulty = ComputerLevel(difficulty);
        // Until it remembers a pair the computer draws card 2, then card 9.
        std::vector<double> computerDraws;
        for (int turn = 1; turn < takingTurn; ++turn)
            computerDraws.insert(computerDraws.end(), {cardDraw(2), cardDraw(9)});
        Memory& m = started(InOrder, computerDraws);

        for (int computerTurn = 1; computerTurn <= takingTurn; ++computerTurn) {
            env->responders.push_back([&](QDialog&) {
                QCOMPARE(memMatch().messageLine->text(), QStringLiteral("L'ordinateur joue!"));
                QCOMPARE(memMatch().messageLine->toolTip(), QStringLiteral(" Computer's turn. "));
            });
            turn(0, 1);
            QCOMPARE(m.turnCaption->text(), QStringLiteral("Joueur: L'ordinateur"));
            env->clock.advance(499);
            QVERIFY(allCovered());
            env->clock.advance(1);
            const bool takes = computerTurn == takingTurn;
            const int first = takes ? 0 : 2;
            QVERIFY(!covered(first));
            QCOMPARE(faceUpCards(), 1);
            env->clock.advance(1799);
            QVERIFY(covered(9));
            env->clock.advance(1);
            QVERIFY(!covered(first) && !covered(9));
            if (!takes) {
                env->clock.advance(1700);
                QCOMPARE(m.turnCaption->text(), QStringLiteral("Joueur: Anne"));
            }
        }

        // Its pair is red and gives it another go, 500 ms after its "Bravo" box.
        env->clock.advance(1720);
        QCOMPARE(redCards(), 2);
        QVERIFY(shows(0, QStringLiteral("red.jpg")) && shows(9, QStringLiteral("red.jpg")));
        QCOMPARE(memMatch().titleLine->text(), QStringLiteral("Bravo, L'ordinateur!"));
        QCOMPARE(memMatch().titleLine->toolTip(), QStringLiteral(" Well done, computer! "));
        QVERIFY(m.computerFirstCardTimer.isEnabled());
        click(1);
        QVERIFY(covered(1));
        QCOMPARE(env->beeps, 1);

        playToTheEnd(personRemembers);
        QCOMPARE(endBoard.x() + endBoard.y(), memory::CardCount);
        const bool computerWon = endBoard.y() > endBoard.x();
        QCOMPARE(state().players.LastWinner, computerWon ? 2 : 1);
        QCOMPARE(winGame().messageLine->text(),
                 computerWon ? QStringLiteral("L'ordinateur gagne!") : QStringLiteral("Anne gagne!"));
        QCOMPARE(winGame().messageLine->toolTip(),
                 computerWon ? QStringLiteral(" The computer wins! ") : QStringLiteral(" Anne wins!"));
        QCOMPARE(env->lastSound(), computerWon ? QStringLiteral("laugh.wav") : QStringLiteral("success.wav"));
        QCOMPARE(computerWon, !personRemembers);
        verifyReadyAndQuiet();
    }

    // What the computer saw in a stopped game is forgotten: Expert, who remembers a card seen
    // once, saw card 0 before "Arrêter"; in the next game, with the same deal, card 9 (its
    // partner) is turned, and the computer does not take the pair.
    void aStoppedGameLeavesTheComputerNothingToRemember()
    {
        onePlayer();
        state().Difficulty = ComputerLevel::Expert;
        Memory& m = started(InOrder);
        turn(0, 1);
        QCOMPARE(m.turnCaption->text(), QStringLiteral("Joueur: L'ordinateur"));
        m.stopButton->click();

        // The computer's cards when it remembers no pair: 5, then 6.
        started(InOrder, {cardDraw(5), cardDraw(6)});
        QCOMPARE(m.turnCaption->text(), QStringLiteral("Joueur: Anne"));
        turn(9, 2);
        env->clock.advance(500);
        QVERIFY(covered(0));
        QVERIFY(!covered(5));
    }

    // Two people, the second of whom is called "L'ordinateur": his turns wait for him, and his
    // clicks play them.
    void aPersonNamedLikeTheComputerPlaysHisOwnTurns()
    {
        state().players.PlayerBName = ComputerName;
        Memory& m = started(SideBySide);
        env->responders.push_back([&](QDialog&) {
            QCOMPARE(memMatch().messageLine->text(), QStringLiteral("L'ordinateur joue!"));
            QCOMPARE(memMatch().messageLine->toolTip(), QStringLiteral(" L'ordinateur's turn."));
        });
        turn(2, 4);
        QCOMPARE(boxesShown(QStringLiteral("MemMatch")), 1);
        QCOMPARE(m.turnCaption->text(), QStringLiteral("Joueur: L'ordinateur"));
        // Well past every delay of the computer's own play, no card has turned and it is still
        // his turn.
        env->clock.advance(60000);
        QVERIFY(allCovered());
        QCOMPARE(boxesShown(QStringLiteral("MemMatch")), 1);
        QCOMPARE(m.turnCaption->text(), QStringLiteral("Joueur: L'ordinateur"));

        turn(0, 1);
        QVERIFY(shows(0, QStringLiteral("red.jpg")) && shows(1, QStringLiteral("red.jpg")));
        QCOMPARE(memMatch().titleLine->text(), QStringLiteral("Bravo, L'ordinateur!"));
        QCOMPARE(memMatch().titleLine->toolTip(), QStringLiteral(" Well done, L'ordinateur! "));
        QCOMPARE(m.turnCaption->text(), QStringLiteral("Joueur: L'ordinateur"));
        env->clock.advance(60000);
        QCOMPARE(redCards(), 2);
        QCOMPARE(faceUpCards(), 0);
    }

    void stopAtEveryMomentOfATurn_data()
    {
        // After Anne's pair of cards 0 and 1; against the computer, its cards are 10, then 12.
        // pending: the timer on its way, if any.
        // clang-format off
        QTest::addColumn<bool>("againstTheComputer");
        QTest::addColumn<SetUp>("setUp");
        QTest::addColumn<MemoryTimer>("pending");
        QTest::newRow("a person's second card awaited") << false
            << SetUp([this] { click(2); }) << MemoryTimer{};
        QTest::newRow("the verdict") << false
            << SetUp([this] { click(2); click(4); env->clock.advance(1699); }) << &Memory::verdictTimer;
        QTest::newRow("the pair") << false
            << SetUp([this] { click(2); click(3); env->clock.advance(1719); }) << &Memory::pairTimer;
        QTest::newRow("the computer's first card") << true
            << SetUp([this] { turn(2, 4); env->clock.advance(499); }) << &Memory::computerFirstCardTimer;
        QTest::newRow("the computer's second card") << true
            << SetUp([this] { turn(2, 4); env->clock.advance(500 + 1799); }) << &Memory::computerSecondCardTimer;
        // clang-format on
    }
    void stopAtEveryMomentOfATurn()
    {
        QFETCH(bool, againstTheComputer);
        QFETCH(SetUp, setUp);
        QFETCH(MemoryTimer, pending);
        if (againstTheComputer)
            onePlayer();
        Memory& m = started(SideBySide, {cardDraw(10), cardDraw(12)});
        turn(0, 1); // a found pair on the board
        setUp();
        QVERIFY(!pending || (m.*pending).isEnabled());
        QVERIFY(!allCovered());

        m.stopButton->click();
        verifyReadyAndQuiet();
        QCOMPARE(m.focusWidget(), m.startButton);
    }

    void cardsAnswerTheKeyboard()
    {
        Memory& m = started(SideBySide);
        QCOMPARE(m.focusWidget(), m.Background);
        // Tab goes to the first card, not to "Arrêter".
        QTest::keyClick(m.Background, Qt::Key_Tab);
        QCOMPARE(m.focusWidget(), m.cards[0]);
        QTest::keyClick(m.cards[0], Qt::Key_Space);
        QVERIFY(!covered(0));
        QTest::keyClick(m.cards[0], Qt::Key_Right);
        QCOMPARE(m.focusWidget(), m.cards[1]);
        QTest::keyClick(m.cards[1], Qt::Key_Return);
        QVERIFY(!covered(1));
        env->clock.advance(1720);
        QCOMPARE(blueCards(), 2);
        // The box has gone: the player's card keeps the focus, and a found card only beeps.
        QCOMPARE(m.focusWidget(), m.cards[1]);
        QTest::keyClick(m.cards[1], Qt::Key_Enter);
        QCOMPARE(env->beeps, 1);
        QTest::keyClick(m.cards[1], Qt::Key_Down);
        QCOMPARE(m.focusWidget(), m.cards[6]);
        QTest::keyClick(m.cards[6], Qt::Key_Space);
        QVERIFY(!covered(6));
    }

    void aPictureGoneSinceTheLoadStillShowsAndTheGameGoesOn()
    {
        // A set without card versions, whose picture of word 3 has gone since it was loaded.
        for (int n = 0; n < 9; ++n)
            writeColourPicture(picturePath(QStringLiteral("Garden/Garden%1.jpg").arg(n)), QColor(10, 20 * n, 90));
        useTopic(QStringLiteral("Le jardin"));
        const QImage pictureOfWord3 = QPixmap(picturePath(QStringLiteral("Garden/Garden3.jpg"))).toImage();
        QVERIFY(QFile::remove(picturePath(QStringLiteral("Garden/Garden3.jpg"))));

        Memory& m = started(InOrder);
        click(0);
        QVERIFY(shows(0, QStringLiteral("Garden/Garden0.jpg")));
        click(3);
        QCOMPARE(m.cards[3]->pixmap().toImage(), pictureOfWord3);
        env->clock.advance(1700);
        QVERIFY(covered(3));
        // Its pair is found as any other.
        turn(3, 12);
        QCOMPARE(redCards(), 2);
        QVERIFY(shows(3, QStringLiteral("red.jpg")) && shows(12, QStringLiteral("red.jpg")));
        QVERIFY(env->messages.isEmpty());
    }

    void withoutTheGridsOwnPicturesCoversAndTilesArePlainColours()
    {
        DataFolder bare;
        bare.writeCatalogue(DataFolder::record(QStringLiteral("La ferme"), QStringLiteral("Farm")));
        bare.writePictures(QStringLiteral("Farm"), 9, true);
        env.reset();
        env = std::make_unique<WindowsTestEnvironment>(bare.path());
        state().players.PlayerAName = QStringLiteral("Anne");
        state().players.PlayerBName = QStringLiteral("Bruno");
        useTopic(QStringLiteral("La ferme"));

        const auto colourOf = [this](int card) { return screen().cards[card]->pixmap().toImage().pixelColor(0, 0); };
        Memory& m = started(SideBySide);
        const QColor cover = colourOf(0);
        QCOMPARE(cover, QColor(214, 186, 140));
        turn(0, 1);
        QCOMPARE(colourOf(0), QColor(0, 0, 255));
        QCOMPARE(colourOf(1), QColor(0, 0, 255));
        turn(2, 4);
        QCOMPARE(colourOf(2), cover);
        turn(2, 3);
        QCOMPARE(colourOf(3), QColor(255, 0, 0));
        QVERIFY(m.turnCaption->text().startsWith(QStringLiteral("Joueur: ")));
    }
};

QTEST_MAIN(MemoryTest)
#include "test_memory.moc"
