// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures for tests: one whose sides and top can be told apart, and a photo as a phone stores
// it when it was taken upright.

#include <QByteArray>
#include <QImage>
#include <QSize>

// A picture in two halves, left red and right blue, with a black band along its top.
QImage halves(QSize size);

// picture in a file of format ("jpeg", "png", "bmp", ...).
QByteArray pictureFile(const QImage& picture, const char* format);

// upright as a camera held upright stores it: a JPEG lying down (turned a quarter to the left)
// with an EXIF orientation tag (6) that says to turn it a quarter clockwise to show it.
QByteArray uprightPhotoLyingDown(const QImage& upright);
