// SPDX-License-Identifier: GPL-3.0-or-later
// The data the program ships: the catalogue of 78 topics, a picture and a card picture for
// every word, a recording for every word and letter, the effect sounds and the music.

#include "TestEnvironment.h"

#include "base/SharedState.h"
#include "dialogs/OnScreenKeyboard.h"
#include "words/FieldReader.h"
#include "words/TopicTable.h"
#include "words/WordSet.h"

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTest>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

struct Topic
{
    QString title;
    QString folder;
    QStringList words;
};

QList<Topic> readCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    FieldReader reader(decodeWindows1252(file.readAll()));
    QList<Topic> topics;
    while (!reader.atEnd()) {
        Topic topic{reader.next(), reader.next(), {}};
        for (int n = 0; n < 9 && !reader.atEnd(); ++n)
            topic.words.append(reader.next());
        topics.append(topic);
    }
    return topics;
}

struct Wav
{
    int channels = 0;
    int rate = 0;
    int bits = 0;
    double seconds = 0;
    double rms = 0;        // 0..1
    QList<double> samples; // -1..1
};

// A PCM WAV file's format and loudness; nothing when it is not one.
std::optional<Wav> readWav(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    auto byte = [&](qsizetype at) { return quint32(quint8(bytes[at])); };
    auto u16 = [&](qsizetype at) { return quint16(byte(at) | byte(at + 1) << 8); };
    auto u32 = [&](qsizetype at) { return u16(at) | quint32(u16(at + 2)) << 16; };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wav wav;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        const qsizetype body = at + 8;
        if (body + size > bytes.size())
            return std::nullopt;
        if (id == "fmt ") {
            if (u16(body) != 1)
                return std::nullopt; // not PCM
            wav.channels = u16(body + 2);
            wav.rate = static_cast<int>(u32(body + 4));
            wav.bits = u16(body + 14);
        } else if (id == "data") {
            if (wav.bits != 16 || wav.channels < 1 || wav.rate < 1)
                return std::nullopt;
            const qsizetype samples = size / 2;
            double sum = 0;
            wav.samples.reserve(samples);
            for (qsizetype i = 0; i < samples; ++i) {
                const double v = qint16(u16(body + 2 * i)) / 32768.0;
                sum += v * v;
                wav.samples.append(v);
            }
            wav.seconds = double(samples) / wav.channels / wav.rate;
            wav.rms = samples ? std::sqrt(sum / samples) : 0;
            return wav;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// How far, in mean levels of 0..255 per colour over blocks of 10 x 10 pixels of the picture, a
// card's middle may lie from its picture: the JPEG compression of both and the two scalings
// (1.3 at most), not a change of what is shown (a card cut 19 pixels a side: 3 or more).
constexpr double MostCardDifference = 2.0;

// The rates a WAV player takes without a second thought.
bool isCommonRate(int rate) { return QList<int>{8000, 11025, 16000, 22050, 32000, 44100, 48000}.contains(rate); }

// How prompt and how loud a spoken recording is, measured as the sound tool measures it
// (tools/sounds/measure.py): the speech runs from the first to the last 5 ms stretch whose level
// reaches -75 dBFS, under the voice's faintest final releases; the loudness is the mean power of
// half-overlapping 50 ms blocks, leaving out blocks under -60 dBFS and then those more than 10 dB
// under the mean of the rest.
struct Speech
{
    double leadMs = 0;
    double tailMs = 0;
    double loudnessDb = 0;
};

std::optional<Speech> measureSpeech(const Wav& wav)
{
    const qsizetype window = qRound(wav.rate * 0.005);
    const double threshold = window * std::pow(10.0, -75.0 / 10);
    qsizetype first = -1, last = -1;
    QList<double> powerBefore{0};
    for (double v : wav.samples)
        powerBefore.append(powerBefore.last() + v * v);
    for (qsizetype start = 0; start + window <= wav.samples.size(); ++start) {
        if (powerBefore[start + window] - powerBefore[start] >= threshold) {
            if (first < 0)
                first = start;
            last = start + window - 1;
        }
    }
    if (first < 0)
        return std::nullopt;
    const qsizetype block = wav.rate / 20, hop = block / 2;
    QList<double> powers;
    for (qsizetype start = 0; start + block <= wav.samples.size(); start += hop) {
        double sum = 0;
        for (qsizetype i = start; i < start + block; ++i)
            sum += wav.samples[i] * wav.samples[i];
        if (sum / block > std::pow(10.0, -60.0 / 10))
            powers.append(sum / block);
    }
    if (powers.isEmpty())
        return std::nullopt;
    const double mean = std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size();
    double kept = 0;
    int count = 0;
    for (double power : powers) {
        if (power > mean / 10) {
            kept += power;
            ++count;
        }
    }
    return Speech{first * 1000.0 / wav.rate, (wav.samples.size() - 1 - last) * 1000.0 / wav.rate,
                  10 * std::log10(kept / count)};
}

} // namespace

class ContentTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    QList<Topic> topics;

private Q_SLOTS:
    void initTestCase() { topics = readCatalogue(QStringLiteral(LUDOMOT_DATA_DIR "Words_f.txt")); }
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void catalogueHoldsTheSeventyEightTopics()
    {
        QCOMPARE(topics.size(), BuiltInTopicCount);
        QSet<QString> expected;
        for (int i = 0; i < BuiltInTopicCount; ++i)
            expected.insert(topicTitleOf(i));
        QSet<QString> titles;
        QSet<QString> folders;
        for (const Topic& topic : topics) {
            titles.insert(topic.title);
            folders.insert(topic.folder);
            QCOMPARE(topic.words.size(), 9);
            for (const QString& word : topic.words) {
                QVERIFY2(!word.trimmed().isEmpty(), qPrintable(topic.title));
                QVERIFY2(word.size() <= 22, qPrintable(word));
            }
            QCOMPARE(QSet<QString>(topic.words.begin(), topic.words.end()).size(), 9);
        }
        QCOMPARE(titles, expected);
        QCOMPARE(folders.size(), BuiltInTopicCount);
    }

    // The guess-what answer is typed with the letter keys, the accent keys (in the case of the
    // word's letter), space, apostrophe and hyphen; "oe" stands for the ligature. A built-in
    // word with any other character could never be answered.
    void everyWordIsTypeableInGuessWhat()
    {
        QString typeable = QStringLiteral("abcdefghijklmnopqrstuvwxyz\u0153");
        for (int k = 0; k < AccentKeyCount; ++k)
            typeable.append(QChar(accentKeyTag(k)));
        typeable += typeable.toUpper() + QStringLiteral(" '-");
        QStringList untypeable;
        for (const Topic& topic : topics) {
            for (const QString& word : topic.words) {
                for (const QChar c : word) {
                    if (!typeable.contains(c))
                        untypeable.append(word + QStringLiteral(" (") + c + u')');
                }
            }
        }
        QVERIFY2(untypeable.isEmpty(), qPrintable(untypeable.join(u'\n')));
    }

    void everyWordHasItsPictureAndCardPicture()
    {
        QStringList problems;
        for (const Topic& topic : topics) {
            for (int n = 0; n < 9; ++n) {
                const QString base = state().PicturesFolder + topic.folder + u'/' + topic.folder + QString::number(n);
                const QList<std::pair<QString, QSize>> pictures{{base + QStringLiteral(".jpg"), QSize(250, 180)},
                                                                {base + QStringLiteral("a.jpg"), QSize(184, 138)}};
                for (const auto& [path, size] : pictures) {
                    QImageReader reader(path);
                    const QImage image = reader.read();
                    if (image.isNull() || image.size() != size)
                        problems.append(path);
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // A card is the whole word picture, fitted to the card's width, the background carried on
    // above and below: the card's middle, made the picture's size again, is the picture. A card
    // cut from a larger drawing of the subject shows it bigger and differs at once.
    void everyCardShowsItsWholePicture()
    {
        const QSize compared(25, 18); // blocks of 10 x 10 pixels of the picture
        QStringList problems;
        for (const Topic& topic : topics) {
            for (int n = 0; n < 9; ++n) {
                const QString base = state().PicturesFolder + topic.folder + u'/' + topic.folder + QString::number(n);
                const QImage picture = QImage(base + QStringLiteral(".jpg")).convertToFormat(QImage::Format_RGB32);
                const QImage card = QImage(base + QStringLiteral("a.jpg")).convertToFormat(QImage::Format_RGB32);
                if (picture.isNull() || card.isNull())
                    continue; // named by everyWordHasItsPictureAndCardPicture
                const double fittedHeight = double(card.width()) * picture.height() / picture.width();
                const QRect middle(0, qRound((card.height() - fittedHeight) / 2), card.width(), qRound(fittedHeight));
                const QImage fromCard =
                    card.copy(middle).scaled(compared, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                const QImage fromPicture = picture.scaled(compared, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                double difference = 0;
                for (int y = 0; y < compared.height(); ++y) {
                    for (int x = 0; x < compared.width(); ++x) {
                        const QRgb a = fromCard.pixel(x, y), b = fromPicture.pixel(x, y);
                        difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                                      + std::abs(qBlue(a) - qBlue(b));
                    }
                }
                difference /= 3.0 * compared.width() * compared.height();
                if (difference > MostCardDifference)
                    problems.append(QStringLiteral("%1 (%2): the card differs from its picture by %3 levels")
                                        .arg(base, topic.words.value(n))
                                        .arg(difference, 0, 'f', 1));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void everyTopicLoads()
    {
        for (int i = 0; i < BuiltInTopicCount; ++i) {
            const SetOrProblem loaded = loadTopic(state().AppFolder, topicTitleOf(i));
            QVERIFY2(loaded.set, qPrintable(topicTitleOf(i) + u' ' + loaded.problem.text()));
        }
    }

    void theGamesOwnPicturesDecode()
    {
        for (const char* name :
             {"santa fe stucco.bmp", "blue.jpg", "red.jpg", "question_mark.jpg", "menu.jpg", "cover.jpg", "icon.png"}) {
            QVERIFY2(!QImageReader(state().PicturesFolder + QLatin1String(name)).read().isNull(), name);
        }
    }

    void everyWordHasARecording()
    {
        QStringList problems;
        for (const Topic& topic : topics) {
            for (int n = 0; n < 9; ++n) {
                const QString path = state().SoundsFolder + topic.folder + u'/' + topic.folder + QString::number(n)
                                     + QStringLiteral(".wav");
                const std::optional<Wav> wav = readWav(path);
                if (!wav || wav->channels != 1 || !isCommonRate(wav->rate) || wav->seconds < 0.15 || wav->seconds > 4
                    || wav->rms < 0.01)
                    problems.append(path + u' ' + topic.words.value(n));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // A word is heard the moment its button is pressed and the next sound may follow soon after:
    // every word and letter starts within 10 ms of its first sound and ends within 200 ms of its
    // last (the voice's faint final releases count as sound, so the tail after them is kept
    // short, but long enough for their own fading out), and none is louder or quieter than the
    // others by more than 1 dB.
    void spokenRecordingsArePromptAndEven()
    {
        QStringList paths;
        for (const Topic& topic : topics) {
            for (int n = 0; n < 9; ++n)
                paths.append(topic.folder + u'/' + topic.folder + QString::number(n) + QStringLiteral(".wav"));
        }
        for (int code = 'A'; code <= 'Z'; ++code)
            paths.append(QStringLiteral("Alphabet/Alphabet%1.wav").arg(code));
        QStringList problems;
        double quietest = 0, loudest = -200;
        QString quietestPath, loudestPath;
        for (const QString& path : paths) {
            const std::optional<Wav> wav = readWav(state().SoundsFolder + path);
            const std::optional<Speech> speech = wav ? measureSpeech(*wav) : std::nullopt;
            if (!speech) {
                problems.append(path + QStringLiteral(": no sound"));
                continue;
            }
            if (speech->leadMs > 10)
                problems.append(path + QStringLiteral(": %1 ms before the first sound").arg(speech->leadMs));
            if (speech->tailMs > 200)
                problems.append(path + QStringLiteral(": %1 ms after the last sound").arg(speech->tailMs));
            if (speech->loudnessDb < quietest) {
                quietest = speech->loudnessDb;
                quietestPath = path;
            }
            if (speech->loudnessDb > loudest) {
                loudest = speech->loudnessDb;
                loudestPath = path;
            }
        }
        if (loudest - quietest > 1.0)
            problems.append(QStringLiteral("loudness from %1 dB (%2) to %3 dB (%4)")
                                .arg(quietest)
                                .arg(quietestPath)
                                .arg(loudest)
                                .arg(loudestPath));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void lettersEffectsAndMusicDecode()
    {
        QStringList names;
        for (int code = 'A'; code <= 'Z'; ++code)
            names.append(QStringLiteral("Alphabet/Alphabet%1.wav").arg(code));
        // clang-format off
        names << "dingdong.wav" << "error.wav" << "success.wav" << "laugh.wav" << "complete.wav" << "uhu.wav"
              << "click.wav" << "Blank.wav" << "Music.wav";
        // clang-format on
        for (const QString& name : names) {
            const std::optional<Wav> wav = readWav(state().SoundsFolder + name);
            QVERIFY2(wav && wav->seconds > 0, qPrintable(name));
            QCOMPARE(wav->rms < 0.001, name == QStringLiteral("Blank.wav"));
        }
        const std::optional<Wav> music = readWav(state().SoundsFolder + QStringLiteral("Music.wav"));
        QVERIFY(music->seconds < 16.05 && music->seconds > 15);
    }
};

QTEST_MAIN(ContentTest)
#include "test_content.moc"
