// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Sound.h"

#include "base/MultimediaOutput.h"
#include "base/RegularFile.h"
#include "base/SharedState.h"

#include <QCoreApplication>

namespace {

// A word's recording may come from the user's folder. The audio library believes what a WAV
// header says (and leaks when it lies, or waits for ever for samples that never come), so a
// recording is handed to it only when its header is whole, agrees with the file's size and
// describes plain PCM samples that end with a whole frame.
constexpr qint64 SoundFileSizeLimit = 64 * 1024 * 1024;
// The chunks before the samples (format, and perhaps a list of tags) fit easily in this.
constexpr qint64 WaveHeaderLimit = 64 * 1024;
// The audio library reads a recording as it arrives and skips each chunk it does not use (a
// list of tags, a cue) in one read of at most this many bytes, its 8-byte head and pad byte
// included; of a longer one it waits for the rest for ever, and plays nothing.
constexpr qint64 SkippedChunkLimit = 16 * 1024;
// A recorder that writes as it goes, and cannot seek back, leaves the RIFF and data sizes at 0:
// the samples then run to the end of the file, and the audio library plays them so.
constexpr quint32 StreamedSize = 0;

// Byte by byte: the callers check the bounds, and the compiler's array-bounds analysis cannot
// see through an unaligned read from a QByteArray.
quint32 littleEndian(const QByteArray& bytes, qint64 at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}
quint32 le32(const QByteArray& bytes, qint64 at) { return littleEndian(bytes, at, 4); }
quint16 le16(const QByteArray& bytes, qint64 at) { return static_cast<quint16>(littleEndian(bytes, at, 2)); }

// The bytes of one sample frame (a sample of each channel) of a plain PCM format chunk; 0 when
// the chunk describes anything else.
int pcmFrameBytes(const QByteArray& head, qint64 at, quint32 size)
{
    constexpr quint16 Pcm = 1;
    if (size != 16 && size != 18) // 18: with an empty extension size
        return 0;
    const quint16 format = le16(head, at);
    const quint16 channels = le16(head, at + 2);
    const quint32 rate = le32(head, at + 4);
    const quint32 byteRate = le32(head, at + 8);
    const quint16 blockAlign = le16(head, at + 12);
    const quint16 bits = le16(head, at + 14);
    const bool plain = format == Pcm && (channels == 1 || channels == 2) && rate >= 1000 && rate <= 192000
                       && (bits == 8 || bits == 16 || bits == 24 || bits == 32) && blockAlign == channels * bits / 8
                       && byteRate == rate * blockAlign;
    return plain ? blockAlign : 0;
}

} // namespace

// head: the start of the file, fileSize: its whole size. True when the RIFF/WAVE header fits
// inside the file, and a plain PCM format chunk comes before a data chunk that fits too and
// holds whole frames, with no chunk between them longer than the library skips. The audio
// library reads a sample cut short as one still to come, and waits for the rest of it for ever.
bool isPlayableWave(const QByteArray& head, qint64 fileSize)
{
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return false;
    const quint32 riffSize = le32(head, 4);
    const qint64 riffEnd = riffSize == StreamedSize ? fileSize : 8 + qint64(riffSize);
    if (riffEnd > fileSize)
        return false;
    int frameBytes = 0;
    for (qint64 at = 12; at + 8 <= qMin<qint64>(riffEnd, head.size());) {
        const QByteArray id = head.mid(at, 4);
        const quint32 size = le32(head, at + 4);
        const qint64 body = at + 8;
        if (id == "data") {
            const qint64 samples = size == StreamedSize ? riffEnd - body : qint64(size);
            return frameBytes > 0 && body + samples <= riffEnd && samples % frameBytes == 0;
        }
        if (body + size > riffEnd)
            return false;
        if (id == "fmt ") {
            if (frameBytes > 0 || body + size > head.size())
                return false;
            frameBytes = pcmFrameBytes(head, body, size);
            if (frameBytes == 0)
                return false;
        } else if (8 + qint64(size) + (size & 1) > SkippedChunkLimit) {
            return false;
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    return false;
}

namespace {

// True when the file at path is a regular file holding a playable WAV recording.
bool isPlayableWaveFile(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path, SoundFileSizeLimit))
        return false;
    const qint64 size = file.size();
    return isPlayableWave(file.read(qMin(size, WaveHeaderLimit)), size);
}

} // namespace

bool copyPlayableWave(const QString& from, const QString& to)
{
    QFile source;
    if (!openRegularFile(source, from, SoundFileSizeLimit))
        return false;
    const qint64 size = source.size();
    const QByteArray head = source.read(qMin(size, WaveHeaderLimit));
    if (!isPlayableWave(head, size))
        return false;
    QFile copy(to);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    // A recording may be large: it is copied a piece at a time.
    constexpr qint64 Piece = 1024 * 1024;
    qint64 copied = 0;
    for (QByteArray piece = head; copied < size; piece = source.read(qMin(Piece, size - copied))) {
        if (piece.isEmpty() || copy.write(piece) != piece.size()) {
            copy.remove();
            return false;
        }
        copied += piece.size();
    }
    if (!copy.flush()) {
        copy.remove();
        return false;
    }
    return true;
}

namespace {

SoundOutput* replacement = nullptr;

MultimediaOutput* real = nullptr;

// The audio objects must go before the application object: the audio server's client
// library aborts when it is torn down at exit.
void releaseRealOutput()
{
    delete real;
    real = nullptr;
}

SoundOutput& output()
{
    if (replacement)
        return *replacement;
    if (!real) {
        real = new MultimediaOutput(state().SoundsFolder + QStringLiteral("Blank.wav"));
        qAddPostRoutine(releaseRealOutput);
    }
    return *real;
}

} // namespace

void setSoundOutput(SoundOutput* newOutput) { replacement = newOutput; }

void prepareSoundOutput() { output(); }

void playSoundFile(const QString& path)
{
    if (isPlayableWaveFile(path))
        output().play(path);
}

void playSound(const QString& name) { playSoundFile(state().SoundsFolder + name); }

void stopSound() { playSound(QStringLiteral("Blank.wav")); }

void playEffect(const QString& name)
{
    if (state().SoundEffectsOn)
        playSound(name);
}
