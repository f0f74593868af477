// SPDX-License-Identifier: GPL-3.0-or-later
// The parts a list is made of: pictures framed as the games show them (a phone photo turned
// upright), recordings trimmed of their silence, the games' rules for an entry, the built-in
// words found by typing, and vocabulary files imported.

#include "MakerTestSupport.h"
#include "TestPictures.h"

#include "maker/BuiltInWords.h"
#include "maker/Kvtml.h"
#include "maker/Pictures.h"
#include "maker/Voice.h"
#include "maker/WordList.h"
#include "words/WordListRules.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace makertest;

namespace {

// A vocabulary file as a trainer writes it: English and French, a picture named on the English
// side of one entry, another on the French side that does not exist, an entry with no French.
const char* const AnimalVocabulary =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
    "<kvtml version=\"2.0\">\n"
    "  <information><title>Animaux</title></information>\n"
    "  <identifiers>\n"
    "    <identifier id=\"0\"><name>English</name><locale>en</locale></identifier>\n"
    "    <identifier id=\"1\"><name>Français</name><locale>fr_FR</locale></identifier>\n"
    "  </identifiers>\n"
    "  <entries>\n"
    "    <entry id=\"0\">\n"
    "      <translation id=\"0\"><text>cat</text><image>chat.png</image></translation>\n"
    "      <translation id=\"1\"><text> le chat </text></translation>\n"
    "    </entry>\n"
    "    <entry id=\"1\">\n"
    "      <translation id=\"0\"><text>dog</text></translation>\n"
    "      <translation id=\"1\"><text>le chien</text><image>file:///nowhere/chien.png</image></translation>\n"
    "    </entry>\n"
    "    <entry id=\"2\">\n"
    "      <translation id=\"0\"><text>only English</text></translation>\n"
    "    </entry>\n"
    "    <entry id=\"3\">\n"
    "      <translation id=\"1\"><text>l'oiseau</text><comment>vole</comment></translation>\n"
    "    </entry>\n"
    "  </entries>\n"
    "</kvtml>\n";

} // namespace

class ListPartsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    QString file(const QString& name) const { return folder.filePath(name); }

private Q_SLOTS:
    void fittingKeepsTheWholePictureWithMargins()
    {
        // A tall picture: white margins left and right, every part of it inside.
        const QImage picture = framePicture(halves({100, 400}), Framing::Fit);
        QCOMPARE(picture.size(), QSize(250, 180));
        QCOMPARE(picture.pixelColor(10, 90), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(240, 90), QColor(Qt::white));
        QVERIFY(alike(picture.pixelColor(110, 90), Qt::red, 40));
        QVERIFY(alike(picture.pixelColor(140, 90), Qt::blue, 40));
        QVERIFY(alike(picture.pixelColor(125, 2), Qt::black, 40));
    }

    void fillingCropsWhereTheFocusSays_data()
    {
        // clang-format off
        QTest::addColumn<double>("focusX");
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        QTest::newRow("the middle") << 0.5 << QColor(Qt::red) << QColor(Qt::blue);
        QTest::newRow("the left end") << 0.0 << QColor(Qt::red) << QColor(Qt::red);
        QTest::newRow("the right end") << 1.0 << QColor(Qt::blue) << QColor(Qt::blue);
        QTest::newRow("past the right end") << 3.0 << QColor(Qt::blue) << QColor(Qt::blue);
        // clang-format on
    }
    void fillingCropsWhereTheFocusSays()
    {
        QFETCH(double, focusX);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        // A panorama four times as wide as high: filling keeps 250 of its 720 pixels' width.
        const QImage source = halves({720, 180});
        QCOMPARE(fillSlack(source.size()), QSizeF(470, 0));
        const QImage picture = framePicture(source, Framing::Fill, {focusX, 0.5});
        QCOMPARE(picture.size(), QSize(250, 180));
        QVERIFY(alike(picture.pixelColor(5, 100), left, 40));
        QVERIFY(alike(picture.pixelColor(244, 100), right, 40));
        QVERIFY(alike(picture.pixelColor(125, 5), Qt::black, 40)); // nothing cut from its height
    }

    void aPhotoIsTurnedUprightAndReadSmall()
    {
        // A camera held upright writes its picture lying down, with a tag that says to turn it.
        QFile photo(file(QStringLiteral("photo.jpg")));
        QVERIFY(photo.open(QIODevice::WriteOnly));
        photo.write(uprightPhotoLyingDown(halves({4000, 3000})));
        photo.close();

        const ReadPicture read = readAnyPicture(file(QStringLiteral("photo.jpg")));
        QVERIFY2(!read.image.isNull(), qPrintable(read.error));
        // Upright again (wider than high, the band on top), and no larger than framing needs.
        QVERIFY(read.image.width() > read.image.height());
        QVERIFY(read.image.width() <= 1000 && read.image.height() >= 360);
        QVERIFY(alike(read.image.pixelColor(read.image.width() / 2, 2), Qt::black, 40));
        QVERIFY(alike(read.image.pixelColor(5, read.image.height() / 2), Qt::red, 40));
    }

    void trimmingKeepsTheWordAndABreathOfQuiet_data()
    {
        // clang-format off
        QTest::addColumn<double>("quietBefore");
        QTest::addColumn<double>("quietAfter");
        QTest::addColumn<double>("keptBefore");
        QTest::addColumn<double>("keptAfter");
        QTest::newRow("quiet at both ends") << 0.5 << 0.8 << 0.05 << 0.1;
        QTest::newRow("no quiet before") << 0.0 << 0.3 << 0.0 << 0.1;
        QTest::newRow("little quiet after") << 0.3 << 0.04 << 0.05 << 0.04;
        // clang-format on
    }
    void trimmingKeepsTheWordAndABreathOfQuiet()
    {
        QFETCH(double, quietBefore);
        QFETCH(double, quietAfter);
        QFETCH(double, keptBefore);
        QFETCH(double, keptAfter);
        // A hiss below the threshold stays quiet.
        std::vector<qint16> before = tone(quietBefore, 3000, 0.005);
        const std::vector<qint16> word = tone(0.7, 220, 0.5);
        const std::vector<qint16> kept =
            trimSilence(joined({before, word, tone(quietAfter, 3000, 0.005)}), VoiceSampleRate);
        const double seconds = double(kept.size()) / VoiceSampleRate;
        QVERIFY2(std::abs(seconds - (keptBefore + 0.7 + keptAfter)) <= 0.011, qPrintable(QString::number(seconds)));
        const auto at = std::search(kept.begin(), kept.end(), word.begin(), word.end());
        QVERIFY(at != kept.end());
        QVERIFY(std::abs(double(at - kept.begin()) / VoiceSampleRate - keptBefore) <= 0.011);
    }

    void aRecordingOfNothingButQuietIsNoRecording()
    {
        QVERIFY(trimSilence(tone(2.0, 3000, 0.005), VoiceSampleRate).empty());
        QVERIFY(trimSilence({}, VoiceSampleRate).empty());
    }

    void anEntryIsCheckedAsTheGamesCheckIt_data()
    {
        // clang-format off
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QStringList>("problems");
        const QStringList none;
        QTest::newRow("ready") << "la pâte à crêpes" << true << none;
        QTest::newRow("capitals and ligature") << "L'ŒUF D'ÉTÉ" << true << none;
        QTest::newRow("a curly apostrophe") << "l’île" << true << none;
        QTest::newRow("a hyphen") << "le porte-monnaie" << true << none;
        QTest::newRow("no picture") << "le chat" << false << QStringList{"pas d'image"};
        QTest::newRow("an empty word") << "   " << true << QStringList{"le mot est vide"};
        QTest::newRow("a digit and a question mark") << "le 4x4 ?" << true
                                                     << QStringList{"les touches des jeux ne tapent pas « 4 », « ? »"};
        QTest::newRow("a letter with no key") << "le señor" << true << QStringList{"les touches des jeux ne tapent pas « ñ »"};
        QTest::newRow("as long as a game shows") << QString(MaxEntryLength, u'i') << true << none;
        QTest::newRow("longer than a game shows") << QString(MaxEntryLength + 1, u'i') << true
                                                  << QStringList{"le mot est trop long pour les jeux (226 caractères au plus)"};
        QTest::newRow("a double quote") << "le \"chat\"" << false
                                        << QStringList{"un mot ne peut pas contenir de guillemets (\")", "pas d'image"};
        // clang-format on
    }
    void anEntryIsCheckedAsTheGamesCheckIt()
    {
        QFETCH(QString, word);
        QFETCH(bool, picture);
        QFETCH(QStringList, problems);
        ListEntry entry;
        entry.word = word;
        if (picture)
            givePicture(entry, halves({40, 30}));
        QCOMPARE(entryProblems(entry), problems);
    }

    void aListHoldsNineToAHundredAndOneEntries_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("8") << 8 << QStringList{"Il faut au moins 9 mots : il en manque 1."};
        QTest::newRow("9") << 9 << QStringList{};
        QTest::newRow("101") << 101 << QStringList{};
        QTest::newRow("102") << 102 << QStringList{"Une liste a au plus 101 mots : il y en a 1 de trop."};
    }
    void aListHoldsNineToAHundredAndOneEntries()
    {
        QFETCH(int, count);
        QFETCH(QStringList, problems);
        QCOMPARE(listProblems(WordList(std::size_t(count))), problems);
    }

    void builtInWordsAreFoundByTyping()
    {
        const BuiltInWords words{QStringLiteral(LUDOMOT_DATA_DIR)};
        QVERIFY(!words.isEmpty());
        // Without its accents or its article, the noun first.
        const std::vector<BuiltInWord> found = words.find(QStringLiteral("CHEVRE"));
        QVERIFY(!found.empty());
        QCOMPARE(found.front().word, QStringLiteral("la chèvre"));
        QVERIFY(QFile::exists(found.front().picturePath));
        QVERIFY(QFile::exists(found.front().recordingPath));
        QVERIFY(found.front().picturePath.endsWith(QStringLiteral("Pictures/Farm/Farm3.jpg")));
        QVERIFY(found.front().recordingPath.endsWith(QStringLiteral("Sounds/Farm/Farm3.wav")));
        // The word itself before the longer words it begins.
        for (const QString& typed : {QStringLiteral("chat"), QStringLiteral("le chat"), QStringLiteral("Chat ")})
            QCOMPARE(words.find(typed).front().word, QStringLiteral("le chat"));
        QCOMPARE(words.find(QStringLiteral("pomme")).front().word, QStringLiteral("la pomme"));
        QVERIFY(words.find(QStringLiteral("  ")).empty());
        QCOMPARE(int(words.find(QStringLiteral("e"), 7).size()), 7);
        QVERIFY(BuiltInWords(folder.path() + u'/').isEmpty());
    }

    void aVocabularyFileGivesItsFrenchWordsAndTheirPictures()
    {
        writePicture(file(QStringLiteral("chat.png")), Qt::darkGreen, {300, 200}, "png");
        QFile vocabulary(file(QStringLiteral("animaux.kvtml")));
        QVERIFY(vocabulary.open(QIODevice::WriteOnly));
        vocabulary.write(AnimalVocabulary);
        vocabulary.close();

        QString error;
        const std::optional<ImportedWords> imported = importKvtml(vocabulary.fileName(), &error);
        QVERIFY2(imported, qPrintable(error));
        QCOMPARE(int(imported->entries.size()), 3);
        QCOMPARE(imported->entries[0].word, QStringLiteral("le chat"));
        QCOMPARE(imported->entries[1].word, QStringLiteral("le chien"));
        QCOMPARE(imported->entries[2].word, QStringLiteral("l'oiseau"));
        // The picture named on the English side shows the cat too.
        QVERIFY(imported->entries[0].hasPicture());
        QCOMPARE(imported->entries[0].picture.size(), QSize(250, 180));
        QVERIFY(alike(imported->entries[0].picture.pixelColor(125, 120), Qt::darkGreen));
        QVERIFY(!imported->entries[1].hasPicture());
        QCOMPARE(imported->notes.size(), 1);
        QVERIFY2(imported->notes[0].startsWith(
                     QStringLiteral("« le chien » : l'image « file:///nowhere/chien.png » n'est pas à côté")),
                 qPrintable(imported->notes[0]));
    }

    // A vocabulary file, from anyone, names its pictures: only those beside it or below it are
    // taken; any other is named and left.
    void aVocabularyFileTakesPicturesOnlyFromBesideIt_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("taken");
        QTest::newRow("beside it") << "chat.png" << true;
        QTest::newRow("in a folder below it") << "images/chat.png" << true;
        QTest::newRow("below it, by a detour") << "images/../chat.png" << true;
        QTest::newRow("an absolute path") << "@/secret.png" << false;
        QTest::newRow("a file URL") << "file://@/secret.png" << false;
        QTest::newRow("up a folder") << "../secret.png" << false;
        QTest::newRow("up a folder from below") << "images/../../secret.png" << false;
        QTest::newRow("a link that leads out") << "images/lien.png" << false;
        QTest::newRow("a web address") << "http://example.org/chat.png" << false;
    }
    void aVocabularyFileTakesPicturesOnlyFromBesideIt()
    {
        QFETCH(QString, named);
        QFETCH(bool, taken);
        // The vocabulary file in a folder of its own; a picture elsewhere, which a vocabulary
        // file must not copy into a list.
        const QString outside = file(QStringLiteral("dehors"));
        const QString inside = outside + QStringLiteral("/vocabulaire");
        QDir().mkpath(inside + QStringLiteral("/images"));
        writePicture(outside + QStringLiteral("/secret.png"), Qt::red, {300, 200}, "png");
        writePicture(inside + QStringLiteral("/chat.png"), Qt::darkGreen, {300, 200}, "png");
        writePicture(inside + QStringLiteral("/images/chat.png"), Qt::darkGreen, {300, 200}, "png");
        QFile::link(outside + QStringLiteral("/secret.png"), inside + QStringLiteral("/images/lien.png"));
        named.replace(u'@', outside);
        QFile vocabulary(inside + QStringLiteral("/animaux.kvtml"));
        QVERIFY(vocabulary.open(QIODevice::WriteOnly | QIODevice::Truncate));
        vocabulary.write("<kvtml><identifiers><identifier id=\"0\"><locale>fr</locale></identifier></identifiers>"
                         "<entries><entry><translation id=\"0\"><text>le chat</text><image>"
                         + named.toHtmlEscaped().toUtf8() + "</image></translation></entry></entries></kvtml>");
        vocabulary.close();

        QString error;
        const std::optional<ImportedWords> imported = importKvtml(vocabulary.fileName(), &error);
        QDir(outside).removeRecursively();
        QVERIFY2(imported, qPrintable(error));
        QCOMPARE(int(imported->entries.size()), 1);
        QCOMPARE(imported->entries[0].hasPicture(), taken);
        if (taken) {
            QVERIFY(alike(imported->entries[0].picture.pixelColor(125, 120), Qt::darkGreen));
            QVERIFY(imported->notes.isEmpty());
        } else {
            QCOMPARE(imported->notes.size(), 1);
            QVERIFY2(imported->notes[0].contains(QStringLiteral("n'est pas à côté du fichier de vocabulaire")),
                     qPrintable(imported->notes[0]));
        }
    }

    // A hundred and one words sharing one picture: it is read once, and bounded as the games
    // bound theirs, so that neither a huge picture nor a large one makes the maker wait.
    void aVocabularyFilesPicturesAreBoundedAsTheGamesAre_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QString>("note");
        QImage plain(QSize(8000, 8000), QImage::Format_Mono);
        plain.fill(0);
        QTest::newRow("an 8000 x 8000 PNG") << pictureFile(plain, "png") << "est trop grande (8000 × 8000 points)";
        QTest::newRow("a progressive JPEG of 10900 x 10900")
            << flatJpeg(10900, 10900, true, JpegKind::Progressive) << "est trop grande (10900 × 10900 points)";
        QTest::newRow("a phone's 4032 x 3024 PNG") << pictureFile(halves({4032, 3024}), "png") << "";
    }
    void aVocabularyFilesPicturesAreBoundedAsTheGamesAre()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QString, note);
        QFile image(file(QStringLiteral("grande.img")));
        QVERIFY(image.open(QIODevice::WriteOnly | QIODevice::Truncate));
        image.write(picture);
        image.close();
        QByteArray content =
            "<kvtml><identifiers><identifier id=\"1\"><locale>fr</locale></identifier></identifiers><entries>";
        for (int n = 0; n < MaxUserEntries; ++n) {
            content += "<entry><translation id=\"1\"><text>mot " + QByteArray::number(n)
                       + "</text><image>grande.img</image></translation></entry>";
        }
        content += "</entries></kvtml>";
        QFile vocabulary(file(QStringLiteral("grande.kvtml")));
        QVERIFY(vocabulary.open(QIODevice::WriteOnly | QIODevice::Truncate));
        vocabulary.write(content);
        vocabulary.close();

        QElapsedTimer elapsed;
        elapsed.start();
        QString error;
        const std::optional<ImportedWords> imported = importKvtml(vocabulary.fileName(), &error);
        // Generous for a shared, sanitised build: reading the picture for each word takes ten.
        QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed.elapsed())));
        QVERIFY2(imported, qPrintable(error));
        QCOMPARE(int(imported->entries.size()), MaxUserEntries);
        for (const ListEntry& entry : imported->entries)
            QCOMPARE(entry.hasPicture(), note.isEmpty());
        QCOMPARE(int(imported->notes.size()), note.isEmpty() ? 0 : MaxUserEntries);
        for (const QString& each : imported->notes)
            QVERIFY2(each.contains(note), qPrintable(each));
    }

    void aVocabularyFileThatCannotBeUsedSaysWhy_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("not XML") << QByteArray("le chat\nle chien\n") << "n'est pas un fichier de vocabulaire KVTML lisible (ligne 1)";
        QTest::newRow("cut short") << QByteArray("<kvtml version=\"2.0\"><entries><entry id=\"0\">") << "n'est pas un fichier de vocabulaire KVTML lisible";
        QTest::newRow("no French") << QByteArray("<kvtml><identifiers><identifier id=\"0\"><locale>de</locale></identifier></identifiers></kvtml>")
                                   << "n'a pas de colonne en français";
        QTest::newRow("French, but no words") << QByteArray("<kvtml><identifiers><identifier id=\"0\"><locale>fr</locale></identifier></identifiers><entries/></kvtml>")
                                             << "ne contient aucun mot en français";
        QTest::newRow("larger than a vocabulary file") << QByteArray(9 * 1024 * 1024, ' ') << "ne peut pas être ouvert";
        // clang-format on
    }
    void aVocabularyFileThatCannotBeUsedSaysWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFile vocabulary(file(QStringLiteral("mauvais.kvtml")));
        QVERIFY(vocabulary.open(QIODevice::WriteOnly | QIODevice::Truncate));
        vocabulary.write(content);
        vocabulary.close();
        QString error;
        QVERIFY(!importKvtml(vocabulary.fileName(), &error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void aVocabularyFileGivesAtMostAListsWorth()
    {
        QByteArray content =
            "<kvtml><identifiers><identifier id=\"1\"><locale>fr</locale></identifier></identifiers><entries>";
        for (int n = 0; n < 150; ++n)
            content +=
                "<entry><translation id=\"1\"><text>mot " + QByteArray::number(n) + "</text></translation></entry>";
        content += "</entries></kvtml>";
        QFile vocabulary(file(QStringLiteral("long.kvtml")));
        QVERIFY(vocabulary.open(QIODevice::WriteOnly));
        vocabulary.write(content);
        vocabulary.close();
        QString error;
        const std::optional<ImportedWords> imported = importKvtml(vocabulary.fileName(), &error);
        QVERIFY2(imported, qPrintable(error));
        QCOMPARE(int(imported->entries.size()), 101);
        QCOMPARE(imported->notes, QStringList{"Une liste a au plus 101 mots : les 49 suivants n'ont pas été pris."});
    }
};

QTEST_MAIN(ListPartsTest)
#include "test_list_parts.moc"
