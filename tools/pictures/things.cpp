// SPDX-License-Identifier: GPL-3.0-or-later
// Drawings of things that no emoji shows as a learner would name them: clothes,
// tools, drinks, rooms, landscapes and the parts of a car or a house.
#include "drawkit.h"

#include <cmath>

using namespace kit;

namespace {

// A garment's body with sleeves: the outline of a top seen flat, neck at the top.
QPainterPath topGarment(double sleeveLength)
{
    QPainterPath body;
    body.moveTo(72, 16);
    body.lineTo(40, 28);
    body.lineTo(40 - sleeveLength * 0.35, 28 + sleeveLength);
    body.lineTo(58 - sleeveLength * 0.25, 34 + sleeveLength);
    body.lineTo(62, 60);
    body.lineTo(62, 142);
    body.lineTo(138, 142);
    body.lineTo(138, 60);
    body.lineTo(142 + sleeveLength * 0.25, 34 + sleeveLength);
    body.lineTo(160 + sleeveLength * 0.35, 28 + sleeveLength);
    body.lineTo(160, 28);
    body.lineTo(128, 16);
    body.cubicTo(120, 30, 80, 30, 72, 16);
    body.closeSubpath();
    return body;
}

void bottle(QPainter& p, double cx, double bottom, double h, const QColor& glass, const QColor& cap)
{
    const double w = h * 0.36;
    QPainterPath b;
    b.moveTo(cx - w / 2, bottom);
    b.lineTo(cx - w / 2, bottom - h * 0.6);
    b.cubicTo(cx - w / 2, bottom - h * 0.75, cx - w * 0.18, bottom - h * 0.75, cx - w * 0.18, bottom - h * 0.88);
    b.lineTo(cx + w * 0.18, bottom - h * 0.88);
    b.cubicTo(cx + w * 0.18, bottom - h * 0.75, cx + w / 2, bottom - h * 0.75, cx + w / 2, bottom - h * 0.6);
    b.lineTo(cx + w / 2, bottom);
    b.closeSubpath();
    shape(p, b, glass, 2.5);
    shape(p, rectPath(cx - w * 0.22, bottom - h, w * 0.44, h * 0.13, 2), cap, 2);
    line(p, {cx - w * 0.3, bottom - h * 0.55}, {cx - w * 0.3, bottom - h * 0.1}, QColor(255, 255, 255, 150), 4);
}

void mug(QPainter& p, double cx, double bottom, double h, const QColor& body, const QColor& drink)
{
    const double w = h * 0.9;
    QPainterPath handle = ellipsePath(cx + w / 2, bottom - h / 2, h * 0.3, h * 0.28)
                              .subtracted(ellipsePath(cx + w / 2, bottom - h / 2, h * 0.16, h * 0.15));
    shape(p, handle, body, 2.5);
    shape(p, rectPath(cx - w / 2, bottom - h, w, h, 8), body, 2.5);
    shape(p, ellipsePath(cx, bottom - h, w / 2, h * 0.1), drink, 2);
}

// A red car seen from the front: roof, windscreen, bonnet, lights and wheels.
void carFront(QPainter& p, double opacity)
{
    p.save();
    p.setOpacity(opacity);
    shape(p, rectPath(34, 24, 132, 70, 20), hex("e8453c"), 2.5);
    shape(p, polygonPath({{50, 34}, {150, 34}, {160, 84}, {40, 84}}), hex("cfefff"), 2.5);
    shape(p, rectPath(14, 84, 172, 44, 14), hex("e8453c"), 2.5);
    shape(p, rectPath(20, 96, 30, 16, 7), hex("fff3a0"), 2);
    shape(p, rectPath(150, 96, 30, 16, 7), hex("fff3a0"), 2);
    shape(p, rectPath(66, 100, 68, 18, 4), hex("4a5563"), 2);
    shape(p, rectPath(24, 122, 30, 22, 5), hex("2b2b33"), 2);
    shape(p, rectPath(146, 122, 30, 22, 5), hex("2b2b33"), 2);
    p.restore();
}

DrawingTable clothes()
{
    return {
        {"skirt",
         [](QPainter& p, const QStringList&) {
             QPainterPath s;
             s.moveTo(64, 24);
             s.lineTo(136, 24);
             s.lineTo(178, 136);
             s.quadTo(100, 148, 22, 136);
             s.closeSubpath();
             shape(p, s, hex("e53950"), 3);
             for (int i = 1; i < 6; ++i) {
                 const double t = i / 6.0;
                 line(p, {64 + 72 * t, 26}, {22 + 156 * t, 138}, hex("b71c3a"), 2);
             }
             shape(p, rectPath(60, 12, 80, 16, 4), hex("b71c3a"), 2.5);
             shape(p, ellipsePath(128, 20, 4, 4), hex("ffd54a"), 1);
             return true;
         }},
        {"jumper",
         [](QPainter& p, const QStringList&) {
             const QPainterPath body = topGarment(96);
             shape(p, body, hex("2e7d32"), 3);
             p.save();
             p.setClipPath(body);
             for (int i = 0; i < 7; ++i)
                 for (int j = 0; j < 3; ++j)
                     star(p, {70 + i * 10.0, 82 + j * 14.0}, 4, hex("f2f2f2"));
             p.fillRect(QRectF(0, 128, 200, 14), hex("1b5e20"));
             p.restore();
             QPainterPath collar;
             collar.moveTo(72, 16);
             collar.cubicTo(80, 30, 120, 30, 128, 16);
             p.setPen(QPen(hex("1b5e20"), 8, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             p.drawPath(collar);
             line(p, {8, 122}, {30, 128}, hex("1b5e20"), 8);
             line(p, {170, 128}, {192, 122}, hex("1b5e20"), 8);
             return true;
         }},
        {"blouse",
         [](QPainter& p, const QStringList&) {
             // Short puffed sleeves, a round collar and a bow: a woman's blouse.
             const QPainterPath body = topGarment(26);
             shape(p, body, hex("f8bbd0"), 3);
             shape(p, ellipsePath(86, 26, 16, 10), Qt::white, 2);
             shape(p, ellipsePath(114, 26, 16, 10), Qt::white, 2);
             for (int i = 0; i < 4; ++i)
                 shape(p, ellipsePath(100, 60 + i * 22, 3.5, 3.5), Qt::white, 1.5);
             shape(p, polygonPath({{100, 36}, {84, 28}, {84, 46}}), hex("e91e63"), 2);
             shape(p, polygonPath({{100, 36}, {116, 28}, {116, 46}}), hex("e91e63"), 2);
             shape(p, ellipsePath(100, 37, 4, 4), hex("c2185b"), 1.5);
             for (auto q : {QPointF(76, 80), QPointF(124, 100), QPointF(78, 122), QPointF(122, 70)})
                 shape(p, ellipsePath(q.x(), q.y(), 4, 4), hex("ffffff"), 1);
             return true;
         }},
        {"waistcoat",
         [](QPainter& p, const QStringList&) {
             // A sleeveless waistcoat: V neck, buttons, two pockets.
             QPainterPath v;
             v.moveTo(60, 12);
             v.lineTo(100, 84);
             v.lineTo(140, 12);
             v.lineTo(160, 22);
             v.quadTo(150, 50, 158, 64);
             v.lineTo(158, 128);
             v.lineTo(104, 146);
             v.lineTo(100, 138);
             v.lineTo(96, 146);
             v.lineTo(42, 128);
             v.lineTo(42, 64);
             v.quadTo(50, 50, 40, 22);
             v.closeSubpath();
             shape(p, v, hex("6d4c8f"), 3);
             line(p, {100, 84}, {100, 140}, hex("4a3366"), 2);
             for (int i = 0; i < 4; ++i)
                 shape(p, ellipsePath(108, 94 + i * 12, 3.5, 3.5), hex("ffd54a"), 1.2);
             line(p, {58, 104}, {82, 104}, hex("4a3366"), 3);
             line(p, {118, 104}, {142, 104}, hex("4a3366"), 3);
             return true;
         }},
        {"necklace",
         [](QPainter& p, const QStringList&) {
             // Pearls on a curve, a heart hanging in the middle.
             for (int i = 0; i <= 24; ++i) {
                 const double a = kPi * (0.05 + 0.9 * i / 24.0);
                 shape(p, ellipsePath(100 - std::cos(a) * 80, 20 + std::sin(a) * 86, 6.5, 6.5), hex("fbf6ee"), 1.5);
             }
             line(p, {100, 108}, {100, 116}, hex("d4a017"), 2.5);
             QPainterPath heart;
             heart.moveTo(100, 146);
             heart.cubicTo(80, 132, 78, 118, 88, 114);
             heart.cubicTo(94, 111, 99, 115, 100, 120);
             heart.cubicTo(101, 115, 106, 111, 112, 114);
             heart.cubicTo(122, 118, 120, 132, 100, 146);
             shape(p, heart, hex("e53950"), 2);
             return true;
         }},
    };
}

DrawingTable objects()
{
    return {
        {"armchair",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 144, 80);
             const QColor cloth = hex("2e7d9a");
             shape(p, rectPath(36, 128, 10, 16, 2), hex("6d4c2f"));
             shape(p, rectPath(154, 128, 10, 16, 2), hex("6d4c2f"));
             shape(p, rectPath(40, 8, 120, 100, 26), cloth);             // back
             shape(p, rectPath(50, 86, 100, 30, 8), cloth.lighter(118)); // seat cushion
             shape(p, rectPath(16, 58, 40, 74, 16), cloth.darker(112));  // arms
             shape(p, rectPath(144, 58, 40, 74, 16), cloth.darker(112));
             shape(p, rectPath(40, 112, 120, 20, 6), cloth.darker(104));
             line(p, {70, 30}, {70, 70}, cloth.darker(125), 2);
             line(p, {130, 30}, {130, 70}, cloth.darker(125), 2);
             return true;
         }},
        {"pliers",
         [](QPainter& p, const QStringList&) {
             p.save();
             p.translate(100, 78);
             p.rotate(-30);
             for (int side = -1; side <= 1; side += 2) {
                 QPainterPath grip;
                 grip.moveTo(0, 0);
                 grip.cubicTo(side * 16, 20, side * 28, 50, side * 26, 78);
                 grip.lineTo(side * 14, 80);
                 grip.cubicTo(side * 12, 50, side * 4, 24, -side * 6, 4);
                 grip.closeSubpath();
                 shape(p, grip, hex("e8453c"), 2.5);
                 shape(p,
                       polygonPath({{side * -1.0, -4},
                                    {side * 10.0, -14},
                                    {side * 6.0, -66},
                                    {side * 0.0, -66},
                                    {-side * 5.0, -8}}),
                       hex("9aa5b1"), 2.5);
             }
             shape(p, ellipsePath(0, -6, 9, 9), hex("6b7280"), 2);
             shape(p, ellipsePath(0, -6, 3, 3), hex("c0c4cc"), 1);
             p.restore();
             return true;
         }},
        {"vice",
         [](QPainter& p, const QStringList&) {
             // A bench vice on the edge of the workbench, holding a plank.
             shape(p, rectPath(0, 104, 200, 18, 2), hex("c98545"), 2.5);
             shape(p, rectPath(0, 122, 200, 28), hex("a0703f"), 2);
             const QColor iron = hex("3f6fb5");
             shape(p, rectPath(40, 84, 120, 22, 4), iron.darker(115)); // base
             shape(p, rectPath(108, 34, 42, 54, 5), iron);             // fixed jaw
             shape(p, rectPath(52, 34, 40, 54, 5), iron);              // moving jaw
             shape(p, rectPath(88, 34, 4, 20), hex("9aa5b1"), 1);
             shape(p, rectPath(108, 34, 4, 20), hex("9aa5b1"), 1);
             shape(p, rectPath(92, 22, 16, 60, 1), hex("f2c48c"), 2); // the plank held
             line(p, {6, 64}, {52, 64}, hex("9aa5b1"), 7);            // screw
             line(p, {22, 40}, {22, 88}, hex("6b7280"), 6);           // handle bar
             shape(p, ellipsePath(22, 38, 5, 5), hex("6b7280"), 1.5);
             shape(p, ellipsePath(22, 90, 5, 5), hex("6b7280"), 1.5);
             return true;
         }},
        {"harmonica",
         [](QPainter& p, const QStringList&) {
             p.save();
             p.translate(100, 78);
             p.rotate(-10);
             shape(p, rectPath(-90, -30, 180, 24, 6), hex("d7dde4"), 2.5);
             shape(p, rectPath(-90, 6, 180, 24, 6), hex("c3cad3"), 2.5);
             shape(p, rectPath(-86, -8, 172, 16, 2), hex("3a3a44"), 2);
             for (int i = 0; i < 10; ++i)
                 shape(p, rectPath(-80 + i * 16.5, -5, 10, 10, 1.5), hex("f4d28c"), 1);
             line(p, {-80, -22}, {80, -22}, QColor(255, 255, 255, 170), 3);
             p.restore();
             for (int i = 0; i < 2; ++i) {
                 QPainterPath note;
                 note.addText(0, 0, playfulFont(34), QString(QChar(0x266A)));
                 p.setPen(Qt::NoPen);
                 p.setBrush(hex("1e5fd8"));
                 p.drawPath(note.translated(130 + i * 32, 34 - i * 10));
             }
             return true;
         }},
        {"water",
         [](QPainter& p, const QStringList&) {
             // A jug pouring clear water into a glass.
             floorShadow(p, 120, 144, 40);
             QPainterPath glass = polygonPath({{92, 74}, {148, 74}, {142, 144}, {98, 144}});
             p.setPen(Qt::NoPen);
             p.setBrush(hex("4fb3f0"));
             p.drawPath(QPainterPath(glass).intersected(rectPath(80, 94, 80, 60)));
             p.setPen(QPen(hex("7a9bb5"), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(QColor(232, 246, 255, 120));
             p.drawPath(glass);
             line(p, {100, 80}, {104, 138}, QColor(255, 255, 255, 200), 3);
             p.setPen(QPen(hex("4fb3f0"), 6, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             QPainterPath stream;
             stream.moveTo(86, 36);
             stream.quadTo(112, 40, 118, 96);
             p.drawPath(stream);
             p.save();
             p.translate(52, 44);
             p.rotate(-35);
             QPainterPath jug = polygonPath({{-26, -34}, {30, -34}, {36, 40}, {-32, 40}});
             p.setPen(QPen(hex("7a9bb5"), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(QColor(220, 240, 255, 200));
             p.drawPath(jug);
             p.setPen(Qt::NoPen);
             p.setBrush(hex("4fb3f0"));
             p.drawPath(jug.intersected(rectPath(-40, -6, 80, 50)));
             p.restore();
             drawEmoji(p, "droplet", QRectF(156, 20, 40, 40));
             return true;
         }},
        {"cocoa",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 92, 144, 64);
             mug(p, 92, 142, 96, hex("e8453c"), hex("6d3b1f"));
             // Whipped cream and a sprinkle of cocoa.
             QPainterPath cream;
             for (auto q : {QPointF(70, 42), QPointF(92, 36), QPointF(114, 42), QPointF(82, 28), QPointF(102, 26),
                            QPointF(92, 16)})
                 cream.addEllipse(q, 16, 12);
             cream.setFillRule(Qt::WindingFill);
             shape(p, cream.simplified(), hex("fffdf5"), 2);
             p.setPen(Qt::NoPen);
             p.setBrush(hex("6d3b1f"));
             for (auto q : {QPointF(84, 30), QPointF(98, 22), QPointF(106, 36), QPointF(78, 40)})
                 p.drawEllipse(q, 2, 2);
             drawEmoji(p, "chocolate-bar", QRectF(138, 70, 64, 64));
             return true;
         }},
        {"milkshake",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 146, 40);
             QPainterPath glass;
             glass.moveTo(64, 46);
             glass.lineTo(136, 46);
             glass.lineTo(118, 128);
             glass.lineTo(82, 128);
             glass.closeSubpath();
             shape(p, glass, hex("f8a5c2"), 2.5);
             shape(p, rectPath(90, 128, 20, 8), hex("f2f4f7"), 2);
             shape(p, ellipsePath(100, 140, 28, 6), hex("f2f4f7"), 2);
             line(p, {76, 54}, {88, 120}, QColor(255, 255, 255, 150), 4);
             line(p, {112, 40}, {138, 6}, hex("1e88e5"), 6);
             QPainterPath cream;
             for (auto q : {QPointF(74, 44), QPointF(100, 40), QPointF(126, 44), QPointF(88, 30), QPointF(112, 30),
                            QPointF(100, 20)})
                 cream.addEllipse(q, 15, 11);
             cream.setFillRule(Qt::WindingFill);
             shape(p, cream.simplified(), hex("fffdf5"), 2);
             shape(p, ellipsePath(100, 12, 8, 8), hex("d81b3c"), 1.5);
             line(p, {100, 4}, {106, -4}, hex("2e7d32"), 2);
             return true;
         }},
        {"bottle",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 146, 34);
             bottle(p, 100, 144, 140, hex("63b5e8"), hex("1e5fd8"));
             shape(p, rectPath(76, 90, 48, 34, 2), Qt::white, 2);
             drawEmoji(p, "droplet", QRectF(88, 94, 24, 26));
             return true;
         }},
        {"jerrycan",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 146, 60);
             QPainterPath can;
             can.moveTo(46, 144);
             can.lineTo(46, 40);
             can.lineTo(70, 14);
             can.lineTo(154, 14);
             can.lineTo(154, 144);
             can.closeSubpath();
             shape(p, can, hex("2e9d4a"), 3);
             QPainterPath handle = rectPath(92, 20, 52, 26, 8).subtracted(rectPath(100, 26, 36, 14, 5));
             shape(p, handle, hex("23803b"), 2);
             shape(p, rectPath(52, 4, 18, 22, 3), hex("f2c230"), 2);
             shape(p, polygonPath({{62, 62}, {138, 62}, {138, 134}, {62, 134}}), hex("34ad55"), 2);
             line(p, {62, 62}, {138, 134}, hex("23803b"), 3);
             line(p, {138, 62}, {62, 134}, hex("23803b"), 3);
             return true;
         }},
        {"monitor",
         [](QPainter& p, const QStringList&) {
             // A flat screen on its stand, a picture on it; nothing else.
             shape(p, polygonPath({{88, 118}, {112, 118}, {118, 138}, {82, 138}}), hex("9aa5b1"), 2);
             shape(p, rectPath(60, 136, 80, 8, 3), hex("6b7280"), 2);
             shape(p, rectPath(10, 8, 180, 112, 8), hex("2b2b33"), 2.5);
             QLinearGradient g(0, 16, 0, 110);
             g.setColorAt(0, hex("6fc3f7"));
             g.setColorAt(1, hex("d6efff"));
             p.setPen(Qt::NoPen);
             p.setBrush(g);
             p.drawRect(QRectF(18, 16, 164, 94));
             p.save();
             p.setClipRect(QRectF(18, 16, 164, 94));
             shape(p, polygonPath({{18, 110}, {70, 56}, {108, 94}, {136, 70}, {190, 110}}), hex("5bb84a"), 1.5);
             sun(p, {150, 40}, 10);
             p.restore();
             return true;
         }},
        {"tablet",
         [](QPainter& p, const QStringList&) {
             p.save();
             p.translate(100, 75);
             p.rotate(-6);
             shape(p, rectPath(-86, -60, 172, 120, 14), hex("3a3a44"), 2.5);
             p.fillRect(QRectF(-74, -50, 148, 100), hex("e3f4ff"));
             const char* apps[] = {"e8453c", "43a047", "1e88e5", "fdd835", "8e24aa", "fb8c00", "00897b", "ec407a"};
             for (int i = 0; i < 8; ++i)
                 shape(p, rectPath(-62 + (i % 4) * 34, -38 + (i / 4) * 40, 24, 24, 6), hex(apps[i]), 1.5);
             shape(p, ellipsePath(80, 0, 3, 3), hex("6b7280"), 1);
             p.restore();
             // A finger on the screen.
             drawEmoji(p, "backhand-index-pointing-up-default", QRectF(120, 70, 70, 70));
             return true;
         }},
        {"usbstick",
         [](QPainter& p, const QStringList&) {
             p.save();
             p.translate(100, 75);
             p.rotate(-28);
             shape(p, rectPath(30, -16, 46, 32, 2), hex("c3cad3"), 2.5); // metal plug
             shape(p, rectPath(44, -8, 8, 6), hex("3a3a44"), 1);
             shape(p, rectPath(58, -8, 8, 6), hex("3a3a44"), 1);
             shape(p, rectPath(-80, -24, 112, 48, 10), hex("1e5fd8"), 2.5);
             shape(p, ellipsePath(-66, 0, 5, 5), hex("ffffff"), 1.5);
             // The USB trident.
             p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(-44, 0), QPointF(14, 0));
             p.drawLine(QPointF(-26, 0), QPointF(-16, -11));
             p.drawLine(QPointF(-16, -11), QPointF(-2, -11));
             p.drawLine(QPointF(-20, 0), QPointF(-10, 10));
             p.drawLine(QPointF(-10, 10), QPointF(2, 10));
             p.setBrush(Qt::white);
             p.drawPolygon(QPolygonF({QPointF(20, 0), QPointF(12, -5), QPointF(12, 5)}));
             p.drawEllipse(QPointF(-46, 0), 4, 4);
             p.restore();
             return true;
         }},
        {"stapler",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 140, 86);
             shape(p, rectPath(14, 118, 172, 18, 6), hex("3a3a44"), 2.5); // base
             shape(p, rectPath(150, 98, 30, 26, 6), hex("3a3a44"), 2);    // hinge
             QPainterPath top;
             top.moveTo(20, 104);
             top.cubicTo(20, 82, 40, 70, 70, 70);
             top.lineTo(176, 76);
             top.lineTo(176, 102);
             top.lineTo(24, 112);
             top.closeSubpath();
             shape(p, top, hex("e8453c"), 2.5);
             line(p, {40, 82}, {160, 80}, QColor(255, 255, 255, 110), 4);
             shape(p, rectPath(18, 108, 40, 8, 2), hex("9aa5b1"), 1.5);
             // Two staples.
             p.setPen(QPen(hex("9aa5b1"), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPolyline(QPolygonF({QPointF(60, 40), QPointF(60, 30), QPointF(96, 30), QPointF(96, 40)}));
             p.drawPolyline(QPolygonF({QPointF(110, 48), QPointF(110, 38), QPointF(146, 38), QPointF(146, 48)}));
             return true;
         }},
        {"radish",
         [](QPainter& p, const QStringList&) {
             // A bunch of three radishes, leaves up, white tips down.
             const double xs[] = {64, 100, 136};
             for (int i = 0; i < 3; ++i) {
                 const double x = xs[i], y = i == 1 ? 100 : 94;
                 for (int k = -1; k <= 1; ++k) {
                     QPainterPath leaf;
                     leaf.moveTo(x, y - 20);
                     leaf.cubicTo(x + k * 30 - 12, y - 50, x + k * 24 - 6, y - 86, x + k * 16, y - 90);
                     leaf.cubicTo(x + k * 30 + 14, y - 70, x + k * 18 + 12, y - 40, x, y - 20);
                     shape(p, leaf, hex(k == 0 ? "43a047" : "58b947"), 2);
                 }
             }
             for (int i = 0; i < 3; ++i) {
                 const double x = xs[i], y = i == 1 ? 100 : 94;
                 line(p, {x, y + 20}, {x + (i - 1) * 4, y + 46}, hex("f4eee0"), 3);
                 QPainterPath r;
                 r.moveTo(x, y + 28);
                 r.cubicTo(x - 34, y + 16, x - 28, y - 24, x, y - 22);
                 r.cubicTo(x + 28, y - 24, x + 34, y + 16, x, y + 28);
                 shape(p, r, hex("e0245e"), 2.5);
                 QPainterPath tip;
                 tip.moveTo(x - 12, y + 16);
                 tip.quadTo(x, y + 22, x + 12, y + 16);
                 tip.lineTo(x, y + 28);
                 tip.closeSubpath();
                 shape(p, tip, hex("fbf6ee"), 1.5);
                 line(p, {x - 12, y - 8}, {x - 8, y + 6}, QColor(255, 255, 255, 120), 4);
             }
             return true;
         }},
    };
}

DrawingTable places()
{
    return {
        {"carpart",
         [](QPainter& p, const QStringList& a) {
             const QString part = a.value(0);
             if (part == "door") {
                 // Close up on the side of a car: the door, its window, handle and mirror.
                 shape(p, rectPath(-10, 40, 220, 110, 4), hex("c7372d"), 2);
                 QPainterPath door;
                 door.moveTo(30, 146);
                 door.lineTo(30, 64);
                 door.lineTo(70, 14);
                 door.lineTo(170, 14);
                 door.lineTo(170, 146);
                 door.closeSubpath();
                 shape(p, door, hex("e8453c"), 3);
                 shape(p, polygonPath({{44, 62}, {76, 24}, {160, 24}, {160, 62}}), hex("bfe6ff"), 2.5);
                 line(p, {100, 30}, {80, 58}, QColor(255, 255, 255, 160), 5);
                 shape(p, rectPath(124, 80, 34, 10, 5), hex("c3cad3"), 2);
                 shape(p, polygonPath({{20, 50}, {42, 44}, {44, 66}, {18, 70}}), hex("e8453c"), 2.5);
                 line(p, {34, 100}, {166, 100}, hex("b5302a"), 2);
             } else if (part == "boot") {
                 // The back of the car, the boot lid up and a suitcase inside.
                 shape(p, polygonPath({{24, 24}, {176, 24}, {188, 4}, {12, 4}}), hex("e8453c"), 2.5);
                 shape(p, rectPath(12, 56, 176, 70, 14), hex("e8453c"), 3);
                 shape(p, rectPath(30, 52, 140, 52, 4), hex("3a3a44"), 2.5);
                 drawEmoji(p, "luggage", QRectF(44, 26, 70, 70));
                 shape(p, rectPath(112, 66, 48, 34, 4), hex("fb8c00"), 2);
                 line(p, {24, 24}, {30, 52}, hex("6b7280"), 3);
                 line(p, {176, 24}, {170, 52}, hex("6b7280"), 3);
                 shape(p, rectPath(18, 66, 14, 20, 4), hex("ff5252"), 1.5);
                 shape(p, rectPath(168, 66, 14, 20, 4), hex("ff5252"), 1.5);
                 shape(p, rectPath(70, 106, 60, 14, 2), Qt::white, 1.5);
                 shape(p, rectPath(24, 124, 30, 22, 5), hex("2b2b33"), 2);
                 shape(p, rectPath(146, 124, 30, 22, 5), hex("2b2b33"), 2);
             } else if (part == "windscreen") {
                 // The whole front faded, its big window bright, with the wipers.
                 carFront(p, 0.35);
                 QPainterPath glass = polygonPath({{50, 34}, {150, 34}, {160, 84}, {40, 84}});
                 QLinearGradient g(0, 34, 0, 84);
                 g.setColorAt(0, hex("8fd3ff"));
                 g.setColorAt(1, hex("d6f1ff"));
                 p.setPen(QPen(hex("3a3a44"), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                 p.setBrush(g);
                 p.drawPath(glass);
                 p.setPen(Qt::NoPen);
                 p.setBrush(QColor(255, 255, 255, 150));
                 p.drawPolygon(QPolygonF({QPointF(62, 38), QPointF(86, 38), QPointF(66, 80), QPointF(48, 80)}));
                 line(p, {70, 82}, {104, 50}, hex("2b2b33"), 4);
                 line(p, {120, 82}, {154, 50}, hex("2b2b33"), 4);
                 p.setBrush(hex("4fb3f0"));
                 for (auto q : {QPointF(120, 44), QPointF(98, 66), QPointF(136, 70), QPointF(80, 48)})
                     p.drawEllipse(q, 2.5, 3.5);
             } else {
                 return false;
             }
             return true;
         }},
        {"river",
         [](QPainter& p, const QStringList&) {
             // A river winding between grassy banks towards the hills.
             scene(p, hex("8fd3ff"), hex("d6efff"), hex("7cc95a"), [&] { sun(p, {160, 26}, 12); });
             QPainterPath river;
             river.moveTo(92, 104);
             river.cubicTo(80, 116, 120, 120, 96, 132);
             river.cubicTo(70, 142, 60, 146, 40, 150);
             river.lineTo(150, 150);
             river.cubicTo(150, 140, 140, 132, 128, 128);
             river.cubicTo(110, 120, 120, 110, 102, 104);
             river.closeSubpath();
             p.setPen(QPen(hex("6d8a3a"), 3));
             p.setBrush(hex("3f9ee8"));
             p.drawPath(river);
             p.setPen(QPen(QColor(255, 255, 255, 170), 2, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(86, 140), QPointF(104, 138));
             p.drawLine(QPointF(104, 126), QPointF(114, 124));
             drawEmoji(p, "deciduous-tree", QRectF(6, 64, 56, 56));
             drawEmoji(p, "evergreen-tree", QRectF(150, 60, 50, 58));
             drawEmoji(p, "deciduous-tree", QRectF(156, 96, 44, 44));
             p.setPen(QPen(QColor(0, 0, 0, 60), 2.5));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(2, 2, 196, 146), 14, 14);
             return true;
         }},
        {"sea",
         [](QPainter& p, const QStringList&) {
             // Open sea to the horizon: waves, a sailing boat, no shore.
             QPainterPath frame;
             frame.addRoundedRect(QRectF(2, 2, 196, 146), 14, 14);
             p.save();
             p.setClipPath(frame);
             QLinearGradient sky(0, 0, 0, 62);
             sky.setColorAt(0, hex("6fc3f7"));
             sky.setColorAt(1, hex("d6efff"));
             p.fillRect(QRectF(0, 0, 200, 62), sky);
             sun(p, {40, 28}, 12);
             QLinearGradient sea(0, 62, 0, 150);
             sea.setColorAt(0, hex("1e78c8"));
             sea.setColorAt(1, hex("0d4f94"));
             p.fillRect(QRectF(0, 62, 200, 90), sea);
             p.setPen(QPen(QColor(255, 255, 255, 190), 3, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             for (int r = 0; r < 4; ++r)
                 for (int i = 0; i < 5; ++i) {
                     const double x = 10 + i * 44 + (r % 2) * 20, y = 76 + r * 20;
                     p.drawArc(QRectF(x, y, 20, 10), 0, 180 * 16);
                 }
             drawEmoji(p, "sailboat", QRectF(110, 22, 60, 60));
             p.restore();
             p.setPen(QPen(QColor(0, 0, 0, 60), 2.5));
             p.drawPath(frame);
             return true;
         }},
        {"chimney",
         [](QPainter& p, const QStringList&) {
             // The top of a roof, a brick chimney on it, smoke rising.
             shape(p, rectPath(92, 34, 50, 80), hex("b5533c"), 2.5);
             p.save();
             p.setClipRect(QRectF(92, 34, 50, 80));
             for (int r = 0; r < 8; ++r) {
                 line(p, {92, 44.0 + r * 10}, {142, 44.0 + r * 10}, hex("e8d5c4"), 1.5);
                 for (int c = 0; c < 3; ++c)
                     line(p, {100.0 + c * 16 + (r % 2) * 8, 34.0 + r * 10},
                          {100.0 + c * 16 + (r % 2) * 8, 44.0 + r * 10}, hex("e8d5c4"), 1.5);
             }
             p.restore();
             const QPainterPath roof = polygonPath({{0, 150}, {0, 120}, {200, 70}, {200, 150}});
             shape(p, roof, hex("d84315"), 2.5);
             p.save();
             p.setClipPath(roof);
             for (int k = 1; k < 7; ++k)
                 line(p, {0, 120.0 + k * 11}, {200, 70.0 + k * 11}, hex("a8321a"), 2);
             p.restore();
             shape(p, rectPath(86, 26, 62, 12, 2), hex("8d3b2a"), 2.5);
             p.setPen(Qt::NoPen);
             for (int i = 0; i < 4; ++i) {
                 p.setBrush(QColor(160, 160, 170, 200 - i * 35));
                 p.drawEllipse(QPointF(118 - i * 14, 16 - i * 2), 10 + i * 3, 8 + i * 2);
             }
             return true;
         }},
        {"doorbell",
         [](QPainter& p, const QStringList&) {
             // The button beside the front door, a finger pressing it, the ring.
             shape(p, rectPath(0, 0, 70, 150), hex("8d6e63"), 2);
             shape(p, rectPath(8, 8, 56, 150), hex("5d4037"), 2);
             shape(p, rectPath(80, 24, 64, 104, 8), hex("eceff3"), 3);
             shape(p, rectPath(90, 36, 44, 20, 3), Qt::white, 1.5);
             text(p, "DUPONT", {112, 46}, 11, hex("3a3a44"));
             shape(p, ellipsePath(112, 90, 22, 22), hex("c3cad3"), 2.5);
             shape(p, ellipsePath(112, 90, 14, 14), hex("ffd54a"), 2);
             drawEmoji(p, "backhand-index-pointing-left-default", QRectF(112, 72, 76, 76));
             p.setPen(QPen(hex("e8453c"), 3.5, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             for (int i = 0; i < 3; ++i)
                 p.drawArc(QRectF(140 - i * 8, 14 - i * 8, 36 + i * 16, 36 + i * 16), 10 * 16, 70 * 16);
             text(p, "dring !", {128, 10}, 15, hex("e8453c"));
             return true;
         }},
        {"photo",
         [](QPainter& p, const QStringList&) {
             // A print with its white border, a small camera on it.
             p.save();
             p.translate(96, 76);
             p.rotate(-7);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0, 0, 0, 30));
             p.drawRect(QRectF(-74, -58, 156, 126));
             shape(p, rectPath(-78, -64, 156, 126, 2), Qt::white, 2);
             QLinearGradient g(0, -56, 0, 30);
             g.setColorAt(0, hex("6fc3f7"));
             g.setColorAt(1, hex("d6efff"));
             p.fillRect(QRectF(-68, -54, 136, 86), g);
             p.setClipRect(QRectF(-68, -54, 136, 86));
             shape(p, polygonPath({{-68, 32}, {-20, -24}, {10, 8}, {34, -10}, {68, 32}}), hex("7a8ea0"), 1.5);
             shape(p, polygonPath({{-30, -12}, {-20, -24}, {-10, -12}}), Qt::white, 1);
             sun(p, {44, -34}, 8);
             p.restore();
             drawEmoji(p, "camera", QRectF(140, 86, 58, 58));
             return true;
         }},
    };
}

DrawingTable toys()
{
    return {
        {"rockinghorse",
         [](QPainter& p, const QStringList&) {
             // A wooden horse standing on two curved rockers.
             const QColor wood = hex("e0a060"), dark = hex("a0622d");
             QPainterPath rocker;
             rocker.moveTo(10, 112);
             rocker.quadTo(100, 160, 190, 112);
             p.setPen(QPen(dark.darker(130), 12, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             p.drawPath(rocker);
             p.setPen(QPen(hex("c0392b"), 8, Qt::SolidLine, Qt::RoundCap));
             p.drawPath(rocker);
             for (auto leg : {std::pair<QPointF, QPointF>{{62, 84}, {48, 128}},
                              {{74, 84}, {74, 132}},
                              {{128, 84}, {128, 132}},
                              {{140, 84}, {152, 128}}})
                 line(p, leg.first, leg.second, dark, 9);
             shape(p, ellipsePath(100, 76, 50, 20), wood, 2.5);                              // body
             shape(p, polygonPath({{130, 70}, {146, 30}, {160, 26}, {150, 70}}), wood, 2.5); // neck
             shape(p, rectPath(140, 14, 44, 24, 11), wood, 2.5);                             // head
             shape(p, polygonPath({{148, 16}, {150, 2}, {158, 14}}), wood, 2);               // ear
             shape(p, ellipsePath(160, 22, 3, 3), hex("2b2b2b"), 1);
             QPainterPath mane;
             mane.moveTo(146, 14);
             mane.cubicTo(130, 24, 132, 50, 126, 68);
             mane.lineTo(134, 66);
             mane.cubicTo(140, 48, 140, 30, 152, 16);
             mane.closeSubpath();
             shape(p, mane, hex("6d4c2f"), 2);
             QPainterPath tail;
             tail.moveTo(52, 70);
             tail.cubicTo(34, 64, 26, 82, 24, 100);
             tail.cubicTo(36, 90, 44, 84, 54, 80);
             tail.closeSubpath();
             shape(p, tail, hex("6d4c2f"), 2);
             shape(p, rectPath(86, 54, 32, 18, 5), hex("c0392b"), 2); // saddle
             line(p, {150, 34}, {122, 62}, hex("c0392b"), 3);         // reins
             return true;
         }},
        {"doll",
         [](QPainter& p, const QStringList&) {
             // A rag doll: yarn plaits, button eyes, a dress with a collar.
             const QColor skin = hex("ffd7b5");
             line(p, {88, 110}, {84, 144}, skin.darker(110), 9);
             line(p, {112, 110}, {116, 144}, skin.darker(110), 9);
             shape(p, ellipsePath(82, 144, 9, 5), hex("c0392b"), 1.5);
             shape(p, ellipsePath(118, 144, 9, 5), hex("c0392b"), 1.5);
             line(p, {78, 62}, {56, 96}, skin.darker(110), 9);
             line(p, {122, 62}, {144, 96}, skin.darker(110), 9);
             shape(p, polygonPath({{84, 56}, {116, 56}, {138, 118}, {62, 118}}), hex("7e57c2"), 2.5);
             for (auto q : {QPointF(84, 90), QPointF(112, 100), QPointF(98, 76), QPointF(76, 108), QPointF(124, 110)})
                 shape(p, ellipsePath(q.x(), q.y(), 3, 3), Qt::white, 1);
             shape(p, polygonPath({{100, 56}, {84, 56}, {92, 68}}), Qt::white, 1.5);
             shape(p, polygonPath({{100, 56}, {116, 56}, {108, 68}}), Qt::white, 1.5);
             for (int side = -1; side <= 1; side += 2) {
                 QPainterPath plait;
                 plait.moveTo(100 + side * 20, 20);
                 plait.cubicTo(100 + side * 40, 30, 100 + side * 36, 60, 100 + side * 30, 76);
                 p.setPen(QPen(hex("e0652b"), 9, Qt::SolidLine, Qt::RoundCap));
                 p.setBrush(Qt::NoBrush);
                 p.drawPath(plait);
                 shape(p, ellipsePath(100 + side * 30, 78, 5, 4), hex("2e9d4a"), 1.5);
             }
             shape(p, ellipsePath(100, 32, 25, 26), skin, 2.5);
             QPainterPath fringe;
             fringe.moveTo(75, 30);
             fringe.cubicTo(74, 2, 126, 2, 125, 30);
             fringe.cubicTo(112, 18, 88, 18, 75, 30);
             shape(p, fringe, hex("e0652b"), 2);
             shape(p, ellipsePath(91, 34, 4, 4), hex("2b2b2b"), 1);
             shape(p, ellipsePath(109, 34, 4, 4), hex("2b2b2b"), 1);
             shape(p, ellipsePath(85, 42, 5, 3), hex("ff9aa2"), 0);
             shape(p, ellipsePath(115, 42, 5, 3), hex("ff9aa2"), 0);
             p.setPen(QPen(hex("c0392b"), 2, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(94, 38, 12, 8), 200 * 16, 140 * 16);
             return true;
         }},
        {"boardgame",
         [](QPainter& p, const QStringList&) {
             // A board with its coloured corners and track, pawns and a die.
             p.save();
             p.translate(92, 76);
             p.scale(1, 0.62);
             p.rotate(45);
             shape(p, rectPath(-66, -66, 132, 132, 4), hex("fffdf5"), 3);
             const char* cols[] = {"e8453c", "1e88e5", "fdd835", "43a047"};
             for (int i = 0; i < 4; ++i) {
                 const double x = i % 2 ? 22 : -62, y = i / 2 ? 22 : -62;
                 shape(p, rectPath(x, y, 40, 40, 3), hex(cols[i]), 2);
             }
             for (int i = -2; i <= 2; ++i) {
                 shape(p, rectPath(-6, i * 12 - 6, 12, 12), hex("eceff3"), 1);
                 shape(p, rectPath(i * 12 - 6, -6, 12, 12), hex("eceff3"), 1);
             }
             p.restore();
             auto pawn = [&](double x, double y, const char* c) {
                 shape(p, polygonPath({{x - 8, y}, {x + 8, y}, {x + 4, y - 18}, {x - 4, y - 18}}), hex(c), 2);
                 shape(p, ellipsePath(x, y - 22, 6, 6), hex(c), 2);
             };
             pawn(60, 70, "e8453c");
             pawn(118, 62, "1e88e5");
             pawn(96, 104, "43a047");
             drawEmoji(p, "game-die", QRectF(150, 92, 48, 48));
             return true;
         }},
        {"drumkit",
         [](QPainter& p, const QStringList&) {
             // Bass drum, two toms, a snare, a cymbal on its stand: a drum kit.
             line(p, {170, 30}, {170, 140}, hex("6b7280"), 3);
             line(p, {170, 140}, {156, 148}, hex("6b7280"), 3);
             line(p, {170, 140}, {184, 148}, hex("6b7280"), 3);
             shape(p, ellipsePath(170, 30, 28, 6), hex("f2c230"), 2);
             line(p, {36, 84}, {30, 142}, hex("6b7280"), 3);
             shape(p, rectPath(14, 74, 44, 22, 4), hex("c0392b"), 2);
             shape(p, ellipsePath(36, 74, 22, 6), hex("f4f7fb"), 2);
             shape(p, ellipsePath(100, 98, 46, 46), hex("c0392b"), 3); // bass drum
             shape(p, ellipsePath(100, 98, 36, 36), hex("f4f7fb"), 2);
             shape(p, ellipsePath(100, 98, 14, 14), hex("c0392b"), 1.5);
             for (int i = 0; i < 2; ++i) {
                 const double x = 76 + i * 48;
                 shape(p, rectPath(x - 18, 38, 36, 22, 4), hex("c0392b"), 2);
                 shape(p, ellipsePath(x, 38, 18, 6), hex("f4f7fb"), 2);
             }
             line(p, {92, 28}, {112, 10}, hex("e0a060"), 4);
             line(p, {112, 32}, {136, 18}, hex("e0a060"), 4);
             return true;
         }},
        {"childdrawing",
         [](QPainter& p, const QStringList&) {
             // A child's picture on a sheet of paper, the crayons beside it.
             p.save();
             p.translate(88, 76);
             p.rotate(-5);
             shape(p, rectPath(-80, -62, 150, 124, 2), Qt::white, 2);
             p.setPen(QPen(hex("e8453c"), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(-52, -6, 44, 40));
             p.drawPolyline(QPolygonF({QPointF(-58, -4), QPointF(-30, -32), QPointF(-2, -4)}));
             p.setPen(QPen(hex("1e88e5"), 3, Qt::SolidLine, Qt::RoundCap));
             p.drawRect(QRectF(-38, 12, 14, 22));
             p.setPen(QPen(hex("43a047"), 3, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(-74, 44), QPointF(62, 44));
             p.drawLine(QPointF(30, 44), QPointF(30, 12));
             p.drawEllipse(QPointF(30, 0), 14, 14);
             p.setPen(QPen(hex("fdb813"), 3, Qt::SolidLine, Qt::RoundCap));
             p.drawEllipse(QPointF(46, -40), 10, 10);
             for (int i = 0; i < 8; ++i) {
                 const double a = i * kPi / 4;
                 p.drawLine(QPointF(46 + std::cos(a) * 14, -40 + std::sin(a) * 14),
                            QPointF(46 + std::cos(a) * 20, -40 + std::sin(a) * 20));
             }
             p.restore();
             drawEmoji(p, "crayon", QRectF(150, 60, 50, 50));
             p.save();
             p.translate(178, 116);
             p.rotate(90);
             drawEmoji(p, "crayon", QRectF(-25, -25, 50, 50), 1.0, {"00d26a=1e88e5", "c3ef3c=8fd3ff"});
             p.restore();
             return true;
         }},
        {"diary",
         [](QPainter& p, const QStringList&) {
             // A closed notebook with a heart on the cover and a little padlock.
             p.save();
             p.translate(96, 76);
             p.rotate(-6);
             shape(p, rectPath(-56, -68, 116, 136, 6), hex("f06292"), 3);
             shape(p, rectPath(-56, -68, 14, 136, 4), hex("c2185b"), 2);
             QPainterPath heart;
             heart.moveTo(8, 30);
             heart.cubicTo(-30, 4, -26, -28, -6, -28);
             heart.cubicTo(2, -28, 6, -22, 8, -16);
             heart.cubicTo(10, -22, 14, -28, 22, -28);
             heart.cubicTo(42, -28, 46, 4, 8, 30);
             shape(p, heart, hex("fff176"), 2);
             shape(p, rectPath(54, -8, 24, 18, 3), hex("c2185b"), 2);
             p.restore();
             QPainterPath shackle = ellipsePath(174, 84, 12, 14).subtracted(ellipsePath(174, 84, 7, 9));
             shape(p, shackle, hex("9aa5b1"), 2);
             shape(p, rectPath(158, 86, 32, 28, 5), hex("ffc83d"), 2.5);
             shape(p, ellipsePath(174, 98, 4, 4), hex("6b4e00"), 1);
             return true;
         }},
        {"jewels",
         [](QPainter& p, const QStringList&) {
             // An open jewellery box spilling a necklace, rings and a gem.
             shape(p, polygonPath({{30, 60}, {170, 60}, {156, 10}, {44, 10}}), hex("8e244f"), 2.5);
             shape(p, polygonPath({{38, 56}, {162, 56}, {150, 18}, {50, 18}}), hex("f8bbd0"), 2);
             shape(p, rectPath(24, 80, 152, 64, 6), hex("8e244f"), 2.5);
             shape(p, rectPath(24, 66, 152, 20, 4), hex("b03a68"), 2.5);
             for (int i = 0; i <= 14; ++i) {
                 const double a = kPi * i / 14.0;
                 shape(p, ellipsePath(100 - std::cos(a) * 56, 76 + std::sin(a) * 40, 4.5, 4.5), hex("fbf6ee"), 1.2);
             }
             shape(p, ellipsePath(112, 142, 5, 5), hex("ffd54a"), 1.2);
             drawEmoji(p, "ring", QRectF(56, 30, 40, 40));
             drawEmoji(p, "gem-stone", QRectF(104, 28, 40, 40));
             drawEmoji(p, "ring", QRectF(148, 102, 44, 44));
             return true;
         }},
        {"history",
         [](QPainter& p, const QStringList&) {
             // A time line: a temple, a castle, a steam train along an arrow of dates.
             line(p, {10, 112}, {180, 112}, hex("6d4c2f"), 5);
             shape(p, polygonPath({{178, 100}, {196, 112}, {178, 124}}), hex("6d4c2f"), 2);
             const char* things[] = {"classical-building", "castle", "locomotive"};
             const char* years[] = {"-500", "1200", "1900"};
             for (int i = 0; i < 3; ++i) {
                 const double x = 36 + i * 60;
                 drawEmoji(p, things[i], QRectF(x - 28, 40, 56, 56));
                 shape(p, ellipsePath(x, 112, 6, 6), hex("fdd835"), 2);
                 text(p, years[i], {x, 134}, 17, hex("4a3a2a"));
             }
             drawEmoji(p, "hourglass-not-done", QRectF(82, 0, 36, 36));
             return true;
         }},
        {"tram",
         [](QPainter& p, const QStringList&) {
             // A modern tram in the street, its pole on the wire above.
             line(p, {0, 10}, {200, 10}, hex("3a3a44"), 2);
             line(p, {96, 10}, {112, 34}, hex("3a3a44"), 3);
             line(p, {112, 34}, {126, 10}, hex("3a3a44"), 3);
             shape(p, rectPath(0, 132, 200, 18), hex("9aa5b1"), 1.5);
             line(p, {0, 136}, {200, 136}, hex("6b7280"), 3);
             shape(p, rectPath(90, 32, 44, 8, 2), hex("6b7280"), 1.5);
             QPainterPath body;
             body.moveTo(4, 128);
             body.lineTo(4, 46);
             body.quadTo(4, 38, 14, 38);
             body.lineTo(170, 38);
             body.quadTo(196, 40, 198, 80);
             body.lineTo(198, 128);
             body.closeSubpath();
             shape(p, body, hex("e8f0f7"), 2.5);
             p.fillRect(QRectF(5, 104, 192, 12), hex("2e9d4a"));
             for (int i = 0; i < 4; ++i)
                 shape(p, rectPath(12 + i * 36, 48, 28, 40, 3), hex("8fd3ff"), 2);
             shape(p, rectPath(156, 48, 22, 72, 3), hex("8fd3ff"), 2);
             line(p, {167, 48}, {167, 120}, hex("6b7280"), 2);
             shape(p, polygonPath({{182, 48}, {190, 48}, {196, 82}, {182, 82}}), hex("8fd3ff"), 2);
             for (double x : {40.0, 150.0})
                 shape(p, ellipsePath(x, 128, 9, 9), hex("3a3a44"), 2);
             return true;
         }},
        {"boardingpass",
         [](QPainter& p, const QStringList&) {
             p.save();
             p.translate(100, 75);
             p.rotate(-6);
             shape(p, rectPath(-94, -52, 188, 104, 8), Qt::white, 2.5);
             p.fillRect(QRectF(-93, -51, 186, 28), hex("1e5fd8"));
             line(p, {46, -52}, {46, 52}, hex("c8c2b0"), 2);
             text(p, "PARIS", {-44, 2}, 20, hex("2b2b33"));
             text(p, "ROME", {-44, 34}, 20, hex("2b2b33"));
             line(p, {-6, 6}, {-6, 30}, hex("9aa5b1"), 2);
             for (int i = 0; i < 10; ++i)
                 line(p, {56.0 + i * 3.4, 10}, {56.0 + i * 3.4, 44}, hex("2b2b33"), i % 3 ? 1.5 : 2.5);
             p.restore();
             drawEmoji(p, "airplane", QRectF(60, 8, 46, 46));
             return true;
         }},
        {"suncream",
         [](QPainter& p, const QStringList&) {
             // A tube of sun cream with a sun on it, and the sun above.
             p.save();
             p.translate(86, 82);
             p.rotate(-20);
             shape(p, polygonPath({{-40, -58}, {40, -58}, {30, 50}, {-30, 50}}), hex("fdd835"), 3);
             shape(p, rectPath(-20, 50, 40, 16, 4), hex("fb8c00"), 2);
             shape(p, polygonPath({{-42, -58}, {42, -58}, {42, -64}, {-42, -64}}), hex("f9a825"), 2);
             sun(p, {0, -14}, 13, hex("fb8c00"));
             text(p, "50", {0, 30}, 20, hex("c0392b"));
             p.restore();
             sun(p, {166, 34}, 16);
             QPainterPath blob;
             blob.addEllipse(QPointF(150, 128), 22, 10);
             blob.addEllipse(QPointF(168, 122), 12, 8);
             blob.setFillRule(Qt::WindingFill);
             shape(p, blob.simplified(), hex("fffdf5"), 2);
             return true;
         }},
        {"hair",
         [](QPainter& p, const QStringList&) {
             // Seen from behind: shoulders, and a head of long wavy hair being combed.
             shape(p, rectPath(30, 118, 140, 40, 24), hex("4f8fe6"), 2.5);
             shape(p, ellipsePath(58, 70, 6, 10), hex("ffc83d"), 2);
             shape(p, ellipsePath(142, 70, 6, 10), hex("ffc83d"), 2);
             QPainterPath hair;
             hair.moveTo(100, 10);
             hair.cubicTo(134, 10, 146, 34, 144, 64);
             hair.cubicTo(142, 90, 156, 108, 148, 132);
             hair.cubicTo(140, 126, 134, 136, 124, 130);
             hair.cubicTo(114, 138, 108, 128, 100, 134);
             hair.cubicTo(92, 128, 86, 138, 76, 130);
             hair.cubicTo(66, 136, 60, 126, 52, 132);
             hair.cubicTo(44, 108, 58, 90, 56, 64);
             hair.cubicTo(54, 34, 66, 10, 100, 10);
             shape(p, hair, hex("a0522d"), 3);
             p.setPen(QPen(hex("7a3b1c"), 2, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             for (int i = -3; i <= 3; ++i) {
                 QPainterPath s;
                 s.moveTo(100 + i * 5, 16);
                 s.cubicTo(100 + i * 14, 50, 100 + i * 9, 90, 100 + i * 12, 126);
                 p.drawPath(s);
             }
             p.setPen(QPen(QColor(255, 255, 255, 90), 4, Qt::SolidLine, Qt::RoundCap));
             p.drawArc(QRectF(70, 20, 40, 40), 100 * 16, 60 * 16);
             p.save();
             p.translate(150, 52);
             p.rotate(-20);
             drawEmoji(p, "hair-pick", QRectF(-30, -30, 60, 60));
             p.restore();
             return true;
         }},
    };
}

} // namespace

void addThingDrawings(DrawingTable& t)
{
    for (const DrawingTable& part : {clothes(), objects(), places(), toys()})
        t.insert(part.begin(), part.end());
}
