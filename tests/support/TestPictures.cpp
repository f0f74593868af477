// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestPictures.h"

#include <QBuffer>
#include <QTransform>
#include <QtEndian>

QImage halves(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, y < size.height() / 10 ? Qt::black : x < size.width() / 2 ? Qt::red : Qt::blue);
    }
    return image;
}

QByteArray pictureFile(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format))
        qFatal("cannot write a %s picture", format);
    return bytes;
}

QByteArray uprightPhotoLyingDown(const QImage& upright)
{
    QByteArray jpeg = pictureFile(upright.transformed(QTransform().rotate(-90)), "jpeg");
    // An EXIF block of one tag, Orientation = 6: turn a quarter clockwise to show.
    const QByteArray exif("\xFF\xE1\x00\x22"
                          "Exif\0\0"
                          "II*\0\x08\0\0\0"
                          "\x01\0"
                          "\x12\x01\x03\0\x01\0\0\0\x06\0\0\0"
                          "\0\0\0\0",
                          36);
    jpeg.insert(2, exif);
    return jpeg;
}

QByteArray flatJpeg(int width, int height, bool withData, JpegKind kind)
{
    QByteArray jpeg("\xFF\xD8", 2);
    const auto segment = [&jpeg](char marker, const QByteArray& body) {
        jpeg += '\xFF';
        jpeg += marker;
        char length[2];
        qToBigEndian<quint16>(quint16(body.size() + 2), length);
        jpeg += QByteArray(length, 2) + body;
    };
    const bool progressive = kind == JpegKind::Progressive;
    segment('\xDB', QByteArray(1, '\0') + QByteArray(64, '\1'));
    QByteArray frame("\x08", 1);
    char size[4];
    qToBigEndian<quint16>(quint16(height), size);
    qToBigEndian<quint16>(quint16(width), size + 2);
    frame += QByteArray(size, 4) + QByteArray("\x01\x01\x11\x00", 4);
    segment(progressive ? '\xC2' : '\xC0', frame);
    const QByteArray oneCode = QByteArray("\x01", 1) + QByteArray(15, '\0') + QByteArray(1, '\0');
    segment('\xC4', QByteArray(1, '\x00') + oneCode); // DC table 0
    if (!progressive)
        segment('\xC4', QByteArray(1, '\x10') + oneCode); // AC table 0
    // One component; coefficients 0 to 63 (baseline) or the mean value alone (progressive).
    segment('\xDA',
            QByteArray("\x01\x01\x00\x00", 4) + (progressive ? QByteArray("\x00\x00", 2) : QByteArray("\x3F\x00", 2)));
    if (!withData)
        return jpeg;
    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    const qint64 bitsPerBlock = progressive ? 1 : 2;
    jpeg += QByteArray((blocks * bitsPerBlock + 7) / 8, '\0');
    jpeg += QByteArray("\xFF\xD9", 2);
    return jpeg;
}
