// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile files where the program expects a word file, a catalogue, a picture or a recording:
// each is met with the program's own message and a reason (or silence for a sound), and takes
// bounded time and memory (a FIFO that blocked would stop this test at its time limit).

#include "Fixtures.h"
#include "TestEnvironment.h"
#include "TestPictures.h"

#include "base/Sound.h"
#include "words/PictureCheck.h"
#include "words/UserWords.h"
#include "words/WordMedia.h"
#include "words/WordSet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>
#include <functional>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QString InvalidFile = QStringLiteral("  Invalid file ! ");
const QString NoPictures = QStringLiteral("  Picture(s) not found ! ");
const QString PicturesTooLarge = QStringLiteral("  Picture(s) too large ! ");
const QString PicturesUnreadable = QStringLiteral("  Picture(s) unreadable ! ");

// A WAV of a tenth of a second of silence, as the fixtures write it, with one field changed.
QByteArray wavWith(int at, quint32 value, int width = 4)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/s.wav");
    DataFolder::writeSound(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the test recording");
    QByteArray wav = file.readAll();
    if (width == 4)
        qToLittleEndian<quint32>(value, wav.data() + at);
    else
        qToLittleEndian<quint16>(quint16(value), wav.data() + at);
    return wav;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// "mot<first>" to "mot<first + count - 1>", one a line.
QByteArray lines(int count, const QByteArray& ending = "\n", int first = 0)
{
    QByteArray text;
    for (int m = first; m < first + count; ++m)
        text += "mot" + QByteArray::number(m) + ending;
    return text;
}

// Root reads any file whatever its mode bits; for the row of an unreadable file the test's
// thread gives up, for the moment, the capabilities that let it.
class WithoutReadOverride
{
public:
    WithoutReadOverride()
    {
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_header, reduced);
    }
    ~WithoutReadOverride() { syscall(SYS_capset, &m_header, m_saved); }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
};

long peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

enum class Loader { UserFile, Catalogue, Recording };
enum class Outcome { Loads, InvalidFile, PicturesNotFound, PicturesTooLarge, PicturesUnreadable, Plays, Silent };

// One hostile input: what to make in the data folder, which loader meets it, and how.
struct Row
{
    const char* name;
    Loader loader;
    // Makes the input in the data folder; returns the path to load or play (the catalogue is
    // always the data folder's "Words_f.txt").
    std::function<QString(const DataFolder&)> make;
    Outcome outcome;
    // The input is met without the capabilities that let root read any file whatever its mode.
    bool withoutReadOverride = false;
};

QString wordFile(const DataFolder& data, const QString& name, const QByteArray& bytes, int pictures = 0)
{
    const QString path = data.userFolder() + name;
    writeBytes(path, bytes);
    const QString stem = data.userFolder() + QFileInfo(name).completeBaseName();
    for (int m = 0; m < pictures; ++m)
        DataFolder::writePicture(stem + QString::number(m) + QStringLiteral(".jpg"));
    return path;
}

// A word file of nine entries whose pictures are the given files, in turn (the last one for the
// rest).
QString wordFileWithPictures(const DataFolder& data, const QString& base, const QList<QByteArray>& pictures)
{
    const QString path = wordFile(data, base + QStringLiteral(".txt"), lines(9));
    for (int m = 0; m < 9; ++m)
        writeBytes(data.userFolder() + base + QString::number(m) + QStringLiteral(".jpg"),
                   pictures[std::min<qsizetype>(m, pictures.size() - 1)]);
    return path;
}

// A picture of one colour in a file of format: an 8-bit BMP holds a byte a pixel; a black and
// white PNG compresses to almost nothing.
QByteArray plainPicture(QSize size, const char* format)
{
    QImage picture(size, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(0, 128, 128), qRgb(255, 255, 255)});
    picture.fill(0);
    return pictureFile(QByteArray(format) == "png" ? picture.convertToFormat(QImage::Format_Mono) : picture, format);
}

QString fifo(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("cannot make a FIFO");
    return path;
}

QString catalogue(const DataFolder& data, const QByteArray& bytes)
{
    data.writeCatalogue(bytes);
    return {};
}

QString catalogueLink(const DataFolder& data, const QString& target)
{
    QFile::remove(data.path() + QStringLiteral("Words_f.txt"));
    QFile::link(target, data.path() + QStringLiteral("Words_f.txt"));
    return {};
}

QString recording(const DataFolder& data, const QByteArray& bytes)
{
    const QString path = data.userFolder() + QStringLiteral("Sons0.wav");
    writeBytes(path, bytes);
    return path;
}

const QByteArray Garden = DataFolder::record(QStringLiteral("Le jardin"), QStringLiteral("Garden"));

const std::vector<Row>& rows()
{
    static const std::vector<Row> table{
        {"word file: empty", Loader::UserFile, [](auto& d) { return wordFile(d, "Vide.txt", {}); },
         Outcome::InvalidFile},
        {"word file: binary", Loader::UserFile,
         [](auto& d) {
             QByteArray bytes(3000, '\0');
             for (int i = 0; i < bytes.size(); ++i)
                 bytes[i] = char(i * 37 % 251);
             return wordFile(d, "Photo.txt", bytes, 9);
         },
         Outcome::InvalidFile},
        {"word file: NUL bytes among words", Loader::UserFile,
         [](auto& d) { return wordFile(d, "Nul.txt", lines(12).replace("mot3", QByteArray("mo\0t", 4)), 12); },
         Outcome::InvalidFile},
        {"word file: no final newline", Loader::UserFile,
         [](auto& d) { return wordFile(d, "Fin.txt", lines(9).chopped(1), 9); }, Outcome::Loads},
        {"word file: only blank lines", Loader::UserFile,
         [](auto& d) { return wordFile(d, "Blanc.txt", "\r\n  \r\n\t\n\n\n\n\n\n\n\n\n", 9); }, Outcome::InvalidFile},
        {"word file: 8 entries", Loader::UserFile, [](auto& d) { return wordFile(d, "Huit.txt", lines(8), 8); },
         Outcome::InvalidFile},
        {"word file: 101 entries", Loader::UserFile, [](auto& d) { return wordFile(d, "Cent.txt", lines(101), 101); },
         Outcome::Loads},
        {"word file: 102 entries", Loader::UserFile, [](auto& d) { return wordFile(d, "Trop.txt", lines(102), 102); },
         Outcome::InvalidFile},
        {"word file: empty fields keep their numbers", Loader::UserFile,
         [](auto& d) {
             return wordFile(d, "Trous.txt", "mot0,,mot2\n,mot4, ,mot6\nmot7,mot8,\"\",mot10,mot11,mot12\n", 13);
         },
         Outcome::Loads},
        {"word file: 9 words among 20 empty fields", Loader::UserFile,
         [](auto& d) { return wordFile(d, "Neuf.txt", QByteArray(20, ',') + lines(9, "\n", 20), 29); }, Outcome::Loads},
        {"word file: DOS end-of-file byte", Loader::UserFile,
         [](auto& d) { return wordFile(d, "Dos.txt", lines(9, "\r\n") + '\x1A', 9); }, Outcome::Loads},
        {"word file: over-long line", Loader::UserFile,
         [](auto& d) { return wordFile(d, "Long.txt", lines(9) + QByteArray(300 * 1024, 'a') + '\n', 9); },
         Outcome::InvalidFile},
        {"word file: a word of 250,000 letters", Loader::UserFile,
         [](auto& d) { return wordFile(d, "Mot.txt", lines(9) + QByteArray(250'000, 'a') + '\n', 10); },
         Outcome::InvalidFile},
        {"word file: 1 GB sparse", Loader::UserFile,
         [](auto& d) {
             const QString path = wordFile(d, "Enorme.txt", lines(9), 9);
             QFile file(path);
             if (!file.resize(qint64(1) << 30))
                 qFatal("cannot grow the sparse file");
             return path;
         },
         Outcome::InvalidFile},
        {"word file: a FIFO", Loader::UserFile, [](auto& d) { return fifo(d.userFolder() + "Tube.txt"); },
         Outcome::InvalidFile},
        {"word file: a folder named x.txt", Loader::UserFile,
         [](auto& d) {
             QDir().mkpath(d.userFolder() + "x.txt");
             return d.userFolder() + "x.txt";
         },
         Outcome::InvalidFile},
        {"word file: no read permission", Loader::UserFile,
         [](auto& d) {
             const QString path = wordFile(d, "Secret.txt", lines(9), 9);
             QFile::setPermissions(path, QFileDevice::WriteOwner);
             return path;
         },
         Outcome::InvalidFile, true},
        {"word file: a symlink loop", Loader::UserFile,
         [](auto& d) {
             QDir().mkpath(d.userFolder());
             QFile::link(d.userFolder() + "Boucle.txt", d.userFolder() + "Boucle.txt");
             return d.userFolder() + "Boucle.txt";
         },
         Outcome::InvalidFile},
        {"word file: a link to /dev/zero", Loader::UserFile,
         [](auto& d) {
             QDir().mkpath(d.userFolder());
             QFile::link("/dev/zero", d.userFolder() + "Zero.txt");
             return d.userFolder() + "Zero.txt";
         },
         Outcome::InvalidFile},
        {"word file: path with spaces and accents", Loader::UserFile,
         [](auto& d) { return wordFile(d, QStringLiteral("Été à la mer — n°2.txt"), lines(9), 9); }, Outcome::Loads},
        {"picture: some missing", Loader::UserFile, [](auto& d) { return wordFile(d, "Trou.txt", lines(9), 6); },
         Outcome::PicturesNotFound},
        {"picture: a text file", Loader::UserFile,
         [](auto& d) {
             const QString path = wordFile(d, "Texte.txt", lines(9), 9);
             writeBytes(d.userFolder() + "Texte4.jpg", "this is no picture\n");
             return path;
         },
         Outcome::PicturesUnreadable},
        {"picture: a truncated JPEG", Loader::UserFile,
         [](auto& d) {
             const QString path = wordFile(d, "Coupe.txt", lines(9), 9);
             writeBytes(d.userFolder() + "Coupe4.jpg", flatJpeg(640, 480).left(300));
             return path;
         },
         Outcome::PicturesUnreadable},
        {"picture: a 20000 x 20000 JPEG header", Loader::UserFile,
         [](auto& d) {
             const QString path = wordFile(d, "Geant.txt", lines(9), 9);
             writeBytes(d.userFolder() + "Geant4.jpg", flatJpeg(20000, 20000, false));
             return path;
         },
         Outcome::PicturesTooLarge},
        // A progressive JPEG is decoded whole before it is made smaller, whatever its file's size.
        {"picture: a progressive JPEG of 10900 x 10900", Loader::UserFile,
         [](auto& d) {
             return wordFileWithPictures(d, "Progressif",
                                         {flatJpeg(250, 180), flatJpeg(10900, 10900, true, JpegKind::Progressive)});
         },
         Outcome::PicturesTooLarge},
        {"picture: nine progressive JPEGs of 2000 x 1500", Loader::UserFile,
         [](auto& d) {
             return wordFileWithPictures(d, "Progressifs", {flatJpeg(2000, 1500, true, JpegKind::Progressive)});
         },
         Outcome::Loads},
        {"picture: a FIFO", Loader::UserFile,
         [](auto& d) {
             const QString path = wordFile(d, "Tuyau.txt", lines(9), 9);
             fifo(d.userFolder() + "Tuyau4.jpg");
             return path;
         },
         Outcome::PicturesUnreadable},
        {"picture: a folder", Loader::UserFile,
         [](auto& d) {
             const QString path = wordFile(d, "Dossier.txt", lines(9), 9);
             QFile::remove(d.userFolder() + "Dossier4.jpg");
             QDir().mkpath(d.userFolder() + "Dossier4.jpg");
             return path;
         },
         Outcome::PicturesUnreadable},
        {"picture: a PPM, a format the games do not read", Loader::UserFile,
         [](auto& d) {
             return wordFileWithPictures(d, "Ppm", {pictureFile(halves({250, 180}), "ppm")});
         },
         Outcome::PicturesUnreadable},
        {"picture: a 100 MB sparse file", Loader::UserFile,
         [](auto& d) {
             const QString path = wordFile(d, "Lourd.txt", lines(9), 9);
             QFile file(d.userFolder() + "Lourd4.jpg");
             if (!file.resize(qint64(100) << 20))
                 qFatal("cannot grow the sparse file");
             return path;
         },
         Outcome::PicturesTooLarge},
        {"picture: nine 5600 x 5600 BMPs named .jpg", Loader::UserFile,
         [](auto& d) {
             return wordFileWithPictures(d, "Bmp", {plainPicture({5600, 5600}, "bmp")});
         },
         Outcome::PicturesTooLarge},
        {"picture: nine 8000 x 6000 PNGs named .jpg", Loader::UserFile,
         [](auto& d) {
             return wordFileWithPictures(d, "Png", {plainPicture({8000, 6000}, "png")});
         },
         Outcome::PicturesTooLarge},
        {"picture: a phone's 4032 x 3024 BMP and PNG named .jpg", Loader::UserFile,
         [](auto& d) {
             return wordFileWithPictures(
                 d, "Ecran",
                 {plainPicture({4032, 3024}, "bmp"), plainPicture({4032, 3024}, "png"), flatJpeg(250, 180)});
         },
         Outcome::Loads},
        {"picture: nine 8000 x 6000 photos", Loader::UserFile,
         [](auto& d) {
             const QString path = wordFile(d, "Photos.txt", lines(9));
             const QByteArray photo = flatJpeg(8000, 6000);
             for (int m = 0; m < 9; ++m)
                 writeBytes(d.userFolder() + "Photos" + QString::number(m) + ".jpg", photo);
             return path;
         },
         Outcome::Loads},
        {"catalogue: record cut short", Loader::Catalogue,
         [](auto& d) { return catalogue(d, Garden.left(Garden.indexOf("Garden mot 5"))); }, Outcome::InvalidFile},
        {"catalogue: DOS end-of-file byte", Loader::Catalogue, [](auto& d) { return catalogue(d, Garden + '\x1A'); },
         Outcome::Loads},
        {"catalogue: saved with a UTF-8 byte-order mark", Loader::Catalogue,
         [](auto& d) { return catalogue(d, "\xEF\xBB\xBF" + Garden); }, Outcome::Loads},
        {"catalogue: a FIFO", Loader::Catalogue,
         [](auto& d) {
             fifo(d.path() + "Words_f.txt");
             return QString();
         },
         Outcome::InvalidFile},
        {"catalogue: a link to /dev/zero", Loader::Catalogue, [](auto& d) { return catalogueLink(d, "/dev/zero"); },
         Outcome::InvalidFile},
        {"catalogue: 8 MB", Loader::Catalogue,
         [](auto& d) { return catalogue(d, QByteArray(8 << 20, 'x') + "\r\n" + Garden); }, Outcome::InvalidFile},
        {"recording: plain", Loader::Recording, [](auto& d) { return recording(d, wavWith(24, 22050)); },
         Outcome::Plays},
        {"recording: format chunk longer than the file", Loader::Recording,
         [](auto& d) { return recording(d, wavWith(16, 0x7FFF0000)); }, Outcome::Silent},
        {"recording: header cut short", Loader::Recording,
         [](auto& d) { return recording(d, wavWith(24, 22050).left(30)); }, Outcome::Silent},
        {"recording: RIFF size past the end", Loader::Recording,
         [](auto& d) { return recording(d, wavWith(4, 1 << 20)); }, Outcome::Silent},
        {"recording: data size past the end", Loader::Recording,
         [](auto& d) { return recording(d, wavWith(40, 1 << 20)); }, Outcome::Silent},
        {"recording: not PCM", Loader::Recording, [](auto& d) { return recording(d, wavWith(20, 0x55, 2)); },
         Outcome::Silent},
        {"recording: block size that lies", Loader::Recording, [](auto& d) { return recording(d, wavWith(32, 7, 2)); },
         Outcome::Silent},
        {"recording: a text file", Loader::Recording, [](auto& d) { return recording(d, "RIFF is not enough\n"); },
         Outcome::Silent},
        // The audio library waits for ever for the rest of a frame cut short; it plays 8-, 16-,
        // 24- and 32-bit samples, and takes sizes of 0 (a recorder that could not seek back to
        // write them) to mean "to the end of the file".
        {"recording: 16-bit, half a sample at the end", Loader::Recording,
         [](auto& d) { return recording(d, waveBytes({.dropBytes = 1})); }, Outcome::Silent},
        {"recording: 16-bit stereo, half a frame at the end", Loader::Recording,
         [](auto& d) { return recording(d, waveBytes({.channels = 2, .dropBytes = 2})); }, Outcome::Silent},
        {"recording: 8-bit, an odd number of samples", Loader::Recording,
         [](auto& d) { return recording(d, waveBytes({.bits = 8, .dropBytes = 1})); }, Outcome::Plays},
        {"recording: 24-bit", Loader::Recording, [](auto& d) { return recording(d, waveBytes({.bits = 24})); },
         Outcome::Plays},
        {"recording: 24-bit, part of a sample at the end", Loader::Recording,
         [](auto& d) { return recording(d, waveBytes({.bits = 24, .dropBytes = 2})); }, Outcome::Silent},
        {"recording: 32-bit", Loader::Recording, [](auto& d) { return recording(d, waveBytes({.bits = 32})); },
         Outcome::Plays},
        {"recording: streamed sizes", Loader::Recording,
         [](auto& d) { return recording(d, waveBytes({.riffSize = 0, .dataSize = 0})); }, Outcome::Plays},
        {"recording: streamed data size", Loader::Recording,
         [](auto& d) { return recording(d, waveBytes({.dataSize = 0})); }, Outcome::Plays},
        {"recording: streamed sizes, half a sample at the end", Loader::Recording,
         [](auto& d) { return recording(d, waveBytes({.dropBytes = 1, .riffSize = 0, .dataSize = 0})); },
         Outcome::Silent},
        {"recording: sizes of 0xFFFFFFFF", Loader::Recording,
         [](auto& d) { return recording(d, waveBytes({.riffSize = 0xFFFFFFFF, .dataSize = 0xFFFFFFFF})); },
         Outcome::Silent},
        // The audio library skips a chunk it does not use in one read of at most 16 KB.
        {"recording: tags of 16 KB before the samples", Loader::Recording,
         [](auto& d) { return recording(d, waveBytes({.amplitude = 0.5, .tagBytes = 16 * 1024})); }, Outcome::Silent},
        {"recording: tags just under 16 KB before the samples", Loader::Recording,
         [](auto& d) { return recording(d, waveBytes({.amplitude = 0.5, .tagBytes = 16 * 1024 - 8})); },
         Outcome::Plays},
        {"recording: a FIFO", Loader::Recording, [](auto& d) { return fifo(d.userFolder() + "Sons0.wav"); },
         Outcome::Silent},
        {"recording: a folder", Loader::Recording,
         [](auto& d) {
             QDir().mkpath(d.userFolder() + "Sons0.wav");
             return d.userFolder() + "Sons0.wav";
         },
         Outcome::Silent},
    };
    return table;
}

} // namespace

class BadInputTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataFolder> data;
    std::unique_ptr<TestEnvironment> env;

    // The set, or the problem, that the input gives; nothing for a recording.
    SetOrProblem run(const Row& row, const QString& path)
    {
        switch (row.loader) {
        case Loader::UserFile: return loadUserWords(path);
        case Loader::Catalogue: return loadTopic(data->path(), QStringLiteral("Le jardin"));
        case Loader::Recording: playSoundFile(path); break;
        }
        return {};
    }

    void expect(const Row& row, const QString& path, const SetOrProblem& result)
    {
        switch (row.outcome) {
        case Outcome::Loads:
            QVERIFY2(result.set, qPrintable(result.problem.text()));
            for (int i = 0; i < 9; ++i) {
                const Word& word = result.set->words[i];
                if (row.loader == Loader::UserFile)
                    QVERIFY2(QRegularExpression(QStringLiteral("^mot\\d+$")).match(word.shown).hasMatch(),
                             qPrintable(word.shown));
                else
                    QCOMPARE(word.shown, QStringLiteral("Garden mot %1").arg(i));
                QVERIFY(!word.picture.isNull());
                // Decoded no larger than it is shown, whatever its format.
                QVERIFY(word.picture.width() <= LargestPictureShown.width()
                        && word.picture.height() <= LargestPictureShown.height());
            }
            break;
        case Outcome::InvalidFile:
            QVERIFY(!result.set);
            QCOMPARE(result.problem.message, InvalidFile);
            QVERIFY(!result.problem.reason.isEmpty());
            break;
        case Outcome::PicturesNotFound:
        case Outcome::PicturesTooLarge:
        case Outcome::PicturesUnreadable:
            QVERIFY(!result.set);
            QCOMPARE(result.problem.message, row.outcome == Outcome::PicturesNotFound   ? NoPictures
                                             : row.outcome == Outcome::PicturesTooLarge ? PicturesTooLarge
                                                                                        : PicturesUnreadable);
            // The picture is named by its file.
            QVERIFY2(result.problem.reason.endsWith(QStringLiteral(".jpg")), qPrintable(result.problem.reason));
            break;
        case Outcome::Plays: QCOMPARE(env->sounds, QStringList{path}); break;
        case Outcome::Silent: QVERIFY(env->sounds.isEmpty()); break;
        }
        // The loaders say nothing themselves: their callers tell the user.
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(env->beeps, 0);
    }

private Q_SLOTS:
    void init()
    {
        data = std::make_unique<DataFolder>();
        env = std::make_unique<TestEnvironment>(data->path());
    }
    void cleanup()
    {
        env.reset();
        data.reset();
    }

    void eachHostileInputGetsItsMessageInBoundedTimeAndMemory_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(rows().size()); ++i)
            QTest::newRow(rows()[i].name) << i;
    }
    void eachHostileInputGetsItsMessageInBoundedTimeAndMemory()
    {
        QFETCH(int, row);
        const Row& input = rows()[row];
        // The pictures of the catalogue's topic, for the catalogues that load.
        data->writePictures(QStringLiteral("Garden"));
        const QString path = input.make(*data);

        const long memoryBefore = peakMemoryKb();
        QElapsedTimer elapsed;
        elapsed.start();
        SetOrProblem result;
        {
            std::optional<WithoutReadOverride> unreadable;
            if (input.withoutReadOverride)
                unreadable.emplace();
            result = run(input, path);
        }
        // Generous bounds for a shared, sanitised build: what they catch is a whole gigabyte
        // read or decoded, or a wait without end.
        QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed.elapsed())));
        QVERIFY2(peakMemoryKb() - memoryBefore < 100 * 1024,
                 qPrintable(QStringLiteral("peak memory grew by %1 MB").arg((peakMemoryKb() - memoryBefore) / 1024)));
        expect(input, path, result);
    }

    // A word file is read in one encoding, whatever a stray byte says: the words the games and
    // the list maker read from it.
    void aWordFileIsReadInOneEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("words");
        const QStringList animals{QStringLiteral("l’éléphant"), QStringLiteral("le zèbre"), QStringLiteral("l’ours")};
        // "l’ours" pasted from an older editor: its apostrophe is the Windows-1252 byte 146.
        QTest::newRow("UTF-8 with one Windows-1252 byte")
            << QByteArray("l\xE2\x80\x99\xC3\xA9l\xC3\xA9phant\nle z\xC3\xA8"
                          "bre\nl\x92ours\n")
            << animals;
        QTest::newRow("UTF-8 with a byte-order mark and one Windows-1252 byte")
            << QByteArray("\xEF\xBB\xBFl\xE2\x80\x99\xC3\xA9l\xC3\xA9phant\nle z\xC3\xA8"
                          "bre\nl\x92ours\n")
            << animals;
        QTest::newRow("UTF-8 with a Windows-1252 accent") << QByteArray("l\xE2\x80\x99\xC3\xA9l\xC3\xA9phant\nle z\xE8"
                                                                        "bre\nl\xE2\x80\x99ours\n")
                                                          << animals;
        QTest::newRow("Windows-1252") << QByteArray("l\x92\xE9l\xE9phant\nle z\xE8"
                                                    "bre\nl\x92ours\n")
                                      << animals;
        // Two Windows-1252 letters that happen to make one UTF-8 character ("Ã©" reads "é").
        QTest::newRow("Windows-1252 with a pair that reads as UTF-8") << QByteArray("l\x92\xE9l\xE9phant\nle z\xE8"
                                                                                    "bre\nl\x92ours\nA\xC3\xA9\n")
                                                                      << animals + QStringList{QStringLiteral("AÃ©")};
        QTest::newRow("UTF-8 cut in the middle of its last character")
            << QByteArray("l\xE2\x80\x99\xC3\xA9l\xC3\xA9phant\nle z\xC3\xA8"
                          "bre\nl\xE2\x80\x99ours\n\xC3")
            << animals + QStringList{QStringLiteral("Ã")};
    }
    void aWordFileIsReadInOneEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, words);
        QDir().mkpath(data->userFolder());
        const QString path = data->userFolder() + QStringLiteral("Animaux.txt");
        writeBytes(path, bytes);
        const std::optional<UserFileEntries> entries = readUserFileEntries(path);
        QVERIFY(entries);
        QCOMPARE(entries->words, words);
    }

    void aLargePhotoIsDecodedToTheSizeItIsShownAt()
    {
        const QString path = data->path() + QStringLiteral("photo.jpg");
        writeBytes(path, flatJpeg(8000, 6000));
        QCOMPARE(readPicture(path, QSize(252, 182)).size(), QSize(242, 182));
        QCOMPARE(readPicture(path).size(), QSize(485, 364));
        // A picture smaller than its frame keeps its own size.
        writeBytes(path, flatJpeg(250, 180));
        QCOMPARE(readPicture(path, QSize(252, 182)).size(), QSize(250, 180));
    }

    void theShownPictureOfAUserWordFitsItsFrame()
    {
        const QString file =
            data->writeWordFile(QStringLiteral("Grand"), {"a", "b", "c", "d", "e", "f", "g", "h", "i"});
        for (int m = 0; m < 9; ++m)
            writeBytes(data->userFolder() + QStringLiteral("Grand%1.jpg").arg(m), flatJpeg(4000, 3000));
        const SetOrProblem loaded = loadUserWords(file);
        QVERIFY(loaded.set);
        // Held at the size of the largest frame any screen shows it in, and so shown everywhere.
        QCOMPARE(wordPicture(loaded.set->words[0]).size(), QSize(485, 364));
        QCOMPARE(cardPicture(loaded.set->words[0]).picture.size(), QSize(485, 364));
        QVERIFY(!cardPicture(loaded.set->words[0]).square);
    }

    void aPhotoTakenUprightIsShownUpright()
    {
        const QString file =
            wordFileWithPictures(*data, QStringLiteral("Portable"), {uprightPhotoLyingDown(halves({4000, 3000}))});
        const SetOrProblem loaded = loadUserWords(file);
        QVERIFY(loaded.set);
        // Upright and fitted as it stands: the band on top, red on the left.
        const QImage shown = wordPicture(loaded.set->words[0]).toImage();
        QCOMPARE(shown.size(), QSize(485, 364));
        const auto alike = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
        };
        QVERIFY(alike(shown.pixelColor(shown.width() / 2, 5), Qt::black));
        QVERIFY(alike(shown.pixelColor(5, shown.height() / 2), Qt::red));
        QVERIFY(alike(shown.pixelColor(shown.width() - 5, shown.height() / 2), Qt::blue));
    }
};

QTEST_MAIN(BadInputTest)
#include "test_bad_input.moc"
