// SPDX-License-Identifier: GPL-3.0-or-later
// Pairs memory apart from its screen: the deal, pairs and partners, who opens and who plays
// next, the arrow keys' way through the grid, and the computer's choice of two cards.

#include "TestEnvironment.h"

#include "base/Random.h"
#include "games/memory/MemoryComputer.h"
#include "games/memory/MemoryGrid.h"
#include "games/memory/MemoryRules.h"

#include <QTest>
#include <algorithm>

using namespace memory;

namespace {

// The draw that gives card (or value) c of eighteen.
double cardDraw(int c) { return (c + 0.5) / CardCount; }

std::vector<double> draws(std::initializer_list<int> cards)
{
    std::vector<double> result;
    for (int c : cards)
        result.push_back(cardDraw(c));
    return result;
}

// Card i carries value i: word i % 9, and its partner is i + 9 or i - 9.
constexpr CardRow Identity = [] {
    CardRow row{};
    for (int i = 0; i < CardCount; ++i)
        row[i] = i;
    return row;
}();

// A row of eighteen values: the listed cards set, the others zero.
CardRow row(std::initializer_list<std::pair<int, int>> set)
{
    CardRow r{};
    for (auto [card, value] : set)
        r[card] = value;
    return r;
}

CardRow allFoundBut(std::initializer_list<int> faceDown)
{
    CardRow r{};
    r.fill(Found);
    for (int card : faceDown)
        r[card] = FaceDown;
    return r;
}

} // namespace

Q_DECLARE_METATYPE(CardRow)
Q_DECLARE_METATYPE(std::vector<double>)

class MemoryRulesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void aDealDrawsAgainUntilEachValueIsNew()
    {
        // 5 twice, then 17 twice and 5 once more: each repeat is drawn again.
        std::vector<double> script = draws({5, 5, 17, 17, 5, 0});
        for (int v = 1; v < 17; ++v) {
            if (v != 5)
                script.push_back(cardDraw(v));
        }
        env->scriptRandom(script);
        const CardRow deal = dealCards();
        QCOMPARE(deal[0], 5);
        QCOMPARE(deal[1], 17);
        QCOMPARE(deal[2], 0);
        QCOMPARE(deal[3], 1);
        QCOMPARE(deal[17], 16);
    }

    void everyDealIsAnOrderOfTheEighteenCards()
    {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            env->seedRandom(seed);
            CardRow deal = dealCards();
            std::ranges::sort(deal);
            QCOMPARE(deal, Identity);
        }
    }

    void pairsAndPartners_data()
    {
        // clang-format off
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("pair");
        QTest::addColumn<int>("wordOfA");
        QTest::newRow("k and k + 9") << 3 << 12 << true << 3;
        QTest::newRow("k + 9 and k") << 12 << 3 << true << 3;
        QTest::newRow("0 and 9") << 0 << 9 << true << 0;
        QTest::newRow("8 and 17") << 17 << 8 << true << 8;
        QTest::newRow("same word number, not 9 apart") << 3 << 3 << false << 3;
        QTest::newRow("neighbours") << 8 << 9 << false << 8;
        // clang-format on
    }
    void pairsAndPartners()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, pair);
        QFETCH(int, wordOfA);
        QCOMPARE(arePartners(a, b), pair);
        QCOMPARE(wordOfCard(a), wordOfA);
    }

    void thePartnerOfACardFollowsTheDeal()
    {
        CardRow deal = {4, 13, 0, 9, 1, 10, 2, 11, 3, 12, 5, 14, 6, 15, 7, 16, 8, 17};
        for (int card = 0; card < CardCount; ++card) {
            const int partner = partnerOf(deal, card);
            QCOMPARE(wordOfCard(deal[partner]), wordOfCard(deal[card]));
            QVERIFY(partner != card);
        }
        QCOMPARE(partnerOf(deal, 0), 1);
        QCOMPARE(partnerOf(deal, 17), 16);
    }

    void whoOpensAndWhoPlaysNext_data()
    {
        QTest::addColumn<int>("lastWinner");
        QTest::addColumn<int>("opener");
        QTest::newRow("no game won yet") << 0 << 1;
        QTest::newRow("A won: B opens") << 1 << 2;
        QTest::newRow("B won: A opens") << 2 << 1;
        QTest::newRow("a drawn tic-tac-toe game") << 3 << 1;
    }
    void whoOpensAndWhoPlaysNext()
    {
        QFETCH(int, lastWinner);
        QFETCH(int, opener);
        QCOMPARE(openingPlayer(lastWinner), opener);
        QCOMPARE(otherPlayer(opener), 3 - opener);
    }

    void sightingsToRememberByLevel()
    {
        QCOMPARE(sightingsToRemember(ComputerLevel::Novice), 3);
        QCOMPARE(sightingsToRemember(ComputerLevel::Moyen), 2);
        QCOMPARE(sightingsToRemember(ComputerLevel::Expert), 1);
    }

    void arrowKeysThroughTheGrid_data()
    {
        // clang-format off
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("next");
        QTest::newRow("right along the top row") << 0 << 1 << 0 << 1;
        QTest::newRow("right jumps the empty middle") << 6 << 1 << 0 << 7;
        QTest::newRow("left jumps it back") << 11 << -1 << 0 << 10;
        QTest::newRow("right at the row's end") << 4 << 1 << 0 << -1;
        QTest::newRow("left at the row's start") << 13 << -1 << 0 << -1;
        QTest::newRow("down a column") << 1 << 0 << 1 << 6;
        QTest::newRow("down from the top middle: the nearer side, lower number") << 2 << 0 << 1 << 6;
        QTest::newRow("up into the bottom row's middle") << 15 << 0 << -1 << 10;
        QTest::newRow("down to the bottom row") << 12 << 0 << 1 << 17;
        QTest::newRow("up at the top") << 3 << 0 << -1 << -1;
        QTest::newRow("down at the bottom") << 15 << 0 << 1 << -1;
        // clang-format on
    }
    void arrowKeysThroughTheGrid()
    {
        QFETCH(int, card);
        QFETCH(int, across);
        QFETCH(int, down);
        QFETCH(int, next);
        QCOMPARE(cardInDirection(card, across, down), next);
    }

    void theComputersChoice_data()
    {
        // clang-format off
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<CardRow>("cardState");
        QTest::addColumn<CardRow>("seenCount");
        QTest::addColumn<std::vector<double>>("randomDraws");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");

        const CardRow none{};
        const CardRow seenOnce = row({{2, 1}, {11, 1}});
        const CardRow seenTwice = row({{2, 2}, {11, 2}});
        const CardRow seenThrice = row({{2, 3}, {11, 3}});
        // Without a remembered pair, the draws give card 5 first and card 7 second.
        const std::vector<double> fiveThenSeven = draws({5, 7});

        QTest::newRow("Expert: a pair seen once is taken") << 3 << none << seenOnce << fiveThenSeven << 2 << 11;
        QTest::newRow("Moyen: once is not enough") << 2 << none << seenOnce << fiveThenSeven << 5 << 7;
        QTest::newRow("Moyen: a pair seen twice is taken") << 2 << none << seenTwice << fiveThenSeven << 2 << 11;
        QTest::newRow("Novice: twice is not enough") << 1 << none << seenTwice << fiveThenSeven << 5 << 7;
        QTest::newRow("Novice: three times is") << 1 << none << seenThrice << fiveThenSeven << 2 << 11;
        QTest::newRow("Expert: one card of the pair never seen")
            << 3 << none << row({{2, 4}}) << fiveThenSeven << 5 << 7;
        QTest::newRow("Expert: the lowest first card of several pairs")
            << 3 << none << row({{16, 1}, {7, 1}, {3, 1}, {12, 1}, {1, 1}, {10, 1}}) << fiveThenSeven << 1 << 10;
        QTest::newRow("a remembered pair already found is not taken again")
            << 3 << row({{2, Found}, {11, Found}}) << seenOnce << fiveThenSeven << 5 << 7;
        QTest::newRow("Expert: a random card, then its remembered partner")
            << 3 << none << row({{14, 1}}) << draws({5}) << 5 << 14;
        QTest::newRow("Novice: the partner seen twice is not recalled")
            << 1 << none << row({{14, 2}}) << fiveThenSeven << 5 << 7;
        QTest::newRow("Novice: the partner seen three times is recalled")
            << 1 << none << row({{14, 3}}) << draws({5}) << 5 << 14;
        QTest::newRow("the second draw avoids the first card")
            << 2 << none << none << draws({5, 5, 5, 6}) << 5 << 6;
        QTest::newRow("draws of found cards are made again")
            << 2 << allFoundBut({4, 13, 8, 17}) << none << draws({0, 9, 13, 13, 17, 4}) << 13 << 17;
        QTest::newRow("one pair left: the second card can only be its partner")
            << 1 << allFoundBut({6, 15}) << none << draws({3, 15, 3, 0, 6}) << 15 << 6;
        // clang-format on
    }
    void theComputersChoice()
    {
        QFETCH(int, difficulty);
        QFETCH(CardRow, cardState);
        QFETCH(CardRow, seenCount);
        QFETCH(std::vector<double>, randomDraws);
        QFETCH(int, first);
        QFETCH(int, second);
        env->scriptRandom(randomDraws);
        const MemoryComputer computer(Identity, cardState, seenCount);
        const ComputerCards chosen = computer.chooseComputerCards(ComputerLevel(difficulty));
        QCOMPARE(chosen.first, first);
        QCOMPARE(chosen.second, second);
    }

    void theComputerNeverTurnsAFaceUpOrFoundCard()
    {
        // Many random boards: whatever it remembers, both cards are face down and different.
        env->seedRandom(7);
        for (int round = 0; round < 300; ++round) {
            CardRow state{};
            CardRow seen{};
            int faceDown = CardCount;
            for (int word = 0; word < PairCount; ++word) {
                if (faceDown > 2 && randomInt(3) == 0) {
                    state[word] = state[word + PairCount] = Found;
                    faceDown -= 2;
                }
            }
            for (int card = 0; card < CardCount; ++card)
                seen[card] = randomInt(4);
            const auto level = ComputerLevel(1 + randomInt(3));
            const ComputerCards chosen = MemoryComputer(Identity, state, seen).chooseComputerCards(level);
            QVERIFY(chosen.first != chosen.second);
            QCOMPARE(state[chosen.first], int(FaceDown));
            QCOMPARE(state[chosen.second], int(FaceDown));
        }
    }
};

QTEST_MAIN(MemoryRulesTest)
#include "test_memory_rules.moc"
