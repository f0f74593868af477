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

QColor hex(const char* h);
// Fill with a darker edge of the same colour (grey for a white fill).
void shape(QPainter& p, const QPainterPath& path, const QColor& fill, double edge = 2.5);
QPainterPath rectPath(double x, double y, double w, double h, double r = 0);
QPainterPath ellipsePath(double cx, double cy, double rx, double ry);
QPainterPath polygonPath(std::initializer_list<QPointF> pts);
// A closed path through the points, smoothed into curves.
QPainterPath blob(std::initializer_list<QPointF> pts);
void line(QPainter& p, QPointF a, QPointF b, const QColor& c, double w);
void floorShadow(QPainter& p, double cx, double y, double rx);
void groundLine(QPainter& p, double y = 146);
void clockFace(QPainter& p, QPointF c, double r, int hour, int minute = 0);
void sun(QPainter& p, QPointF c, double r, const QColor& col = hex("ffc21a"));
void moon(QPainter& p, QPointF c, double r, bool full);
void star(QPainter& p, QPointF c, double r, const QColor& col);
// A rounded scene card: a sky in two colours, what inSky draws, green hills.
void scene(QPainter& p, const QColor& skyTop, const QColor& skyBottom, const QColor& ground,
           const std::function<void()>& inSky);

// A line of text in the playful font, centred on centre.
void text(QPainter& p, const QString& s, QPointF centre, double size, const QColor& fill, bool bold = true);

// A cartoon person, seen from the front (people.cpp). The pose is given in the person's own
// units: the hips at (0, 0), the feet 52 below, the head's centre 62 above,
// x to the picture's right.
struct Person
{
    QColor skin = hex("ffc83d");
    QColor hair = hex("6d4534");
    QColor shirt = hex("4f8fe6");
    QColor trousers = hex("3d4a66");
    bool longHair = false;
    enum class Mouth { Smile, Open, Shout, Flat } mouth = Mouth::Smile;
    QPointF look; // where the eyes look, -1..1 each way
    bool eyesClosed = false;
    double headTilt = 0; // degrees, to the picture's right
    QPointF headShift;   // the head leaning away from the neck
    // Elbows and hands, knees and feet.
    QPointF lElbow{-20, -24}, lHand{-24, -2}, rElbow{20, -24}, rHand{24, -2};
    QPointF lKnee{-8, 26}, lFoot{-10, 52}, rKnee{8, 26}, rFoot{10, 52};
    bool armsInFront = true; // arms over the body (false: behind it)
    bool skirt = false;
    enum class Hat { None, Cap, Toque, Sailor, Helmet } hat = Hat::None;
    QColor hatColour = hex("1e3f8a");
};

QPointF headCentre(const Person& who);
// Draws the person with the hips at hip and the given size (1: 132 units tall).
void person(QPainter& p, const Person& who, QPointF hip, double size = 1.0);
// Only the head, its centre at centre (lying in bed, looking out of a window).
void headOnly(QPainter& p, const Person& who, QPointF centre, double size = 1.0);
// Long hair to the shoulders, and a skirt unless the work wants trousers: the
// woman of a job or a scene.
void asWoman(Person& who, bool inSkirt = true);

// A drawing: paints itself from the recipe's arguments, false when it cannot.
using Drawing = std::function<bool(QPainter&, const QStringList&)>;
using DrawingTable = std::map<QString, Drawing>;

} // namespace kit

// The drawings of things (things.cpp) and of people at work or play (people.cpp).
void addThingDrawings(kit::DrawingTable& t);
void addPeopleDrawings(kit::DrawingTable& t);
// Animals, flowers, fruit and vegetables (living.cpp), things (household.cpp) and scenes of
// people at work, at play and in front of buildings, and the weather (scenes.cpp).
void addLivingDrawings(kit::DrawingTable& t);
void addHouseholdDrawings(kit::DrawingTable& t);
void addSceneDrawings(kit::DrawingTable& t);
// Things, plants and animals drawn where the emoji reads as another word (objects.cpp), and the
// jobs drawn as people at work in full figure (jobs.cpp).
void addObjectDrawings(kit::DrawingTable& t);
void addJobDrawings(kit::DrawingTable& t);
