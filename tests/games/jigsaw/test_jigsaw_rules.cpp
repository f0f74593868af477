// SPDX-License-Identifier: GPL-3.0-or-later
// The jigsaw's rules apart from its screen: the pieces uncovered, the words that may be
// played, the points, the words of the result box and the topic panel's height.

#include "TestEnvironment.h"
#include "TestSets.h"

#include "games/jigsaw/JigsawRules.h"
#include "words/WordSet.h"

#include <QTest>

namespace {

double pieceDraw(int k) { return (k + 0.5) / jigsaw::PieceCount; }

std::vector<double> pieceDraws(const QList<int>& pieces)
{
    std::vector<double> draws;
    for (int k : pieces)
        draws.push_back(pieceDraw(k));
    return draws;
}

} // namespace

class JigsawRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openingPiecesAvoidTheMiddleAndEachOther_data()
    {
        // clang-format off
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("as drawn") << QList<int>{0, 11} << 0 << 11;
        QTest::newRow("middle pieces drawn again") << QList<int>{5, 6, 4, 6, 5, 7} << 4 << 7;
        QTest::newRow("the same piece drawn again") << QList<int>{3, 3, 3, 2} << 3 << 2;
        // clang-format on
    }
    void openingPiecesAvoidTheMiddleAndEachOther()
    {
        QFETCH(QList<int>, draws);
        QFETCH(int, first);
        QFETCH(int, second);
        TestEnvironment env;
        env.scriptRandom(pieceDraws(draws));
        const std::array<int, 2> pieces = jigsaw::drawOpeningPieces();
        QCOMPARE(pieces[0], first);
        QCOMPARE(pieces[1], second);
    }

    void openingPiecesAreNeverTheMiddleOnes()
    {
        TestEnvironment env;
        env.seedRandom(15);
        for (int game = 0; game < 2000; ++game) {
            const std::array<int, 2> pieces = jigsaw::drawOpeningPieces();
            QVERIFY(pieces[0] != pieces[1]);
            for (int k : pieces)
                QVERIFY(k >= 0 && k < jigsaw::PieceCount && k != 5 && k != 6);
        }
    }

    void aWrongAnswerUncoversACoveredPiece()
    {
        TestEnvironment env;
        std::array<bool, jigsaw::PieceCount> covered{};
        covered[9] = true;
        env.scriptRandom(pieceDraws({0, 5, 6, 11, 9}));
        QCOMPARE(jigsaw::drawCoveredPiece(covered), 9);
    }

    void playableWords_data()
    {
        // clang-format off
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("playable");
        QTest::newRow("plain") << "chat" << true;
        QTest::newRow("article") << "l'œuf" << true;
        QTest::newRow("one accented letter") << "à 12" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("digits only") << "100" << false;
        QTest::newRow("fixed characters only") << "œ - '" << false;
        // clang-format on
    }
    void playableWords()
    {
        QFETCH(QString, word);
        QFETCH(bool, playable);
        QCOMPARE(jigsaw::isPlayable(word), playable);
    }

    void wordDrawPassesOverWordsWithNothingToWrite()
    {
        TestEnvironment env;
        const auto playable = [](const Word& word) { return jigsaw::isPlayable(word.shown); };
        env.scriptRandom({randomDrawOfWord(1), randomDrawOfWord(2), randomDrawOfWord(3)});
        QCOMPARE(drawPlayableWord(setOfWords({"le chat", "", "12", "la pomme", ""}), playable), 3);
        QCOMPARE(drawPlayableWord(setOfWords({"", "12", "-"}), playable), -1);
    }

    void pointsAreThePiecesStillCovered_data()
    {
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("points");
        QTest::newRow("first try") << 1 << 10;
        QTest::newRow("third try") << 3 << 8;
        QTest::newRow("tenth try") << 10 << 1;
    }
    void pointsAreThePiecesStillCovered()
    {
        QFETCH(int, tries);
        QFETCH(int, points);
        QCOMPARE(jigsaw::pointsFor(tries), points);
    }

    void verdict_data()
    {
        // clang-format off
        QTest::addColumn<bool>("solved");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<int>("score");
        QTest::addColumn<QStringList>("expected"); // title, its tip, text, its tip, sound
        QTest::newRow("first try")
            << true << 1 << 1 << 10
            << QStringList{"Bravo !", " Well done! ", "Tu l'as trouvée du premier coup.", " You got it first time! ",
                           "dingdong.wav"};
        QTest::newRow("third try")
            << true << 3 << 2 << 18
            << QStringList{"Bravo !", " Well done! ", "Tu l'as trouvée du 3ème coup.", " You got it in 3 guesses. ",
                           "dingdong.wav"};
        QTest::newRow("fourth try")
            << true << 4 << 3 << 25
            << QStringList{"Bon !", " Good! ", "Tu l'as trouvée du 4ème coup.", " You got it in 4 guesses. ",
                           "dingdong.wav"};
        QTest::newRow("fourth try above 80")
            << true << 4 << 9 << 81
            << QStringList{"Bravo !", " Well done! ", "Tu l'as trouvée du 4ème coup.", " You got it in 4 guesses. ",
                           "dingdong.wav"};
        QTest::newRow("tenth try")
            << true << 10 << 4 << 26
            << QStringList{"Bon !", " Good! ", "Tu l'as trouvée du 10ème coup.", " You got it in 10 guesses. ",
                           "dingdong.wav"};
        QTest::newRow("lost") << false << 11 << 5 << 26
                              << QStringList{"Quel Dommage !", " Too bad ! ", "Essaie encore !", " Try another one. ",
                                             "uhu.wav"};
        QTest::newRow("a hundred points")
            << true << 1 << 10 << 100
            << QStringList{"Bravo !", " Well done! ", "Tu as marqué 100 points.", " You scored 100 points. ",
                           "success.wav"};
        QTest::newRow("tenth picture at the first try with 80 points")
            << true << 1 << 10 << 80
            << QStringList{"Bon !", " Good! ", "Tu as marqué 80 points.", " You scored 80 points. ", "success.wav"};
        QTest::newRow("tenth picture lost")
            << false << 11 << 10 << 7
            << QStringList{"Quel Dommage !", " Too bad ! ", "Tu as marqué 7 points.", " You scored 7 points. ",
                           "uhu.wav"};
        QTest::newRow("nothing at all")
            << false << 11 << 10 << 0
            << QStringList{"Quel Dommage !", " Too bad ! ", "Tu as marqué 0 points.", " You scored 0 points. ",
                           "uhu.wav"};
        // clang-format on
    }
    void verdict()
    {
        QFETCH(bool, solved);
        QFETCH(int, tries);
        QFETCH(int, puzzle);
        QFETCH(int, score);
        QFETCH(QStringList, expected);
        const jigsaw::Verdict v = jigsaw::verdictFor(solved, tries, puzzle, score);
        QCOMPARE((QStringList{v.title, v.titleTip, v.text, v.textTip, v.sound}), expected);
    }

    void topicPanelHasOneLineForShortCaptions_data()
    {
        // clang-format off
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("height");
        QTest::newRow("Adjectifs") << "Thème: Adjectifs" << 840 << 615;
        QTest::newRow("23 characters") << "Thème: Les accessoires." << 840 << 615;
        QTest::newRow("24 characters") << "Thème: Les bébés animaux" << 480 << 1155;
        QTest::newRow("Les animaux familiers") << "Thème: Les animaux familiers" << 480 << 1155;
        // clang-format on
    }
    void topicPanelHasOneLineForShortCaptions()
    {
        QFETCH(QString, caption);
        QFETCH(int, top);
        QFETCH(int, height);
        const jigsaw::PanelPlace place = jigsaw::topicPanelFor(caption);
        QCOMPARE(place.top, top);
        QCOMPARE(place.height, height);
    }
};

QTEST_MAIN(JigsawRulesTest)
#include "test_jigsaw_rules.moc"
