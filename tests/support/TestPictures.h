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

// A flat grey JPEG of any size, written straight as bytes, so that even a photo-sized picture
// is a few hundred kilobytes and takes no encoder to make. Baseline: one Huffman code of one bit
// for "no change" and one for "end of block" make every 8 x 8 block two zero bits. Progressive:
// a single scan of the blocks' mean values, one bit a block, which the decoder can only use once
// it holds every block of the picture. withData false stops after the header, as a cut download
// would.
enum class JpegKind { Baseline, Progressive };
QByteArray flatJpeg(int width, int height, bool withData = true, JpegKind kind = JpegKind::Baseline);
