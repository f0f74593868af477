// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word pictures come from the program's folders and from the user's (beside a word file), so a
// "picture" may be anything with the right name. One reader serves the check that a set's
// pictures load and the screens that show them: a picture is read only when it is a regular
// file of a bounded size, decoded only after its header has given a bounded size, and a
// picture larger than the place it is shown in is decoded straight to that size (a JPEG
// decodes at 1/2, 1/4 or 1/8 of its size), so a large photo costs little time and memory.

#include <QImage>
#include <QSize>
#include <QString>

// The largest place a word picture is shown in: the widest picture frame of any screen
// (4020 x 2730 twips), twice over so that a high-density screen still gets every pixel.
inline constexpr QSize LargestPictureShown{536, 364};

// The picture at path, decoded to fit within shownSize (a smaller one keeps its own size); a
// null image when it is missing, not a regular file, too large, not a JPEG, PNG or BMP, cut
// short, or cannot be decoded.
QImage readPicture(const QString& path, QSize shownSize = LargestPictureShown);

// False when the picture at path cannot be shown (readPicture gives nothing).
bool pictureLoads(const QString& path);
