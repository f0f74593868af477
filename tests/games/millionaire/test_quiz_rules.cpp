// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's rules: the ladder, the amounts, the draws of a question and the verdict.

#include "TestEnvironment.h"

#include "games/millionaire/QuizRules.h"

#include <QTest>
#include <set>

namespace {
// The draw that makes randomInt(n) give k.
double drawFor(int k, int n) { return (k + 0.5) / n; }
} // namespace

class QuizRulesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void ladderCaptionsLineUp_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        QTest::newRow("bottom") << 0 << QStringLiteral("  1      €100");
        QTest::newRow("4 000") << 6 << QStringLiteral("  7      €4,000");
        QTest::newRow("last padded") << 8 << QStringLiteral("  9      €16,000");
        QTest::newRow("first unpadded") << 9 << QStringLiteral("10      €32,000");
        QTest::newRow("125 000") << 11 << QStringLiteral("12      €125,000");
        QTest::newRow("top") << 14 << QStringLiteral("15      €1 MILLION");
    }
    void ladderCaptionsLineUp()
    {
        QFETCH(int, row);
        QFETCH(QString, caption);
        QCOMPARE(quiz::ladderCaption(row), caption);
    }

    void winningsFollowTheLastRowReached_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("winnings");
        const char* const expected[] = {"0",       "100",     "200",     "300",      "500",    "1,000",
                                        "2,000",   "4,000",   "8,000",   "16,000",   "32,000", "64,000",
                                        "125,000", "250,000", "500,000", "1 million"};
        for (int level = 0; level <= 15; ++level)
            QTest::addRow("%d", level) << level << QString::fromLatin1(expected[level]);
    }
    void winningsFollowTheLastRowReached()
    {
        QFETCH(int, level);
        QFETCH(QString, winnings);
        QCOMPARE(quiz::findWinnings(level), std::optional<QString>(winnings));
    }

    void winningsOutsideTheLadderAreLeftAlone()
    {
        QVERIFY(!quiz::findWinnings(-1));
        QVERIFY(!quiz::findWinnings(16));
    }

    void questionWordsAreFourDifferentWords()
    {
        // Every repeat is drawn again: 3, 3, 3, 0, 0, 8, 3, 0, 8, 1.
        env->scriptRandom({drawFor(3, 9), drawFor(3, 9), drawFor(3, 9), drawFor(0, 9), drawFor(0, 9), drawFor(8, 9),
                           drawFor(3, 9), drawFor(0, 9), drawFor(8, 9), drawFor(1, 9)});
        const std::array<int, 4> words = quiz::drawQuestionWords(9);
        QCOMPARE(words, (std::array<int, 4>{3, 0, 8, 1}));
    }

    void drawsAreAlwaysDistinct()
    {
        env->seedRandom(7);
        for (int round = 0; round < 200; ++round) {
            const auto words = quiz::drawQuestionWords(9);
            QCOMPARE(std::set<int>(words.begin(), words.end()).size(), size_t(4));
            for (int w : words)
                QVERIFY(w >= 0 && w < 9);
            const auto order = quiz::drawBoxOrder();
            QCOMPARE(std::set<int>(order.begin(), order.end()), (std::set<int>{0, 1, 2, 3}));
        }
    }

    void boxOrderRedrawsRepeats()
    {
        env->scriptRandom(
            {drawFor(2, 4), drawFor(2, 4), drawFor(0, 4), drawFor(0, 4), drawFor(2, 4), drawFor(3, 4), drawFor(1, 4)});
        QCOMPARE(quiz::drawBoxOrder(), (std::array<int, 4>{2, 0, 3, 1}));
    }

    void longWordsGetASmallerFont_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("points");
        QTest::newRow("short") << 5 << 22.0;
        QTest::newRow("18") << 18 << 22.0;
        QTest::newRow("19") << 19 << 20.0;
        QTest::newRow("22") << 22 << 20.0;
        QTest::newRow("23") << 23 << 18.0;
        QTest::newRow("40") << 40 << 18.0;
    }
    void longWordsGetASmallerFont()
    {
        QFETCH(int, length);
        QFETCH(double, points);
        QCOMPARE(quiz::answerFontSize(QString(length, u'é')), points);
    }

    void verdictByRightAnswers_data()
    {
        // clang-format off
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("sound");
        const QString none;
        const QString uhu = QStringLiteral("uhu.wav");
        QTest::newRow("0") << 0 << none << none << uhu;
        QTest::newRow("7") << 7 << none << none << uhu;
        QTest::newRow("8") << 8 << QStringLiteral("Pas mal !") << QStringLiteral(" Not bad! ") << uhu;
        QTest::newRow("10") << 10 << QStringLiteral("Pas mal !") << QStringLiteral(" Not bad! ") << uhu;
        QTest::newRow("11") << 11 << QStringLiteral("Très bien !") << QStringLiteral(" Very good! ") << uhu;
        QTest::newRow("14") << 14 << QStringLiteral("Très bien !") << QStringLiteral(" Very good! ") << uhu;
        QTest::newRow("15") << 15 << QStringLiteral("Bravo !") << QStringLiteral(" Well done! ")
                            << QStringLiteral("success.wav");
        // clang-format on
    }
    void verdictByRightAnswers()
    {
        QFETCH(int, level);
        QFETCH(QString, title);
        QFETCH(QString, tip);
        QFETCH(QString, sound);
        const quiz::Verdict verdict = quiz::verdictFor(level);
        QCOMPARE(verdict.title, title);
        QCOMPARE(verdict.titleTip, tip);
        QCOMPARE(verdict.sound, sound);
    }

    void resultMessages_data()
    {
        // clang-format off
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::newRow("nothing") << 0 << QStringLiteral("Tu n'as rien gagné !")
                                 << QStringLiteral(" You didn't win anything. ");
        QTest::newRow("one") << 1 << QStringLiteral("Tu as gagné 100 euros.") << QStringLiteral(" You have won 100 euros. ");
        QTest::newRow("fourteen") << 14 << QStringLiteral("Tu as gagné 500,000 euros.")
                                  << QStringLiteral(" You have won 500,000 euros. ");
        QTest::newRow("million, no full stop") << 15 << QStringLiteral("Tu as gagné 1 million d'euros")
                                               << QStringLiteral(" You have won 1 million euros. ");
        // clang-format on
    }
    void resultMessages()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        const quiz::Message message = quiz::resultMessage(level, *quiz::findWinnings(level));
        QCOMPARE(message.text, text);
        QCOMPARE(message.toolTip, tip);
    }
};

QTEST_MAIN(QuizRulesTest)
#include "test_quiz_rules.moc"
