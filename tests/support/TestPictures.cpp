// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestPictures.h"

#include <QBuffer>
#include <QTransform>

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
