// SPDX-License-Identifier: GPL-3.0-or-later
// Real sound output: a WAV played through the program's sound routines reaches the audio
// server, and stopSound cuts it off; and a program that played a recording the audio library
// cannot finish loading still ends. Run by with-pulseaudio.sh, which starts a private server
// whose null sink we record from its monitor.

#include "Fixtures.h"

#include "base/MultimediaOutput.h"
#include "base/SharedState.h"
#include "base/Sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

Q_DECLARE_METATYPE(WaveSpec)

namespace {

constexpr int Rate = 22050;

void writeWav(const QString& path, const WaveSpec& spec)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray bytes = waveBytes(spec);
    QCOMPARE(file.write(bytes), bytes.size());
}

// The child process of the tests that the program ends: with "--through-check", the files are
// played by playSoundFile, which checks them first; with "--straight-to-output", they are
// handed to the speakers as they are. One every 300 ms; 300 ms after the last the program
// ends as the menu's "Sortir" ends it, and must then leave.
constexpr int PlayEvery = 300;

int playThenEnd(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(2);
    const bool throughCheck = app.arguments().at(1) == QStringLiteral("--through-check");
    state().SoundsFolder = QFileInfo(args.first()).path() + u'/';
    std::unique_ptr<MultimediaOutput> speakers;
    if (throughCheck)
        prepareSoundOutput();
    else
        speakers = std::make_unique<MultimediaOutput>(state().SoundsFolder + QStringLiteral("Blank.wav"));
    for (int i = 0; i < args.size(); ++i) {
        QTimer::singleShot(PlayEvery * i, &app, [&, i] {
            if (throughCheck)
                playSoundFile(args[i]);
            else
                speakers->play(args[i]);
        });
    }
    QTimer::singleShot(PlayEvery * int(args.size()), &app, &QCoreApplication::quit);
    return app.exec();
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
        writeWav(folder.filePath(QStringLiteral("tone.wav")), {.seconds = 6.0, .amplitude = 0.5});
        writeWav(folder.filePath(QStringLiteral("Blank.wav")), {});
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
        playSound(QStringLiteral("tone.wav"));
        sincePlay.start();
        // A 0.5 sine has an RMS of about 0.35.
        QTRY_VERIFY_WITH_TIMEOUT(recentLevel(100) > 0.2, 3000);

        stopSound();
        QTRY_VERIFY_WITH_TIMEOUT(recentLevel(100) < 0.01, 3000);
        // The six-second tone was cut off long before its end.
        QVERIFY(sincePlay.elapsed() < 4000);
    }

    // The recordings the program's check takes are heard: those it once refused, and the longest
    // list of tags before the samples that the audio library skips.
    void whatTheCheckTakesIsHeard_data()
    {
        QTest::addColumn<WaveSpec>("spec");
        QTest::newRow("24-bit") << WaveSpec{.bits = 24};
        QTest::newRow("streamed sizes") << WaveSpec{.riffSize = 0, .dataSize = 0};
        QTest::newRow("8-bit, an odd number of samples") << WaveSpec{.bits = 8, .dropBytes = 1};
        QTest::newRow("16-bit stereo") << WaveSpec{.channels = 2};
        QTest::newRow("tags just under 16 KB before the samples") << WaveSpec{.tagBytes = 16 * 1024 - 8};
    }
    void whatTheCheckTakesIsHeard()
    {
        QFETCH(WaveSpec, spec);
        spec.seconds = 2;
        spec.amplitude = 0.5;
        const QString path = folder.filePath(QStringLiteral("taken.wav"));
        writeWav(path, spec);
        QTRY_VERIFY_WITH_TIMEOUT(recentLevel(200) < 0.01, 3000);
        playSoundFile(path);
        QTRY_VERIFY_WITH_TIMEOUT(recentLevel(100) > 0.2, 3000);
        stopSound();
        QTRY_VERIFY_WITH_TIMEOUT(recentLevel(100) < 0.01, 3000);
    }

    // The audio library never finishes loading a 16-bit recording that ends in half a sample;
    // once one is stuck, every other sound it lets go of waits for it, at the next change of
    // sound as at the exit.
    void theProgramEndsAfterARecordingTheLibraryCannotFinish_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("files");
        const QStringList oddThenGood{QStringLiteral("odd.wav"), QStringLiteral("short.wav")};
        QTest::newRow("odd, then good, played by the program") << QStringLiteral("--through-check") << oddThenGood;
        QTest::newRow("odd, then good, handed to the speakers")
            << QStringLiteral("--straight-to-output") << oddThenGood;
        QTest::newRow("odd, then two good ones, handed to the speakers")
            << QStringLiteral("--straight-to-output") << (oddThenGood + QStringList{QStringLiteral("Blank.wav")});
    }
    void theProgramEndsAfterARecordingTheLibraryCannotFinish()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, files);
        writeWav(folder.filePath(QStringLiteral("odd.wav")), {.seconds = 0.5, .amplitude = 0.5, .dropBytes = 1});
        writeWav(folder.filePath(QStringLiteral("short.wav")), {.seconds = 0.2, .amplitude = 0.5});
        QStringList args{mode};
        for (const QString& name : files)
            args.append(folder.filePath(name));

        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        if (mode == QStringLiteral("--straight-to-output")) {
            // The stuck recording is left to the end of the process on purpose, so that the exit
            // need not wait for it: in a sanitizer build that is a leak by design here. (The
            // program's own check refuses such a recording before the library sees it.)
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               sanitizer + (sanitizer.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
            program.setProcessEnvironment(environment);
        }
        program.start(QCoreApplication::applicationFilePath(), args);
        QVERIFY(program.waitForStarted(5000));
        // It plays for a second or so; an exit that waits for the stuck recording never comes.
        const bool ended = program.waitForFinished(15000);
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(ended, "the program did not end");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]).startsWith("--"))
        return playThenEnd(argc, argv);
    QApplication app(argc, argv);
    AudioOutputTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_audio_output.moc"
