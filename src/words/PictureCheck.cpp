// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/PictureCheck.h"

#include "base/RegularFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <memory>

namespace {

// A phone photo of 108 megapixels is some 40 MB; a word picture is a few kilobytes.
constexpr qint64 PictureFileSizeLimit = 64 * 1024 * 1024;
// A baseline JPEG decodes straight to 1/8 of its size, one band of lines at a time, so even the
// largest photo costs about what its file's bytes cost to read. Every other picture decodes
// each of its pixels before it is made smaller: a PNG (measured here: 10 ms a megapixel), a
// WebP, a BMP, and a progressive JPEG, which keeps every coefficient of the whole picture until
// its last scan (two bytes a sample: a 10900 x 10900 one took 31 s and 766 MB). Those stop at
// the size of a 12-megapixel phone's photo, 4032 x 3024, which costs about what a JPEG photo
// of that size does (0.1 s) and, as a progressive JPEG, some 75 MB.
constexpr qint64 ScaledDecodePixelLimit = 120'000'000;
constexpr qint64 WholeDecodePixelLimit = 4032 * 3024;
// The colour samples a progressive JPEG may hold: three a pixel up to the limit above (a CMYK
// one, four a pixel, stops a quarter sooner).
constexpr qint64 WholeDecodeSampleLimit = 3 * WholeDecodePixelLimit;

// Formats whose cost cannot be told from their header: a drawing (SVG) costs what it draws, and
// an Apple icon gives no size before it is decoded.
bool isBoundedFormat(const QByteArray& format) { return format != "svg" && format != "svgz" && format != "icns"; }

bool takes(PictureFormats formats, const QByteArray& format)
{
    if (formats == PictureFormats::Games)
        return format == "jpeg" || format == "png" || format == "bmp";
    return !format.isEmpty() && isBoundedFormat(format);
}

// What the segments of a JPEG say about it. The JPEG decoder fills whatever a cut file lacks
// with grey and calls it a success, so a JPEG counts as whole only when its end-of-image marker
// follows the start of its first scan. The segments before the scan are walked by their
// lengths, since metadata (an embedded thumbnail) may hold marker-like bytes of its own; inside
// the scans a 0xFF data byte is always followed by 0x00, so the end marker cannot be mistaken.
struct JpegLayout
{
    bool whole = false;
    // One scan holding every component of a sequential frame: the decoder then makes the
    // picture smaller as it goes. Progressive frames, and sequential ones sent a component at a
    // time, are decoded whole first.
    bool decodesScaled = false;
    int components = 0;
};

JpegLayout jpegLayout(const QByteArray& bytes)
{
    JpegLayout layout;
    int frameMarker = 0;
    qsizetype at = 2; // after the start-of-image marker
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF)
            return layout;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const qsizetype length = qFromBigEndian<quint16>(bytes.constData() + at + 2);
        const qsizetype body = at + 4;
        // Start of frame: C0 to CF but for the Huffman (C4) and arithmetic (CC) tables and C8.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame && frameMarker == 0 && body + 6 <= bytes.size()) {
            frameMarker = marker;
            layout.components = static_cast<unsigned char>(bytes[body + 5]);
        }
        if (marker == 0xDA) {
            const int scanComponents = body < bytes.size() ? static_cast<unsigned char>(bytes[body]) : 0;
            layout.decodesScaled = (frameMarker == 0xC0 || frameMarker == 0xC1) && scanComponents == layout.components;
            layout.whole = bytes.indexOf(QByteArrayView("\xFF\xD9", 2), at + 2 + length) >= 0;
            return layout;
        }
        at += 2 + length;
    }
    return layout;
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

// The size a picture of size is decoded to for shownSize: no larger than fit needs, and never
// larger than it is.
QSize neededSize(QSize size, QSize shownSize, Qt::AspectRatioMode fit)
{
    const QSize scaled = size.scaled(shownSize, fit).expandedTo({1, 1});
    return scaled.width() < size.width() ? scaled : size;
}

// A picture decoded whole, made as small as it is needed. Smoothing each of its pixels would
// cost some four times its decoding (an 8-bit BMP of 4000 x 3000, measured: 59 ms to decode,
// 218 ms more to smooth), so every few pixels are kept first, down to twice the size needed,
// and only those are smoothed.
QImage madeSmaller(const QImage& picture, QSize needed)
{
    if (needed == picture.size())
        return picture;
    return picture.scaled((needed * 2).boundedTo(picture.size()), Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(needed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

DecodedPicture decodePicture(const QString& path, const PictureRequest& request)
{
    DecodedPicture result;
    std::optional<QByteArray> bytes = readRegularFile(path, PictureFileSizeLimit);
    if (!bytes) {
        result.problem = problemOfRefusedFile(path);
        return result;
    }
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    // A picture is known by its first bytes, whatever its name says; a few formats (TGA) have
    // no such mark, and are known by the file's ending alone.
    auto reader = std::make_unique<QImageReader>(&buffer);
    reader->setDecideFormatFromContent(true);
    if (reader->format().isEmpty() && request.formats == PictureFormats::AnyReadable) {
        buffer.seek(0);
        reader = std::make_unique<QImageReader>(&buffer, QFileInfo(path).suffix().toLower().toLatin1());
    }
    reader->setAutoTransform(true);
    if (!takes(request.formats, reader->format()) || reader->size().isEmpty()) {
        result.problem = PictureProblem::Unreadable;
        return result;
    }
    result.format = reader->format();
    result.size = reader->size();
    const QSize size = result.size;
    const JpegLayout jpeg = result.format == "jpeg" ? jpegLayout(*bytes) : JpegLayout{};
    const qint64 pixels = qint64(size.width()) * size.height();
    const bool tooLarge = jpeg.decodesScaled        ? pixels > ScaledDecodePixelLimit
                          : result.format == "jpeg" ? pixels * std::max(jpeg.components, 3) > WholeDecodeSampleLimit
                                                    : pixels > WholeDecodePixelLimit;
    if (tooLarge) {
        result.problem = PictureProblem::TooLarge;
        return result;
    }
    if (result.format == "jpeg" && !jpeg.whole) {
        result.problem = PictureProblem::Unreadable;
        return result;
    }
    // A JPEG decodes straight to a smaller size, a PNG a line at a time; the others decode whole.
    const bool smallerWhileDecoding = reader->supportsOption(QImageIOHandler::ScaledSize);
    // The size is the stored one: a picture to be turned a quarter is fitted lying down.
    const QSize storedShownSize =
        reader->transformation() & QImageIOHandler::TransformationRotate90 ? request.size.transposed() : request.size;
    if (smallerWhileDecoding)
        reader->setScaledSize(neededSize(size, storedShownSize, request.fit));
    QImage image = reader->read();
    if (image.isNull()) {
        result.problem = PictureProblem::Unreadable;
        return result;
    }
    result.image = smallerWhileDecoding ? std::move(image)
                                        : madeSmaller(image, neededSize(image.size(), request.size, request.fit));
    return result;
}

DecodedPicture decodePicture(const QString& path, QSize shownSize)
{
    return decodePicture(path, PictureRequest{.size = shownSize});
}

QList<QByteArray> readablePictureEndings()
{
    QList<QByteArray> endings = QImageReader::supportedImageFormats();
    endings.removeIf([](const QByteArray& ending) { return !isBoundedFormat(ending); });
    return endings;
}

QImage readPicture(const QString& path, QSize shownSize) { return decodePicture(path, shownSize).image; }

PictureProblem pictureProblem(const QString& path) { return decodePicture(path).problem; }
