// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the topic games show a word and its picture: the font size of a large word box by the
// length of its word, and a picture placed in the middle of its frame.

#include <QRect>
#include <QSize>

class QLabel;
class QPixmap;
class QWidget;
struct Word;

// The font size in points of a large word box for a text of length characters, shown in
// capitals or as written.
int wordFontSize(int length, bool capitals);

// Where a picture of the given size stands inside a frame: in the middle, and scaled down
// (keeping its proportions) when it would not fit. Sizes in pixels.
QRect centrePicture(QSize picture, QSize frame);

// Shows a word in a large word box, at the size its length asks for.
void showWordIn(QLabel* wordBox, const Word& word);

// Shows a picture in its frame's picture box, placed by centrePicture. A null picture leaves
// the box empty.
void showPictureIn(QLabel* picture, const QPixmap& pixmap, const QWidget* frame);
