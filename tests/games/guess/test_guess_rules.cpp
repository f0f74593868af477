// SPDX-License-Identifier: GPL-3.0-or-later
// Guess-what's rules apart from its screen: the hidden order and the round of the turns, the
// article the answer starts with (over the whole real catalogue too), the case a typed letter
// takes, the judgement and the computer's choice at each level.

#include "TestEnvironment.h"

#include "base/SharedState.h"
#include "games/guess/GuessRules.h"
#include "words/TopicTable.h"
#include "words/WordSet.h"

#include <QRegularExpression>
#include <QTest>
#include <deque>
#include <utility>

using namespace guess;

namespace {

// Draws that come from a list, in order.
WordDraw drawsFrom(QList<int> draws, int* used = nullptr)
{
    auto left = std::make_shared<std::deque<int>>(draws.begin(), draws.end());
    return [left, used] {
        if (left->empty())
            qFatal("the rule drew more often than the test scripted");
        const int draw = left->front();
        left->pop_front();
        if (used)
            ++*used;
        return draw;
    };
}

WordFlags flags(const QList<int>& set)
{
    WordFlags result{};
    for (int n : set)
        result[n] = true;
    return result;
}

// Nine words: 0 to 4 carry "le ", 5 and 6 "la ", 7 "l'" and 8 none.
const QStringList testWords = {"le chat",  "le chien", "le lapin", "le cheval", "le mouton",
                               "la vache", "la poule", "l'âne",    "grand"};

} // namespace

class GuessRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theOrderDrawsAgainUntilEachWordIsNew()
    {
        int used = 0;
        // Position 1 draws twice, 2 three times, 6 twice and 8 three times.
        const WordNumbers order = drawPictureOrder(drawsFrom({4, 4, 0, 4, 0, 8, 1, 2, 3, 1, 5, 6, 8, 6, 7}, &used));
        QCOMPARE(order, (WordNumbers{4, 0, 8, 1, 2, 3, 5, 6, 7}));
        QCOMPARE(used, 15);
    }

    void theTurnsGoRoundTheOrderPassingOverFoundWords_data()
    {
        // clang-format off
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("found");
        QTest::addColumn<int>("next");
        // The order is 3 7 0 5 1 8 2 6 4.
        QTest::newRow("first turn") << -1 << QList<int>{} << 0;
        QTest::newRow("first turn, its word found") << -1 << QList<int>{3} << 1;
        QTest::newRow("step on") << 2 << QList<int>{} << 3;
        QTest::newRow("from the last back to the first") << 8 << QList<int>{} << 0;
        QTest::newRow("round, passing over the first two") << 7 << QList<int>{4, 3, 7} << 2;
        QTest::newRow("one word left, itself again") << 5 << QList<int>{3, 7, 0, 5, 1, 2, 6, 4} << 5;
        QTest::newRow("one word left, elsewhere") << 0 << QList<int>{3, 7, 0, 5, 1, 8, 2, 4} << 7;
        QTest::newRow("none left: no endless loop") << 4 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << 5;
        // clang-format on
    }

    void theTurnsGoRoundTheOrderPassingOverFoundWords()
    {
        QFETCH(int, from);
        QFETCH(QList<int>, found);
        QFETCH(int, next);
        const std::array<int, WordsPerSet> order{3, 7, 0, 5, 1, 8, 2, 6, 4};
        QCOMPARE(nextPicturePos(from, order, flags(found)), next);
    }

    void theArticleIsTheFirstTextTheWordStartsWith_data()
    {
        // clang-format off
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("article");
        // Each text of the list in its order.
        QTest::newRow("1 a") << "a dog" << "a ";
        QTest::newRow("2 an") << "an apple" << "an ";
        QTest::newRow("3 un") << "un chat" << "un ";
        QTest::newRow("4 du") << "du pain" << "du ";
        QTest::newRow("5 une") << "une pomme" << "une ";
        QTest::newRow("6 una") << "una casa" << "una ";
        QTest::newRow("7 uno") << "uno zaino" << "uno ";
        QTest::newRow("8 ein") << "ein Hund" << "ein ";
        QTest::newRow("9 des") << "des pommes" << "des ";
        QTest::newRow("10 del") << "del pane" << "del ";
        QTest::newRow("11 del'") << "del'acqua" << "del'";
        QTest::newRow("12 de l'") << "de l'eau" << "de l'";
        QTest::newRow("13 eine") << "eine Katze" << "eine ";
        QTest::newRow("14 della") << "della pasta" << "della ";
        QTest::newRow("15 de la, not la") << "de la confiture" << "de la ";
        QTest::newRow("16 le") << "le chat" << "le ";
        QTest::newRow("17 la") << "la vache" << "la ";
        QTest::newRow("18 les") << "les yeux" << "les ";
        // Past the list.
        QTest::newRow("l' fallback") << "l'oiseau" << "l'";
        QTest::newRow("l' with a capital after it") << "l'Égypte" << "l'";
        QTest::newRow("no article") << "grand" << "";
        QTest::newRow("the number un has no blank") << "un" << "";
        QTest::newRow("la without its blank") << "lait" << "";
        QTest::newRow("le without its blank") << "lent" << "";
        QTest::newRow("case counts") << "Le chat" << "";
        QTest::newRow("capitals form") << "LE CHAT" << "";
        QTest::newRow("à is not a") << "à gauche" << "";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }

    void theArticleIsTheFirstTextTheWordStartsWith()
    {
        QFETCH(QString, word);
        QFETCH(QString, article);
        QCOMPARE(articleOf(word), article);
    }

    // The texts by their place in the order of trying, as the rule numbers them.
    void theListIsTriedInItsOrder_data()
    {
        // clang-format off
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("text");
        const std::pair<int, const char*> rule[] = {
            {1, "a "},     {7, "uno "},   {13, "eine "},
            {2, "an "},    {8, "ein "},   {14, "della "},
            {3, "un "},    {9, "des "},   {15, "de la "},
            {4, "du "},    {10, "del "},  {16, "le "},
            {5, "une "},   {11, "del'"},  {17, "la "},
            {6, "una "},   {12, "de l'"}, {18, "les "},
        };
        // clang-format on
        for (const auto& [order, text] : rule)
            QTest::addRow("%d %s", order, text) << order << QString::fromUtf8(text);
    }
    void theListIsTriedInItsOrder()
    {
        QFETCH(int, order);
        QFETCH(QString, text);
        QCOMPARE(int(ArticleTexts.size()), 18);
        QCOMPARE(ArticleTexts.at(order - 1), text);
    }

    // Every word of the shipped catalogue: a noun shows its article, anything else starts empty.
    void everyWordOfTheCatalogueGetsItsArticle()
    {
        TestEnvironment env;
        int nouns = 0;
        int others = 0;
        for (int t = 0; t < BuiltInTopicCount; ++t) {
            const SetOrProblem loaded = loadTopic(state().AppFolder, topicTitleOf(t));
            QVERIFY2(loaded.set, qPrintable(loaded.problem.text()));
            for (const Word& w : loaded.set->words) {
                const QString& word = w.shown;
                // What a reader of French sees: the word's first word, with its blank or apostrophe,
                // when it is an article ("de la " and "de l'" being two words).
                const qsizetype end = word.indexOf(QRegularExpression(QStringLiteral("[ ']")));
                const QString head = word.left(end + 1);
                const QStringList french = {"le ", "la ", "les ", "l'", "un ", "une ", "du ", "des "};
                QString expected = french.contains(head) ? head : QString();
                for (const QString& partitive : {QStringLiteral("de la "), QStringLiteral("de l'")}) {
                    if (word.startsWith(partitive))
                        expected = partitive;
                }
                QVERIFY2(articleOf(word) == expected, qPrintable(topicTitleOf(t) + ": " + word));
                QVERIFY(word.startsWith(articleOf(word)));
                ++(expected.isEmpty() ? others : nouns);
            }
        }
        QCOMPARE(nouns + others, BuiltInTopicCount * WordsPerSet);
        // Most of the catalogue is nouns; adjectives, colours, months, numbers and positions
        // are not.
        QVERIFY(nouns > 500);
        QVERIFY(others > 0);
    }

    void aTypedLetterTakesTheCaseOfTheWordsLetterAtTheCaret_data()
    {
        // clang-format off
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("placed");
        QTest::newRow("capital on a small letter") << "le chat" << 3 << "C" << "c";
        QTest::newRow("small on a small letter") << "le chat" << 3 << "c" << "c";
        QTest::newRow("small on a capital") << "la tour Eiffel" << 8 << "e" << "E";
        QTest::newRow("capital on a capital") << "la tour Eiffel" << 8 << "E" << "E";
        QTest::newRow("another letter takes the case too") << "la tour Eiffel" << 8 << "x" << "X";
        QTest::newRow("caret at 0") << "Paris" << 0 << "p" << "P";
        QTest::newRow("on a blank") << "le chat" << 2 << "A" << "A";
        QTest::newRow("on an apostrophe") << "l'oiseau" << 1 << "O" << "O";
        QTest::newRow("on an accented letter") << "l'été" << 2 << "E" << "E";
        QTest::newRow("on an accented capital") << "l'Égypte" << 2 << "e" << "e";
        QTest::newRow("last letter") << "le chat" << 6 << "T" << "t";
        QTest::newRow("at the end") << "le chat" << 7 << "S" << "S";
        QTest::newRow("past the end") << "zoo" << 9 << "A" << "A";
        QTest::newRow("accented capital typed") << "l'été" << 2 << "É" << "É";
        QTest::newRow("blank") << "le chat" << 1 << " " << " ";
        QTest::newRow("digit") << "le chat" << 3 << "7" << "7";
        // clang-format on
    }

    void aTypedLetterTakesTheCaseOfTheWordsLetterAtTheCaret()
    {
        QFETCH(QString, word);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, placed);
        QCOMPARE(QString(typedCharacter(typed.at(0), word, caret)), placed);
    }

    void theOnScreenKeysFollowTheWordNotTheirCaptions_data()
    {
        // clang-format off
        QTest::addColumn<bool>("accent");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("placed");
        QTest::newRow("z on a small letter") << false << int('z') << "le zoo" << 3 << "z";
        QTest::newRow("z on a capital Z") << false << int('z') << "le Zambèze" << 3 << "Z";
        QTest::newRow("e on a capital E") << false << int('e') << "la tour Eiffel" << 8 << "E";
        QTest::newRow("letter on an accented capital") << false << int('e') << "l'Égypte" << 2 << "e";
        QTest::newRow("letter past the end") << false << int('s') << "le chat" << 7 << "s";
        QTest::newRow("é on a small letter") << true << 233 << "l'été" << 2 << "é";
        QTest::newRow("é on É") << true << 233 << "l'Égypte" << 2 << "É";
        QTest::newRow("à on a capital A") << true << 224 << "la ville d'Avignon" << 11 << "À";
        QTest::newRow("ç on Ç") << true << 231 << "ÇA" << 0 << "Ç";
        QTest::newRow("û on Û") << true << 251 << "SÛR" << 1 << "Û";
        QTest::newRow("accent on a blank") << true << 232 << "le chat" << 2 << "è";
        QTest::newRow("accent past the end") << true << 234 << "la tour Eiffel" << 14 << "ê";
        // clang-format on
    }

    void theOnScreenKeysFollowTheWordNotTheirCaptions()
    {
        QFETCH(bool, accent);
        QFETCH(int, code);
        QFETCH(QString, word);
        QFETCH(int, caret);
        QFETCH(QString, placed);
        const QChar character = accent ? accentKeyCharacter(code, word, caret) : letterKeyCharacter(code, word, caret);
        QCOMPARE(QString(character), placed);
    }

    void anAnswerIsRightOnlyWhenItIsTheWordExactly_data()
    {
        // clang-format off
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("right");
        QTest::newRow("the word") << "le chat" << "le chat" << true;
        QTest::newRow("its capitals form") << "LE CHAT" << "le chat" << true;
        QTest::newRow("a trailing space") << "le chat " << "le chat" << false;
        QTest::newRow("a leading space") << " le chat" << "le chat" << false;
        QTest::newRow("two blanks") << "le  chat" << "le chat" << false;
        QTest::newRow("without its article") << "chat" << "le chat" << false;
        QTest::newRow("the article alone") << "le " << "le chat" << false;
        QTest::newRow("empty") << "" << "le chat" << false;
        QTest::newRow("another case") << "Le chat" << "le chat" << false;
        QTest::newRow("half in capitals") << "le CHAT" << "le chat" << false;
        QTest::newRow("a missing accent") << "l'ete" << "l'été" << false;
        QTest::newRow("accents") << "l'été" << "l'été" << true;
        QTest::newRow("accents in capitals") << "L'ÉTÉ" << "l'été" << true;
        QTest::newRow("oe for œ") << "le coeur" << "le cœur" << true;
        QTest::newRow("œ itself") << "le cœur" << "le cœur" << true;
        QTest::newRow("OE in capitals") << "LE COEUR" << "le cœur" << true;
        QTest::newRow("oe twice") << "l'oeuf et le boeuf" << "l'œuf et le bœuf" << true;
        QTest::newRow("oe with a trailing space") << "le coeur " << "le cœur" << false;
        QTest::newRow("oe in another case") << "le cOEur" << "le cœur" << false;
        QTest::newRow("OE for Œ") << "OEdipe" << "Œdipe" << true;
        QTest::newRow("oe for Œ is another case") << "oedipe" << "Œdipe" << false;
        QTest::newRow("oe where the word has oe") << "le poème" << "le poème" << true;
        // clang-format on
    }

    void anAnswerIsRightOnlyWhenItIsTheWordExactly()
    {
        QFETCH(QString, answer);
        QFETCH(QString, word);
        QFETCH(bool, right);
        QCOMPARE(isRightAnswer(answer, word, normaliseWord(word).capitals), right);
    }

    void theComputerChoosesByItsLevel_data()
    {
        // clang-format off
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<int>("timesShown");
        QTest::addColumn<QList<int>>("found");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("points");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<int>("guess");
        QTest::addColumn<int>("drawsUsed");

        // Any level takes the first draw that passes every test.
        for (ComputerLevel level : {ComputerLevel::Novice, ComputerLevel::Moyen, ComputerLevel::Expert})
            QTest::addRow("level %d, first draw", int(level)) << int(level) << 0 << 0 << QList<int>{} << -1 << 0
                                                         << QList<int>{3} << 3 << 1;
        // The article: "le " words only for a "le " word, and "la " for a "la " word.
        QTest::newRow("other articles drawn again") << int(ComputerLevel::Novice) << 1 << 0 << QList<int>{} << -1 << 0
                                                    << QList<int>{5, 7, 8, 6, 2} << 2 << 5;
        QTest::newRow("la for la") << int(ComputerLevel::Moyen) << 6 << 0 << QList<int>{} << -1 << 0
                                   << QList<int>{0, 4, 5} << 5 << 3;
        QTest::newRow("l' for l', the only one") << int(ComputerLevel::Moyen) << 7 << 0 << QList<int>{} << -1 << 0
                                                 << QList<int>{0, 5, 8, 7} << 7 << 4;
        QTest::newRow("no article: any word") << int(ComputerLevel::Moyen) << 8 << 0 << QList<int>{} << -1 << 0
                                              << QList<int>{5} << 5 << 1;
        // Found words: a Novice may name one, a Moyen or an Expert never.
        QTest::newRow("Novice names a found word") << int(ComputerLevel::Novice) << 0 << 0 << QList<int>{2} << -1 << 1
                                                   << QList<int>{2} << 2 << 1;
        QTest::newRow("Moyen never") << int(ComputerLevel::Moyen) << 0 << 0 << QList<int>{2} << -1 << 1
                                     << QList<int>{2, 3} << 3 << 2;
        QTest::newRow("Expert never") << int(ComputerLevel::Expert) << 0 << 1 << QList<int>{2} << -1 << 1
                                      << QList<int>{2, 3} << 3 << 2;
        // The previous word: avoided below 8 points, allowed from 8 on.
        QTest::newRow("Novice avoids the previous word") << int(ComputerLevel::Novice) << 0 << 0 << QList<int>{} << 4 << 7
                                                         << QList<int>{4, 1} << 1 << 2;
        QTest::newRow("Moyen avoids the previous word") << int(ComputerLevel::Moyen) << 0 << 0 << QList<int>{} << 4 << 0
                                                        << QList<int>{4, 4, 0} << 0 << 3;
        QTest::newRow("8 points: the previous word may come") << int(ComputerLevel::Moyen) << 3 << 0
                                                              << QList<int>{0, 1, 2, 4, 5, 6, 7, 8} << 3 << 8
                                                              << QList<int>{3} << 3 << 1;
        QTest::newRow("Novice, 8 points, found and previous") << int(ComputerLevel::Novice) << 3 << 0
                                                              << QList<int>{0, 1, 2, 4, 5, 6, 7, 8} << 4 << 8
                                                              << QList<int>{4} << 4 << 1;
        // The Expert knows a word once it has had two turns.
        QTest::newRow("Expert, shown once: guesses") << int(ComputerLevel::Expert) << 2 << 1 << QList<int>{} << -1 << 0
                                                     << QList<int>{0} << 0 << 1;
        QTest::newRow("Expert, shown twice: knows") << int(ComputerLevel::Expert) << 2 << 2 << QList<int>{} << 1 << 0
                                                    << QList<int>{} << 2 << 0;
        QTest::newRow("Expert, shown three times: knows") << int(ComputerLevel::Expert) << 6 << 3 << QList<int>{} << 5 << 4
                                                          << QList<int>{} << 6 << 0;
        QTest::newRow("Moyen, shown twice: still guesses") << int(ComputerLevel::Moyen) << 2 << 2 << QList<int>{} << -1 << 0
                                                           << QList<int>{1} << 1 << 1;
        // clang-format on
    }

    void theComputerChoosesByItsLevel()
    {
        QFETCH(int, level);
        QFETCH(int, hidden);
        QFETCH(int, timesShown);
        QFETCH(QList<int>, found);
        QFETCH(int, previous);
        QFETCH(int, points);
        QFETCH(QList<int>, draws);
        QFETCH(int, guess);
        QFETCH(int, drawsUsed);
        WordNumbers shown{};
        shown[hidden] = timesShown;
        const ComputerTurn turn{ComputerLevel(level),         hidden,    previous,     points,
                                articleOf(testWords[hidden]), testWords, flags(found), shown};
        int used = 0;
        QCOMPARE(computerChooseWord(turn, drawsFrom(draws, &used)), guess);
        QCOMPARE(used, drawsUsed);
    }
};

QTEST_MAIN(GuessRulesTest)
#include "test_guess_rules.moc"
