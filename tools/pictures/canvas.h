// SPDX-License-Identifier: GPL-3.0-or-later
// Shared painting helpers of the picture generator.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

// Where the Fluent Emoji flat SVGs are (set once by main).
void setEmojiFolder(const QString& folder);
// True when the emoji "name" (file name without ".svg") exists.
bool emojiExists(const QString& name);
// Draws emoji "name" centred in box, as large as fits, keeping its square
// shape. "recolour" holds pairs "aabbcc=ddeeff" of fill colours to swap.
void drawEmoji(QPainter& p, const QString& name, const QRectF& box, double opacity = 1.0,
               const QStringList& recolour = {});

// The soft background of a topic: a light pastel, lighter in the middle of area. The
// gradient of area goes on over fill, when given, past area's edges.
void paintBackground(QPainter& p, const QRectF& area, int topicIndex, const QRectF& fill = {});

// The Comic Neue font at a pixel size (bold when asked).
QFont playfulFont(double pixelSize, bool bold = true);

// A word picture source as written in the recipe, drawn into the subject
// box (a 4:3 area in the middle of the picture). Returns false and sets
// error when the source cannot be understood.
bool drawSource(QPainter& p, const QString& source, const QRectF& subject, QString* error);

// Our own drawings, in a 200 x 150 design space mapped onto the subject box.
// Returns false when "name" is not one of them.
bool drawDrawing(QPainter& p, const QString& name, const QStringList& args, QString* error);
