// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/PictureCheck.h"

#include "base/RegularFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace {

// A phone photo of 108 megapixels is some 40 MB; a word picture is a few kilobytes.
constexpr qint64 PictureFileSizeLimit = 64 * 1024 * 1024;
constexpr qint64 PicturePixelLimit = 120'000'000;

bool isPictureFormat(const QByteArray& format) { return format == "jpeg" || format == "png" || format == "bmp"; }

// The JPEG decoder fills whatever a cut file lacks with grey and calls it a success, so a
// JPEG counts as whole only when its end-of-image marker follows the start of its first scan.
// The segments before the scan are walked by their lengths, since metadata (an embedded
// thumbnail) may hold marker-like bytes of its own; inside the scans a 0xFF data byte is
// always followed by 0x00, so the end marker cannot be mistaken.
bool jpegIsWhole(const QByteArray& bytes)
{
    qsizetype at = 2; // after the start-of-image marker
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF)
            return false;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const qsizetype length = qFromBigEndian<quint16>(bytes.constData() + at + 2);
        if (marker == 0xDA)
            return bytes.indexOf(QByteArrayView("\xFF\xD9", 2), at + 2 + length) >= 0;
        at += 2 + length;
    }
    return false;
}

} // namespace

QImage readPicture(const QString& path, QSize shownSize)
{
    std::optional<QByteArray> bytes = readRegularFile(path, PictureFileSizeLimit);
    if (!bytes)
        return {};
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (!isPictureFormat(format) || (format == "jpeg" && !jpegIsWhole(*bytes)))
        return {};
    const QSize size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > PicturePixelLimit)
        return {};
    if (size.width() > shownSize.width() || size.height() > shownSize.height())
        reader.setScaledSize(size.scaled(shownSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

bool pictureLoads(const QString& path) { return !readPicture(path).isNull(); }
