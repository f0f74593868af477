// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's own voice: a word recorded from the microphone, its silence trimmed at both
// ends, kept as the games' WAV (16-bit PCM, mono).

#include <QAudioDevice>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QAudioSource;
class QIODevice;

constexpr int VoiceSampleRate = 22050;
// A word takes a second or two; recording stops by itself after this.
constexpr int LongestRecordingSeconds = 15;

// samples without the quiet at either end, keeping a short breath of it (50 ms before the
// sound, 100 ms after) so that the word does not start or end abruptly. Empty when nothing
// rises above the quiet.
std::vector<qint16> trimSilence(const std::vector<qint16>& samples, int sampleRate);

// 16-bit mono PCM samples as a WAV file.
QByteArray waveFile(const std::vector<qint16>& samples, int sampleRate);

// Records from one microphone. The program records from the desktop's default input; a test
// hands in the device it wants.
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

    // Stops, and gives the recording trimmed as a WAV file; empty, with error saying why, when
    // nothing but silence was heard.
    QByteArray stop(QString* error);

Q_SIGNALS:
    // The loudness of the latest samples, 0 to 1, while recording.
    void levelChanged(double level);
    // The longest recording has been reached: the owner stops.
    void full();
    // The microphone stopped delivering (it was unplugged).
    void failed(const QString& error);

private:
    void takeSamples();

    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_input = nullptr;
    std::vector<qint16> m_samples;
    QByteArray m_partialSample;
};
