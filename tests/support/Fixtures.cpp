// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringEncoder>
#include <QtEndian>
#include <cmath>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file %s", qPrintable(path));
}

} // namespace

DataFolder::DataFolder()
{
    if (!m_dir.isValid())
        qFatal("cannot make a temporary folder");
}

QByteArray DataFolder::record(const QString& title, const QString& folder, const QStringList& words)
{
    QString text = QStringLiteral("\"%1\"\r\n\"%2\"\r\n").arg(title, folder);
    for (int n = 0; n < 9; ++n) {
        const QString word = words.isEmpty() ? QStringLiteral("%1 mot %2").arg(folder).arg(n) : words.value(n);
        text += u'"' + word + QStringLiteral("\"\r\n");
    }
    QStringEncoder windows1252("windows-1252");
    return windows1252(text);
}

void DataFolder::writeCatalogue(const QByteArray& bytes) const
{
    writeFile(path() + QStringLiteral("Words_f.txt"), bytes);
}

void DataFolder::writePictures(const QString& setFolder, int count, bool cardVersions) const
{
    const QString folder = path() + QStringLiteral("Pictures/%1/%1").arg(setFolder);
    for (int n = 0; n < count; ++n) {
        writePicture(folder + QString::number(n) + QStringLiteral(".jpg"));
        if (cardVersions)
            writePicture(folder + QString::number(n) + QStringLiteral("a.jpg"));
    }
}

void DataFolder::writeSounds(const QString& setFolder, int count) const
{
    for (int n = 0; n < count; ++n)
        writeSound(path() + QStringLiteral("Sounds/%1/%1%2.wav").arg(setFolder).arg(n));
}

QString DataFolder::writeWordFile(const QString& base, const QStringList& entries, const QList<int>& withoutPictures,
                                  bool withSounds) const
{
    const QString file = userFolder() + base + QStringLiteral(".txt");
    writeFile(file, entries.join(u'\n').toUtf8() + '\n');
    for (int m = 0; m < entries.size(); ++m) {
        const QString stem = userFolder() + base + QString::number(m);
        if (!withoutPictures.contains(m))
            writePicture(stem + QStringLiteral(".jpg"), entryColour(m));
        if (withSounds)
            writeFile(stem + QStringLiteral(".wav"), entryRecording(m));
    }
    return file;
}

QColor DataFolder::entryColour(int m) { return QColor::fromHsv(m * 47 % 360, 255, 220); }

QByteArray DataFolder::entryRecording(int m) { return waveBytes({.seconds = 0.05 + 0.001 * m}); }

void DataFolder::writePicture(const QString& path, const QColor& colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(25, 18, QImage::Format_RGB32);
    picture.fill(colour);
    if (!picture.save(path, "JPG"))
        qFatal("cannot write the test picture %s", qPrintable(path));
}

void DataFolder::writeSound(const QString& path) { writeFile(path, waveBytes({})); }

QByteArray waveBytes(const WaveSpec& spec)
{
    constexpr int Rate = 22050;
    const int sampleBytes = spec.bits / 8;
    const int frames = static_cast<int>(spec.seconds * Rate);
    QByteArray samples;
    samples.reserve(frames * spec.channels * sampleBytes);
    const double fullScale = std::ldexp(1.0, spec.bits - 1) - 1;
    for (int i = 0; i < frames; ++i) {
        const auto level = qint32(std::lround(spec.amplitude * fullScale * std::sin(2 * M_PI * 440 * i / Rate)));
        // Little-endian, signed; 8-bit samples are unsigned around 128.
        const quint32 sample = spec.bits == 8 ? quint32(level + 128) : quint32(level);
        for (int channel = 0; channel < spec.channels; ++channel) {
            for (int b = 0; b < sampleBytes; ++b)
                samples.append(char((sample >> (8 * b)) & 0xFF));
        }
    }
    samples.chop(spec.dropBytes);

    QByteArray wav;
    const auto put32 = [&wav](quint32 v) {
        char bytes[4];
        qToLittleEndian(v, bytes);
        wav.append(bytes, 4);
    };
    const auto put16 = [&wav](quint16 v) {
        char bytes[2];
        qToLittleEndian(v, bytes);
        wav.append(bytes, 2);
    };
    const quint16 blockAlign = quint16(spec.channels * sampleBytes);
    // A list of tags (a recorder's name, a date) between the format and the samples.
    QByteArray tags = spec.tagBytes > 0 ? "LIST" + QByteArray(4, '\0') + QByteArray(spec.tagBytes, ' ') : QByteArray();
    if (!tags.isEmpty())
        qToLittleEndian(quint32(spec.tagBytes), tags.data() + 4);
    wav.append("RIFF");
    put32(spec.riffSize.value_or(quint32(36 + tags.size() + samples.size())));
    wav.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(quint16(spec.channels));
    put32(Rate);
    put32(Rate * blockAlign);
    put16(blockAlign);
    put16(quint16(spec.bits));
    wav.append(tags);
    wav.append("data");
    put32(spec.dataSize.value_or(quint32(samples.size())));
    return wav + samples;
}
