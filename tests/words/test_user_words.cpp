// SPDX-License-Identifier: GPL-3.0-or-later
// Word files of the user's own: the file dialog, the draw of nine entries, the names of
// their pictures and recordings, and the files that cannot be used.

#include "TestEnvironment.h"

#include "base/Random.h"
#include "base/SharedState.h"
#include "words/UserWords.h"
#include "words/WordMedia.h"
#include "words/WordSet.h"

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

    // Pictures for entries 0 to count - 1 of base in folder.
    static void pictures(const QString& folder, const QString& base, int count)
    {
        for (int m = 0; m < count; ++m)
            picture(folder + base + QString::number(m) + QStringLiteral(".jpg"));
    }

    static void picture(const QString& path)
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(path, "JPG");
    }

private:
    QTemporaryDir m_dir;
};

std::vector<int> drawnIndexes()
{
    const auto& index = state().UserFileIndex;
    return {index.begin(), index.end()};
}

// A draw that makes RandomInt(n) give r.
double drawFor(int r, int n) { return (r + 0.5) / n; }

} // namespace

class UserWordsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<WordFolder> folder;

    void load(const QString& path)
    {
        state().WordFilePath = path;
        LoadUserWords();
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
        const QString file = folder->wordFile(QStringLiteral("Animaux"), 9);
        load(file);

        QVERIFY(env->messages.isEmpty());
        std::vector<int> order = drawnIndexes();
        std::sort(order.begin(), order.end());
        QCOMPARE(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        const SharedState& s = state();
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(s.SetWords[i], QStringLiteral("mot%1").arg(s.UserFileIndex[i]));
            QCOMPARE(s.SetWordsUpper[i], QStringLiteral("MOT%1").arg(s.UserFileIndex[i]));
            QCOMPARE(s.SoundFileIndex[i], s.UserFileIndex[i]);
        }
        QCOMPARE(s.WordCount, 9);
        QVERIFY(s.UserFileLoaded);
        QCOMPARE(s.UserFileFolder, folder->path());
        QCOMPARE(s.SetFolderName, QStringLiteral("Animaux"));
    }

    void everyLoadDrawsAfreshFromTheClock()
    {
        const QString file = folder->wordFile(QStringLiteral("Animaux"), 40);
        load(file);
        const std::vector<int> first = drawnIndexes();
        // Draws taken in between do not matter: at the same moment the load draws the same.
        for (int i = 0; i < 5; ++i)
            RandomInt(1000);
        load(file);
        QCOMPARE(drawnIndexes(), first);
        // A moment later it draws differently.
        env->clock.advance(1);
        load(file);
        QVERIFY(drawnIndexes() != first);
    }

    void entryCountDecidesWhetherTheFileIsUsable_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("usable");
        QTest::newRow("8: too few") << 8 << false;
        QTest::newRow("9") << 9 << true;
        QTest::newRow("101") << 101 << true;
        QTest::newRow("102: too many") << 102 << false;
    }
    void entryCountDecidesWhetherTheFileIsUsable()
    {
        QFETCH(int, entries);
        QFETCH(bool, usable);
        state().ScratchPath = QStringLiteral("untouched");
        load(folder->wordFile(QStringLiteral("Liste"), entries));

        QCOMPARE(state().setLoaded(), usable);
        QCOMPARE(env->messages, usable ? QStringList() : QStringList{QStringLiteral("  Invalid file ! ")});
        QCOMPARE(env->beeps, usable ? 0 : 1);
        if (!usable) {
            // Refused before any picture was looked for, and nothing else of the set changed.
            QCOMPARE(state().ScratchPath, QStringLiteral("untouched"));
            QVERIFY(!state().UserFileLoaded);
            QCOMPARE(state().WordCount, 0);
        }
    }

    void aDrawnEntrysPictureAndSoundAreNamedAfterTheFileAndItsNumber()
    {
        env->scriptRandom({drawFor(12, 20)});
        load(folder->wordFile(QStringLiteral("Maison"), 20));

        const SharedState& s = state();
        QCOMPARE(s.UserFileIndex[0], 12);
        QCOMPARE(s.SoundFileIndex[0], 12);
        QCOMPARE(s.SetWords[0], QStringLiteral("mot12"));
        QCOMPARE(wordPicturePath(0), folder->path() + QStringLiteral("Maison12.jpg"));
        // By its full path: the current folder is not the user's folder.
        playWord(0);
        QCOMPARE(s.ScratchPath, folder->path() + QStringLiteral("Maison12.wav"));
        QVERIFY(QDir::currentPath() + u'/' != folder->path());
    }

    void aMissingPictureLeavesTheRestOfTheDrawLoaded()
    {
        // Entries drawn in the order 3, 7, 5, ...; entry 5 has no picture.
        env->scriptRandom({drawFor(3, 12), drawFor(7, 12), drawFor(5, 12), drawFor(0, 12), drawFor(1, 12),
                           drawFor(2, 12), drawFor(4, 12), drawFor(6, 12), drawFor(8, 12)});
        load(folder->wordFile(QStringLiteral("Ecole"), 12, {5}));

        const SharedState& s = state();
        QCOMPARE(env->messages, QStringList{QStringLiteral("  Picture(s) not found ! ")});
        QCOMPARE(env->beeps, 1);
        QVERIFY(!s.setLoaded());
        QCOMPARE(drawnIndexes(), (std::vector<int>{3, 7, 5, 0, 1, 2, 4, 6, 8}));
        for (int i = 1; i < 9; ++i)
            QCOMPARE(s.SetWords[i], QStringLiteral("mot%1").arg(s.UserFileIndex[i]));
        QVERIFY(s.UserFileLoaded);
        QCOMPARE(s.WordCount, 9);
        QCOMPARE(s.UserFileFolder, folder->path());
        QCOMPARE(s.SetFolderName, QStringLiteral("Ecole"));
        QCOMPARE(s.ScratchPath, folder->path() + QStringLiteral("Ecole5.jpg"));
    }

    void picturesOfEntriesNotDrawnAreNotNeeded()
    {
        env->scriptRandom({drawFor(0, 10), drawFor(1, 10), drawFor(2, 10), drawFor(3, 10), drawFor(4, 10),
                           drawFor(5, 10), drawFor(6, 10), drawFor(7, 10), drawFor(8, 10)});
        load(folder->wordFile(QStringLiteral("Ecole"), 10, {9}));
        QVERIFY(state().setLoaded());
        QVERIFY(env->messages.isEmpty());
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
        load(file);

        QVERIFY(env->messages.isEmpty());
        QCOMPARE(state().SetWords[0], QStringLiteral("l'été"));
        QCOMPARE(state().SetWordsUpper[0], QStringLiteral("L'ÉTÉ"));
        QCOMPARE(state().SetWords[1], QStringLiteral("mot1"));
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
        load(file);

        QVERIFY(env->messages.isEmpty());
        const QStringList expected{QStringLiteral("un"),     QStringLiteral("deux"),  QStringLiteral("trois"),
                                   QStringLiteral("quatre"), QStringLiteral("cinq "), QStringLiteral("six"),
                                   QStringLiteral("sept"),   QStringLiteral("huit"),  QStringLiteral("neuf")};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(state().SetWords[i], expected[i]);
        QCOMPARE(drawnIndexes(), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(wordPicturePath(2), folder->path() + QStringLiteral("Nombres3.jpg"));
        QCOMPARE(state().SoundFileIndex[2], 3);
    }

    void filesThatAreNoWordListsAreRefused_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QByteArray binary(4096, '\0');
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = static_cast<char>(i * 7 % 256);
        QTest::newRow("binary") << QStringLiteral("Photo.txt") << binary;
        QTest::newRow("no .txt ending") << QStringLiteral("Liste.csv")
                                        << QByteArray("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n");
        QTest::newRow(".txt inside the name") << QStringLiteral("Liste.txt.bak")
                                              << QByteArray("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n");
        // clang-format on
    }
    void filesThatAreNoWordListsAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        load(folder->writeFile(name, bytes));
        QCOMPARE(env->messages, QStringList{QStringLiteral("  Invalid file ! ")});
        QVERIFY(!state().setLoaded());
        QVERIFY(!state().UserFileLoaded);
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
        load(path);
        QVERIFY2(elapsed.elapsed() < 2000, "the whole file was read");
        QCOMPARE(env->messages, QStringList{QStringLiteral("  Invalid file ! ")});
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
        load(folder->path() + relativePath);
        QCOMPARE(env->messages, QStringList{QStringLiteral("  Invalid file ! ")});
    }

    void aFolderNameHoldingDotTxtDoesNotCutThePath()
    {
        const QString file = folder->wordFile(QStringLiteral("Fruits"), 9, {}, QStringLiteral("old.txt.d"));
        load(file);
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(state().UserFileFolder, folder->path() + QStringLiteral("old.txt.d/"));
        QCOMPARE(state().SetFolderName, QStringLiteral("Fruits"));
    }

    void aCapitalTxtEndingCountsToo()
    {
        const QString file = folder->writeFile(QStringLiteral("Mots.TXT"), "a\nb\nc\nd\ne\nf\ng\nh\ni\n");
        WordFolder::pictures(folder->path(), QStringLiteral("Mots"), 9);
        load(file);
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(state().SetFolderName, QStringLiteral("Mots"));
    }

    // "Autres" opens where the user keeps files: the documents folder, then the folder of the list
    // chosen last in this run, whatever became of it; never the program's own folder.
    void theFileDialogOpensWhereTheUserKeepsFilesAndItsCancelChangesNothing()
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

        state().WordFilePath = QStringLiteral("before");
        env->fileAnswers = {QString()};
        QVERIFY(!OpenUserFile(nullptr));
        QCOMPARE(folderOfOpening(0), home.path() + u'/');
        QCOMPARE(state().WordFilePath, QStringLiteral("before"));
        QVERIFY(env->messages.isEmpty());

        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        env->fileAnswers = {folder->wordFile(QStringLiteral("Courte"), 3, {}, QStringLiteral("Listes"))};
        QVERIFY(OpenUserFile(nullptr));
        QCOMPARE(folderOfOpening(1), home.path() + QStringLiteral("/Documents/"));
        QVERIFY(!state().setLoaded()); // three words: refused

        env->fileAnswers = {QString()};
        QVERIFY(!OpenUserFile(nullptr));
        QCOMPARE(folderOfOpening(2), folder->path() + QStringLiteral("Listes/"));
        env->fileAnswers = {QString()};
        QVERIFY(!OpenUserFile(nullptr));
        QCOMPARE(folderOfOpening(3), folder->path() + QStringLiteral("Listes/"));
        for (int k = 0; k < 4; ++k)
            QVERIFY(folderOfOpening(k) != state().AppFolder);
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
        OpenUserFile(nullptr);
        // One filter, "Text Files", whose patterns a desktop's dialog may match case by case.
        const QString filter = env->fileDialogs.front().section(u'|', 2);
        QVERIFY(filter.startsWith(QStringLiteral("Text Files (")) && filter.endsWith(u')'));
        const QStringList patterns = filter.section(u'(', 1).chopped(1).split(u' ');
        const bool matched = std::any_of(patterns.begin(), patterns.end(), [&name](const QString& pattern) {
            return QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive).match(name).hasMatch();
        });
        QCOMPARE(matched, shown);
    }

    void aChosenFileIsLoadedAndCountsAsChosenWhateverTheOutcome_data()
    {
        QTest::addColumn<int>("entries");
        QTest::newRow("usable") << 9;
        QTest::newRow("too short") << 3;
    }
    void aChosenFileIsLoadedAndCountsAsChosenWhateverTheOutcome()
    {
        QFETCH(int, entries);
        const QString file = folder->wordFile(QStringLiteral("Jeux"), entries);
        env->fileAnswers = {file};
        QVERIFY(OpenUserFile(nullptr));
        QCOMPARE(state().WordFilePath, file);
        QCOMPARE(state().setLoaded(), entries >= 9);
    }
};

QTEST_MAIN(UserWordsTest)
#include "test_user_words.moc"
