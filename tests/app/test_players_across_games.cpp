// SPDX-License-Identifier: GPL-3.0-or-later
// The players are the run's, not a game's: the winner of a pairs-memory game decides who opens
// the next tic-tac-toe game, and the other way round.

#include "OpenGame.h"
#include "TestSets.h"
#include "WindowsTestEnvironment.h"

#include "app/MainMenu.h"
#include "app/Windows.h"
#include "base/ChoiceLabel.h"
#include "base/SharedState.h"
#include "games/memory/Memory.h"
#include "games/memory/MemoryCard.h"
#include "games/tictactoe/TicTacToe.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int FarmTopic = 19;

// A draw that makes randomInt(n) give r.
double drawFor(int r, int n) { return (r + 0.5) / n; }

} // namespace

class PlayersAcrossGamesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowsTestEnvironment> env;

    // Memory with the cards in order: card i carries value i, so cards i and i + 9 are a pair.
    Memory& startMemory()
    {
        Memory& memory = openFromMenu<Memory>(env->clock, MemoryGame);
        std::vector<double> deal;
        for (int card = 0; card < memory::CardCount; ++card)
            deal.push_back(drawFor(card, memory::CardCount));
        env->scriptRandom(deal);
        memory.startButton->click();
        return memory;
    }

    void memoryTurn(Memory& memory, int first, int second)
    {
        QTest::mouseClick(memory.cards[first], Qt::LeftButton);
        QTest::mouseClick(memory.cards[second], Qt::LeftButton);
        env->clock.advance(1700 + 20);
    }

    // Tic-tac-toe with square n showing word n, and word box k word k.
    TicTacToe& startTicTacToe()
    {
        TicTacToe& ticTacToe = openFromMenu<TicTacToe>(env->clock, TicTacToeGame);
        std::vector<double> orders;
        for (int shuffle = 0; shuffle < 2; ++shuffle) {
            for (int n = 0; n < 9; ++n)
                orders.push_back(drawFor(n, 9));
        }
        env->scriptRandom(orders);
        ticTacToe.startButton->click();
        return ticTacToe;
    }

    // The moves on these squares in turn, each through its flash, then the result.
    void playTicTacToe(TicTacToe& ticTacToe, std::initializer_list<int> squares)
    {
        for (int square : squares) {
            QTest::mouseClick(ticTacToe.WordBox[square], Qt::LeftButton);
            env->clock.advance(1800);
        }
        env->clock.advance(1000);
        QVERIFY(env->modalsShown.contains(QStringLiteral("WinGame")));
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<WindowsTestEnvironment>();
        Players& players = state().players;
        players.PlayerAName = QStringLiteral("Anne");
        players.PlayerBName = QStringLiteral("Paul");
        giveTopicGames(loadedTopic(FarmTopic));
    }
    void cleanup() { env.reset(); }

    void theLastWinnerOfEitherGameDecidesWhoOpensTheOther()
    {
        // Anne opens the first game of tic-tac-toe and takes the top row.
        TicTacToe& ticTacToe = startTicTacToe();
        QCOMPARE(ticTacToe.PlayerName->text(), QStringLiteral("Player: Anne"));
        playTicTacToe(ticTacToe, {0, 3, 1, 4, 2});
        QCOMPARE(state().players.LastWinner, 1);
        ticTacToe.menuButton->click();

        // Anne won: Paul opens memory, and takes all nine pairs.
        Memory& memory = startMemory();
        QCOMPARE(memory.turnCaption->text(), QStringLiteral("Joueur: Paul"));
        for (int pair = 0; pair < 9; ++pair)
            memoryTurn(memory, pair, pair + 9);
        QCOMPARE(env->modalsShown.count(QStringLiteral("WinGame")), 2);
        QCOMPARE(state().players.LastWinner, 2);
        memory.menuButton->click();

        // Paul won: Anne opens tic-tac-toe again, though she opened the game before.
        QCOMPARE(startTicTacToe().PlayerName->text(), QStringLiteral("Player: Anne"));
    }
};

QTEST_MAIN(PlayersAcrossGamesTest)
#include "test_players_across_games.moc"
