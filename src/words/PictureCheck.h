// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word pictures come from the program's folders and from the user's (beside a word file), so a
// "picture" may be anything with the right name. One reader serves the check that a set's
// pictures load and the screens that show them: a picture is read only when it is a regular
// file of a bounded size, decoded only after its header has given a bounded size, and a
// picture larger than the place it is shown in is decoded straight to that size, so a large
// picture costs little time and memory whatever its format. A photo taken upright, which a
// camera stores lying down with a tag that says to turn it, is turned upright.

#include <QImage>
#include <QSize>
#include <QString>

// The largest place a word picture is shown in: the widest picture frame of any screen
// (4020 x 2730 twips), twice over so that a high-density screen still gets every pixel.
inline constexpr QSize LargestPictureShown{536, 364};

// Why a picture cannot be shown: there is no file of that name; the file or its picture is
// larger than the program reads; or it is no JPEG, PNG or BMP picture that decodes whole (a
// text file, a cut download, a folder or a FIFO of that name, a file it may not read).
enum class PictureProblem { None, Missing, TooLarge, Unreadable };

struct DecodedPicture
{
    QImage image; // null unless problem is None
    PictureProblem problem = PictureProblem::None;
};

// The picture at path, upright and decoded to fit within shownSize (a smaller one keeps its own
// size), or why it cannot be shown.
DecodedPicture decodePicture(const QString& path, QSize shownSize = LargestPictureShown);

// The picture at path as decodePicture gives it; a null image when it cannot be shown.
QImage readPicture(const QString& path, QSize shownSize = LargestPictureShown);

// Why the picture at path cannot be shown; None when it can.
PictureProblem pictureProblem(const QString& path);
