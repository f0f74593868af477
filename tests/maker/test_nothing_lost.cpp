// SPDX-License-Identifier: GPL-3.0-or-later
// The cases where the maker cannot do what it was asked, or is stopped while it does it: a
// picture it cannot read or that is far too large, no microphone; a save into a folder it cannot
// write, onto a full disk, over a file or a folder that cannot be replaced, while folders vanish,
// or killed at any step. Each is answered by a message in the maker's words or done; the list in
// the window is kept, and the games find on disk either the old list whole or the new one whole,
// every word with its own picture and recording. A file of the list that the maker did not take
// in stays on disk as it was.

#include "Fixtures.h"
#include "MakerTestSupport.h"
#include "TestEnvironment.h"
#include "TestPictures.h"

#include "maker/ListFiles.h"
#include "maker/MakerWindow.h"

#include "base/SharedState.h"
#include "words/PictureCheck.h"
#include "words/UserWords.h"
#include "words/WordListRules.h"
#include "words/WordMedia.h"

#include <QApplication>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace makertest;

namespace {

// A folder of its own file system, small or read-only, for as long as the test needs it. Only
// root can mount; elsewhere the folder is made read-only by its permissions, and a full disk
// is a file size limit on this process.
class SmallDisk
{
public:
    explicit SmallDisk(const QString& folder, qint64 bytes) : m_folder(folder)
    {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        m_mounted = ::geteuid() == 0
                    && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount(QFile::encodeName(m_folder).constData());
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setFileSizeLimit(RLIM_INFINITY);
    }

    void makeReadOnly()
    {
        if (m_mounted)
            ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr);
        else
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
    }

    // Leaves room bytes free on the small disk; with no small disk of its own, a file may grow
    // no further than room bytes.
    void fillUp(qint64 room)
    {
        if (!m_mounted) {
            setFileSizeLimit(rlim_t(room));
            return;
        }
        QFile filler(m_folder + QStringLiteral("/remplissage"));
        if (!filler.open(QIODevice::WriteOnly))
            qFatal("cannot fill the small disk");
        const QByteArray block(4096, 'x');
        while (QStorageInfo(m_folder).bytesAvailable() > room + block.size())
            filler.write(block), filler.flush();
    }

    bool mounted() const { return m_mounted; }

private:
    static void setFileSizeLimit(rlim_t limit)
    {
        // Past the limit a write fails with EFBIG, instead of the process being stopped.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit bounds{};
        ::getrlimit(RLIMIT_FSIZE, &bounds);
        bounds.rlim_cur = std::min(limit, bounds.rlim_max);
        ::setrlimit(RLIMIT_FSIZE, &bounds);
    }

    QString m_folder;
    bool m_mounted = false;
};

// A BMP header for a picture of width x height pixels, with no pixels after it.
QByteArray hugeBmpHeader(qint32 width, qint32 height)
{
    QByteArray bytes(54, '\0');
    auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(24, bytes.data() + 28);
    return bytes;
}

// A file or a folder that nobody may change, rename or remove (chattr +i); false where the file
// system or the user cannot set that.
bool setImmutable(const QString& path, bool on)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(file);
    return done;
}

// Entry n of the test lists: "le mot a", "le mot b", ...; its picture shows n in five bands,
// white for a 1 and black for a 0; its recording lasts n + 1 hundredths of a second.
QString codedWord(int n) { return QStringLiteral("le mot %1").arg(QChar(u'a' + n)); }

QImage codedPicture(int n)
{
    QImage picture(GamePictureSize, QImage::Format_RGB32);
    for (int x = 0; x < picture.width(); ++x) {
        const bool one = (n >> (x * 5 / picture.width())) & 1;
        for (int y = 0; y < picture.height(); ++y)
            picture.setPixelColor(x, y, one ? Qt::white : Qt::black);
    }
    return picture;
}

int pictureCode(const QImage& picture)
{
    if (picture.isNull())
        return -1;
    int code = 0;
    for (int band = 0; band < 5; ++band) {
        const QColor colour = picture.pixelColor((2 * band + 1) * picture.width() / 10, picture.height() / 2);
        if (colour.lightness() > 128)
            code |= 1 << band;
    }
    return code;
}

QByteArray codedRecording(int n) { return waveFile(tone(0.01 * (n + 1), 440, 0.3), VoiceSampleRate); }

WordList codedList(int count)
{
    WordList list;
    for (int n = 0; n < count; ++n) {
        ListEntry entry;
        entry.word = codedWord(n);
        givePicture(entry, codedPicture(n));
        entry.recording = codedRecording(n);
        list.push_back(std::move(entry));
    }
    return list;
}

std::vector<int> numbers(std::initializer_list<int> except, int count)
{
    std::vector<int> all;
    for (int n = 0; n < count; ++n) {
        if (std::find(except.begin(), except.end(), n) == except.end())
            all.push_back(n);
    }
    return all;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The n of codedWord(n); -1 for another word.
int numberOf(const QString& word)
{
    return word.startsWith(QStringLiteral("le mot ")) && word.size() == 8 ? word.back().unicode() - u'a' : -1;
}

// Whether each word of a set of the test lists shows its own picture and speaks its own
// recording, as the games show and speak it.
bool eachWordIsItsOwn(const WordSet& set, TestEnvironment& env)
{
    for (const Word& word : set.words) {
        const int n = numberOf(word.shown);
        env.sounds.clear();
        playWord(word);
        if (pictureCode(wordPicture(word).toImage()) != n || env.sounds.isEmpty()
            || contentOf(env.lastSound()) != codedRecording(n))
            return false;
    }
    return true;
}

// What the games find at wordFile: the list is loaded by their own loader, and each word drawn
// shows its own picture and plays its own recording; then every entry, by the games' own
// naming and picture reader, in order: the number that its word, its picture and its recording
// all stand for, or -1 where they do not agree (another word's picture or recording). Nothing
// when the games refuse the list or a word drawn shows another's picture or plays another's
// recording.
std::optional<std::vector<int>> whatTheGamesFind(const QString& wordFile, TestEnvironment& env)
{
    env.messages.clear();
    const SetOrProblem loaded = loadUserWords(wordFile);
    if (!loaded.set || !eachWordIsItsOwn(*loaded.set, env))
        return std::nullopt;
    const std::optional<UserFileEntries> entries = readUserFileEntries(wordFile);
    const QString folder = QFileInfo(wordFile).path() + u'/';
    const QString base = QFileInfo(wordFile).completeBaseName();
    std::vector<int> found;
    for (qsizetype k = 0; k < entries->words.size(); ++k) {
        const int n = numberOf(entries->words[k]);
        const int m = entries->numbers[k];
        const bool agree = pictureCode(readPicture(folder + userPictureName(base, m))) == n
                           && contentOf(folder + userRecordingName(base, m)) == codedRecording(n);
        found.push_back(agree ? n : -1);
    }
    return found;
}

void drop(QWidget* target, QPoint at, const QString& path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
}

// The child process of the killed saves: opens the list at wordFile, removes its second word and
// saves it, killing itself (as kill -9 would) at the given step of the save; 0 lets it finish.
// Prints how many steps the save took.
int saveAndStopAt(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int stopAt = QByteArray(argv[2]).toInt();
    const QString wordFile = QString::fromLocal8Bit(argv[3]);
    QString error;
    std::optional<OpenedList> opened = openList(wordFile, &error);
    if (!opened)
        qFatal("cannot open %s: %s", argv[3], qPrintable(error));
    opened->entries.erase(opened->entries.begin() + 1);
    int steps = 0;
    setSaveStepObserver([&](int step) {
        steps = step;
        if (step == stopAt)
            ::kill(::getpid(), SIGKILL);
    });
    if (const QString failure = saveList(opened->entries, wordFile); !failure.isEmpty())
        qFatal("the save failed: %s", qPrintable(failure));
    std::printf("steps %d\n", steps);
    return 0;
}

enum class OnDisk { OldList, NewList, Nothing };

} // namespace

Q_DECLARE_METATYPE(OnDisk)

class NothingLostTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<SmallDisk> disk;
    QString place; // where the list is saved: its folder is made in here
    QStringList immutable;

    QString chosenPath() const { return place + QStringLiteral("/animaux.txt"); }
    QString listFolder() const { return place + QStringLiteral("/animaux"); }
    QString wordFile() const { return listFolder() + QStringLiteral("/animaux.txt"); }

    // Nine entries, each with a small picture of its own colour, the third with a recording.
    WordList smallList()
    {
        WordList list;
        for (int n = 0; n < 9; ++n) {
            ListEntry entry;
            entry.word = codedWord(n);
            QImage picture(QSize(40, 30), QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(n * 40, 200, 200));
            givePicture(entry, picture);
            list.push_back(std::move(entry));
        }
        list[2].recording = waveFile(tone(0.2, 440, 0.3), VoiceSampleRate);
        return list;
    }

    bool makeImmutable(const QString& path)
    {
        if (!setImmutable(path, true))
            return false;
        immutable.append(path);
        return true;
    }

    // What the place holds besides the list's own folder and its lock.
    QStringList leftBeside() const
    {
        QStringList names = QDir(place).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("animaux"));
        names.removeAll(QStringLiteral(".animaux.verrou")); // the open list's lock
        return names;
    }

private Q_SLOTS:
    // The copies the maker keeps against a crash go to a folder of the tests' own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        work = std::make_unique<QTemporaryDir>();
        const QString diskFolder = work->filePath(QStringLiteral("disque"));
        QDir().mkpath(diskFolder);
        disk = std::make_unique<SmallDisk>(diskFolder, 1024 * 1024);
        place = diskFolder + QStringLiteral("/classe");
        QDir().mkpath(place);
    }
    void cleanup()
    {
        setSaveStepObserver({});
        for (const QString& path : std::as_const(immutable))
            setImmutable(path, false);
        immutable.clear();
        disk.reset();
        work.reset();
        env.reset();
    }

    void eachFailureIsToldAndLosesNothing_data()
    {
        // clang-format off
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("a picture that is no picture") << "not a picture" << "n'est pas une image que ce programme sait lire";
        QTest::newRow("a picture cut short") << "cut short" << "n'a pas pu être lue";
        QTest::newRow("a picture of 16000 x 16000 points") << "huge picture" << "est trop grande (16000 × 16000 points)";
        QTest::newRow("a picture file of 200 MB") << "huge file" << "est un fichier trop gros";
        QTest::newRow("a folder as a picture") << "folder as picture" << "ne peut pas être ouvert";
        QTest::newRow("a progressive JPEG of 10900 x 10900, chosen") << "progressive chosen" << "est trop grande (10900 × 10900 points)";
        QTest::newRow("a progressive JPEG of 10900 x 10900, dropped") << "progressive dropped" << "est trop grande (10900 × 10900 points)";
        QTest::newRow("no microphone") << "no microphone" << "Aucun micro n'a été trouvé";
        // clang-format on
    }
    void eachFailureIsToldAndLosesNothing()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);

        // A list already saved, opened in the window, and changed there (a new picture for its
        // first word, not saved yet).
        QCOMPARE(saveList(smallList(), chosenPath()), QString());
        Answers answers;
        MakerWindow window(QStringLiteral(LUDOMOT_DATA_DIR), answers.prompts());
        window.show();
        QVERIFY(window.openListAt(wordFile()));
        const QString changedPicture =
            writePicture(work->filePath(QStringLiteral("nouvelle.png")), Qt::red, {640, 480}, "png");
        window.usePictureFile(changedPicture, 0);
        QVERIFY(answers.told.isEmpty());

        const auto onDisk = snapshot(place);
        const QStringList inWindow = fingerprint(window.list());
        window.entries->setCurrentRow(4);

        auto usePicture = [&](const QString& file) { window.usePictureFile(file, 4); };
        auto writeFile = [&](const QString& name, const QByteArray& bytes) {
            QFile file(work->filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qFatal("cannot write %s", qPrintable(name));
            return file.fileName();
        };
        if (failure == u"not a picture") {
            usePicture(writeFile(QStringLiteral("photo.jpg"), "Ceci n'est pas une image.\n"));
        } else if (failure == u"cut short") {
            const QString whole =
                writePicture(work->filePath(QStringLiteral("coupée.png")), Qt::blue, {800, 600}, "png");
            QFile file(whole);
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.resize(file.size() / 3);
            file.close();
            usePicture(whole);
        } else if (failure == u"huge picture") {
            usePicture(writeFile(QStringLiteral("immense.bmp"), hugeBmpHeader(16000, 16000)));
        } else if (failure == u"huge file") {
            QFile file(work->filePath(QStringLiteral("énorme.jpg")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(200 * 1024 * 1024)); // sparse: takes no room on disk
            file.close();
            usePicture(file.fileName());
        } else if (failure == u"folder as picture") {
            QDir().mkpath(work->filePath(QStringLiteral("dossier.jpg")));
            usePicture(work->filePath(QStringLiteral("dossier.jpg")));
        } else if (failure.startsWith(u"progressive")) {
            const QString photo =
                writeFile(QStringLiteral("progressive.jpg"), flatJpeg(10900, 10900, true, JpegKind::Progressive));
            if (failure.endsWith(u"chosen")) {
                answers.paths.push_back(photo);
                window.pictureButton->click();
            } else {
                drop(window.entries->viewport(), window.entries->visualItemRect(window.entries->item(4)).center(),
                     photo);
            }
        } else if (failure == u"no microphone") {
            answers.microphone = QAudioDevice();
            window.recordButton->click();
        }

        QCOMPARE(answers.told.size(), 1);
        QVERIFY2(answers.told[0].contains(message), qPrintable(answers.told[0]));
        QCOMPARE(snapshot(place), onDisk);
        QCOMPARE(fingerprint(window.list()), inWindow);
        QCOMPARE(window.listPath(), wordFile());
        QVERIFY(window.isWindowModified());
    }

    // A list of twelve words is opened, its second word removed, and the list saved while
    // something fails. The games then find the old list whole or the new one whole.
    void eachSaveIsWholeOrNothing_data()
    {
        // clang-format off
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::addColumn<OnDisk>("onDisk");
        QTest::newRow("a folder that cannot be written") << "read-only folder" << "n'accepte pas l'écriture" << OnDisk::OldList;
        QTest::newRow("a full disk") << "full disk" << "n'a pas pu être écrit en entier" << OnDisk::OldList;
        QTest::newRow("a picture that cannot be replaced") << "immutable picture" << "" << OnDisk::NewList;
        QTest::newRow("a list folder that cannot be replaced") << "immutable folder" << "n'a pas pu prendre la place de l'ancienne" << OnDisk::OldList;
        QTest::newRow("the list's folder gone before the save") << "folder gone before" << "" << OnDisk::NewList;
        QTest::newRow("the list's folder gone during the save") << "folder gone during" << "" << OnDisk::NewList;
        QTest::newRow("the new list's folder gone during the save") << "aside gone during" << "n'a pas pu être écrit" << OnDisk::OldList;
        QTest::newRow("the folder that holds the list gone") << "place gone" << "n'existe pas" << OnDisk::Nothing;
        // clang-format on
    }
    void eachSaveIsWholeOrNothing()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        QFETCH(OnDisk, onDisk);

        QCOMPARE(saveList(codedList(12), chosenPath()), QString());
        // A folder that cannot be written was so before the list was opened (a locked memory
        // stick): no lock could be taken in it either.
        if (failure == u"read-only folder")
            disk->makeReadOnly();
        Answers answers;
        MakerWindow window(QStringLiteral(LUDOMOT_DATA_DIR), answers.prompts());
        QVERIFY(window.openListAt(wordFile()));
        window.entries->setCurrentRow(1);
        answers.confirmations.push_back(true); // a word with a picture is removed once asked
        window.removeButton->click();
        QCOMPARE(int(window.list().size()), 11);
        const QStringList inWindow = fingerprint(window.list());

        const auto removeAtStep = [](int removedAt, std::function<QString()> folder) {
            setSaveStepObserver([=](int step) {
                if (step == removedAt)
                    QDir(folder()).removeRecursively();
            });
        };
        if (failure == u"full disk") {
            disk->fillUp(1024);
        } else if (failure == u"immutable picture") {
            if (!makeImmutable(listFolder() + QStringLiteral("/animaux5.jpg")))
                QSKIP("this file system, or this user, cannot make a file immutable");
        } else if (failure == u"immutable folder") {
            if (!makeImmutable(listFolder()))
                QSKIP("this file system, or this user, cannot make a folder immutable");
        } else if (failure == u"folder gone before") {
            QVERIFY(QDir(listFolder()).removeRecursively());
        } else if (failure == u"folder gone during") {
            removeAtStep(3, [this] { return listFolder(); });
        } else if (failure == u"aside gone during") {
            removeAtStep(3, [this] {
                const QStringList aside =
                    QDir(place).entryList({QStringLiteral(".animaux.enregistrement-*")}, QDir::Dirs | QDir::Hidden);
                return aside.isEmpty() ? QString() : place + u'/' + aside.first();
            });
        } else if (failure == u"place gone") {
            QVERIFY(QDir(place).removeRecursively());
        }
        window.saveAction->trigger();
        setSaveStepObserver({});

        if (message.isEmpty()) {
            QVERIFY2(answers.told.isEmpty(), qPrintable(answers.told.join(u'\n')));
        } else {
            QCOMPARE(answers.told.size(), 1);
            QVERIFY2(answers.told[0].contains(message), qPrintable(answers.told[0]));
        }
        QCOMPARE(fingerprint(window.list()), inWindow);
        QCOMPARE(window.isWindowModified(), onDisk != OnDisk::NewList);
        if (onDisk == OnDisk::Nothing) {
            QVERIFY(!QFileInfo::exists(place));
            return;
        }
        const std::optional<std::vector<int>> found = whatTheGamesFind(wordFile(), *env);
        QVERIFY(found);
        QCOMPARE(*found, onDisk == OnDisk::OldList ? numbers({}, 12) : numbers({1}, 12));
        if (failure != u"immutable picture") {
            QCOMPARE(leftBeside(), QStringList());
            return;
        }
        // The old list's picture that could not be removed is left aside; once it can be, the
        // next save takes it away.
        QCOMPARE(leftBeside().size(), 1);
        setImmutable(listFolder() + QStringLiteral("/animaux5.jpg"), false); // now in the folder aside
        for (const QString& aside : leftBeside())
            setImmutable(place + u'/' + aside + QStringLiteral("/animaux5.jpg"), false);
        window.entries->setCurrentRow(1);
        answers.confirmations.push_back(true); // a word with a picture is removed once asked
        window.removeButton->click();
        window.saveAction->trigger();
        QCOMPARE(leftBeside(), QStringList());
        QCOMPARE(*whatTheGamesFind(wordFile(), *env), numbers({1, 2}, 12));
    }

    // The maker killed during a save, as kill -9 would: before the new list takes the old one's
    // place the games find the old list, from then on the new one, each whole; the next save
    // clears what the killed one left aside. Killed at each kind of step: the first files
    // written aside, one in the middle (every picture and recording is written alike), the last
    // ones (the originals, the side file, the word file), the new list put in place and the old
    // one removed.
    void aSaveKilledAtAnyStepLeavesTheOldListOrTheNew()
    {
        const auto runChild = [&](int stopAt) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--save-and-stop-at"), QString::number(stopAt), wordFile()});
            if (!child.waitForFinished(60000))
                child.kill();
            return std::make_pair(child.exitStatus(), child.readAllStandardOutput());
        };
        const auto restart = [&] {
            QDir(place).removeRecursively();
            QDir().mkpath(place);
            QCOMPARE(saveList(codedList(12), chosenPath()), QString());
        };
        restart();
        const auto [status, output] = runChild(0);
        QCOMPARE(status, QProcess::NormalExit);
        const int steps = output.trimmed().mid(6).toInt();
        QVERIFY2(steps > 10, output.constData());
        QCOMPARE(*whatTheGamesFind(wordFile(), *env), numbers({1}, 12));

        // The last two steps: the new list put in place, the old one removed.
        const int putInPlace = steps - 1;
        for (const int stopAt : {1, 2, steps / 2, steps - 4, steps - 3, steps - 2, putInPlace, steps}) {
            restart();
            QCOMPARE(runChild(stopAt).first, QProcess::CrashExit);
            const std::optional<std::vector<int>> found = whatTheGamesFind(wordFile(), *env);
            QVERIFY2(found, qPrintable(QStringLiteral("killed at step %1 of %2").arg(stopAt).arg(steps)));
            QCOMPARE(*found, stopAt < putInPlace ? numbers({}, 12) : numbers({1}, 12));
            QCOMPARE(saveList(codedList(3), chosenPath()), QString());
            QCOMPARE(leftBeside(), QStringList());
        }
    }

    // Recordings far too large to hold and a picture cut short: none is taken in, each is named
    // when the list opens and stays on disk byte for byte through a save, following its word
    // when the words before it go; a recording given anew replaces its file.
    void filesTheMakerDidNotTakeInStayAsTheyWere()
    {
        QCOMPARE(saveList(codedList(10), chosenPath()), QString());
        const auto fileAt = [this](const QString& name) { return listFolder() + u'/' + name; };
        constexpr qint64 LargeRecording = 18 * 1024 * 1024;
        for (int m = 0; m < 9; ++m) {
            QFile recording(fileAt(QStringLiteral("animaux%1.wav").arg(m)));
            QVERIFY(recording.open(QIODevice::WriteOnly | QIODevice::Truncate));
            recording.write(waveBytes({.seconds = 0.01, .dataSize = quint32(LargeRecording)}).left(44));
            recording.write(QByteArray(m + 1, char(m)));    // each its own bytes
            QVERIFY(recording.resize(44 + LargeRecording)); // sparse: takes no room on disk
        }
        QFile cut(fileAt(QStringLiteral("animaux9.jpg")));
        QVERIFY(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cut.write(flatJpeg(250, 180).left(300));
        cut.close();
        const auto before = snapshot(listFolder());

        Answers answers;
        MakerWindow window(QStringLiteral(LUDOMOT_DATA_DIR), answers.prompts());
        QVERIFY(window.openListAt(wordFile()));
        QCOMPARE(answers.told.size(), 1);
        QCOMPARE(answers.told[0].count(QStringLiteral("reste tel quel dans le dossier de la liste")), 10);
        QVERIFY(!window.isWindowModified());
        window.saveAction->trigger();
        QCOMPARE(answers.told.size(), 1);
        auto after = snapshot(listFolder());
        for (int m = 0; m < 9; ++m) {
            const QString name = QStringLiteral("animaux%1.wav").arg(m);
            QCOMPARE(after[name], before.at(name));
            QCOMPARE(QFileInfo(fileAt(name)).size(), 44 + LargeRecording);
        }
        QCOMPARE(after[QStringLiteral("animaux9.jpg")], before.at(QStringLiteral("animaux9.jpg")));

        // Word 4 removed: the files of the words after it follow them; word 1's voice removed.
        window.entries->setCurrentRow(3);
        answers.confirmations.push_back(true); // a word with a picture is removed once asked
        window.removeButton->click();
        window.entries->setCurrentRow(0);
        window.removeVoiceButton->click();
        window.saveAction->trigger();
        QCOMPARE(answers.told.size(), 1);
        after = snapshot(listFolder());
        QVERIFY(!after.count(QStringLiteral("animaux0.wav")));
        for (int m = 1; m < 8; ++m) {
            const int was = m < 3 ? m : m + 1;
            QCOMPARE(after[QStringLiteral("animaux%1.wav").arg(m)],
                     before.at(QStringLiteral("animaux%1.wav").arg(was)));
        }
        QCOMPARE(after[QStringLiteral("animaux8.jpg")], before.at(QStringLiteral("animaux9.jpg")));
        QVERIFY(!after.count(QStringLiteral("animaux9.jpg")));
    }

    // A game that has the list loaded goes on showing and speaking each word's own picture and
    // recording when the maker saves the list with a word removed, every file after it numbered
    // anew and the old folder gone.
    void aGameWithTheListLoadedKeepsEachWordWithItsOwnPictureAndVoice()
    {
        QCOMPARE(saveList(codedList(12), chosenPath()), QString());
        const SetOrProblem inTheGame = loadUserWords(wordFile());
        QVERIFY(inTheGame.set);
        QVERIFY(eachWordIsItsOwn(*inTheGame.set, *env));

        Answers answers;
        MakerWindow window(QStringLiteral(LUDOMOT_DATA_DIR), answers.prompts());
        QVERIFY(window.openListAt(wordFile()));
        window.entries->setCurrentRow(0);
        answers.confirmations.push_back(true); // a word with a picture is removed once asked
        window.removeButton->click();
        window.saveAction->trigger();
        QCOMPARE(answers.told, QStringList());
        QCOMPARE(*whatTheGamesFind(wordFile(), *env), numbers({0}, 12));

        QVERIFY(eachWordIsItsOwn(*inTheGame.set, *env));
    }

    // A list's folder that also holds another list whose pictures would be named like its own
    // ("animaux1.txt" beside "animaux.txt" would share "animaux12.jpg"): the save is refused.
    void aFolderHoldingAnotherListOfLikeNameIsRefused()
    {
        QCOMPARE(saveList(smallList(), chosenPath()), QString());
        QFile other(listFolder() + QStringLiteral("/animaux1.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("le chat\n");
        other.close();
        const auto before = snapshot(place);
        const QString why = saveList(smallList(), chosenPath());
        QVERIFY2(why.contains(QStringLiteral("« animaux1.txt »")), qPrintable(why));
        QCOMPARE(snapshot(place), before);
    }
};

int main(int argc, char** argv)
{
    if (argc > 3 && QByteArray(argv[1]) == "--save-and-stop-at")
        return saveAndStopAt(argc, argv);
    QApplication app(argc, argv);
    NothingLostTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_nothing_lost.moc"
