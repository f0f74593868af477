// SPDX-License-Identifier: GPL-3.0-or-later
// The jigsaw's answer field as rules: the mask of a new word, the marking of a wrong answer
// and what every key does to the field and its caret. In the tables a field is written with
// "|" where its caret stands. A "??" before a "-" is cut into two literals, so that the
// compiler does not take it for a trigraph.

#include "games/jigsaw/AnswerRules.h"

#include <QTest>

namespace {

// "un |????" reads as the text "un ????" with the caret at 3.
answer::Field field(const QString& withCaret)
{
    const int caret = int(withCaret.indexOf(u'|'));
    Q_ASSERT(caret >= 0);
    QString text = withCaret;
    text.remove(caret, 1);
    return {text, caret};
}

QString written(const answer::Field& f)
{
    QString text = f.text;
    text.insert(f.caret, u'|');
    return text;
}

} // namespace

class JigsawAnswerRulesTest : public QObject
{
    Q_OBJECT

    // Columns shared by the key tables: the word, the field before, the field after, a beep.
    void keyColumns()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("beep");
    }

private Q_SLOTS:
    void maskShowsTheArticleAndTheFixedCharacters_data()
    {
        // clang-format off
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("mask");
        QTest::newRow("un") << "un chat" << "un |????";
        QTest::newRow("une") << "une maison" << "une |??????";
        QTest::newRow("du") << "du pain" << "du |????";
        QTest::newRow("des") << "des gants" << "des |?????";
        QTest::newRow("de l'") << "de l'eau" << "de l'|???";
        QTest::newRow("de la") << "de la confiture" << "de la |?????????";
        QTest::newRow("le, hyphen") << "le grand-père" << "le |?????" "-????";
        QTest::newRow("la, accent") << "la tête" << "la |????";
        QTest::newRow("les") << "les yeux" << "les |????";
        QTest::newRow("apostrophe and accent") << "l'école" << "l'|?????";
        QTest::newRow("œ is shown") << "l'œuf" << "l'|œ??";
        QTest::newRow("a capital inside the word") << "le Royaume-Uni" << "le |???????" "-???";
        QTest::newRow("no article") << "dix-huit" << "|???" "-????";
        QTest::newRow("un without its space") << "unité" << "|?????";
        QTest::newRow("digits") << "à 12" << "|? 12";
        QTest::newRow("capitals have no article") << "UN CHAT" << "|?? ????";
        QTest::newRow("capital Œ") << "L'ŒUF" << "|?'Œ??";
        QTest::newRow("capitals without an article") << "DIX-HUIT" << "|???" "-????";
        QTest::newRow("the article's own case") << "Le chat" << "|?? ????";
        // clang-format on
    }
    void maskShowsTheArticleAndTheFixedCharacters()
    {
        QFETCH(QString, word);
        QFETCH(QString, mask);
        QCOMPARE(written(answer::maskAnswer(word)), mask);
    }

    void aRightSingleQuoteIsJudgedAsAnApostrophe()
    {
        const QString word = answer::judgedForm(QStringLiteral("l\u2019œil"));
        QCOMPARE(word, QStringLiteral("l'œil"));
        QCOMPARE(written(answer::maskAnswer(word)), QStringLiteral("l'|œ??"));
    }

    void markingKeepsTheRightCharacters_data()
    {
        // clang-format off
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("marked");
        QTest::newRow("one wrong letter at the end") << "une maison" << "une maisom" << "une maiso?";
        QTest::newRow("letter by letter") << "une maison" << "une mxisnn" << "une m?is?n";
        QTest::newRow("the article counts too") << "une maison" << "Une maison" << "?ne maison";
        QTest::newRow("nothing written") << "un chat" << "un ????" << "un ????";
        QTest::newRow("an accent is a different letter") << "l'école" << "l'ecole" << "l'?cole";
        QTest::newRow("fixed characters come back") << "le grand-père" << "le grand père" << "le grand-père";
        // clang-format on
    }
    void markingKeepsTheRightCharacters()
    {
        QFETCH(QString, word);
        QFETCH(QString, answer);
        QFETCH(QString, marked);
        QCOMPARE(answer::markWrongLetters(answer, word), marked);
    }

    void aReopenedFieldGivesWhatItKeptWithTheCaretAtTheStart()
    {
        const answer::Field reopened =
            answer::reopenAfterWrongAnswer(QStringLiteral("une maisom"), QStringLiteral("une maison"));
        QCOMPARE(written(reopened), QStringLiteral("|une maiso?"));
        QCOMPARE(reopened.given, QStringLiteral("une maiso?"));
    }

    // Whole words typed into a new field, or into one reopened after a wrong answer: a given
    // character typed again is stepped over, a letter typed where a given character stands goes
    // to the next place to write.
    void typingAWholeWord_data()
    {
        // clang-format off
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("wrongAnswer"); // empty: a new field
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("onScreenKeys");
        QTest::addColumn<QString>("result");
        QTest::newRow("lemerle, without the space") << "LE MERLE" << "" << "lemerle" << false << "LE MERLE";
        QTest::newRow("le merle, with the space") << "LE MERLE" << "" << "le merle" << false << "LE MERLE";
        QTest::newRow("on the keys, which have no space") << "LE MERLE" << "" << "LEMERLE" << true << "LE MERLE";
        QTest::newRow("the noun after its article") << "le merle" << "" << "merle" << false << "le merle";
        QTest::newRow("the word again after a wrong one") << "LE LIONCEAU" << "LE LXXXXEAU" << "lionceau" << false
                                                           << "LE LIONCEAU";
        QTest::newRow("the word again, its article too") << "LE LIONCEAU" << "LE LXXXXEAU" << "le lionceau" << false
                                                          << "LE LIONCEAU";
        QTest::newRow("the missing letters alone") << "LE LIONCEAU" << "LE LXXXXEAU" << "ionc" << false
                                                    << "LE LIONCEAU";
        QTest::newRow("le stylo again") << "LE STYLO" << "LA BATLE" << "le stylo" << false << "LE STYLO";
        QTest::newRow("le stylo again on the keys") << "LE STYLO" << "LA BATLE" << "LESTYLO" << true << "LE STYLO";
        QTest::newRow("the last letter alone") << "une maison" << "une maisom" << "n" << false << "une maison";
        // clang-format on
    }
    void typingAWholeWord()
    {
        QFETCH(QString, word);
        QFETCH(QString, wrongAnswer);
        QFETCH(QString, typed);
        QFETCH(bool, onScreenKeys);
        QFETCH(QString, result);
        answer::Field f =
            wrongAnswer.isEmpty() ? answer::maskAnswer(word) : answer::reopenAfterWrongAnswer(wrongAnswer, word);
        if (!wrongAnswer.isEmpty())
            QVERIFY2(f.text.contains(answer::Gap), qPrintable(f.text));
        for (QChar c : typed) {
            const answer::KeyResult key =
                onScreenKeys ? answer::pressLetterKey(f, word, c.unicode()) : answer::typeCharacter(f, word, c);
            QVERIFY2(!key.beep, qPrintable(written(f) + QStringLiteral(" + ") + c));
            f = key.field;
        }
        QCOMPARE(f.text, result);
    }

    // A letter typed on a given letter that differs from it never writes over it, so a wrong
    // letter typed there cannot undo a letter kept as right.
    void aKeptLetterIsNeverWrittenOver()
    {
        answer::Field f = answer::reopenAfterWrongAnswer(QStringLiteral("LE LXXXXEAU"), QStringLiteral("LE LIONCEAU"));
        f.caret = 8; // on the kept E
        const answer::KeyResult typed = answer::typeCharacter(f, QStringLiteral("LE LIONCEAU"), u'x');
        QVERIFY(typed.beep);
        QCOMPARE(typed.field.text, QStringLiteral("LE L????EAU"));
        f.caret = 3; // on the kept L, a free place after it
        QCOMPARE(written(answer::pressLetterKey(f, QStringLiteral("LE LIONCEAU"), 'X').field),
                 QStringLiteral("LE LX|???EAU"));
        // Taken away with Backspace, it can be written again.
        f.caret = 4;
        f = answer::backspace(f, QStringLiteral("LE LIONCEAU")).field;
        QCOMPARE(written(answer::typeCharacter(f, QStringLiteral("LE LIONCEAU"), u'x').field),
                 QStringLiteral("LE X|????EAU"));
    }

    void typing_data()
    {
        // clang-format off
        keyColumns();
        QTest::addColumn<QString>("typed");
        QTest::newRow("a letter overwrites") << "un chat" << "un |????" << "un c|???" << false << "c";
        QTest::newRow("the word's capital") << "UN CHAT" << "|?? ????" << "U|? ????" << false << "u";
        QTest::newRow("the word's small letter") << "un chat" << "un |????" << "un c|???" << false << "C";
        QTest::newRow("an accent takes the word's capital") << "ÉTÉ" << "|???" << "É|??" << false << "é";
        QTest::newRow("an accent takes the word's small letter") << "été" << "|???" << "é|??" << false << "É";
        QTest::newRow("another accent stays another letter") << "ÉTÉ" << "|???" << "È|??" << false << "è";
        QTest::newRow("an accent over A to Z") << "ETE" << "|???" << "É|??" << false << "é";
        QTest::newRow("A to Z over an accent") << "ÉTÉ" << "|???" << "E|??" << false << "e";
        QTest::newRow("over a written letter") << "un chat" << "un c|x??" << "un ch|??" << false << "h";
        QTest::newRow("a letter at a space goes past it") << "un chat" << "un| ????" << "un c|???" << false << "c";
        QTest::newRow("a space writes a space") << "un chat" << "un| ????" << "un |????" << false << " ";
        QTest::newRow("a digit where a letter is") << "un chat" << "un |????" << "un |????" << true << "1";
        QTest::newRow("a question mark") << "un chat" << "un |????" << "un |????" << true << "?";
        QTest::newRow("a hyphen where a space is") << "un chat" << "un| ????" << "un| ????" << true << "-";
        QTest::newRow("œ is never overwritten") << "l'œuf" << "l'|œ??" << "l'œx|?" << false << "x";
        QTest::newRow("œ typed over œ") << "l'œuf" << "l'|œ??" << "l'œ|??" << false << "œ";
        QTest::newRow("œ where a letter is") << "l'œuf" << "l'œ|??" << "l'œ|??" << true << "œ";
        QTest::newRow("the field is full") << "chat" << "chat|" << "chat|" << false << "s";
        // clang-format on
    }
    void typing()
    {
        QFETCH(QString, word);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, beep);
        QFETCH(QString, typed);
        const answer::KeyResult result = answer::typeCharacter(field(before), word, typed.at(0));
        QCOMPARE(written(result.field), after);
        QCOMPARE(result.beep, beep);
    }

    void backspace_data()
    {
        // clang-format off
        keyColumns();
        QTest::newRow("reopens the letter before") << "un chat" << "un c|???" << "un |????" << false;
        QTest::newRow("the article's letters too") << "un chat" << "un| ????" << "u|? ????" << false;
        QTest::newRow("steps back over a space") << "un chat" << "un |????" << "un| ????" << false;
        QTest::newRow("an apostrophe stays") << "l'école" << "l'|?????" << "l|'?????" << false;
        QTest::newRow("œ stays") << "l'œuf" << "l'œ|??" << "l'|œ??" << false;
        QTest::newRow("at the end, a letter") << "chat" << "chat|" << "cha|?" << false;
        QTest::newRow("at the end, a digit stays") << "à 12" << "à 12|" << "à 1|2" << false;
        QTest::newRow("at the start") << "un chat" << "|un ????" << "|un ????" << true;
        // clang-format on
    }
    void backspace()
    {
        QFETCH(QString, word);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, beep);
        const answer::KeyResult result = answer::backspace(field(before), word);
        QCOMPARE(written(result.field), after);
        QCOMPARE(result.beep, beep);
    }

    void deleteForward_data()
    {
        // clang-format off
        keyColumns();
        QTest::newRow("at the start, a letter") << "un chat" << "|un ????" << "?|n ????" << false;
        QTest::newRow("at the start, a digit stays") << "1er étage" << "|1?? ?????" << "1|?? ?????" << false;
        QTest::newRow("reopens the letter under the caret") << "un chat" << "un |cx??" << "un ?|x??" << false;
        QTest::newRow("a space stays") << "un chat" << "un| ch??" << "un |ch??" << false;
        QTest::newRow("a hyphen stays") << "dix-huit" << "dix|-huit" << "dix-|huit" << false;
        QTest::newRow("at the end") << "chat" << "chat|" << "chat|" << true;
        // clang-format on
    }
    void deleteForward()
    {
        QFETCH(QString, word);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, beep);
        const answer::KeyResult result = answer::deleteForward(field(before), word);
        QCOMPARE(written(result.field), after);
        QCOMPARE(result.beep, beep);
    }

    void caretKeysStopAtBothEnds()
    {
        using answer::CaretMove;
        QCOMPARE(answer::moveCaret(3, 7, CaretMove::Home), 0);
        QCOMPARE(answer::moveCaret(3, 7, CaretMove::End), 7);
        QCOMPARE(answer::moveCaret(3, 7, CaretMove::Left), 2);
        QCOMPARE(answer::moveCaret(0, 7, CaretMove::Left), 0);
        QCOMPARE(answer::moveCaret(3, 7, CaretMove::Right), 4);
        QCOMPARE(answer::moveCaret(7, 7, CaretMove::Right), 7);
    }

    void letterKeys_data()
    {
        // clang-format off
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("key");
        QTest::newRow("small letter in a small word") << "un chat" << "un |????" << "un c|???" << int('C');
        QTest::newRow("capital in a capital word") << "UN CHAT" << "|?? ????" << "U|? ????" << int('U');
        QTest::newRow("capital where the word has one") << "le Royaume-Uni" << "le |???????" "-???"
                                                         << "le R|??????" "-???" << int('R');
        QTest::newRow("past a space") << "un chat" << "un| ????" << "un c|???" << int('C');
        QTest::newRow("never over œ") << "l'œuf" << "l'|œ??" << "l'œo|?" << int('O');
        QTest::newRow("the field is full") << "chat" << "chat|" << "chat|" << int('S');
        // clang-format on
    }
    void letterKeys()
    {
        QFETCH(QString, word);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, key);
        const answer::KeyResult result = answer::pressLetterKey(field(before), word, key);
        QCOMPARE(written(result.field), after);
        QVERIFY(!result.beep);
    }

    void accentKeys_data()
    {
        // clang-format off
        keyColumns();
        QTest::addColumn<int>("tag");
        QTest::newRow("small") << "l'école" << "l'|?????" << "l'é|????" << false << 233;
        QTest::newRow("capital where the word has a capital") << "L'ÉCOLE" << "L'|?????" << "L'É|????" << false
                                                               << 233;
        QTest::newRow("capital over an accented capital") << "PÂTE" << "P|???" << "PÂ|??" << false << 226;
        QTest::newRow("capital over A to Z") << "ECOLE" << "|?????" << "É|????" << false << 233;
        QTest::newRow("a wrong accent is still written") << "la tête" << "la t|???" << "la tè|??" << false << 232;
        QTest::newRow("past an apostrophe") << "l'école" << "l|'?????" << "l'é|????" << false << 233;
        QTest::newRow("œ stays") << "l'œuf" << "l'|œ??" << "l'œô|?" << false << 244;
        QTest::newRow("nowhere to go beeps") << "à 12" << "à |12" << "à |12" << true << 224;
        QTest::newRow("the field is full") << "été" << "été|" << "été|" << false << 233;
        // clang-format on
    }
    void accentKeys()
    {
        QFETCH(QString, word);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, beep);
        QFETCH(int, tag);
        const answer::KeyResult result = answer::pressAccentKey(field(before), word, tag);
        QCOMPARE(written(result.field), after);
        QCOMPARE(result.beep, beep);
    }
};

QTEST_MAIN(JigsawAnswerRulesTest)
#include "test_jigsaw_answer_rules.moc"
