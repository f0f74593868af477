// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/PictureCheck.h"

#include "base/RegularFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace {

// A phone photo of 108 megapixels is some 40 MB; a word picture is a few kilobytes.
constexpr qint64 PictureFileSizeLimit = 64 * 1024 * 1024;
// A JPEG decodes straight to 1/8 of its size, so even the largest photo costs about what its
// file's bytes cost to read. Every other format decodes each of its pixels before the picture
// is made smaller (a PNG, measured here: 10 ms a megapixel), so those stop at the size of a
// phone's photo, 4000 x 3000, which costs about what a JPEG photo of that size does (0.1 s).
constexpr qint64 ScaledDecodePixelLimit = 120'000'000;
constexpr qint64 WholeDecodePixelLimit = 12'000'000;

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

// Why a file that readRegularFile refused cannot be shown.
PictureProblem problemOfRefusedFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return PictureProblem::Missing;
    if (file.isFile() && file.size() > PictureFileSizeLimit)
        return PictureProblem::TooLarge;
    return PictureProblem::Unreadable;
}

// A picture decoded whole, made to fit within shownSize. Smoothing each of its pixels would cost
// some four times its decoding (an 8-bit BMP of 4000 x 3000, measured: 59 ms to decode, 218 ms
// more to smooth), so every few pixels are kept first, down to twice the size shown, and only
// those are smoothed.
QImage fittedWholePicture(const QImage& picture, QSize shownSize)
{
    if (picture.width() <= shownSize.width() && picture.height() <= shownSize.height())
        return picture;
    const QSize fitted = picture.size().scaled(shownSize, Qt::KeepAspectRatio).expandedTo({1, 1});
    return picture.scaled((fitted * 2).boundedTo(picture.size()), Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

DecodedPicture decodePicture(const QString& path, QSize shownSize)
{
    std::optional<QByteArray> bytes = readRegularFile(path, PictureFileSizeLimit);
    if (!bytes)
        return {{}, problemOfRefusedFile(path)};
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    if (!isPictureFormat(format) || size.isEmpty())
        return {{}, PictureProblem::Unreadable};
    if (qint64(size.width()) * size.height() > (format == "jpeg" ? ScaledDecodePixelLimit : WholeDecodePixelLimit))
        return {{}, PictureProblem::TooLarge};
    if (format == "jpeg" && !jpegIsWhole(*bytes))
        return {{}, PictureProblem::Unreadable};
    // A JPEG decodes straight to a smaller size, a PNG a line at a time; a BMP decodes whole.
    const bool fittedWhileDecoding = reader.supportsOption(QImageIOHandler::ScaledSize);
    // The size is the stored one: a picture to be turned a quarter is fitted lying down.
    const QSize storedShownSize =
        reader.transformation() & QImageIOHandler::TransformationRotate90 ? shownSize.transposed() : shownSize;
    if (fittedWhileDecoding && (size.width() > storedShownSize.width() || size.height() > storedShownSize.height()))
        reader.setScaledSize(size.scaled(storedShownSize, Qt::KeepAspectRatio).expandedTo({1, 1}));
    QImage image = reader.read();
    if (image.isNull())
        return {{}, PictureProblem::Unreadable};
    return {fittedWhileDecoding ? std::move(image) : fittedWholePicture(image, shownSize), PictureProblem::None};
}

QImage readPicture(const QString& path, QSize shownSize) { return decodePicture(path, shownSize).image; }

PictureProblem pictureProblem(const QString& path) { return decodePicture(path).problem; }
