// SPDX-License-Identifier: GPL-3.0-or-later
// A list made with the maker's own code, saved into a folder of its own, then loaded by the
// games' own loader: the same words in the same order, each with its own picture at the games'
// size and its own recording; and the same after the list has been reordered and an entry
// removed. Opened again, a photo is framed again from its original; a list of loose files made
// elsewhere opens too.

#include "Fixtures.h"
#include "MakerTestSupport.h"
#include "TestEnvironment.h"
#include "TestPictures.h"

#include "base/SharedState.h"
#include "maker/ListFiles.h"
#include "maker/Pictures.h"
#include "maker/Voice.h"
#include "words/UserWords.h"
#include "words/WordListRules.h"
#include "words/WordMedia.h"
#include "words/WordSet.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace makertest;

namespace {

struct Made
{
    QString word;
    QColor colour;
    QSize size;
    const char* format;
    Framing framing;
};

// Nine words with pictures of several formats and sizes: a phone-sized photo, a tall one, a
// small drawing, a wide panorama.
const std::vector<Made>& nineWords()
{
    static const std::vector<Made> made = {
        {QStringLiteral("le chat"), QColor(200, 40, 40), {4032, 3024}, "jpeg", Framing::Fill},
        {QStringLiteral("la maison"), QColor(40, 160, 40), {300, 900}, "png", Framing::Fit},
        {QStringLiteral("l'arbre"), QColor(40, 40, 200), {60, 40}, "bmp", Framing::Fill},
        {QStringLiteral("l’école"), QColor(200, 200, 40), {1600, 300}, "png", Framing::Fill},
        {QStringLiteral("le château"), QColor(200, 40, 200), {250, 180}, "jpeg", Framing::Fit},
        {QStringLiteral("la forêt"), QColor(40, 200, 200), {200, 150}, "xpm", Framing::Fit},
        {QStringLiteral("le cœur"), QColor(120, 60, 20), {1024, 1024}, "ppm", Framing::Fill},
        {QStringLiteral("la pâte à crêpes"), QColor(20, 60, 120), {640, 480}, "jpeg", Framing::Fill},
        {QStringLiteral("un garçon"), QColor(230, 130, 30), {500, 2000}, "png", Framing::Fit},
    };
    return made;
}

std::vector<QColor> colours()
{
    std::vector<QColor> all;
    for (const Made& made : nineWords())
        all.push_back(made.colour);
    return all;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class ListRoundTripTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    QTemporaryDir sources;
    QTemporaryDir lists;

    ListEntry entryFor(const Made& made, int n)
    {
        const QString path = sources.filePath(QStringLiteral("picture%1.%2").arg(n).arg(QLatin1String(made.format)));
        writePicture(path, made.colour, made.size, made.format);
        ReadPicture read = readAnyPicture(path);
        if (read.image.isNull())
            qFatal("%s", qPrintable(read.error));
        ListEntry entry;
        entry.word = made.word;
        entry.framing = made.framing;
        givePicture(entry, std::move(read.image));
        return entry;
    }

    // Loads the word file at path as the games do, and checks every word against the list:
    // each drawn word is the list's entry of its number, with that entry's picture (by colour)
    // at 250 x 180 and that entry's recording, or none.
    void checkGamesLoad(const QString& path, const WordList& list, const std::vector<QColor>& colours)
    {
        const SetOrProblem loaded = loadUserWords(path);
        QVERIFY2(loaded.set, qPrintable(loaded.problem.text()));
        std::vector<int> drawn;
        for (const Word& word : loaded.set->words) {
            // The list's entry of that word: the words of these lists are all different.
            const auto entry = std::find_if(list.begin(), list.end(), [&word](const ListEntry& candidate) {
                return normaliseWord(candidate.word).shown == word.shown;
            });
            QVERIFY2(entry != list.end(), qPrintable(word.shown));
            const int m = int(entry - list.begin());
            drawn.push_back(m);
            const QString stem =
                QFileInfo(path).path() + u'/' + QFileInfo(path).completeBaseName() + QString::number(m);
            QImageReader reader(stem + QStringLiteral(".jpg"));
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            QCOMPARE(reader.size(), QSize(250, 180));
            const QImage picture = wordPicture(word).toImage();
            QVERIFY2(alike(picture.pixelColor(125, 120), colours[std::size_t(m)]),
                     qPrintable(QStringLiteral("word %1 shows %2").arg(m).arg(picture.pixelColor(125, 120).name())));

            const int soundsBefore = int(env->sounds.size());
            playWord(word);
            if (entry->hasRecording()) {
                QCOMPARE(int(env->sounds.size()), soundsBefore + 1);
                QFile recording(env->lastSound());
                QVERIFY(recording.open(QIODevice::ReadOnly));
                QCOMPARE(recording.readAll(), entry->recording);
            } else {
                QCOMPARE(int(env->sounds.size()), soundsBefore);
                QVERIFY(word.recording.isEmpty());
            }
        }
        std::sort(drawn.begin(), drawn.end());
        QCOMPARE(drawn, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    }

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void aListMadeHereIsTheListTheGamesLoad()
    {
        WordList list;
        std::vector<QColor> colours;
        for (std::size_t n = 0; n < nineWords().size(); ++n) {
            list.push_back(entryFor(nineWords()[n], int(n)));
            colours.push_back(nineWords()[n].colour);
        }
        // Two recordings, told apart by their pitch and length.
        list[2].recording = waveFile(
            trimSilence(joined({silence(0.3), tone(0.6, 330, 0.4), silence(0.3)}), VoiceSampleRate), VoiceSampleRate);
        list[6].recording = waveFile(
            trimSilence(joined({silence(0.2), tone(0.9, 550, 0.4), silence(0.5)}), VoiceSampleRate), VoiceSampleRate);

        const QString path = lists.filePath(QStringLiteral("mes mots.txt"));
        const QString saved = listWordFile(path);
        QCOMPARE(saved, lists.filePath(QStringLiteral("mes mots/mes mots.txt")));
        QCOMPARE(saveList(list, path), QString());
        checkGamesLoad(saved, list, colours);

        // A tenth word, then the first moved to the middle and another removed: nine again,
        // every picture and recording still with its own word.
        list.push_back(entryFor({QStringLiteral("le vélo"), QColor(90, 90, 90), {400, 300}, "jpeg", Framing::Fill}, 9));
        colours.push_back(QColor(90, 90, 90));
        QCOMPARE(saveList(list, path), QString());
        QVERIFY(QFile::exists(lists.filePath(QStringLiteral("mes mots/mes mots9.jpg"))));

        moveEntry(list, 0, 5);
        std::rotate(colours.begin(), colours.begin() + 1, colours.begin() + 6);
        list.erase(list.begin() + 3);
        colours.erase(colours.begin() + 3);
        QCOMPARE(list[1].word, QStringLiteral("l'arbre")); // it had recording 2
        QCOMPARE(list[4].word, QStringLiteral("le chat"));
        // Chosen as its word file, in the folder of its own: saved there again.
        QCOMPARE(saveList(list, saved), QString());
        checkGamesLoad(saved, list, colours);

        // The tenth entry's files are gone; recordings only where an entry has one; beside the
        // list, nothing but its folder.
        const QDir folder(lists.filePath(QStringLiteral("mes mots")));
        QVERIFY(!folder.exists(QStringLiteral("mes mots9.jpg")));
        QStringList recordings = folder.entryList({QStringLiteral("*.wav")});
        recordings.sort();
        QCOMPARE(recordings, (QStringList{QStringLiteral("mes mots1.wav"), QStringLiteral("mes mots5.wav")}));
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden).size(), 9 + 2 + 1);
        QCOMPARE(QDir(lists.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("mes mots")});
    }

    void aListSavedIsTheListOpened()
    {
        WordList list;
        for (std::size_t n = 0; n < nineWords().size(); ++n)
            list.push_back(entryFor(nineWords()[n], int(n)));
        list[0].word = QStringLiteral("  l’été  "); // kept as written, but for the blanks around it
        list[4].recording = waveFile(tone(0.5, 440, 0.3), VoiceSampleRate);
        const QString path = lists.filePath(QStringLiteral("encore.txt"));
        QCOMPARE(saveList(list, path), QString());

        QString error;
        const std::optional<OpenedList> opened = openList(listWordFile(path), &error);
        QVERIFY2(opened, qPrintable(error));
        QVERIFY2(opened->notes.isEmpty(), qPrintable(opened->notes.join(u'\n')));
        list[0].word = QStringLiteral("l’été");
        QCOMPARE(fingerprint(opened->entries), fingerprint(list));
    }

    // A recording the games' sound check refuses (its last sample cut in half) is named and not
    // taken in; the word stays, and so does the file.
    void aRecordingTheGamesWouldNotPlayIsNamedAndLeftAsItIs()
    {
        WordList list;
        for (std::size_t n = 0; n < nineWords().size(); ++n)
            list.push_back(entryFor(nineWords()[n], int(n)));
        list[4].recording = waveFile(tone(0.5, 440, 0.3), VoiceSampleRate);
        const QString path = listWordFile(lists.filePath(QStringLiteral("coupe.txt")));
        QCOMPARE(saveList(list, path), QString());
        const QString recording = QFileInfo(path).path() + QStringLiteral("/coupe4.wav");
        QFile file(recording);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(waveBytes({.seconds = 0.2, .amplitude = 0.5, .dropBytes = 1}));
        file.close();

        QString error;
        const std::optional<OpenedList> opened = openList(path, &error);
        QVERIFY2(opened, qPrintable(error));
        QCOMPARE(opened->entries.size(), list.size());
        QVERIFY(!opened->entries[4].hasRecording());
        QCOMPARE(opened->entries[4].keptRecording, recording);
        QCOMPARE(opened->notes.size(), 1);
        QVERIFY2(opened->notes[0].contains(QStringLiteral("« coupe4.wav » n'est pas un fichier WAV que les jeux savent "
                                                          "jouer ; il reste tel quel")),
                 qPrintable(opened->notes[0]));
    }

    // A game picture cut short, which the JPEG decoder would fill with grey and take, is read as
    // the games read it: named when the list opens, and named as what keeps the list out of the
    // games.
    void aPictureCutShortIsNamedWhenTheListOpens()
    {
        WordList list;
        for (std::size_t n = 0; n < nineWords().size(); ++n)
            list.push_back(entryFor(nineWords()[n], int(n)));
        const QString path = listWordFile(lists.filePath(QStringLiteral("coupée.txt")));
        QCOMPARE(saveList(list, path), QString());
        const QString picture = QFileInfo(path).path() + QStringLiteral("/coupée4.jpg");
        const QByteArray whole = list[4].pictureFile;
        writeBytes(picture, whole.left(whole.size() * 2 / 3));
        QVERIFY(!QImage::fromData(whole.left(whole.size() * 2 / 3)).isNull()); // Qt alone takes it

        QString error;
        const std::optional<OpenedList> opened = openList(path, &error);
        QVERIFY2(opened, qPrintable(error));
        QCOMPARE(opened->notes.size(), 1);
        QVERIFY2(opened->notes[0].contains(QStringLiteral("« coupée4.jpg » n'a pas pu être lue")),
                 qPrintable(opened->notes[0]));
        QVERIFY(!opened->entries[4].hasPicture());
        QCOMPARE(entryProblems(opened->entries[4]),
                 QStringList{QStringLiteral("les jeux ne savent pas lire son image « coupée4.jpg »")});
        QVERIFY(!allProblems(opened->entries).isEmpty());
    }

    // A photo is kept with the list as it was given: opened again, the list's framing shows as it
    // was chosen, and the crop can be moved to parts of the photo that the game picture left out.
    void aReopenedPhotoIsFramedAgainFromItsOriginal()
    {
        const QString photo = sources.filePath(QStringLiteral("drapeau.png"));
        writeBytes(photo, pictureFile(halves({1600, 600}), "png"));
        WordList list;
        for (std::size_t n = 0; n < nineWords().size(); ++n)
            list.push_back(entryFor(nineWords()[n], int(n)));
        ListEntry& flag = list[3];
        givePicture(flag, readAnyPicture(photo).image);
        flag.zoom = 2.0; // enlarged: the black band along the top is cropped away
        reframePicture(flag, Framing::Fill, {0.0, 0.5});
        QVERIFY(alike(flag.picture.pixelColor(200, 120), Qt::red)); // the left end: red only
        QVERIFY(alike(flag.picture.pixelColor(200, 5), Qt::red));
        list[5].framing = Framing::Fit;
        reframePicture(list[5], Framing::Fit, {0.2, 0.7});
        const QString path = listWordFile(lists.filePath(QStringLiteral("drapeaux.txt")));
        QCOMPARE(saveList(list, path), QString());

        QString error;
        std::optional<OpenedList> opened = openList(path, &error);
        QVERIFY2(opened, qPrintable(error));
        QVERIFY2(opened->notes.isEmpty(), qPrintable(opened->notes.join(u'\n')));
        QCOMPARE(fingerprint(opened->entries), fingerprint(list));
        ListEntry& again = opened->entries[3];
        QCOMPARE(again.framing, Framing::Fill);
        QCOMPARE(again.focus, QPointF(0.0, 0.5));
        QCOMPARE(again.zoom, 2.0);
        QCOMPARE(opened->entries[5].zoom, 1.0);
        QCOMPARE(opened->entries[5].framing, Framing::Fit);
        QCOMPARE(opened->entries[5].focus, QPointF(0.2, 0.7));
        QVERIFY(again.source.width() > GamePictureSize.width());
        // The crop moved to the right end shows the blue half, which the game picture lacks.
        reframePicture(again, Framing::Fill, {1.0, 0.5});
        QVERIFY(alike(again.picture.pixelColor(50, 120), Qt::blue));
        QVERIFY(alike(again.picture.pixelColor(50, 5), Qt::blue));
        reframePicture(again, Framing::Fit, again.focus);
        QVERIFY(alike(again.picture.pixelColor(20, 90), Qt::red));
        QVERIFY(alike(again.picture.pixelColor(230, 90), Qt::blue));
    }

    // A list of loose files (the word file, its pictures and recordings beside other files) opens
    // as the games read it; saved, it goes into a folder of its own, and the loose files stay.
    void aListOfLooseFilesOpensAndIsSavedIntoAFolderOfItsOwn()
    {
        WordList list;
        for (std::size_t n = 0; n < nineWords().size(); ++n)
            list.push_back(entryFor(nineWords()[n], int(n)));
        list[2].recording = waveFile(tone(0.4, 440, 0.3), VoiceSampleRate);
        const QString folder = lists.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(folder));
        writeBytes(folder + QStringLiteral("/lettre.odt"), "une lettre");
        QStringList text;
        for (std::size_t m = 0; m < list.size(); ++m) {
            text.append(list[m].word);
            writeBytes(folder + u'/' + userPictureName(QStringLiteral("fruits"), int(m)), list[m].pictureFile);
        }
        writeBytes(folder + QStringLiteral("/fruits2.wav"), list[2].recording);
        writeBytes(folder + QStringLiteral("/fruits.txt"), text.join(u'\n').toUtf8());
        const auto loose = snapshot(folder);

        QString error;
        const std::optional<OpenedList> opened = openList(folder + QStringLiteral("/fruits.txt"), &error);
        QVERIFY2(opened, qPrintable(error));
        QVERIFY2(opened->notes.isEmpty(), qPrintable(opened->notes.join(u'\n')));
        QCOMPARE(fingerprint(opened->entries), fingerprint(list));
        QCOMPARE(opened->entries[0].framing, Framing::Fit); // nothing says how it was framed

        QCOMPARE(listWordFile(folder + QStringLiteral("/fruits.txt")), folder + QStringLiteral("/fruits/fruits.txt"));
        QCOMPARE(saveList(opened->entries, folder + QStringLiteral("/fruits.txt")), QString());
        auto after = snapshot(folder);
        std::erase_if(after, [](const auto& file) { return file.first.startsWith(QStringLiteral("fruits/")); });
        QCOMPARE(after, loose);
        checkGamesLoad(folder + QStringLiteral("/fruits/fruits.txt"), list, colours());
    }

    void aListWithAWordLongerThanTheGamesShowIsNotOpenedAndSaysWhy()
    {
        const QString path = lists.filePath(QStringLiteral("long.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int n = 0; n < 9; ++n)
            file.write("le mot\n");
        file.write(QByteArray(MaxEntryLength + 1, 'a') + '\n');
        file.close();

        QString error;
        QVERIFY(!openList(path, &error));
        QVERIFY2(error.contains(QStringLiteral("chacun de %1 caractères au plus").arg(MaxEntryLength)),
                 qPrintable(error));
    }
};

QTEST_MAIN(ListRoundTripTest)
#include "test_list_round_trip.moc"
