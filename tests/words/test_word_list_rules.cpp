// SPDX-License-Identifier: GPL-3.0-or-later
// The rules a word list of the user's own follows, shared by the games' loader and the list
// maker: an entry written as one field comes back from the games' reader as it was, and the
// names of an entry's picture and recording.

#include "words/FieldReader.h"
#include "words/UserWords.h"
#include "words/WordListRules.h"

#include <QTemporaryDir>
#include <QTest>

class WordListRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEntryThatFitsComesBackAsItWas_data()
    {
        // clang-format off
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("fits");
        QTest::newRow("a word with its article") << "le chat" << true;
        QTest::newRow("an apostrophe and accents") << "l'été à la mer" << true;
        QTest::newRow("a comma") << "sel, poivre" << true;
        QTest::newRow("blanks around it") << "  la lune\t" << true;
        QTest::newRow("a double quote") << "le \"chat\"" << false;
        QTest::newRow("a line end") << "le chat\nle chien" << false;
        QTest::newRow("blanks only") << " \t " << false;
        // clang-format on
    }

    void theLoaderTakesNoEntryLongerThanAGameShows_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("loads");
        QTest::newRow("as long as a game shows") << QString(MaxEntryLength, u'\'') << true;
        QTest::newRow("and blanks around it")
            << QStringLiteral("  ") + QString(MaxEntryLength, u'i') + QStringLiteral("\t") << true;
        QTest::newRow("one character longer") << QString(MaxEntryLength + 1, u'i') << false;
        QTest::newRow("250,000 letters") << QString(250'000, u'a') << false;
    }
    void theLoaderTakesNoEntryLongerThanAGameShows()
    {
        QFETCH(QString, entry);
        QFETCH(bool, loads);
        QCOMPARE(entryTooLongToShow(entry), !loads);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("liste.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((QStringLiteral("le premier\n") + entry + QStringLiteral("\nle dernier\n")).toUtf8());
        file.close();
        QCOMPARE(readUserFileEntries(file.fileName()).has_value(), loads);
    }
    void anEntryThatFitsComesBackAsItWas()
    {
        QFETCH(QString, entry);
        QFETCH(bool, fits);
        QCOMPARE(entryFitsWordFile(entry), fits);
        if (!fits)
            return;
        // Between two others, in a file the games read.
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("liste.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((QStringLiteral("le premier\n") + wordFileField(entry) + QStringLiteral("\nle dernier\n")).toUtf8());
        file.close();
        const std::optional<UserFileEntries> read = readUserFileEntries(file.fileName());
        QVERIFY(read);
        QCOMPARE(read->words,
                 (QStringList{QStringLiteral("le premier"), entry.trimmed(), QStringLiteral("le dernier")}));
        QCOMPARE(read->numbers, (QList<int>{0, 1, 2}));
    }

    void anEntrysFilesAreNamedAfterTheListAndItsNumber()
    {
        QCOMPARE(userPictureName(QStringLiteral("animaux"), 12), QStringLiteral("animaux12.jpg"));
        QCOMPARE(userRecordingName(QStringLiteral("mes mots"), 0), QStringLiteral("mes mots0.wav"));
    }
};

QTEST_MAIN(WordListRulesTest)
#include "test_word_list_rules.moc"
