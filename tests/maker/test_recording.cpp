// SPDX-License-Identifier: GPL-3.0-or-later
// A word recorded through the maker's own recording path, from a real audio server: the
// microphone is a pipe (tests/maker/with-pipe-microphone.sh) fed with a known recording, quiet
// before and after a tone. What the maker keeps is a WAV file the games play, holding exactly
// that tone with the quiet trimmed to a short breath at either end.

#include "MakerTestSupport.h"

#include "base/Sound.h"
#include "maker/Voice.h"

#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace makertest;

namespace {

// Sounds handed to the speakers.
class Listener : public SoundOutput
{
public:
    void play(const QString& path) override { played.append(path); }
    QStringList played;
};

} // namespace

class RecordingTest : public QObject
{
    Q_OBJECT

    int microphone = -1;
    QByteArray pending; // samples not yet taken by the pipe

    void say(const std::vector<qint16>& samples)
    {
        pending.append(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * 2));
    }

    // Writes what the pipe takes now, without waiting; true when nothing is left to write.
    bool pump()
    {
        const ssize_t written = ::write(microphone, pending.constData(), std::size_t(pending.size()));
        if (written > 0)
            pending.remove(0, written);
        return pending.isEmpty();
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QByteArray pipe = qgetenv("LUDOMOT_TEST_MICROPHONE");
        QVERIFY2(!pipe.isEmpty(), "run by with-pipe-microphone.sh");
        microphone = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY2(microphone >= 0, "the pipe microphone cannot be opened");
    }
    void cleanupTestCase() { ::close(microphone); }

    void aWordRecordedIsKeptTrimmedAsTheGamesWave()
    {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        QVERIFY(!device.isNull());
        VoiceRecorder recorder;
        QString error;
        QVERIFY2(recorder.start(device, &error), qPrintable(error));

        // The pipe delivers only what is written into it: quiet until the recorder hears it.
        QTRY_VERIFY_WITH_TIMEOUT((pump() && (say(silence(0.05)), true), recorder.samplesRecorded() > 0), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(pump(), 10000);

        const std::vector<qint16> word = tone(1.0, 440, 0.5);
        const std::vector<qint16> heard = joined({silence(0.4), word, silence(0.6)});
        const qint64 before = recorder.samplesRecorded();
        say(heard);
        QTRY_VERIFY_WITH_TIMEOUT(pump() && recorder.samplesRecorded() >= before + qint64(heard.size()), 10000);
        const QByteArray wave = recorder.stop(&error);
        QVERIFY2(!wave.isEmpty(), qPrintable(error));

        const std::optional<Wave> kept = readWave(wave);
        QVERIFY2(kept, "a 16-bit mono PCM WAV file");
        QCOMPARE(kept->rate, 22050);
        // The tone, 50 ms of quiet before it and 100 ms after, to the 10 ms the trim looks at.
        const double seconds = double(kept->samples.size()) / kept->rate;
        QVERIFY2(std::abs(seconds - 1.15) <= 0.02, qPrintable(QString::number(seconds)));
        // The tone itself, sample for sample.
        const auto start = std::search(kept->samples.begin(), kept->samples.end(), word.begin(), word.begin() + 2205);
        QVERIFY2(start != kept->samples.end(), "the known tone is in the recording");
        const auto at = std::size_t(start - kept->samples.begin());
        QVERIFY2(std::abs(double(at) / kept->rate - 0.05) <= 0.01, qPrintable(QString::number(at)));
        QVERIFY(std::equal(word.begin(), word.end(), kept->samples.begin() + qsizetype(at)));
        QCOMPARE(rms(kept->samples, 0, at), 0.0);
        QCOMPARE(rms(kept->samples, at + word.size(), kept->samples.size() - at - word.size()), 0.0);

        // The games take it as a word's recording.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("mot0.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wave);
        file.close();
        Listener listener;
        setSoundOutput(&listener);
        playSoundFile(path);
        setSoundOutput(nullptr);
        QCOMPARE(listener.played, QStringList{path});
    }
};

QTEST_MAIN(RecordingTest)
#include "test_recording.moc"
