// SPDX-License-Identifier: GPL-3.0-or-later
// The flat style of our own drawings, shared by the files that hold them: plain
// fills with a darker edge of the same colour, round joins, in the 200 x 150
// design space that drawSource maps onto the picture.
#pragma once

#include "canvas.h"

#include <QPainterPath>

#include <functional>
#include <initializer_list>
#include <map>

namespace kit {

constexpr double kPi = 3.14159265358979323846;

QColor hex(const char *h);
// Fill with a darker edge of the same colour (grey for a white fill).
void shape(QPainter &p, const QPainterPath &path, const QColor &fill, double edge = 2.5);
QPainterPath rectPath(double x, double y, double w, double h, double r = 0);
QPainterPath ellipsePath(double cx, double cy, double rx, double ry);
QPainterPath polygonPath(std::initializer_list<QPointF> pts);
void line(QPainter &p, QPointF a, QPointF b, const QColor &c, double w);
void floorShadow(QPainter &p, double cx, double y, double rx);
void groundLine(QPainter &p, double y = 146);
void clockFace(QPainter &p, QPointF c, double r, int hour, int minute = 0);
void sun(QPainter &p, QPointF c, double r, const QColor &col = hex("ffc21a"));
void moon(QPainter &p, QPointF c, double r, bool full);
void star(QPainter &p, QPointF c, double r, const QColor &col);
// A rounded scene card: a sky in two colours, what inSky draws, green hills.
void scene(QPainter &p, const QColor &skyTop, const QColor &skyBottom, const QColor &ground,
           const std::function<void()> &inSky);

// A drawing: paints itself from the recipe's arguments, false when it cannot.
using Drawing = std::function<bool(QPainter &, const QStringList &)>;
using DrawingTable = std::map<QString, Drawing>;

} // namespace kit

// The drawings of things (things.cpp) and of people at work or play (people.cpp).
void addThingDrawings(kit::DrawingTable &t);
void addPeopleDrawings(kit::DrawingTable &t);
