// SPDX-License-Identifier: GPL-3.0-or-later
// Word files of the user's own: the file dialog, the draw of nine entries, the names of
// their pictures and recordings, and the files that cannot be used.

#include "Fixtures.h"
#include "TestEnvironment.h"

#include "base/Random.h"
#include "base/SharedState.h"
#include "words/UserWords.h"
#include "words/WordMedia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// A folder holding word files and their pictures.
class WordFolder
{
public:
    QString path() const { return m_dir.path() + u'/'; }

    // Writes bytes as a file named name (".txt" included) in sub (a sub-folder, or "").
    QString writeFile(const QString& name, const QByteArray& bytes, const QString& sub = {}) const
    {
        const QString folder = sub.isEmpty() ? path() : path() + sub + u'/';
        QDir().mkpath(folder);
        QFile file(folder + name);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the test file");
        file.write(bytes);
        return folder + name;
    }

    // A word file of count entries "mot0", "mot1"..., one a line, with a picture for every
    // entry whose number is not in missingPictures.
    QString wordFile(const QString& base, int count, const QList<int>& missingPictures = {},
                     const QString& sub = {}) const
    {
        QByteArray text;
        for (int m = 0; m < count; ++m)
            text += "mot" + QByteArray::number(m) + "\r\n";
        const QString file = writeFile(base + QStringLiteral(".txt"), text, sub);
        const QString folder = QFileInfo(file).path() + u'/';
        for (int m = 0; m < count; ++m) {
            if (!missingPictures.contains(m))
                picture(folder + base + QString::number(m) + QStringLiteral(".jpg"));
        }
        return file;
    }

    // Pictures for entries 0 to count - 1 of base in folder, entry m's of DataFolder::entryColour(m).
    static void pictures(const QString& folder, const QString& base, int count)
    {
        for (int m = 0; m < count; ++m)
            picture(folder + base + QString::number(m) + QStringLiteral(".jpg"), DataFolder::entryColour(m));
    }

    static void picture(const QString& path, const QColor& colour = Qt::darkGreen)
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(colour);
        image.save(path, "JPG");
    }

private:
    QTemporaryDir m_dir;
};

// The entry numbers of the drawn words, from their words "mot<m>".
std::vector<int> drawnEntries(const WordSet& set)
{
    std::vector<int> entries;
    for (const Word& word : set.words)
        entries.push_back(word.shown.mid(3).toInt());
    return entries;
}

QColor centreColour(const QImage& picture) { return picture.pixelColor(picture.width() / 2, picture.height() / 2); }

bool alike(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A draw that makes randomInt(n) give r.
double drawFor(int r, int n) { return (r + 0.5) / n; }

} // namespace

class UserWordsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<WordFolder> folder;

    // The file's set; the test stops when it does not load.
    WordSet loaded(const QString& path)
    {
        SetOrProblem result = loadUserWords(path);
        if (!result.set)
            qFatal("%s", qPrintable(result.problem.text()));
        return std::move(*result.set);
    }

    static void expectRefused(const SetOrProblem& result, const QString& reason)
    {
        QVERIFY(!result.set);
        QCOMPARE(result.problem.message, QStringLiteral("  Invalid file ! "));
        QCOMPARE(result.problem.reason, reason);
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        folder = std::make_unique<WordFolder>();
    }
    void cleanup()
    {
        folder.reset();
        env.reset();
    }

    void nineEntriesLoadAsAPermutationWithTheirOwnWords()
    {
        const WordSet set = loaded(folder->wordFile(QStringLiteral("Animaux"), 9));

        std::vector<int> order = drawnEntries(set);
        std::sort(order.begin(), order.end());
        QCOMPARE(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        for (const Word& word : set.words)
            QCOMPARE(word.capitals, word.shown.toUpper());
        QCOMPARE(set.title, QStringLiteral("Animaux"));
        QCOMPARE(set.shortTitle, QStringLiteral("Animaux"));
        QVERIFY(env->messages.isEmpty());
    }

    void everyLoadDrawsAfreshFromTheClock()
    {
        const QString file = folder->wordFile(QStringLiteral("Animaux"), 40);
        const std::vector<int> first = drawnEntries(loaded(file));
        // Draws taken in between do not matter: at the same moment the load draws the same.
        for (int i = 0; i < 5; ++i)
            randomInt(1000);
        QCOMPARE(drawnEntries(loaded(file)), first);
        // A moment later it draws differently.
        env->clock.advance(1);
        QVERIFY(drawnEntries(loaded(file)) != first);
    }

    void entryCountDecidesWhetherTheFileIsUsable_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("reason");
        QTest::newRow("0: none") << 0 << "Liste.txt holds no word; a list needs at least 9.";
        QTest::newRow("1") << 1 << "Liste.txt holds 1 word; a list needs at least 9.";
        QTest::newRow("8: too few") << 8 << "Liste.txt holds 8 words; a list needs at least 9.";
        QTest::newRow("9") << 9 << QString();
        QTest::newRow("101") << 101 << QString();
        QTest::newRow("102: too many") << 102 << "Liste.txt holds more than 101 words.";
    }
    void entryCountDecidesWhetherTheFileIsUsable()
    {
        QFETCH(int, entries);
        QFETCH(QString, reason);
        const SetOrProblem result = loadUserWords(folder->wordFile(QStringLiteral("Liste"), entries));
        if (reason.isEmpty())
            QVERIFY(result.set);
        else
            expectRefused(result, reason);
    }

    void aDrawnWordHasThePictureAndRecordingOfItsOwnEntry()
    {
        DataFolder data;
        QStringList entries;
        for (int m = 0; m < 20; ++m)
            entries.append(QStringLiteral("mot%1").arg(m));
        const QString file = data.writeWordFile(QStringLiteral("Maison"), entries, {}, true);
        env->scriptRandom({drawFor(12, 20)});
        const WordSet set = loaded(file);

        const Word& word = set.words[0];
        QCOMPARE(word.shown, QStringLiteral("mot12"));
        QVERIFY(alike(centreColour(word.picture), DataFolder::entryColour(12)));
        QCOMPARE(bytesOf(word.recording), DataFolder::entryRecording(12));
        // Spoken by its full path: the current folder is not the user's folder.
        playWord(word);
        QCOMPARE(env->sounds, QStringList{word.recording});
        QVERIFY(QFileInfo(word.recording).isAbsolute());
        QVERIFY(QDir::currentPath() + u'/' != data.userFolder());
    }

    void aMissingPictureIsNamedByItsFile()
    {
        // Entries drawn in the order 3, 7, 5, ...; entry 5 has no picture.
        env->scriptRandom({drawFor(3, 12), drawFor(7, 12), drawFor(5, 12), drawFor(0, 12), drawFor(1, 12),
                           drawFor(2, 12), drawFor(4, 12), drawFor(6, 12), drawFor(8, 12)});
        const SetOrProblem result = loadUserWords(folder->wordFile(QStringLiteral("Ecole"), 12, {5}));
        QVERIFY(!result.set);
        QCOMPARE(result.problem.text(), QStringLiteral("  Picture(s) not found ! \nEcole5.jpg"));
    }

    void picturesOfEntriesNotDrawnAreNotNeeded()
    {
        env->scriptRandom({drawFor(0, 10), drawFor(1, 10), drawFor(2, 10), drawFor(3, 10), drawFor(4, 10),
                           drawFor(5, 10), drawFor(6, 10), drawFor(7, 10), drawFor(8, 10)});
        QVERIFY(loadUserWords(folder->wordFile(QStringLiteral("Ecole"), 10, {9})).set);
    }

    void bothEncodingsLoadWithPlainApostrophesAndAccents_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // "l’été" with a curly apostrophe: Windows-1252 code 146, UTF-8 E2 80 99.
        QTest::newRow("Windows-1252") << QByteArray("l\x92\xE9t\xE9");
        QTest::newRow("UTF-8") << QByteArray("l\xE2\x80\x99\xC3\xA9t\xC3\xA9");
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBFl\xE2\x80\x99\xC3\xA9t\xC3\xA9");
    }
    void bothEncodingsLoadWithPlainApostrophesAndAccents()
    {
        QFETCH(QByteArray, bytes);
        // The accented word first, then eight plain ones; the draw takes the file in order.
        QByteArray text = bytes;
        for (int m = 1; m < 9; ++m)
            text += "\r\nmot" + QByteArray::number(m);
        const QString file = folder->writeFile(QStringLiteral("Saisons.txt"), text);
        WordFolder::pictures(folder->path(), QStringLiteral("Saisons"), 9);
        env->scriptRandom({drawFor(0, 9), drawFor(1, 9), drawFor(2, 9), drawFor(3, 9), drawFor(4, 9), drawFor(5, 9),
                           drawFor(6, 9), drawFor(7, 9), drawFor(8, 9)});
        const WordSet set = loaded(file);

        QCOMPARE(set.words[0].shown, QStringLiteral("l'été"));
        QCOMPARE(set.words[0].capitals, QStringLiteral("L'ÉTÉ"));
        QCOMPARE(set.words[1].shown, QStringLiteral("mot1"));
    }

    void blankLinesAreNoEntriesEmptyFieldsKeepTheirNumbersAndTrailingSpacesGo()
    {
        // Nine words among blank lines, spaces and an empty field. The empty field is entry 2:
        // never drawn, it keeps the later words on their own pictures.
        const QByteArray text = "\r\n  un  \r\n\r\ndeux,,trois\r\n   \r\nquatre\t\r\n\"cinq \"\r\nsix\nsept\n\n"
                                "huit\r\nneuf   \r\n\r\n";
        const QString file = folder->writeFile(QStringLiteral("Nombres.txt"), text);
        WordFolder::pictures(folder->path(), QStringLiteral("Nombres"), 10);
        env->scriptRandom({drawFor(0, 9), drawFor(1, 9), drawFor(2, 9), drawFor(3, 9), drawFor(4, 9), drawFor(5, 9),
                           drawFor(6, 9), drawFor(7, 9), drawFor(8, 9)});
        const WordSet set = loaded(file);

        const QStringList expected{QStringLiteral("un"),     QStringLiteral("deux"),  QStringLiteral("trois"),
                                   QStringLiteral("quatre"), QStringLiteral("cinq "), QStringLiteral("six"),
                                   QStringLiteral("sept"),   QStringLiteral("huit"),  QStringLiteral("neuf")};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(set.words[i].shown, expected[i]);
        // "trois" is entry 3, after the empty field: it has entry 3's picture.
        QVERIFY(alike(centreColour(set.words[2].picture), DataFolder::entryColour(3)));
        QVERIFY(!alike(centreColour(set.words[2].picture), DataFolder::entryColour(2)));
    }

    void filesThatAreNoWordListsAreRefused_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QByteArray binary(4096, '\0');
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = static_cast<char>(i * 7 % 256);
        QTest::newRow("binary") << QStringLiteral("Photo.txt") << binary << "Photo.txt is not a text file.";
        QTest::newRow("no .txt ending") << QStringLiteral("Liste.csv")
                                        << QByteArray("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n")
                                        << "A word list is a file whose name ends in .txt.";
        QTest::newRow(".txt inside the name") << QStringLiteral("Liste.txt.bak")
                                              << QByteArray("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n")
                                              << "A word list is a file whose name ends in .txt.";
        QTest::newRow("a word no game shows whole") << QStringLiteral("Long.txt")
                                                    << QByteArray("a\nb\nc\nd\ne\nf\ng\nh\ni\n") + QByteArray(227, 'x')
                                                    << "Long.txt holds a word longer than any game can show.";
        // clang-format on
    }
    void filesThatAreNoWordListsAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        expectRefused(loadUserWords(folder->writeFile(name, bytes)), reason);
    }

    void aHugeFileIsRefusedWithoutBeingReadWhole()
    {
        // A sparse gigabyte: reading it whole would take seconds and a gigabyte of memory.
        const QString path = folder->path() + QStringLiteral("Enorme.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(1) << 30));
        file.close();

        QElapsedTimer elapsed;
        elapsed.start();
        const SetOrProblem result = loadUserWords(path);
        QVERIFY2(elapsed.elapsed() < 2000, "the whole file was read");
        expectRefused(result, QStringLiteral("Enorme.txt is far too large for a word list."));
    }

    void aMissingFileOrAFolderIsRefused_data()
    {
        // clang-format off
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("missing") << QStringLiteral("Absent.txt");
        QTest::newRow("folder") << QStringLiteral("Dossier.txt");
        // clang-format on
    }
    void aMissingFileOrAFolderIsRefused()
    {
        QFETCH(QString, relativePath);
        QDir(folder->path()).mkdir(QStringLiteral("Dossier.txt"));
        expectRefused(loadUserWords(folder->path() + relativePath), relativePath + QStringLiteral(" cannot be read."));
    }

    void aFolderNameHoldingDotTxtDoesNotCutThePath()
    {
        const QString file = folder->wordFile(QStringLiteral("Fruits"), 9, {}, QStringLiteral("old.txt.d"));
        QCOMPARE(loaded(file).title, QStringLiteral("Fruits"));
    }

    void aCapitalTxtEndingCountsToo()
    {
        const QString file = folder->writeFile(QStringLiteral("Mots.TXT"), "a\nb\nc\nd\ne\nf\ng\nh\ni\n");
        WordFolder::pictures(folder->path(), QStringLiteral("Mots"), 9);
        QCOMPARE(loaded(file).title, QStringLiteral("Mots"));
    }

    // "Autres" opens where the user keeps files: the documents folder, or the folder it is given
    // (the chooser gives the one of the list chosen last); never the program's own folder.
    void theFileDialogOpensWhereTheUserKeepsFiles()
    {
        QTemporaryDir home;
        const QByteArray homeBefore = qgetenv("HOME");
        const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", homeBefore);
            if (!configBefore.isEmpty())
                qputenv("XDG_CONFIG_HOME", configBefore);
        });
        const auto folderOfOpening = [this](int k) { return env->fileDialogs.at(k).section(u'|', 1, 1); };

        env->fileAnswers = {QString()};
        QCOMPARE(openUserFile(nullptr, {}), QString());
        QCOMPARE(folderOfOpening(0), home.path() + u'/');

        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        const QString chosen = folder->wordFile(QStringLiteral("Courte"), 3, {}, QStringLiteral("Listes"));
        env->fileAnswers = {chosen};
        QCOMPARE(openUserFile(nullptr, {}), chosen);
        QCOMPARE(folderOfOpening(1), home.path() + QStringLiteral("/Documents/"));

        openUserFile(nullptr, folder->path() + QStringLiteral("Listes/"));
        QCOMPARE(folderOfOpening(2), folder->path() + QStringLiteral("Listes/"));
        for (int k = 0; k < 3; ++k)
            QVERIFY(folderOfOpening(k) != state().AppFolder);
    }

    // The dialog leads to the list maker in one sentence under its controls.
    void theFileDialogNamesTheListMaker()
    {
        openUserFile(nullptr, {});
        QCOMPARE(env->fileDialogs.front().section(u'|', 0, 0), QStringLiteral("Open"));
        QCOMPARE(env->fileDialogs.front().section(u'|', 3),
                 QStringLiteral("To make a word list with its pictures and recordings, use the word-list maker, "
                                "\"Ludomot – Listes de mots\" (ludomot-listes)."));
    }

    void theFileDialogShowsWordFilesInAnyLetterCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        for (const char* name : {"Mots.txt", "Mots.TXT", "Mots.Txt", "mots.tXt", "a.txT", "a.TxT", "a.tXT", "a.TXt"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        for (const char* name : {"Mots.txt.bak", "Mots.doc", "Motstxt", "Mots.text"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }
    void theFileDialogShowsWordFilesInAnyLetterCase()
    {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        env->fileAnswers = {QString()};
        openUserFile(nullptr, {});
        // One filter, "Text Files", whose patterns a desktop's dialog may match case by case.
        const QString filter = env->fileDialogs.front().section(u'|', 2, 2);
        QVERIFY(filter.startsWith(QStringLiteral("Text Files (")) && filter.endsWith(u')'));
        const QStringList patterns = filter.section(u'(', 1).chopped(1).split(u' ');
        const bool matched = std::any_of(patterns.begin(), patterns.end(), [&name](const QString& pattern) {
            return QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive).match(name).hasMatch();
        });
        QCOMPARE(matched, shown);
    }
};

QTEST_MAIN(UserWordsTest)
#include "test_user_words.moc"
