// SPDX-License-Identifier: GPL-3.0-or-later
// The topics as the one-player games use them: their short titles, and the draw that never
// asks twice running from the same topic.

#include "TestEnvironment.h"

#include "words/TopicTable.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<double>)

namespace {
// The draw that makes randomInt(n) give k.
double drawFor(int k, int n) { return (k + 0.5) / n; }
} // namespace

class TopicTitlesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void shortTopicTitle_data()
    {
        // clang-format off
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("(1)") << "Adjectifs (1)" << "Adjectifs";
        QTest::newRow("(5)") << "Les métiers (5)" << "Les métiers";
        QTest::newRow("ustensiles 1") << "La maison (ustensiles 1)" << "La maison (ustensiles)";
        QTest::newRow("ustensiles 2") << "La maison (ustensiles 2)" << "La maison (ustensiles)";
        QTest::newRow("numbers 1 to 9") << "Les nombres de 1 à 9" << "Les nombres";
        QTest::newRow("numbers 20 to 100") << "Les nombres de 20 à 100" << "Les nombres";
        QTest::newRow("a bracket that is not a number") << "La maison (intérieur)" << "La maison (intérieur)";
        QTest::newRow("(6) is not shortened") << "Les sports (6)" << "Les sports (6)";
        QTest::newRow("3) without a space") << "Les vêtements (3)" << "Les vêtements";
        QTest::newRow("plain") << "La ferme" << "La ferme";
        QTest::newRow("shorter than eleven") << "Les nombre" << "Les nombre";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }

    void shortTopicTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QCOMPARE(::shortTopicTitle(title), shown);
    }

    void topicDrawAvoidsTheLastTopic_data()
    {
        // clang-format off
        QTest::addColumn<int>("lastTopic");
        QTest::addColumn<std::vector<double>>("draws");
        QTest::addColumn<int>("topic");
        QTest::newRow("first question redraws topic 0")
            << 0 << std::vector<double>{drawFor(0, 78), drawFor(0, 78), drawFor(41, 78)} << 41;
        QTest::newRow("repeat redrawn") << 12 << std::vector<double>{drawFor(12, 78), drawFor(13, 78)} << 13;
        QTest::newRow("other topic kept") << 12 << std::vector<double>{drawFor(77, 78)} << 77;
        QTest::newRow("topic 0 allowed later") << 5 << std::vector<double>{drawFor(0, 78)} << 0;
        // clang-format on
    }
    void topicDrawAvoidsTheLastTopic()
    {
        QFETCH(int, lastTopic);
        QFETCH(std::vector<double>, draws);
        QFETCH(int, topic);
        env->scriptRandom(draws);
        QCOMPARE(drawTopic(lastTopic), topic);
    }
};

QTEST_MAIN(TopicTitlesTest)
#include "test_topic_titles.moc"
