// SPDX-License-Identifier: GPL-3.0-or-later
// Reading word files and loading a built-in topic from the catalogue.

#include "Fixtures.h"
#include "TestEnvironment.h"

#include "words/FieldReader.h"
#include "words/TopicTable.h"
#include "words/WordSet.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QStringList allFields(const QString& text)
{
    FieldReader reader(text);
    QStringList fields;
    while (!reader.atEnd())
        fields.append(reader.next());
    return fields;
}

QByteArray record(const QString& title, const QString& folder) { return DataFolder::record(title, folder); }

} // namespace

class LoadingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataFolder> folder;
    std::unique_ptr<TestEnvironment> env;

    QString app() const { return folder->path(); }
    void writeCatalogue(const QByteArray& bytes) { folder->writeCatalogue(bytes); }
    void writePictures(const QString& setFolder, int count = 9) { folder->writePictures(setFolder, count); }

    static void expectProblem(const SetOrProblem& loaded, const QString& message, const QString& reason)
    {
        QVERIFY(!loaded.set);
        QCOMPARE(loaded.problem.message, message);
        QCOMPARE(loaded.problem.reason, reason);
    }

private Q_SLOTS:
    void init()
    {
        folder = std::make_unique<DataFolder>();
        env = std::make_unique<TestEnvironment>(app());
    }
    void cleanup()
    {
        env.reset();
        folder.reset();
    }

    void fieldReader_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("one a line, CRLF") << "un\r\ndeux\r\n" << QStringList{"un", "deux"};
        QTest::newRow("comma ends a field") << "un,deux\ntrois" << QStringList{"un", "deux", "trois"};
        QTest::newRow("blanks before a field skipped") << "   le chat,\t la vache" << QStringList{"le chat", "la vache"};
        QTest::newRow("spaces after unquoted dropped") << "le chat   \nle chien " << QStringList{"le chat", "le chien"};
        QTest::newRow("quoted keeps commas and spaces") << "\"oui, non \"\nfin" << QStringList{"oui, non ", "fin"};
        QTest::newRow("text after closing quote ignored") << "\"a\" x,b" << QStringList{"a", "b"};
        QTest::newRow("empty between commas") << "a,,b" << QStringList{"a", "", "b"};
        QTest::newRow("comma at line end") << "a,\nb" << QStringList{"a", "b"};
        QTest::newRow("blank lines hold no field") << "a\n\n   \nb\n\n" << QStringList{"a", "b"};
        QTest::newRow("unclosed quote runs to the end") << "\"a,b" << QStringList{"a,b"};
        QTest::newRow("nothing") << "" << QStringList{};
        // clang-format on
    }
    void fieldReader()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, fields);
        QCOMPARE(allFields(text), fields);
    }

    void windows1252Decoding()
    {
        const QByteArray bytes("l\x92"
                               "\xE9t\xE9 \x9C"
                               "uf \x80",
                               11);
        QCOMPARE(decodeWindows1252(bytes), QStringLiteral("l’été œuf €"));
    }

    void normaliseWord_data()
    {
        // clang-format off
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("capitals");
        QTest::newRow("plain") << "le chat" << "le chat" << "LE CHAT";
        QTest::newRow("curly apostrophe") << "l’arbre" << "l'arbre" << "L'ARBRE";
        QTest::newRow("cedilla space digits") << "ça 12 va" << "ça 12 va" << "ÇA 12 VA";
        QTest::newRow("accents") << "élève à l'été" << "élève à l'été" << "ÉLÈVE À L'ÉTÉ";
        QTest::newRow("division sign too") << "÷" << "÷" << "×";
        QTest::newRow("y diaeresis to sharp s") << "ÿ" << "ÿ" << "ß";
        QTest::newRow("capitals and ß stay") << "ABC ß" << "ABC ß" << "ABC ß";
        QTest::newRow("œ has its capital too") << "l'œuf" << "l'œuf" << "L'ŒUF";
        // clang-format on
    }
    void normaliseWord()
    {
        QFETCH(QString, word);
        QFETCH(QString, shown);
        QFETCH(QString, capitals);
        const NormalisedWord result = ::normaliseWord(word);
        QCOMPARE(result.shown, shown);
        QCOMPARE(result.capitals, capitals);
    }

    void titlesOfTheTwoLineLabelsHaveOneSpace()
    {
        QCOMPARE(topicTitleOf(28), QStringLiteral("La maison (intérieur)"));
        QCOMPARE(topicLabel(28).caption,
                 QStringLiteral("La maison") + QString(16, u' ') + QStringLiteral("(intérieur)"));
        QCOMPARE(topicTitleOf(43), QStringLiteral("La chambre des enfants"));
        QCOMPARE(topicTitleOf(27), QStringLiteral("l'horreur"));
        const QList<int> twoLine{28, 29, 30, 31, 38, 39, 43, 50, 53};
        for (int i = 0; i < BuiltInTopicCount; ++i) {
            QCOMPARE(topicTitleOf(i) == topicLabel(i).caption, !twoLine.contains(i));
            QVERIFY(!topicTitleOf(i).contains(QStringLiteral("  ")));
        }
        QCOMPARE(topicLabel(10).toolTip, QStringLiteral(" Clothes (3)"));
        QCOMPARE(topicLabel(OtherTopic).caption, QStringLiteral("Autres"));
    }

    void loadsTheRecordWithTheExactTitleEvenWhenLast_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("folder");
        QTest::newRow("28 by its single-space title") << 28 << "Inside";
        QTest::newRow("27 by l'horreur") << 27 << "Horror";
    }
    void loadsTheRecordWithTheExactTitleEvenWhenLast()
    {
        QFETCH(int, topic);
        QFETCH(QString, folder);
        // Decoys first: the label's caption with its run of spaces, and a capital L.
        writeCatalogue(record(topicLabel(28).caption, QStringLiteral("Decoy1"))
                       + record(QStringLiteral("L'horreur"), QStringLiteral("Decoy2"))
                       + record(topicTitleOf(topic == 28 ? 27 : 28), QLatin1String(topic == 28 ? "Horror" : "Inside"))
                       + record(topicTitleOf(topic), folder));
        writePictures(folder);

        const SetOrProblem loaded = loadTopic(app(), topicTitleOf(topic));

        QVERIFY(loaded.set);
        const WordSet& set = *loaded.set;
        QCOMPARE(set.title, topicTitleOf(topic));
        QCOMPARE(set.words[0].shown, folder + QStringLiteral(" mot 0"));
        QCOMPARE(set.words[8].shown, folder + QStringLiteral(" mot 8"));
        QCOMPARE(set.words[8].capitals, folder.toUpper() + QStringLiteral(" MOT 8"));
        // Each word's files are named after the record's folder and the word's number.
        const QString stem = folder + u'/' + folder + u'3';
        QCOMPARE(set.words[3].recording, app() + QStringLiteral("Sounds/") + stem + QStringLiteral(".wav"));
        QCOMPARE(set.words[3].cardPicture, app() + QStringLiteral("Pictures/") + stem + QStringLiteral("a.jpg"));
        for (const Word& word : set.words)
            QCOMPARE(word.picture.size(), QSize(25, 18));
        QVERIFY(env->messages.isEmpty());
    }

    void curlyApostropheInTheCatalogueLoadsAsAnApostrophe()
    {
        QByteArray bytes = record(QStringLiteral("Le jardin"), QStringLiteral("Garden"));
        bytes.replace("Garden mot 3", "l\x92"
                                      "arbre");
        writeCatalogue(bytes);
        writePictures(QStringLiteral("Garden"));
        const SetOrProblem loaded = loadTopic(app(), QStringLiteral("Le jardin"));
        QVERIFY(loaded.set);
        QCOMPARE(loaded.set->words[3].shown, QStringLiteral("l'arbre"));
        QCOMPARE(loaded.set->words[3].capitals, QStringLiteral("L'ARBRE"));
    }

    void aMissingCatalogueIsAnInvalidFile()
    {
        expectProblem(loadTopic(app(), QStringLiteral("Le jardin")), InvalidFileMessage,
                      QStringLiteral("Words_f.txt cannot be read."));
    }

    void aTitleNotInTheCatalogueIsAnInvalidFile()
    {
        writeCatalogue(record(QStringLiteral("Le jardin"), QStringLiteral("Garden")));
        expectProblem(loadTopic(app(), QStringLiteral("Le zoo (1)")), InvalidFileMessage,
                      QStringLiteral("Words_f.txt has no topic Le zoo (1)."));
    }

    void aRecordCutShortIsAnInvalidFile()
    {
        QByteArray bytes = record(QStringLiteral("Le jardin"), QStringLiteral("Garden"));
        bytes.chop(bytes.size() - bytes.indexOf("Garden mot 5"));
        writeCatalogue(bytes);
        expectProblem(loadTopic(app(), QStringLiteral("Le jardin")), InvalidFileMessage,
                      QStringLiteral("Words_f.txt has no topic Le jardin."));
    }

    void aMissingOrBrokenPictureIsNamed_data()
    {
        QTest::addColumn<bool>("broken");
        QTest::newRow("missing") << false;
        QTest::newRow("not a picture") << true;
    }
    void aMissingOrBrokenPictureIsNamed()
    {
        QFETCH(bool, broken);
        writeCatalogue(record(QStringLiteral("Le jardin"), QStringLiteral("Garden")));
        writePictures(QStringLiteral("Garden"), broken ? 9 : 8);
        if (broken) {
            QFile picture(app() + QStringLiteral("Pictures/Garden/Garden4.jpg"));
            QVERIFY(picture.open(QIODevice::WriteOnly | QIODevice::Truncate));
            picture.write("not a jpeg at all");
        }
        // A file that is there says so: it is not reported as not found.
        expectProblem(loadTopic(app(), QStringLiteral("Le jardin")),
                      broken ? QStringLiteral("  Picture(s) unreadable ! ")
                             : QStringLiteral("  Picture(s) not found ! "),
                      broken ? QStringLiteral("Garden4.jpg") : QStringLiteral("Garden8.jpg"));
    }
};

QTEST_MAIN(LoadingTest)
#include "test_loading.moc"
