// SPDX-License-Identifier: GPL-3.0-or-later
// Real sound output: a WAV played through the program's sound routines reaches the audio
// server, and StopSound cuts it off. Run by with-pulseaudio.sh, which starts a private
// server whose null sink we record from its monitor.

#include "base/SharedState.h"
#include "base/Sound.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

constexpr int Rate = 22050;

void writeWav(const QString& path, double seconds, double amplitude)
{
    const int samples = static_cast<int>(seconds * Rate);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 dataBytes = samples * 2;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(Rate) << quint32(Rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (int i = 0; i < samples; ++i)
        out << qint16(std::lround(amplitude * 32767 * std::sin(2 * M_PI * 440 * i / Rate)));
}

} // namespace

class AudioOutputTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    QProcess recorder;
    QByteArray recording;

    // Loudness (RMS, 0..1) of the last ms milliseconds recorded.
    double recentLevel(int ms)
    {
        recording += recorder.readAllStandardOutput();
        const qsizetype wanted = qsizetype(Rate) * ms / 1000 * 2;
        const qsizetype count = std::min(wanted, recording.size() & ~qsizetype(1)) / 2;
        if (count == 0)
            return 0;
        const auto* samples =
            reinterpret_cast<const qint16*>(recording.constData() + (recording.size() & ~qsizetype(1))) - count;
        double sum = 0;
        for (qsizetype i = 0; i < count; ++i)
            sum += double(samples[i]) * samples[i];
        return std::sqrt(sum / count) / 32768.0;
    }

    qint64 recordedMs()
    {
        recording += recorder.readAllStandardOutput();
        return recording.size() / 2 * 1000 / Rate;
    }

private Q_SLOTS:
    void initTestCase()
    {
        state().SoundsFolder = folder.path() + u'/';
        writeWav(folder.filePath(QStringLiteral("tone.wav")), 6.0, 0.5);
        writeWav(folder.filePath(QStringLiteral("Blank.wav")), 0.1, 0.0);
        prepareSoundOutput();

        recorder.start(QStringLiteral("parec"),
                       {QStringLiteral("-d"), QStringLiteral("null.monitor"), QStringLiteral("--raw"),
                        QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                        QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
        QVERIFY2(recorder.waitForStarted(5000), "parec is needed to record the audio server");
    }

    void cleanupTestCase()
    {
        recorder.kill();
        recorder.waitForFinished();
    }

    void aPlayedSoundIsHeardAndStopSoundCutsItOff()
    {
        // The monitor delivers silence until something plays.
        QTRY_VERIFY_WITH_TIMEOUT(recordedMs() >= 200, 5000);
        QVERIFY(recentLevel(200) < 0.01);

        QElapsedTimer sincePlay;
        PlaySound(QStringLiteral("tone.wav"));
        sincePlay.start();
        // A 0.5 sine has an RMS of about 0.35.
        QTRY_VERIFY_WITH_TIMEOUT(recentLevel(100) > 0.2, 3000);

        StopSound();
        QTRY_VERIFY_WITH_TIMEOUT(recentLevel(100) < 0.01, 3000);
        // The six-second tone was cut off long before its end.
        QVERIFY(sincePlay.elapsed() < 4000);
    }
};

QTEST_MAIN(AudioOutputTest)
#include "test_audio_output.moc"
