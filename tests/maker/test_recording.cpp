// SPDX-License-Identifier: GPL-3.0-or-later
// A word recorded through the maker's own recording path, from a real audio server: the
// microphone is a pipe (tests/maker/with-pipe-microphone.sh) fed with known sound. What the
// maker keeps is a WAV file the games play, holding exactly that sound with the quiet trimmed
// to a short breath at either end; a recording that runs to its limit, a microphone that hears
// nothing, one pulled out in the middle of a word, a sound server that goes away and a quit in
// the middle of a recording each end the recording cleanly, keeping what was said.

#include "MakerTestSupport.h"
#include "TestEnvironment.h"

#include "base/Sound.h"
#include "maker/MakerWindow.h"
#include "maker/Voice.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaDevices>
#include <QProcess>
#include <QPushButton>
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

// The far end of the pipe microphone: what is said into it reaches the sound server as fast as
// the pipe takes it.
class Microphone
{
public:
    ~Microphone() { close(); }

    bool open()
    {
        m_pipe = ::open(qgetenv("LUDOMOT_TEST_MICROPHONE").constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        return m_pipe >= 0;
    }
    void close()
    {
        if (m_pipe >= 0)
            ::close(m_pipe);
        m_pipe = -1;
        m_pending.clear();
    }

    void say(const std::vector<qint16>& samples)
    {
        m_pending.append(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * 2));
    }

    // Writes what the pipe takes now, without waiting; true when nothing is left to write.
    bool pump()
    {
        const ssize_t written = ::write(m_pipe, m_pending.constData(), std::size_t(m_pending.size()));
        if (written > 0)
            m_pending.remove(0, written);
        return m_pending.isEmpty();
    }

    // Pulls the microphone out of the sound server, or plugs it in again, and waits until the
    // desktop's inputs show it.
    static bool plug(bool in)
    {
        const int status = QProcess::execute(QString::fromLocal8Bit(qgetenv("LUDOMOT_TEST_MICROPHONE_PLUG")),
                                             {in ? QStringLiteral("plug") : QStringLiteral("unplug")});
        return status == 0;
    }

private:
    int m_pipe = -1;
    QByteArray m_pending;
};

bool listed(const QAudioDevice& device)
{
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    return std::find(inputs.begin(), inputs.end(), device) != inputs.end();
}

} // namespace

class RecordingTest : public QObject
{
    Q_OBJECT

    Microphone microphone;

    // Says samples and waits until recorder has taken them all.
    bool hear(const VoiceRecorder& recorder, const std::vector<qint16>& samples)
    {
        const qint64 before = recorder.samplesRecorded();
        microphone.say(samples);
        return QTest::qWaitFor(
            [&] { return microphone.pump() && recorder.samplesRecorded() >= before + qint64(samples.size()); }, 20000);
    }

    // The pipe delivers only what is written into it: quiet until the recorder hears it.
    bool firstSound(const VoiceRecorder& recorder)
    {
        const bool heard = QTest::qWaitFor(
            [&] {
                if (microphone.pump())
                    microphone.say(silence(0.05));
                return recorder.samplesRecorded() > 0;
            },
            10000);
        return heard && QTest::qWaitFor([&] { return microphone.pump(); }, 10000);
    }

    // The maker, its list holding one word with the games' recording of "la chèvre".
    struct Maker
    {
        TestEnvironment env;
        Answers answers;
        std::unique_ptr<MakerWindow> window;
        QByteArray oldVoice;

        Maker()
        {
            answers.microphone = QMediaDevices::defaultAudioInput();
            window = std::make_unique<MakerWindow>(QStringLiteral(LUDOMOT_DATA_DIR), answers.prompts());
            window->show();
            window->addButton->click();
            window->searchEdit->setText(QStringLiteral("la chèvre"));
            window->takeBuiltInButton->click();
            oldVoice = window->list()[0].recording;
        }
        ~Maker()
        {
            answers.unsaved.push_back(UnsavedChanges::Discard);
            window.reset();
        }
        const VoiceRecorder& recorder() const { return window->recorder(); }
        QByteArray voice() const { return window->list()[0].recording; }
    };

private Q_SLOTS:
    // Each test plugs in a fresh microphone: nothing another test said is still in its pipe.
    void init()
    {
        QVERIFY(Microphone::plug(false));
        QVERIFY(Microphone::plug(true));
        QTRY_VERIFY_WITH_TIMEOUT(!QMediaDevices::defaultAudioInput().isNull(), 10000);
        QVERIFY2(microphone.open(), "the pipe microphone cannot be opened");
    }
    void cleanup() { microphone.close(); }

    void aWordRecordedIsKeptTrimmedAsTheGamesWave()
    {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        QVERIFY(!device.isNull());
        VoiceRecorder recorder;
        QString error;
        QVERIFY2(recorder.start(device, &error), qPrintable(error));
        QVERIFY(firstSound(recorder));

        const std::vector<qint16> word = tone(1.0, 440, 0.5);
        QVERIFY(hear(recorder, joined({silence(0.4), word, silence(0.6)})));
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

    // A teacher who forgets "Arrêter": the recording stops at its limit and keeps all of it.
    void aRecordingThatRunsToItsLimitEndsByItselfAndIsKept()
    {
        Maker maker;
        maker.window->recordButton->click();
        QVERIFY(maker.recorder().isRecording());
        QVERIFY(firstSound(maker.recorder()));
        const std::vector<qint16> talk = tone(LongestRecordingSeconds + 1.0, 330, 0.4);
        microphone.say(talk);
        QTRY_VERIFY_WITH_TIMEOUT((microphone.pump(), !maker.recorder().isRecording()), 30000);

        QCOMPARE(maker.window->recordButton->text(), QStringLiteral("● Enregistrer ma voix"));
        const std::optional<Wave> kept = readWave(maker.voice());
        QVERIFY2(kept, "a 16-bit mono PCM WAV file");
        // Fifteen seconds from the start, less the quiet before the tone (under a second), the
        // tone sounding to the end.
        const double seconds = double(kept->samples.size()) / kept->rate;
        QVERIFY2(seconds > LongestRecordingSeconds - 1 && seconds <= LongestRecordingSeconds,
                 qPrintable(QString::number(seconds)));
        QVERIFY(rms(kept->samples, kept->samples.size() - 2205, 2205) > 0.2);
        QCOMPARE(maker.answers.told,
                 QStringList{QStringLiteral("L'enregistrement s'est arrêté de lui-même au bout de 15 secondes.")});
    }

    // A microphone that hears nothing says so while the recording goes on, at its time exactly.
    void aMicrophoneThatHearsNothingSaysSo()
    {
        Maker maker;
        maker.window->recordButton->click();
        QVERIFY(firstSound(maker.recorder()));
        QVERIFY(hear(maker.recorder(), silence(0.5)));
        maker.env.clock.advance(QuietWarningMs - 1);
        QCOMPARE(maker.window->voiceState->text(), QStringLiteral("Parlez maintenant… puis « Arrêter »."));
        maker.env.clock.advance(1);
        QCOMPARE(maker.window->voiceState->text(),
                 QStringLiteral("⚠ Le micro n'entend rien : est-il branché, et son volume levé ?"));

        // Once something is heard, the same wait says nothing.
        maker.window->recordButton->click();
        maker.window->recordButton->click();
        QVERIFY(hear(maker.recorder(), tone(0.3, 440, 0.5)));
        maker.env.clock.advance(QuietWarningMs);
        QCOMPARE(maker.window->voiceState->text(), QStringLiteral("Parlez maintenant… puis « Arrêter »."));
        maker.window->recordButton->click();
        QVERIFY(!maker.recorder().isRecording());
    }

    // The microphone pulled out before, in the middle of and at the end of a word.
    void aMicrophonePulledOutEndsTheRecordingKeepingWhatWasSaid_data()
    {
        QTest::addColumn<bool>("spoken");
        QTest::addColumn<bool>("stopAtOnce");
        QTest::newRow("in the middle of a word") << true << false;
        QTest::newRow("before a word") << false << false;
        QTest::newRow("as Arrêter is pressed") << true << true;
    }
    void aMicrophonePulledOutEndsTheRecordingKeepingWhatWasSaid()
    {
        QFETCH(bool, spoken);
        QFETCH(bool, stopAtOnce);
        Maker maker;
        const QAudioDevice device = maker.answers.microphone;
        maker.window->recordButton->click();
        QVERIFY(firstSound(maker.recorder()));
        const std::vector<qint16> word = tone(0.5, 440, 0.5);
        QVERIFY(hear(maker.recorder(), spoken ? joined({silence(0.2), word}) : silence(0.3)));

        microphone.close();
        QVERIFY(Microphone::plug(false));
        // At once, before the maker has had a moment to notice; or once the desktop shows it.
        if (stopAtOnce)
            maker.window->recordButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!listed(device), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!maker.recorder().isRecording(), 10000);

        QCOMPARE(maker.answers.told.size(), stopAtOnce ? 0 : 1);
        if (spoken) {
            const std::optional<Wave> kept = readWave(maker.voice());
            QVERIFY2(kept, "what was said is kept");
            QVERIFY(std::search(kept->samples.begin(), kept->samples.end(), word.begin(), word.end())
                    != kept->samples.end());
            if (!stopAtOnce)
                QCOMPARE(maker.answers.told[0],
                         QStringLiteral("Le micro s'est arrêté pendant l'enregistrement "
                                        "(débranché ?) : ce qui a été dit jusque-là est gardé."));
        } else {
            QCOMPARE(maker.voice(), maker.oldVoice);
            QCOMPARE(maker.answers.told[0],
                     QStringLiteral("Le micro s'est arrêté pendant l'enregistrement (débranché ?) avant d'avoir "
                                    "entendu un mot : la voix du mot n'a pas changé."));
        }

        // Recording again with the microphone still out says so and changes nothing.
        const QByteArray voice = maker.voice();
        maker.answers.told.clear();
        maker.window->recordButton->click();
        QVERIFY(!maker.recorder().isRecording());
        QCOMPARE(maker.answers.told.size(), 1);
        QVERIFY(maker.answers.told[0].startsWith(QStringLiteral("Aucun micro")));
        QCOMPARE(maker.voice(), voice);
    }

    // Quitting in the middle of a word stops the recording and asks about the list holding it.
    void quittingWhileRecordingStopsAndAsksToSave()
    {
        Maker maker;
        maker.window->recordButton->click();
        QVERIFY(firstSound(maker.recorder()));
        const std::vector<qint16> word = tone(0.5, 440, 0.5);
        QVERIFY(hear(maker.recorder(), joined({silence(0.2), word})));

        Answers& answers = maker.answers;
        answers.unsaved.push_back(UnsavedChanges::Cancel);
        QTest::keyClick(maker.window.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(answers.unsaved.empty()); // asked
        QVERIFY(maker.window->isVisible());
        QVERIFY(!maker.recorder().isRecording());
        const std::optional<Wave> kept = readWave(maker.voice());
        QVERIFY2(kept, "what was said is in the list it asked about");
        QVERIFY(std::search(kept->samples.begin(), kept->samples.end(), word.begin(), word.end())
                != kept->samples.end());

        // Asked again (no recording now), the answer closes the window.
        maker.window->recordButton->click();
        QVERIFY(maker.recorder().isRecording());
        answers.unsaved.push_back(UnsavedChanges::Discard);
        QTest::keyClick(maker.window.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!maker.window->isVisible());
        QVERIFY(!maker.recorder().isRecording());
    }

    // Last: the sound server goes away (restarted, or the session ends) in the middle of a word;
    // the recording's input goes with it.
    void theSoundServerGoingAwayEndsTheRecordingKeepingWhatWasSaid()
    {
        Maker maker;
        maker.window->recordButton->click();
        QVERIFY(firstSound(maker.recorder()));
        const std::vector<qint16> word = tone(0.5, 440, 0.5);
        QVERIFY(hear(maker.recorder(), joined({silence(0.2), word})));
        microphone.close();
        QCOMPARE(QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("exit")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!maker.recorder().isRecording(), 10000);

        const std::optional<Wave> kept = readWave(maker.voice());
        QVERIFY2(kept, "what was said is kept");
        QVERIFY(std::search(kept->samples.begin(), kept->samples.end(), word.begin(), word.end())
                != kept->samples.end());
        QCOMPARE(maker.answers.told,
                 QStringList{QStringLiteral("Le micro s'est arrêté pendant l'enregistrement "
                                            "(débranché ?) : ce qui a été dit jusque-là est gardé.")});
    }
};

QTEST_MAIN(RecordingTest)
#include "test_recording.moc"
