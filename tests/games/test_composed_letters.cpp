// SPDX-License-Identifier: GPL-3.0-or-later
// The games' answer fields take from the computer's keyboard the letters it types with a dead
// key ("¨" then "i" gives "ï" on a French keyboard), which the desktop hands over as composed
// text; the word lists may hold them ("le maïs"). Composed text longer than a letter, or
// replacing the field's own, is still refused.

#include "TestEnvironment.h"

#include "games/guess/GuessAnswerField.h"
#include "games/jigsaw/JigsawAnswerField.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace {

// What the desktop sends when a dead key and a letter make one letter.
void compose(QWidget* field, const QString& text, int replaceFrom = 0, int replaceLength = 0)
{
    QInputMethodEvent composed;
    composed.setCommitString(text, replaceFrom, replaceLength);
    QApplication::sendEvent(field, &composed);
}

} // namespace

class ComposedLettersTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QWidget> window;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        window = std::make_unique<QWidget>();
        window->show();
    }
    void cleanup()
    {
        window.reset();
        env.reset();
    }

    void guessWhatTakesThemInTheWordsCase_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("composed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("ï") << "le maïs"
                           << "le ma"
                           << "ï"
                           << "le maï";
        QTest::newRow("ü") << "le capharnaüm"
                           << "le capharna"
                           << "ü"
                           << "le capharnaü";
        QTest::newRow("ÿ") << "l'Haÿ"
                           << "l'Ha"
                           << "ÿ"
                           << "l'Haÿ";
        QTest::newRow("æ") << "le tænia"
                           << "le t"
                           << "æ"
                           << "le tæ";
        QTest::newRow("ê") << "la tête"
                           << "la t"
                           << "ê"
                           << "la tê";
        QTest::newRow("a word is not a key") << "le maïs"
                                             << "le "
                                             << "maïs"
                                             << "le ";
    }
    void guessWhatTakesThemInTheWordsCase()
    {
        QFETCH(QString, word);
        QFETCH(QString, typed);
        QFETCH(QString, composed);
        QFETCH(QString, answer);
        auto* field = new GuessAnswerField(window.get());
        field->hiddenWord = word;
        field->setFocus();
        QTest::keyClicks(field, typed);
        compose(field, composed);
        QCOMPARE(field->text(), answer);
    }

    void theJigsawTakesThemWhereTheWordHasALetter()
    {
        auto* field = new JigsawAnswerField(window.get());
        field->resize(400, 40);
        field->maskAnswer(QStringLiteral("le maïs"));
        field->setEnabled(true);
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("ma"));
        compose(field, QStringLiteral("ï"));
        QTest::keyClicks(field, QStringLiteral("s"));
        QCOMPARE(field->text(), QStringLiteral("le maïs"));
        // Text that would replace the field's own is not a key.
        compose(field, QStringLiteral("x"), -3, 3);
        QCOMPARE(field->text(), QStringLiteral("le maïs"));
    }
};

QTEST_MAIN(ComposedLettersTest)
#include "test_composed_letters.moc"
