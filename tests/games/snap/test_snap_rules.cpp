// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of snap without the screen: where cards come from, the draw of a card's word,
// which presses count, the judgement, the pot and the end of a game.

#include "base/SharedState.h"
#include "games/snap/SnapRules.h"

#include <QTest>
#include <deque>

using namespace snap;

Q_DECLARE_METATYPE(SnapCounts)
Q_DECLARE_METATYPE(SnapPile)
Q_DECLARE_METATYPE(SnapPlayer)
Q_DECLARE_METATYPE(std::optional<SnapPlayer>)

namespace {

constexpr auto A = SnapPlayer::A;
constexpr auto B = SnapPlayer::B;
constexpr auto Left = SnapPile::Left;
constexpr auto Right = SnapPile::Right;

SnapCounts counts(int a, int b, int pot) { return {a, b, pot}; }

} // namespace

class SnapRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aCardComesFromThePileOwnerOrTheOtherStack_data()
    {
        // clang-format off
        QTest::addColumn<SnapCounts>("before");
        QTest::addColumn<SnapPile>("pile");
        QTest::addColumn<SnapCounts>("after");
        QTest::newRow("left pile from A") << counts(25, 25, 0) << Left << counts(24, 25, 1);
        QTest::newRow("right pile from B") << counts(24, 25, 1) << Right << counts(24, 24, 2);
        QTest::newRow("A has none: left pile from B") << counts(0, 30, 20) << Left << counts(0, 29, 21);
        QTest::newRow("B has none: right pile from A") << counts(30, 0, 20) << Right << counts(29, 0, 21);
        QTest::newRow("A's last card") << counts(1, 10, 39) << Left << counts(0, 10, 40);
        QTest::newRow("the 50th card") << counts(0, 1, 49) << Left << counts(0, 0, 50);
        // clang-format on
    }
    void aCardComesFromThePileOwnerOrTheOtherStack()
    {
        QFETCH(SnapCounts, before);
        QFETCH(SnapPile, pile);
        QFETCH(SnapCounts, after);
        const SnapCounts turned = afterCardTurned(before, pile);
        QCOMPARE(turned, after);
        QCOMPARE(turned.PointsA + turned.PointsB + turned.PotCards, SnapCardCount);
        QCOMPARE(allCardsTurned(turned), after.PotCards == 50);
    }

    void aPilesNextWordDiffersFromItsLast_data()
    {
        // clang-format off
        QTest::addColumn<int>("previous");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("drawsUsed");
        QTest::newRow("first card of a pile: any word") << -1 << QList<int>{4} << 4 << 1;
        QTest::newRow("a different word at once") << 4 << QList<int>{0} << 0 << 1;
        QTest::newRow("the same word is drawn again") << 4 << QList<int>{4, 4, 8} << 8 << 3;
        // clang-format on
    }
    void aPilesNextWordDiffersFromItsLast()
    {
        QFETCH(int, previous);
        QFETCH(QList<int>, draws);
        QFETCH(int, word);
        QFETCH(int, drawsUsed);
        std::deque<int> left(draws.begin(), draws.end());
        int used = 0;
        int range = 0;
        const int drawn = nextCardWord(previous, [&](int n) {
            range = n;
            ++used;
            const int draw = left.front();
            left.pop_front();
            return draw;
        });
        QCOMPARE(drawn, word);
        QCOMPARE(used, drawsUsed);
        QCOMPARE(range, 9);
    }

    void whoseKeyAPressIs_data()
    {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("keyB");
        QTest::addColumn<std::optional<SnapPlayer>>("presser");
        QTest::newRow("A's key") << "A" << int('L') << std::optional(A);
        QTest::newRow("a small letter counts as its capital") << "a" << int('L') << std::optional(A);
        QTest::newRow("B's key in small letters") << "l" << int('L') << std::optional(B);
        QTest::newRow("another letter") << "Q" << int('L') << std::optional<SnapPlayer>();
        QTest::newRow("'?' is the computer's key") << "?" << int('?') << std::optional(B);
        QTest::newRow("'?' with two players") << "?" << int('L') << std::optional<SnapPlayer>();
        QTest::newRow("Ctrl+A, code 1, is no press") << QString(QChar(1)) << int('?') << std::optional<SnapPlayer>();
        QTest::newRow("Enter") << "\r" << int('L') << std::optional<SnapPlayer>();
        QTest::newRow("Delete") << QString(QChar(127)) << int('L') << std::optional<SnapPlayer>();
        QTest::newRow("no text (Shift alone)") << "" << int('L') << std::optional<SnapPlayer>();
        // clang-format on
    }
    void whoseKeyAPressIs()
    {
        QFETCH(QString, typed);
        QFETCH(int, keyB);
        QFETCH(std::optional<SnapPlayer>, presser);
        const std::optional<int> code = typedSnapCode(typed);
        const std::optional<SnapPlayer> found =
            code ? snapPresser(snapKeyCode(*code), 'A', keyB) : std::optional<SnapPlayer>();
        QCOMPARE(found, presser);
    }

    void theComputersPressCountsForB()
    {
        QCOMPARE(snapPresser(ComputerSnapCode, 'A', '?'), std::optional(B));
        QCOMPARE(snapKeyCode('z'), int('Z'));
        QCOMPARE(snapKeyCode('?'), int('?'));
        QCOMPARE(snapKeyCode(ComputerSnapCode), ComputerSnapCode);
    }

    void aMatchNeedsTwoShowingCardsOfOneWord_data()
    {
        // clang-format off
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("bothShowing");
        QTest::addColumn<bool>("match");
        QTest::newRow("same word") << 3 << 3 << true << true;
        QTest::newRow("different words") << 3 << 4 << true << false;
        QTest::newRow("same word but one card blank after a snap") << 3 << 3 << false << false;
        // clang-format on
    }
    void aMatchNeedsTwoShowingCardsOfOneWord()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(bool, bothShowing);
        QFETCH(bool, match);
        QCOMPARE(cardsMatch(left, right, bothShowing), match);
    }

    void thePotGoesToTheRightPresserOrToTheOther_data()
    {
        // clang-format off
        QTest::addColumn<bool>("match");
        QTest::addColumn<SnapPlayer>("presser");
        QTest::addColumn<SnapCounts>("before");
        QTest::addColumn<bool>("right");
        QTest::addColumn<SnapCounts>("after");
        QTest::addColumn<std::optional<SnapPlayer>>("winner");
        QTest::newRow("A right") << true << A << counts(20, 24, 6) << true << counts(26, 24, 0)
                                 << std::optional<SnapPlayer>();
        QTest::newRow("B right") << true << B << counts(20, 24, 6) << true << counts(20, 30, 0)
                                 << std::optional<SnapPlayer>();
        QTest::newRow("A wrong: the pot to B") << false << A << counts(20, 24, 6) << false << counts(20, 30, 0)
                                               << std::optional<SnapPlayer>();
        QTest::newRow("B wrong: the pot to A") << false << B << counts(20, 24, 6) << false << counts(26, 24, 0)
                                               << std::optional<SnapPlayer>();
        QTest::newRow("a right press takes the last cards") << true << A << counts(40, 0, 10) << true
                                                            << counts(50, 0, 0) << std::optional(A);
        QTest::newRow("a wrong press gives the other the last cards") << false << A << counts(0, 49, 1) << false
                                                                      << counts(0, 50, 0) << std::optional(B);
        // clang-format on
    }
    void thePotGoesToTheRightPresserOrToTheOther()
    {
        QFETCH(bool, match);
        QFETCH(SnapPlayer, presser);
        QFETCH(SnapCounts, before);
        QFETCH(bool, right);
        QFETCH(SnapCounts, after);
        QFETCH(std::optional<SnapPlayer>, winner);
        const SnapVerdict verdict = judgePress(match, presser);
        QCOMPARE(verdict.right, right);
        const SnapCounts given = afterPotGiven(before, verdict.potWinner);
        QCOMPARE(given, after);
        QCOMPARE(snapGameWinner(given), winner);
    }

    void theSoundAfterAPress_data()
    {
        // clang-format off
        QTest::addColumn<bool>("right");
        QTest::addColumn<SnapCounts>("after");
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<QString>("effect");
        QTest::newRow("right, play goes on") << true << counts(30, 20, 0) << false << "dingdong.wav";
        QTest::newRow("wrong, play goes on") << false << counts(30, 20, 0) << true << "error.wav";
        QTest::newRow("A wins") << true << counts(50, 0, 0) << false << "success.wav";
        QTest::newRow("A wins by B's wrong press") << false << counts(50, 0, 0) << true << "success.wav";
        QTest::newRow("the computer wins") << true << counts(0, 50, 0) << false << "laugh.wav";
        QTest::newRow("the computer wins by A's wrong press") << false << counts(0, 50, 0) << false << "laugh.wav";
        QTest::newRow("player B wins") << true << counts(0, 50, 0) << true << "success.wav";
        // clang-format on
    }
    void theSoundAfterAPress()
    {
        QFETCH(bool, right);
        QFETCH(SnapCounts, after);
        QFETCH(bool, twoPlayers);
        QFETCH(QString, effect);
        QCOMPARE(pressEffect(right, after, twoPlayers), effect);
    }

    void theTextsOfTheBoxes()
    {
        QCOMPARE(verdictCaption(true), QStringLiteral("Correct!"));
        QCOMPARE(verdictToolTip(true), QStringLiteral(" Correct! "));
        QCOMPARE(verdictCaption(false), QStringLiteral("Faux!"));
        QCOMPARE(verdictToolTip(false), QStringLiteral(" Wrong! "));
    }
};

QTEST_MAIN(SnapRulesTest)
#include "test_snap_rules.moc"
