// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word pictures come from the program's folders and from the user's (beside a word file), so a
// "picture" may be anything with the right name. One reader serves the games (the check that a
// set's pictures load, the screens that show them) and the list maker (the pictures a teacher
// gives a word, the pictures of a list it opens): a picture is read only when it is a regular
// file of a bounded size, decoded only after its header has given a size whose decoding is
// bounded in time and memory, and a picture larger than it is needed is decoded straight to the
// size needed where its format allows, so a large picture costs little whatever its format. A
// photo taken upright, which a camera stores lying down with a tag that says to turn it, is
// turned upright.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// The largest place a word picture is shown in: the widest picture frame of any screen
// (4020 x 2730 twips), twice over so that a high-density screen still gets every pixel.
inline constexpr QSize LargestPictureShown{536, 364};

// The formats a reader takes: the games read JPEG, PNG and BMP; the list maker reads whatever
// Qt's image plugins read (WebP, GIF, TIFF, ...) and makes of it a picture the games read.
enum class PictureFormats { Games, AnyReadable };

// How a picture is wanted.
struct PictureRequest
{
    QSize size = LargestPictureShown;
    // KeepAspectRatio: no larger than fits within size (the games show the whole picture);
    // KeepAspectRatioByExpanding: no larger than covers size (the list maker crops it).
    Qt::AspectRatioMode fit = Qt::KeepAspectRatio;
    PictureFormats formats = PictureFormats::Games;
};

// Why a picture cannot be shown: there is no file of that name; the file or its picture is
// larger than the program reads; or it is no picture of the formats asked for that decodes
// whole (a text file, a cut download, a folder or a FIFO of that name, a file it may not read).
enum class PictureProblem { None, Missing, TooLarge, Unreadable };

struct DecodedPicture
{
    QImage image; // null unless problem is None
    PictureProblem problem = PictureProblem::None;
    // What the header said, when it is a picture of the formats asked for: its format ("jpeg",
    // "png", ...) and its size in pixels as stored. Empty for any other file.
    QByteArray format;
    QSize size;
};

// The picture at path, upright, decoded no larger than the request needs (a smaller one keeps
// its own size), or why it cannot be shown.
DecodedPicture decodePicture(const QString& path, const PictureRequest& request);
DecodedPicture decodePicture(const QString& path, QSize shownSize = LargestPictureShown);

// The picture at path as decodePicture gives it for the games; a null image when it cannot be shown.
QImage readPicture(const QString& path, QSize shownSize = LargestPictureShown);

// The formats a reader of PictureFormats::AnyReadable takes, as the endings of their files
// ("webp", "tif", ...): what Qt's image plugins here read, but the formats whose cost cannot be
// told before decoding them.
QList<QByteArray> readablePictureEndings();

// Why the games cannot show the picture at path; None when they can.
PictureProblem pictureProblem(const QString& path);
