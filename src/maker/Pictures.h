// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of a list: any picture Qt reads, from a file dialog, a drop or a phone, made into
// what the games show, a 250 x 180 JPEG. A picture either fits whole into that frame, with
// margins, or fills it, cropped; the crop can be moved along the side that is too long.

#include "words/PictureCheck.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

inline constexpr QSize GamePictureSize{250, 180};

enum class Framing { Fit, Fill };

// The picture at path, read by the games' own picture reader (its bounds on the file, on the
// picture's size and on what decoding it costs), turned upright as the camera's rotation tag
// says and decoded no larger than framing needs (twice the game picture each way). formats:
// every format Qt reads for a picture the teacher gives; the games' formats for the pictures of
// a list, so that the maker names what the games would refuse. On failure the image is null and
// error says why, in the program's words.
struct ReadPicture
{
    QImage image;
    QString error;
};
ReadPicture readAnyPicture(const QString& path, PictureFormats formats = PictureFormats::AnyReadable);

// The game picture of source. With Fill, focus (0 to 1 each way) says where the kept part lies
// between the two ends of the side that is too long: 0.5 keeps the middle.
QImage framePicture(const QImage& source, Framing framing, QPointF focus = {0.5, 0.5});

// How many pixels of the game picture the crop can move each way with Fill (one of them is 0).
QSizeF fillSlack(QSize sourceSize);

// The game picture as the file the games read.
QByteArray gameJpeg(const QImage& picture);

// A picture as it was given, as the file kept with the list for framing it again: a JPEG of
// high quality, or a PNG when it has transparent parts.
QByteArray sourcePictureFile(const QImage& source);
