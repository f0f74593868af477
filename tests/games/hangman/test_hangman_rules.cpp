// SPDX-License-Identifier: GPL-3.0-or-later
// Hangman's rules apart from its screen: the topic hint, the pattern, the judging of a
// letter, the font that keeps the pattern narrow, the swing and the word draw.

#include "TestEnvironment.h"
#include "TestSets.h"

#include "games/hangman/HangmanRules.h"
#include "words/WordSet.h"

#include <QTest>

using namespace hangman;

class HangmanRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void patternHidesOnlyTheLettersToFind_data()
    {
        // clang-format off
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("spaced");
        QTest::addColumn<bool>("playable");
        QTest::newRow("plain") << "chat" << "----" << "- - - - " << true;
        QTest::newRow("space") << "le chat" << "-- ----" << "- -   - - - - " << true;
        QTest::newRow("apostrophe and accents") << "l'été" << "-'é-é" << "- ' é - é " << true;
        QTest::newRow("hyphen and capitals") << "GRAND-PÈRE" << "-------È--" << "- - - - - - - È - - " << true;
        QTest::newRow("digits") << "10 km" << "10 --" << "1 0   - - " << true;
        QTest::newRow("nothing to find") << "à 12" << "à 12" << "à   1 2 " << false;
        // clang-format on
    }

    void patternHidesOnlyTheLettersToFind()
    {
        QFETCH(QString, word);
        QFETCH(QString, pattern);
        QFETCH(QString, spaced);
        QFETCH(bool, playable);
        QCOMPARE(patternOf(word), pattern);
        QCOMPARE(spacedPattern(patternOf(word)), spaced);
        QCOMPARE(hasLetterToFind(word), playable);
    }

    void aLetterIsRevealedEverywhereInTheWordsCase_data()
    {
        // clang-format off
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("found");
        QTest::newRow("repeated") << "banane" << "------" << int('N') << "--n-n-" << true;
        QTest::newRow("both cases") << "Papa" << "----" << int('P') << "P-p-" << true;
        QTest::newRow("capital word") << "PAPA" << "-A-A" << int('P') << "PAPA" << true;
        QTest::newRow("kept what was found") << "banane" << "-a-a--" << int('B') << "ba-a--" << true;
        QTest::newRow("missing") << "chat" << "----" << int('Z') << "----" << false;
        // E is not É: accented letters are given, never found by a key.
        QTest::newRow("accent is not the letter") << "été" << "é-é" << int('E') << "é-é" << false;
        // clang-format on
    }

    void aLetterIsRevealedEverywhereInTheWordsCase()
    {
        QFETCH(QString, word);
        QFETCH(QString, before);
        QFETCH(int, letter);
        QFETCH(QString, after);
        QFETCH(bool, found);
        QString shown = before;
        QCOMPARE(revealLetter(word, shown, letter), found);
        QCOMPARE(shown, after);
    }

    void fontShrinksByWholePointsUntilThePatternFits_data()
    {
        QTest::addColumn<int>("twipsPerPoint");
        QTest::addColumn<int>("points");
        // A text whose width grows with the size: 20 pt fits below 8415 when 20 x k < 8415.
        QTest::newRow("fits at once") << 420 << 20;
        // 17 x 495 is 8415 exactly: still too wide.
        QTest::newRow("the limit itself is too wide") << 495 << 16;
        QTest::newRow("one point less") << 430 << 19;
        QTest::newRow("much smaller") << 1000 << 8;
        QTest::newRow("never below one point") << 100000 << 1;
    }

    void fontShrinksByWholePointsUntilThePatternFits()
    {
        QFETCH(int, twipsPerPoint);
        QFETCH(int, points);
        QCOMPARE(fitFontSize(20, 8415, [twipsPerPoint](int size) { return size * twipsPerPoint; }), points);
    }

    void theManSwingsOutAndBackBothWays()
    {
        const QList<QPair<int, int>> expected = {{0, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 3}, {3, 4}, {4, 3}, {3, 0}};
        int shown = 0;
        for (int step = 0; step < SwingSteps; ++step) {
            const SwingMove move = swingMoveAt(step);
            QCOMPARE(qMakePair(move.hide, move.show), expected.at(step));
            // Each step hides the pose on screen, so exactly one pose shows at a time.
            QCOMPARE(move.hide, shown);
            shown = move.show;
        }
        QCOMPARE(shown, 0);
    }

    void aWordWithNothingToFindIsDrawnAgain()
    {
        TestEnvironment env;
        const auto playable = [](const Word& word) { return hasLetterToFind(word.shown); };
        env.scriptRandom({randomDrawOfWord(0), randomDrawOfWord(1), randomDrawOfWord(2)});
        QCOMPARE(drawPlayableWord(setOfWords({"à 12", "10", "chat", "à"}), playable), 2);

        env.scriptRandom({randomDrawOfWord(8)});
        QCOMPARE(drawPlayableWord(setOfWords({"1", "é", "-"}), playable), -1);
    }
};

QTEST_MAIN(HangmanRulesTest)
#include "test_hangman_rules.moc"
