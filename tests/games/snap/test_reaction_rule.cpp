// SPDX-License-Identifier: GPL-3.0-or-later
// How long the computer takes to press its snap key, by the card interval and its level.

#include "games/snap/ReactionRule.h"

#include <QTest>

using namespace snap;

class ReactionRuleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void snapReactionDelayByLevel_data()
    {
        // clang-format off
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("novice");
        QTest::addColumn<int>("moyen");
        QTest::addColumn<int>("expert");
        QTest::newRow("1000, fastest") << 1000 << 900 << 600 << 350;
        QTest::newRow("1001: 3503.5 rounds to 3504") << 1001 << 900 << 600 << 350;
        QTest::newRow("1003: 3510.5 rounds to 3510") << 1003 << 902 << 601 << 351;
        // Where rounding and dropping the half part give different delays.
        QTest::newRow("1017: 3559.5 rounds to 3560") << 1017 << 915 << 610 << 356;
        QTest::newRow("2497: 8739.5 rounds to 8740") << 2497 << 2247 << 1498 << 874;
        QTest::newRow("1500, the default") << 1500 << 1350 << 900 << 525;
        QTest::newRow("2500, slowest") << 2500 << 2250 << 1500 << 875;
        // clang-format on
    }
    void snapReactionDelayByLevel()
    {
        QFETCH(int, interval);
        QFETCH(int, novice);
        QFETCH(int, moyen);
        QFETCH(int, expert);
        QCOMPARE(snapReactionDelay(interval, ComputerLevel::Novice), novice);
        QCOMPARE(snapReactionDelay(interval, ComputerLevel::Moyen), moyen);
        QCOMPARE(snapReactionDelay(interval, ComputerLevel::Expert), expert);
        QCOMPARE(snapReactionDelay(interval, ComputerLevel(0)), expert);
    }
};

QTEST_MAIN(ReactionRuleTest)
#include "test_reaction_rule.moc"
