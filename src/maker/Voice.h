// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's own voice: a word recorded from the microphone, its silence trimmed at both
// ends, kept as the games' WAV (16-bit PCM, mono).

#include "base/Timer.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QAudioSource;
class QIODevice;

constexpr int VoiceSampleRate = 22050;
// A word takes a second or two; recording stops by itself after this.
constexpr int LongestRecordingSeconds = 15;
// A recording that has heard nothing but quiet for this long says so: the microphone may be
// unplugged, muted or turned down.
constexpr int QuietWarningMs = 3000;

// samples without the quiet at either end, keeping a short breath of it (50 ms before the
// sound, 100 ms after) so that the word does not start or end abruptly. Empty when nothing
// rises above the quiet.
std::vector<qint16> trimSilence(const std::vector<qint16>& samples, int sampleRate);

// 16-bit mono PCM samples as a WAV file.
QByteArray waveFile(const std::vector<qint16>& samples, int sampleRate);

// Why a recording ended without being asked to.
enum class RecordingEnd {
    Full,          // it reached LongestRecordingSeconds
    MicrophoneGone // the microphone was unplugged, or the sound server went away
};

// Records from one microphone. The program records from the desktop's default input; a test
// hands in the device it wants.
//
// The audio source is never read once it has failed or its device has gone (the sound server
// takes the source's input device away with it), and a recording that ends by itself is
// reported after the audio source's own signal has returned, so the owner may stop it there.
class VoiceRecorder : public QObject
{
    Q_OBJECT
public:
    explicit VoiceRecorder(QObject* parent = nullptr);
    ~VoiceRecorder() override;

    // Starts recording from device. False, with error saying why, when there is no microphone
    // or it cannot be opened.
    bool start(const QAudioDevice& device, QString* error);
    bool isRecording() const { return m_source != nullptr; }
    // The samples heard so far.
    qint64 samplesRecorded() const { return static_cast<qint64>(m_samples.size()); }
    // Whether anything but quiet has been heard since the recording started.
    bool heardSomething() const { return m_heardSomething; }

    // Stops, and gives what was recorded, trimmed, as a WAV file; empty, with error saying why,
    // when nothing but silence was heard. Stopping a recording that has ended by itself gives
    // what it had recorded until then.
    QByteArray stop(QString* error);

Q_SIGNALS:
    // The loudness of the latest samples, 0 to 1, while recording.
    void levelChanged(double level);
    // Nothing but quiet for QuietWarningMs since the start: the owner tells the teacher.
    void nothingHeard();
    // The recording ended by itself; the owner takes what it holds with stop().
    void ended(RecordingEnd why);

private:
    void takeSamples();
    void checkDevice();
    // Takes no more samples and tells the owner, once, after the current signal has returned.
    void endBySelf(RecordingEnd why);

    std::unique_ptr<QAudioSource> m_source;
    QAudioDevice m_device;
    // Owned by the audio source, which deletes it when the sound server goes away.
    QPointer<QIODevice> m_input;
    std::vector<qint16> m_samples;
    QByteArray m_partialSample;
    bool m_heardSomething = false;
    bool m_ended = false;
    int m_take = 0; // which recording since the recorder was made, so that an end told late is not another's
    Timer m_quietTimer{QuietWarningMs};
};
