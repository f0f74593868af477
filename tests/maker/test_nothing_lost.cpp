// SPDX-License-Identifier: GPL-3.0-or-later
// The cases where the maker cannot do what it was asked: a folder it cannot write, a full disk,
// a picture it cannot read or that is far too large, no microphone. Each is answered by a
// message in the maker's words; the list on disk and the list in the window stay as they were.

#include "MakerTestSupport.h"
#include "TestEnvironment.h"

#include "maker/ListFiles.h"
#include "maker/MakerWindow.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <csignal>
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

    // With no small disk of its own, a file may grow no further than limit bytes.
    void fillUp(rlim_t limit)
    {
        if (!m_mounted)
            setFileSizeLimit(limit);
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

// A picture whose every pixel differs, which JPEG cannot make small.
QString writeNoise(const QString& path)
{
    QImage image(GamePictureSize, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, seed >> 8);
        }
    }
    image.save(path, "PNG");
    return path;
}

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

} // namespace

class NothingLostTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<SmallDisk> disk;
    QString listFolder;

    // Nine entries, each with a small picture of its own colour, the third with a recording.
    WordList smallList()
    {
        WordList list;
        for (int n = 0; n < 9; ++n) {
            ListEntry entry;
            entry.word = QStringLiteral("le mot %1").arg(QChar(u'a' + n));
            QImage picture(QSize(40, 30), QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(n * 40, 200, 200));
            givePicture(entry, picture);
            list.push_back(std::move(entry));
        }
        list[2].recording = waveFile(tone(0.2, 440, 0.3), VoiceSampleRate);
        return list;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        work = std::make_unique<QTemporaryDir>();
        listFolder = work->filePath(QStringLiteral("liste"));
        QDir().mkpath(listFolder);
        disk = std::make_unique<SmallDisk>(listFolder, 96 * 1024);
    }
    void cleanup()
    {
        disk.reset();
        work.reset();
        env.reset();
    }

    void eachFailureIsToldAndLosesNothing_data()
    {
        // clang-format off
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("a folder that cannot be written") << "read-only folder" << "n'accepte pas l'écriture";
        QTest::newRow("a full disk") << "full disk" << "n'a pas pu être écrit en entier";
        QTest::newRow("a picture that is no picture") << "not a picture" << "n'est pas une image que ce programme sait lire";
        QTest::newRow("a picture cut short") << "cut short" << "n'a pas pu être lue";
        QTest::newRow("a picture of 16000 x 16000 points") << "huge picture" << "est trop grande (16000 × 16000 points)";
        QTest::newRow("a picture file of 200 MB") << "huge file" << "est un fichier trop gros";
        QTest::newRow("a folder as a picture") << "folder as picture" << "ne peut pas être ouvert";
        QTest::newRow("no microphone") << "no microphone" << "Aucun micro n'a été trouvé";
        // clang-format on
    }
    void eachFailureIsToldAndLosesNothing()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);

        // A list already saved, opened in the window, and changed there (a new picture for its
        // first word, not saved yet).
        const QString path = listFolder + QStringLiteral("/animaux.txt");
        QCOMPARE(saveList(smallList(), path), QString());
        Answers answers;
        MakerWindow window(QStringLiteral(LUDOMOT_DATA_DIR), answers.prompts());
        QVERIFY(window.openListAt(path));
        const QString changedPicture =
            writePicture(work->filePath(QStringLiteral("nouvelle.png")), Qt::red, {640, 480}, "png");
        window.usePictureFile(changedPicture, 0);
        QVERIFY(answers.told.isEmpty());

        const auto onDisk = snapshot(listFolder);
        const QStringList inWindow = fingerprint(window.list());
        window.entries->setCurrentRow(4);

        auto usePicture = [&](const QString& file) { window.usePictureFile(file, 4); };
        if (failure == u"read-only folder") {
            disk->makeReadOnly();
            answers.paths.push_back(path);
            window.saveAsAction->trigger();
        } else if (failure == u"full disk") {
            for (int n = 0; n < 9; ++n)
                window.usePictureFile(writeNoise(work->filePath(QStringLiteral("bruit%1.png").arg(n))), n);
            answers.told.clear();
            disk->fillUp(60 * 1024);
            answers.paths.push_back(path);
            window.saveAsAction->trigger();
            if (disk->mounted())
                QVERIFY(answers.told.value(0).contains(QStringLiteral("Le disque est plein")));
        } else if (failure == u"not a picture") {
            QFile file(work->filePath(QStringLiteral("photo.jpg")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Ceci n'est pas une image.\n");
            file.close();
            usePicture(file.fileName());
        } else if (failure == u"cut short") {
            const QString whole =
                writePicture(work->filePath(QStringLiteral("coupée.png")), Qt::blue, {800, 600}, "png");
            QFile file(whole);
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.resize(file.size() / 3);
            file.close();
            usePicture(whole);
        } else if (failure == u"huge picture") {
            QFile file(work->filePath(QStringLiteral("immense.bmp")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(hugeBmpHeader(16000, 16000));
            file.close();
            usePicture(file.fileName());
        } else if (failure == u"huge file") {
            QFile file(work->filePath(QStringLiteral("énorme.jpg")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(200 * 1024 * 1024)); // sparse: takes no room on disk
            file.close();
            usePicture(file.fileName());
        } else if (failure == u"folder as picture") {
            QDir().mkpath(work->filePath(QStringLiteral("dossier.jpg")));
            usePicture(work->filePath(QStringLiteral("dossier.jpg")));
        } else if (failure == u"no microphone") {
            answers.microphone = QAudioDevice();
            window.recordButton->click();
        }

        QCOMPARE(answers.told.size(), 1);
        QVERIFY2(answers.told[0].contains(message), qPrintable(answers.told[0]));
        QCOMPARE(snapshot(listFolder), onDisk);
        if (failure != u"full disk")
            QCOMPARE(fingerprint(window.list()), inWindow);
        QCOMPARE(window.listPath(), QFileInfo(path).absoluteFilePath());
        QVERIFY(window.isWindowModified());
    }

    void aListTheGamesWouldRefuseIsNotSavedAndSaysWhy()
    {
        WordList list = smallList();
        list.pop_back();
        list[1].word = QStringLiteral("le 4x4");
        list[3].pictureFile.clear();
        list[3].picture = {};
        const QString path = listFolder + QStringLiteral("/refusée.txt");
        const QString why = saveList(list, path);
        QVERIFY(why.contains(QStringLiteral("Il faut au moins 9 mots : il en manque 1.")));
        QVERIFY2(why.contains(QStringLiteral("Mot 2 « le 4x4 » : les touches des jeux ne tapent pas « 4 ».")),
                 qPrintable(why));
        QVERIFY(why.contains(QStringLiteral("Mot 4 « le mot d » : pas d'image.")));
        QVERIFY(QDir(listFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void aNameThatMixesWithAnotherListIsRefused()
    {
        // "animaux1.txt" would share "animaux12.jpg" with "animaux.txt".
        QCOMPARE(saveList(smallList(), listFolder + QStringLiteral("/animaux1.txt")), QString());
        const auto before = snapshot(listFolder);
        const QString why = saveList(smallList(), listFolder + QStringLiteral("/animaux.txt"));
        QVERIFY2(why.contains(QStringLiteral("« animaux1.txt »")), qPrintable(why));
        QCOMPARE(snapshot(listFolder), before);
    }
};

QTEST_MAIN(NothingLostTest)
#include "test_nothing_lost.moc"
