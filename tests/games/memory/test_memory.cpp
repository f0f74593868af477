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
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <numeric>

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

int sum(const CardRow& row) { return std::accumulate(row.begin(), row.end(), 0); }

} // namespace

class MemoryTest : public QObject
{
    Q_OBJECT

    DataFolder data;
    std::unique_ptr<WindowsTestEnvironment> env;

    Memory& screen() { return windows().memory(); }
    MemMatch& memMatch() { return screen().MemMatchBox; }
    WinGame& winGame() { return windows().winGame(); }

    QString picturePath(const QString& name) const { return data.path() + QStringLiteral("Pictures/") + name; }

    // Whether the card shows the picture file of that name under the Pictures folder.
    bool shows(int card, const QString& name)
    {
        return screen().PictureBox[card]->pixmap().toImage() == QPixmap(picturePath(name)).toImage();
    }
    bool covered(int card) { return shows(card, QStringLiteral("santa fe stucco.bmp")); }
    bool allCovered()
    {
        for (int card = 0; card < memory::CardCount; ++card) {
            if (!covered(card))
                return false;
        }
        return true;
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
    Memory& started(const CardRow& deal, std::vector<double> furtherDraws = {})
    {
        Memory& m = screen().isVisible() ? screen() : ready();
        std::vector<double> draws = dealDraws(deal);
        draws.insert(draws.end(), furtherDraws.begin(), furtherDraws.end());
        env->scriptRandom(draws);
        m.Command1->click();
        return m;
    }

    void click(int card) { QTest::mouseClick(screen().PictureBox[card], Qt::LeftButton); }

    // A person's turn, up to the verdict and, for a pair, the pair's tick.
    void turn(int first, int second)
    {
        click(first);
        click(second);
        env->clock.advance(1700);
        if (memory::arePartners(state().PictureOrder[first], state().PictureOrder[second]))
            env->clock.advance(20);
    }

    int boxesShown(const QString& name) const { return env->modalsShown.count(name); }

    // Plays on until the game is over: the person takes the lowest pair left when `perfect`,
    // else turns two cards that differ while it can; the computer plays its own turns.
    void playToTheEnd(bool perfect)
    {
        Memory& m = screen();
        for (int step = 0; step < 20000 && !env->modalsShown.contains(QStringLiteral("WinGame")); ++step) {
            if (!state().AwaitingMove) {
                env->clock.advance(100);
                continue;
            }
            std::vector<int> faceDown;
            for (int card = 0; card < memory::CardCount; ++card) {
                if (m.CardState[card] == memory::FaceDown)
                    faceDown.push_back(card);
            }
            const int first = faceDown.front();
            const int partner = memory::partnerOf(state().PictureOrder, first);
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
        QCOMPARE(sum(m.CardState), 0);
        QCOMPARE(sum(m.SeenCount), 0);
        QCOMPARE(m.PlayerName->text(), QString());
        QVERIFY(!state().AwaitingMove);
        QVERIFY(m.Command1->isVisible());
        QVERIFY(!m.Command2->isVisible());
        for (Timer* timer : {&m.Timer2, &m.Timer3, &m.Timer4, &m.Timer5, &m.Timer6})
            QVERIFY(!timer->isEnabled());
        // Nothing left to tick: no box, no sound, no beep, no card turns later.
        const int modals = env->modalsShown.size();
        const int sounds = env->sounds.size();
        const int beeps = env->beeps;
        env->clock.advance(10000);
        QCOMPARE(env->modalsShown.size(), modals);
        QCOMPARE(env->sounds.size(), sounds);
        QCOMPARE(env->beeps, beeps);
        QVERIFY(allCovered());
        QCOMPARE(sum(m.SeenCount), 0);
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
        for (QPushButton* shown : {m.Command1, m.Command3, m.Command4, m.Command5, m.Command6, m.Command7, m.Command8})
            QVERIFY(shown->isVisible());
        QVERIFY(!m.Command2->isVisible());
        QCOMPARE(m.PlayerName->text(), QString());
        QVERIFY(!state().AwaitingMove);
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
        QCOMPARE(m.PlayerName->text(), turn);
        QCOMPARE(m.PlayerName->palette().color(QPalette::WindowText), colour);
        QVERIFY(m.Command2->isVisible());
        QVERIFY(!m.Command1->isVisible() && !m.Command8->isVisible());
        QCOMPARE(state().PictureOrder, SideBySide);
        QCOMPARE(state().PointsA + state().PointsB, 0);
        const bool computerOpens = turn == QStringLiteral("Joueur: L'ordinateur");
        QCOMPARE(state().AwaitingMove, !computerOpens);
        QCOMPARE(m.Timer4.isEnabled(), computerOpens);
    }

    void aCardShowsItsWordsCardPictureAndSaysTheWord()
    {
        started(SideBySide);
        click(0);
        // Card 0 and card 1 both carry word 4.
        QVERIFY(shows(0, QStringLiteral("Farm/Farm4a.jpg")));
        QCOMPARE(env->lastSound(), QStringLiteral("Farm/Farm4.wav"));
        QCOMPARE(screen().CardState[0], int(memory::FaceUp));
        QCOMPARE(screen().SeenCount[0], 1);
        QCOMPARE(screen().FirstCard, 0);
        click(1);
        QVERIFY(shows(1, QStringLiteral("Farm/Farm4a.jpg")));
        QCOMPARE(env->sounds, (QStringList{QStringLiteral("Farm/Farm4.wav"), QStringLiteral("Farm/Farm4.wav")}));
        QCOMPARE(screen().SecondCard, 1);
        QVERIFY(!state().AwaitingMove);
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
            QCOMPARE(memMatch().Label1->text(), QStringLiteral("Quel dommage!"));
            QCOMPARE(memMatch().Label1->toolTip(), QStringLiteral(" Bad luck! "));
            QCOMPARE(memMatch().Label2->text(), QStringLiteral("Bruno joue!"));
            QCOMPARE(memMatch().Label2->toolTip(), QStringLiteral(" Bruno's turn."));
            QCOMPARE(m.PlayerName->text(), QStringLiteral("Joueur: Anne"));
        });
        env->clock.advance(1);
        QCOMPARE(boxesShown(QStringLiteral("MemMatch")), 1);
        QCOMPARE(env->lastSound(), QStringLiteral("error.wav"));
        QVERIFY(covered(2) && covered(4));
        QCOMPARE(m.CardState[2] + m.CardState[4], 0);
        QCOMPARE(m.SeenCount[2] + m.SeenCount[4], 2);
        QCOMPARE(m.FirstCard, -1);
        QCOMPARE(m.SecondCard, -1);
        QCOMPARE(state().CurrentPlayer, 2);
        QCOMPARE(m.PlayerName->text(), QStringLiteral("Joueur: Bruno"));
        QCOMPARE(m.PlayerName->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(state().AwaitingMove);
    }

    void aPairTurnsIntoTheFindersTilesAndGivesAnotherGo()
    {
        Memory& m = started(SideBySide);
        click(0);
        click(1);
        env->clock.advance(1700);
        QVERIFY(m.Timer6.isEnabled());
        env->clock.advance(19);
        QCOMPARE(state().PointsA, 0);
        env->responders.push_back([&](QDialog&) {
            QVERIFY(shows(0, QStringLiteral("blue.jpg")) && shows(1, QStringLiteral("blue.jpg")));
            QCOMPARE(memMatch().Label1->text(), QStringLiteral("Bravo, Anne!"));
            QCOMPARE(memMatch().Label1->toolTip(), QStringLiteral(" Well done, Anne! "));
            QCOMPARE(memMatch().Label2->text(), QStringLiteral("Joue encore!"));
            QCOMPARE(memMatch().Label2->toolTip(), QStringLiteral(" Have another go. "));
            QCOMPARE(memMatch().Label1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QCOMPARE(memMatch().Label2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QVERIFY(!state().AwaitingMove);
        });
        env->clock.advance(1);
        QCOMPARE(boxesShown(QStringLiteral("MemMatch")), 1);
        QCOMPARE(state().PointsA, 1);
        QCOMPARE(env->lastSound(), QStringLiteral("dingdong.wav"));
        QCOMPARE(m.CardState[0], int(memory::Found));
        QCOMPARE(m.CardState[1], int(memory::Found));
        QCOMPARE(m.PlayerName->text(), QStringLiteral("Joueur: Anne"));
        QVERIFY(state().AwaitingMove);

        // A miss keeps the colour of the last pair in the box; then Bruno's pair is red.
        turn(2, 4);
        QCOMPARE(memMatch().Label2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        turn(2, 3);
        QVERIFY(shows(2, QStringLiteral("red.jpg")) && shows(3, QStringLiteral("red.jpg")));
        QCOMPARE(memMatch().Label1->text(), QStringLiteral("Bravo, Bruno!"));
        QCOMPARE(memMatch().Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(state().PointsB, 1);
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
        QCOMPARE(memMatch().Label2->text(), QStringLiteral("Anne joue!"));
        // Anne: four pairs in a row, then a miss.
        turn(6, 7);
        turn(8, 9);
        turn(10, 11);
        turn(12, 13);
        turn(14, 16);
        QCOMPARE(state().PointsA, 5);
        QCOMPARE(state().PointsB, 2);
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
            QCOMPARE(m.PlayerName->text(), QString());
            box.show();
            winGameAt = box.pos() - m.Background->mapToGlobal(QPoint(0, 0));
            box.hide();
        });
        click(16);
        click(17);
        env->clock.advance(1720);
        QCOMPARE(boxesShown(QStringLiteral("MemMatch")), boxes + 1);
        QCOMPARE(env->modalsShown.back(), QStringLiteral("WinGame"));
        QCOMPARE(state().PointsA, 5);
        QCOMPARE(state().PointsB, 4);
        QCOMPARE(state().players.LastWinner, 1);
        QCOMPARE(m.WinnerName, QStringLiteral("Anne"));
        QCOMPARE(winGame().Label1->text(), QString());
        QCOMPARE(winGame().Label2->text(), QStringLiteral("Anne gagne!"));
        QCOMPARE(winGame().Label2->toolTip(), QStringLiteral(" Anne wins!"));
        QCOMPARE(winGame().Label2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(env->lastSound(), QStringLiteral("success.wav"));
        // Over the third row of cards; its left as it was.
        QCOMPARE(winGameAt, QPoint(geometry::px(LeftBefore), geometry::px(4140)));
        // Closing the box stops the game.
        verifyReadyAndQuiet();

        // The loser, Bruno, opens the next game, and wins it.
        started(SideBySide);
        QCOMPARE(m.PlayerName->text(), QStringLiteral("Joueur: Bruno"));
        for (int pair = 0; pair < 5; ++pair)
            turn(2 * pair, 2 * pair + 1);
        turn(10, 12);
        for (int pair = 5; pair < 9; ++pair)
            turn(2 * pair, 2 * pair + 1);
        QCOMPARE(state().PointsB, 5);
        QCOMPARE(state().PointsA, 4);
        QCOMPARE(state().players.LastWinner, 2);
        QCOMPARE(winGame().Label2->text(), QStringLiteral("Bruno gagne!"));
        QCOMPARE(winGame().Label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(env->lastSound(), QStringLiteral("success.wav"));

        started(SideBySide);
        QCOMPARE(m.PlayerName->text(), QStringLiteral("Joueur: Anne"));
    }

    void clicksThatDoNotCountBeep_data()
    {
        // clang-format off
        QTest::addColumn<QString>("moment");
        QTest::addColumn<int>("card");
        QTest::newRow("the card turned in this turn") << "first card" << 2;
        QTest::newRow("a found card") << "after a pair" << 0;
        QTest::newRow("a covered card during the verdict wait") << "verdict" << 6;
        QTest::newRow("a turned card during the verdict wait") << "verdict" << 4;
        QTest::newRow("before the computer's first card") << "computer's first" << 6;
        QTest::newRow("between the computer's two cards") << "computer's second" << 6;
        // clang-format on
    }
    void clicksThatDoNotCountBeep()
    {
        QFETCH(QString, moment);
        QFETCH(int, card);
        onePlayer();
        // The computer's cards: 10 first, then 12.
        Memory& m = started(SideBySide, {cardDraw(10), cardDraw(12)});
        turn(0, 1);
        if (moment == QStringLiteral("first card")) {
            click(2);
        } else if (moment == QStringLiteral("verdict")) {
            click(2);
            click(4);
            env->clock.advance(1000);
        } else if (moment.startsWith(QStringLiteral("computer's"))) {
            turn(2, 4);
            env->clock.advance(moment == QStringLiteral("computer's first") ? 499 : 500);
        }
        const CardRow seen = m.SeenCount;
        const CardRow cardState = m.CardState;
        const int sounds = env->sounds.size();
        const int beeps = env->beeps;
        click(card);
        QCOMPARE(env->beeps, beeps + 1);
        QCOMPARE(m.SeenCount, seen);
        QCOMPARE(m.CardState, cardState);
        QCOMPARE(env->sounds.size(), sounds);
    }

    void theComputerAtEachLevelRemembersWhatBothPlayersTurned_data()
    {
        // clang-format off
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<bool>("personRemembers");
        // The computer's turn in which it takes the pair of cards 0 and 9: card 0 turned by
        // Anne in every turn of hers, card 9 by the computer in every turn of its own.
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

        // Sightings of cards 0 and 9 as each computer turn begins.
        QList<QPoint> sightings;
        for (int computerTurn = 1; computerTurn <= takingTurn; ++computerTurn) {
            env->responders.push_back([&](QDialog&) {
                QCOMPARE(memMatch().Label2->text(), QStringLiteral("L'ordinateur joue!"));
                QCOMPARE(memMatch().Label2->toolTip(), QStringLiteral(" Computer's turn. "));
            });
            turn(0, 1);
            QCOMPARE(m.PlayerName->text(), QStringLiteral("Joueur: L'ordinateur"));
            sightings.append({m.SeenCount[0], m.SeenCount[9]});
            env->clock.advance(499);
            QCOMPARE(sum(m.CardState), 0);
            env->clock.advance(1);
            const bool takes = computerTurn == takingTurn;
            QCOMPARE(m.ComputerFirst, takes ? 0 : 2);
            QCOMPARE(m.ComputerSecond, 9);
            QCOMPARE(m.CardState[m.ComputerFirst], int(memory::FaceUp));
            QCOMPARE(m.CardState[9], int(memory::FaceDown));
            env->clock.advance(1799);
            QCOMPARE(m.CardState[9], int(memory::FaceDown));
            env->clock.advance(1);
            QCOMPARE(m.CardState[9], int(memory::FaceUp));
            QCOMPARE(m.SecondCard, 9);
            if (!takes) {
                env->clock.advance(1700);
                QCOMPARE(m.PlayerName->text(), QStringLiteral("Joueur: Anne"));
            }
        }
        QList<QPoint> expected;
        for (int computerTurn = 1; computerTurn <= takingTurn; ++computerTurn)
            expected.append({computerTurn, computerTurn - 1});
        QCOMPARE(sightings, expected);
        QCOMPARE(sightings.back().y(), memory::sightingsToRemember(ComputerLevel(difficulty)));

        // Its pair is red and gives it another go, 500 ms after its "Bravo" box.
        env->clock.advance(1720);
        QCOMPARE(state().PointsB, 1);
        QVERIFY(shows(0, QStringLiteral("red.jpg")) && shows(9, QStringLiteral("red.jpg")));
        QCOMPARE(memMatch().Label1->text(), QStringLiteral("Bravo, L'ordinateur!"));
        QCOMPARE(memMatch().Label1->toolTip(), QStringLiteral(" Well done, computer! "));
        QVERIFY(m.Timer4.isEnabled());
        QVERIFY(!state().AwaitingMove);

        playToTheEnd(personRemembers);
        QCOMPARE(state().PointsA + state().PointsB, 9);
        const bool computerWon = state().PointsB > state().PointsA;
        QCOMPARE(state().players.LastWinner, computerWon ? 2 : 1);
        QCOMPARE(winGame().Label2->text(),
                 computerWon ? QStringLiteral("L'ordinateur gagne!") : QStringLiteral("Anne gagne!"));
        QCOMPARE(winGame().Label2->toolTip(),
                 computerWon ? QStringLiteral(" The computer wins! ") : QStringLiteral(" Anne wins!"));
        QCOMPARE(env->lastSound(), computerWon ? QStringLiteral("laugh.wav") : QStringLiteral("success.wav"));
        QCOMPARE(computerWon, !personRemembers);
        verifyReadyAndQuiet();
    }

    void stopDuringEveryPendingTimer_data()
    {
        // clang-format off
        QTest::addColumn<QString>("pending");
        QTest::newRow("Timer2: the verdict") << "Timer2";
        QTest::newRow("Timer6: the pair") << "Timer6";
        QTest::newRow("Timer4: the computer's first card") << "Timer4";
        QTest::newRow("Timer5: the computer's second card") << "Timer5";
        // clang-format on
    }
    void stopDuringEveryPendingTimer()
    {
        QFETCH(QString, pending);
        const bool computer = pending == QStringLiteral("Timer4") || pending == QStringLiteral("Timer5");
        if (computer)
            onePlayer();
        Memory& m = started(SideBySide, {cardDraw(10), cardDraw(12)});
        turn(0, 1); // a found pair on the board
        if (pending == QStringLiteral("Timer2")) {
            click(2);
            click(4);
            env->clock.advance(1699);
        } else if (pending == QStringLiteral("Timer6")) {
            click(2);
            click(3);
            env->clock.advance(1719);
        } else {
            turn(2, 4);
            env->clock.advance(pending == QStringLiteral("Timer4") ? 499 : 500 + 1799);
        }
        Timer* const timers[] = {&m.Timer2, &m.Timer6, &m.Timer4, &m.Timer5};
        const QStringList names = {"Timer2", "Timer6", "Timer4", "Timer5"};
        QVERIFY(timers[names.indexOf(pending)]->isEnabled());
        QVERIFY(sum(m.SeenCount) > 0);
        QVERIFY(!allCovered());

        m.Command2->click();
        verifyReadyAndQuiet();
        QCOMPARE(m.focusWidget(), m.Command1);
    }

    void cardsAnswerTheKeyboard()
    {
        Memory& m = started(SideBySide);
        QCOMPARE(m.focusWidget(), m.Background);
        // Tab goes to the first card, not to "Arrêter".
        QTest::keyClick(m.Background, Qt::Key_Tab);
        QCOMPARE(m.focusWidget(), m.PictureBox[0]);
        QTest::keyClick(m.PictureBox[0], Qt::Key_Space);
        QCOMPARE(m.CardState[0], int(memory::FaceUp));
        QTest::keyClick(m.PictureBox[0], Qt::Key_Right);
        QCOMPARE(m.focusWidget(), m.PictureBox[1]);
        QTest::keyClick(m.PictureBox[1], Qt::Key_Return);
        QCOMPARE(m.CardState[1], int(memory::FaceUp));
        env->clock.advance(1720);
        QCOMPARE(state().PointsA, 1);
        // The box has gone: the player's card keeps the focus, and a found card only beeps.
        QCOMPARE(m.focusWidget(), m.PictureBox[1]);
        QTest::keyClick(m.PictureBox[1], Qt::Key_Enter);
        QCOMPARE(env->beeps, 1);
        QTest::keyClick(m.PictureBox[1], Qt::Key_Down);
        QCOMPARE(m.focusWidget(), m.PictureBox[6]);
        QTest::keyClick(m.PictureBox[6], Qt::Key_Space);
        QCOMPARE(m.CardState[6], int(memory::FaceUp));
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
        QCOMPARE(m.PictureBox[3]->pixmap().toImage(), pictureOfWord3);
        QCOMPARE(m.SeenCount[3], 1);
        env->clock.advance(1700);
        QVERIFY(covered(3));
        // Its pair is found as any other.
        turn(3, 12);
        QCOMPARE(state().PointsB, 1);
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

        const auto colourOf = [this](int card) {
            return screen().PictureBox[card]->pixmap().toImage().pixelColor(0, 0);
        };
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
        QCOMPARE(state().PointsA + state().PointsB, 2);
        QVERIFY(m.PlayerName->text().startsWith(QStringLiteral("Joueur: ")));
    }
};

QTEST_MAIN(MemoryTest)
#include "test_memory.moc"
