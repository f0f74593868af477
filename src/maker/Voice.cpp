// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/Voice.h"

#include <QAudioSource>
#include <QDataStream>
#include <QIODevice>
#include <QMediaDevices>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

// Quiet is below this loudness (RMS over a short window), about -34 dB of full scale: a room's
// hum and a microphone's hiss stay under it, a spoken word rises well above.
constexpr double QuietLevel = 0.02 * 32768;
constexpr int WindowMs = 10;
constexpr int LeadMs = 50;
constexpr int TailMs = 100;

double windowLevel(const std::vector<qint16>& samples, std::size_t start, std::size_t length)
{
    double sum = 0;
    for (std::size_t i = start; i < start + length; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(length));
}

} // namespace

std::vector<qint16> trimSilence(const std::vector<qint16>& samples, int sampleRate)
{
    const std::size_t window = std::max<std::size_t>(1, std::size_t(sampleRate) * WindowMs / 1000);
    const std::size_t windows = samples.size() / window;
    std::size_t first = windows;
    std::size_t last = 0;
    for (std::size_t w = 0; w < windows; ++w) {
        if (windowLevel(samples, w * window, window) > QuietLevel) {
            first = std::min(first, w);
            last = w;
        }
    }
    if (first == windows)
        return {};
    const std::size_t lead = std::size_t(sampleRate) * LeadMs / 1000;
    const std::size_t tail = std::size_t(sampleRate) * TailMs / 1000;
    const std::size_t begin = first * window > lead ? first * window - lead : 0;
    const std::size_t end = std::min(samples.size(), (last + 1) * window + tail);
    return {samples.begin() + qsizetype(begin), samples.begin() + qsizetype(end)};
}

QByteArray waveFile(const std::vector<qint16>& samples, int sampleRate)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto dataBytes = quint32(samples.size() * 2);
    constexpr quint16 Pcm = 1;
    constexpr quint16 Channels = 1;
    constexpr quint16 BytesPerSample = 2;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << Pcm << Channels << quint32(sampleRate) << quint32(sampleRate * BytesPerSample)
        << BytesPerSample << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (const qint16 sample : samples)
        out << sample;
    return bytes;
}

VoiceRecorder::VoiceRecorder(QObject* parent) : QObject(parent)
{
    connect(&m_quietTimer, &Timer::tick, this, [this] {
        m_quietTimer.setEnabled(false);
        if (isRecording() && !m_heardSomething && !m_ended)
            Q_EMIT nothingHeard();
    });
}

VoiceRecorder::~VoiceRecorder()
{
    // An audio source deleted while it records may still be fed afterwards (Qt 6.4 with
    // PulseAudio): it is stopped first.
    if (m_source)
        m_source->stop();
}

bool VoiceRecorder::start(const QAudioDevice& device, QString* error)
{
    // A microphone pulled out is no longer among the inputs, and the sound server would wait
    // for it for ever.
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    if (device.isNull() || std::find(inputs.begin(), inputs.end(), device) == inputs.end()) {
        *error = QStringLiteral("Aucun micro n'a été trouvé. Branchez un micro (ou un casque avec micro), puis "
                                "essayez encore.");
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(VoiceSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        *error =
            QStringLiteral("Le micro « %1 » n'enregistre pas en 16 bits mono à 22 050 Hz.").arg(device.description());
        return false;
    }
    m_samples.clear();
    m_partialSample.clear();
    m_heardSomething = false;
    m_ended = false;
    ++m_take;
    m_device = device;
    m_source = std::make_unique<QAudioSource>(device, format);
    m_input = m_source->start();
    if (!m_input || m_source->error() != QAudio::NoError) {
        m_source.reset();
        m_input = nullptr;
        *error = QStringLiteral("Le micro « %1 » n'a pas pu être ouvert.").arg(device.description());
        return false;
    }
    connect(m_input, &QIODevice::readyRead, this, &VoiceRecorder::takeSamples);
    connect(m_source.get(), &QAudioSource::stateChanged, this, [this](QAudio::State) {
        if (m_source && m_source->error() != QAudio::NoError && m_source->error() != QAudio::UnderrunError)
            endBySelf(RecordingEnd::MicrophoneGone);
    });
    m_quietTimer.setEnabled(true);
    return true;
}

void VoiceRecorder::checkDevice()
{
    // An unplugged microphone leaves the desktop's inputs, while the sound server may go on
    // feeding the recording from elsewhere (another input's silence).
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    if (std::find(inputs.begin(), inputs.end(), m_device) == inputs.end())
        endBySelf(RecordingEnd::MicrophoneGone);
}

void VoiceRecorder::takeSamples()
{
    if (!m_input || m_ended)
        return;
    checkDevice();
    if (m_ended)
        return;
    const QByteArray bytes = m_partialSample + m_input->readAll();
    const qsizetype whole = bytes.size() & ~qsizetype(1);
    m_partialSample = bytes.mid(whole);
    const std::size_t room = std::size_t(VoiceSampleRate) * LongestRecordingSeconds - m_samples.size();
    const std::size_t count = std::min(std::size_t(whole / 2), room);
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const qint16 sample = qFromUnaligned<qint16>(bytes.constData() + 2 * i);
        m_samples.push_back(sample);
        sum += double(sample) * sample;
    }
    if (count > 0) {
        const double level = std::sqrt(sum / double(count));
        m_heardSomething = m_heardSomething || level > QuietLevel;
        Q_EMIT levelChanged(level / 32768.0);
    }
    if (count == room)
        endBySelf(RecordingEnd::Full);
}

void VoiceRecorder::endBySelf(RecordingEnd why)
{
    if (m_ended)
        return;
    m_ended = true;
    m_quietTimer.setEnabled(false);
    // Queued: the audio source is still inside its own signal here, and the owner's stop()
    // deletes it.
    QMetaObject::invokeMethod(
        this,
        [this, why, take = m_take] {
            if (isRecording() && take == m_take)
                Q_EMIT ended(why);
        },
        Qt::QueuedConnection);
}

QByteArray VoiceRecorder::stop(QString* error)
{
    if (!m_source)
        return {};
    // What the microphone still holds, unless it has failed: then its input is gone.
    if (!m_ended && m_source->error() == QAudio::NoError)
        takeSamples();
    m_quietTimer.setEnabled(false);
    std::unique_ptr<QAudioSource> source = std::move(m_source);
    m_input = nullptr;
    source->stop();
    source.reset();
    const std::vector<qint16> trimmed = trimSilence(m_samples, VoiceSampleRate);
    m_samples.clear();
    if (trimmed.empty()) {
        *error = QStringLiteral("Rien n'a été entendu : le micro est-il branché et son volume levé ?");
        return {};
    }
    return waveFile(trimmed, VoiceSampleRate);
}
