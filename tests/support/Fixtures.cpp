// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringEncoder>
#include <QtEndian>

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
            writePicture(stem + QStringLiteral(".jpg"));
        if (withSounds)
            writeSound(stem + QStringLiteral(".wav"));
    }
    return file;
}

void DataFolder::writePicture(const QString& path, const QColor& colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(25, 18, QImage::Format_RGB32);
    picture.fill(colour);
    if (!picture.save(path, "JPG"))
        qFatal("cannot write the test picture %s", qPrintable(path));
}

void DataFolder::writeSound(const QString& path)
{
    constexpr quint32 rate = 22050;
    constexpr quint32 samples = rate / 10;
    QByteArray wav(44 + samples * 2, '\0');
    char* d = wav.data();
    const auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, d + at); };
    const auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, d + at); };
    memcpy(d, "RIFF", 4);
    put32(4, 36 + samples * 2);
    memcpy(d + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1); // PCM
    put16(22, 1); // mono
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    memcpy(d + 36, "data", 4);
    put32(40, samples * 2);
    writeFile(path, wav);
}
