// SPDX-License-Identifier: GPL-3.0-or-later
// Animals, flowers, fruit and vegetables drawn where the emoji is another thing
// to a learner's eye: the shape a child knows from a picture book, with the one
// mark that tells it from its neighbours (a cub's round ears, a blackbird's
// orange beak, a rat's long bare tail, a canary in its cage).
#include "drawkit.h"

#include <cmath>

using namespace kit;

namespace {

void eye(QPainter& p, QPointF c, double r)
{
    shape(p, ellipsePath(c.x(), c.y(), r, r * 1.1), hex("2b2b2b"), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.35), r * 0.35, r * 0.35);
}

void whiskers(QPainter& p, QPointF c, double side)
{
    for (int i = -1; i <= 1; ++i)
        line(p, c, c + QPointF(side * 26, i * 7 - 2), hex("5a5a60"), 1.2);
}

// The head of a lion cub: round ears, no mane, a pale muzzle and the spots
// of a young lion on its forehead.
void cubHead(QPainter& p, QPointF c, double s)
{
    p.save();
    p.translate(c);
    p.scale(s, s);
    const QColor fur = hex("d9a24e");
    shape(p, ellipsePath(-30, -30, 14, 14), fur, 2.5);
    shape(p, ellipsePath(30, -30, 14, 14), fur, 2.5);
    shape(p, ellipsePath(-30, -30, 7, 7), hex("8a5a2b"), 0);
    shape(p, ellipsePath(30, -30, 7, 7), hex("8a5a2b"), 0);
    shape(p, ellipsePath(0, 0, 42, 38), fur, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(hex("b98236"));
    for (QPointF q : {QPointF(-10, -26), QPointF(0, -30), QPointF(10, -26), QPointF(-5, -19), QPointF(5, -19)})
        p.drawEllipse(q, 3, 2.4);
    shape(p, ellipsePath(-9, 16, 12, 11), hex("f6deb0"), 1.5);
    shape(p, ellipsePath(9, 16, 12, 11), hex("f6deb0"), 1.5);
    eye(p, {-15, -4}, 6);
    eye(p, {15, -4}, 6);
    shape(p, polygonPath({{-8, 5}, {8, 5}, {0, 13}}), hex("c46a6a"), 1.5);
    p.setPen(QPen(hex("6b3a2a"), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-10, 10, 10, 10), 200 * 16, 140 * 16);
    p.drawArc(QRectF(0, 10, 10, 10), 200 * 16, 140 * 16);
    whiskers(p, {-12, 18}, -1);
    whiskers(p, {12, 18}, 1);
    p.restore();
}

// A small songbird seen from the side, facing left: body, wing, tail, legs.
void songbird(QPainter& p, QPointF c, double s, const QColor& body, const QColor& wing, const QColor& beak,
              bool eyeRing)
{
    p.save();
    p.translate(c);
    p.scale(s, s);
    line(p, {-4, 22}, {-8, 44}, beak.darker(130), 3);
    line(p, {8, 22}, {6, 44}, beak.darker(130), 3);
    line(p, {-14, 44}, {-2, 44}, beak.darker(130), 3);
    line(p, {0, 44}, {12, 44}, beak.darker(130), 3);
    shape(p, polygonPath({{30, 4}, {74, 24}, {70, 34}, {26, 18}}), wing, 2); // tail
    shape(p, blob({{-44, -26}, {-20, -40}, {10, -22}, {38, 4}, {20, 28}, {-20, 30}, {-40, 6}}), body, 2.5);
    shape(p, blob({{-10, -8}, {20, -8}, {44, 14}, {16, 20}, {-6, 10}}), wing, 2);
    shape(p, polygonPath({{-44, -20}, {-66, -14}, {-44, -8}}), beak, 1.5);
    if (eyeRing)
        shape(p, ellipsePath(-30, -20, 7, 7), beak, 0);
    eye(p, {-30, -20}, 4);
    p.restore();
}

void leaf(QPainter& p, QPointF base, double angleDeg, double length, const QColor& col)
{
    p.save();
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath l;
    l.moveTo(0, 0);
    l.cubicTo(length * 0.3, -length * 0.35, length * 0.8, -length * 0.3, length, 0);
    l.cubicTo(length * 0.8, length * 0.3, length * 0.3, length * 0.35, 0, 0);
    shape(p, l, col, 2);
    line(p, {2, 0}, {length * 0.85, 0}, col.darker(125), 1.5);
    p.restore();
}

} // namespace

void addLivingDrawings(DrawingTable& t)
{
    t["lioncub"] = [](QPainter& p, const QStringList&) {
        // The cub sitting in front of its father (faded, as the other young animals'
        // parents are): a lion's tawny coat, round ears, no mane, the dark tuft
        // at the end of its tail.
        drawEmoji(p, "lion", QRectF(0, 0, 120, 120), 0.3);
        floorShadow(p, 142, 146, 46);
        const QColor fur = hex("d9a24e");
        p.setPen(QPen(fur.darker(150), 9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath tail;
        tail.moveTo(168, 136);
        tail.cubicTo(196, 132, 198, 100, 186, 86);
        p.drawPath(tail);
        p.setPen(QPen(fur, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(tail);
        shape(p, ellipsePath(186, 82, 7, 9), hex("6b3a1e"), 1.5);
        shape(p, blob({{112, 142}, {116, 104}, {142, 90}, {170, 104}, {174, 142}}), fur, 2.5);
        shape(p, blob({{128, 142}, {132, 116}, {154, 116}, {158, 142}}), hex("f6deb0"), 1.2);
        shape(p, rectPath(120, 118, 14, 28, 7), fur, 2); // front legs
        shape(p, rectPath(152, 118, 14, 28, 7), fur, 2);
        cubHead(p, {143, 70}, 0.72);
        return true;
    };
    t["blackbird"] = [](QPainter& p, const QStringList&) {
        // A blackbird on the lawn: black all over, with its orange beak and eye ring.
        shape(p, rectPath(0, 128, 200, 22, 0), hex("7cc95a"), 0);
        p.setPen(QPen(hex("5aa83e"), 2, Qt::SolidLine, Qt::RoundCap));
        for (int x = 8; x < 200; x += 14)
            p.drawLine(QPointF(x, 132), QPointF(x + 4, 124));
        songbird(p, {96, 80}, 1.3, hex("26262b"), hex("1a1a1e"), hex("ff9a1f"), true);
        // A worm in the grass, the blackbird's meal.
        p.setPen(QPen(hex("e58a8a"), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath worm;
        worm.moveTo(18, 138);
        worm.cubicTo(24, 130, 30, 146, 38, 136);
        p.drawPath(worm);
        return true;
    };
    t["foot"] = [](QPainter& p, const QStringList&) {
        // A bare foot seen from above: five toes with their nails, the big toe first.
        const QColor skin = hex("ffc83d");
        QPainterPath sole =
            blob({{70, 150}, {62, 110}, {64, 70}, {78, 40}, {112, 36}, {134, 56}, {130, 100}, {124, 150}});
        shape(p, sole, skin, 2.5);
        const QPointF toes[] = {{84, 30}, {108, 24}, {124, 30}, {136, 40}, {144, 54}};
        const double sizes[] = {14, 9, 8, 7, 6};
        for (int i = 4; i >= 0; --i) {
            const QPointF c = toes[i];
            shape(p, ellipsePath(c.x(), c.y(), sizes[i], sizes[i] * 1.25), skin, 2.5);
            shape(p, ellipsePath(c.x(), c.y() - sizes[i] * 0.35, sizes[i] * 0.55, sizes[i] * 0.5), hex("ffe9b0"), 1.2);
        }
        p.setPen(QPen(skin.darker(130), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(80, 120), QPointF(92, 116));
        return true;
    };
    t["hamster"] = [](QPainter& p, const QStringList&) {
        // A round golden hamster with stuffed cheeks, running in its wheel.
        const QPointF c(100, 72);
        p.setPen(QPen(hex("9aa5b1"), 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 66, 66);
        p.setPen(QPen(hex("c3cad3"), 2));
        for (int i = 0; i < 16; ++i) {
            const double a = i * kPi / 8;
            p.drawLine(c + QPointF(std::cos(a) * 58, std::sin(a) * 58),
                       c + QPointF(std::cos(a) * 66, std::sin(a) * 66));
        }
        p.drawEllipse(c, 58, 58);
        line(p, c, {70, 148}, hex("9aa5b1"), 5);
        line(p, c, {130, 148}, hex("9aa5b1"), 5);
        const QColor fur = hex("e8a94a");
        shape(p, blob({{56, 120}, {60, 84}, {96, 70}, {140, 82}, {146, 124}, {100, 134}}), fur, 2.5);
        shape(p, blob({{80, 128}, {84, 110}, {118, 108}, {124, 128}}), hex("fbe6c0"), 1.5);
        shape(p, ellipsePath(66, 80, 8, 9), fur, 2); // ears
        shape(p, ellipsePath(126, 80, 8, 9), fur, 2);
        shape(p, ellipsePath(66, 80, 4, 5), hex("f4a0a0"), 0);
        shape(p, ellipsePath(126, 80, 4, 5), hex("f4a0a0"), 0);
        shape(p, ellipsePath(76, 108, 16, 13), hex("fbe6c0"), 1.5); // full cheeks
        shape(p, ellipsePath(120, 108, 16, 13), hex("fbe6c0"), 1.5);
        eye(p, {84, 96}, 5);
        eye(p, {112, 96}, 5);
        shape(p, ellipsePath(98, 106, 4, 3), hex("e37a8a"), 1);
        shape(p, ellipsePath(80, 134, 6, 4), hex("f4a0a0"), 1); // paws
        shape(p, ellipsePath(116, 134, 6, 4), hex("f4a0a0"), 1);
        return true;
    };
    t["rat"] = [](QPainter& p, const QStringList&) {
        // A grey rat from the side: pointed snout, round pink ears, the long bare tail.
        floorShadow(p, 96, 130, 60);
        p.setPen(QPen(hex("c97a84"), 8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath tail;
        tail.moveTo(140, 112);
        tail.cubicTo(180, 124, 196, 96, 178, 74);
        tail.cubicTo(170, 64, 186, 50, 196, 56);
        p.drawPath(tail);
        p.setPen(QPen(hex("f0b0b8"), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(tail);
        const QColor fur = hex("7d746c");
        shape(p, blob({{24, 96}, {56, 66}, {110, 60}, {150, 84}, {148, 122}, {90, 130}, {40, 124}}), fur, 2.5);
        shape(p, blob({{0, 108}, {30, 82}, {62, 80}, {64, 114}, {30, 120}}), fur, 2.5);
        shape(p, ellipsePath(52, 78, 8, 9), fur, 2);
        shape(p, ellipsePath(52, 78, 4, 5), hex("f2a7b0"), 0);
        shape(p, ellipsePath(0, 108, 5, 4), hex("e37a8a"), 1.2);
        eye(p, {30, 96}, 3.5);
        whiskers(p, {4, 108}, -0.5);
        whiskers(p, {8, 108}, 0.6);
        for (double x : {46.0, 70.0, 112.0, 132.0})
            shape(p, ellipsePath(x, 128, 7, 4), hex("f2a7b0"), 1);
        return true;
    };
    t["canary"] = [](QPainter& p, const QStringList&) {
        // A yellow canary singing on the perch of its cage.
        const QColor wire = hex("c9a13b");
        QPainterPath dome;
        dome.moveTo(40, 60);
        dome.cubicTo(40, 6, 160, 6, 160, 60);
        p.setPen(QPen(wire, 3));
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawPath(dome);
        p.drawRect(QRectF(40, 60, 120, 74));
        for (int i = 1; i < 8; ++i) {
            const double x = 40 + i * 15;
            const double top = 60 - std::sqrt(std::max(0.0, 1 - std::pow((x - 100) / 60.0, 2))) * 44;
            p.drawLine(QPointF(x, top + 2), QPointF(x, 134));
        }
        shape(p, ellipsePath(100, 14, 7, 7), wire, 2);
        shape(p, rectPath(34, 130, 132, 12, 3), hex("a0703f"), 2);
        line(p, {52, 104}, {148, 104}, hex("8d5a2b"), 5);
        songbird(p, {100, 78}, 0.62, hex("ffd21f"), hex("f5b400"), hex("f08a1c"), false);
        // Notes of its song.
        text(p, "\u266A", {176, 30}, 26, hex("3a6fd8"));
        text(p, "\u266B", {24, 40}, 22, hex("3a6fd8"));
        return true;
    };
    t["rose"] = [](QPainter& p, const QStringList&) {
        // A red rose: a cup of petals curling round a spiral heart, a thorny stem.
        const QColor red = hex("d81e3c");
        line(p, {100, 70}, {96, 148}, hex("3a8a3a"), 6);
        for (QPointF q : {QPointF(98, 100), QPointF(97, 126)})
            shape(p, polygonPath({q, q + QPointF(-8, -3), q + QPointF(-1, -6)}), hex("2f6f2f"), 1);
        leaf(p, {98, 112}, -30, 40, hex("4caf50"));
        leaf(p, {97, 94}, 200, 36, hex("4caf50"));
        shape(p, polygonPath({{100, 72}, {80, 64}, {90, 60}}), hex("4caf50"), 1.5); // sepals
        shape(p, polygonPath({{100, 72}, {120, 64}, {110, 60}}), hex("4caf50"), 1.5);
        shape(p, blob({{68, 30}, {100, 14}, {132, 30}, {128, 58}, {100, 74}, {72, 58}}), red, 2.5);
        shape(p, blob({{60, 20}, {84, 10}, {88, 40}, {72, 58}, {62, 44}}), red.lighter(108), 2);
        shape(p, blob({{140, 20}, {116, 10}, {112, 40}, {128, 58}, {138, 44}}), red.lighter(108), 2);
        shape(p, blob({{82, 20}, {100, 12}, {118, 20}, {114, 38}, {100, 44}, {86, 38}}), red.darker(108), 2);
        p.setPen(QPen(red.darker(150), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath spiral;
        spiral.moveTo(100, 26);
        spiral.cubicTo(110, 22, 112, 34, 102, 36);
        spiral.cubicTo(90, 38, 88, 22, 100, 18);
        p.drawPath(spiral);
        return true;
    };
    t["daisy"] = [](QPainter& p, const QStringList&) {
        // Daisies: many narrow white petals round a yellow heart, in the grass.
        shape(p, rectPath(0, 126, 200, 24, 0), hex("7cc95a"), 0);
        auto flower = [&](QPointF c, double r) {
            line(p, c, {c.x() + 4, 146}, hex("3a8a3a"), 4);
            for (int i = 0; i < 20; ++i) {
                p.save();
                p.translate(c);
                p.rotate(i * 18);
                shape(p, ellipsePath(r * 0.62, 0, r * 0.42, r * 0.1), Qt::white, 1.2);
                p.restore();
            }
            shape(p, ellipsePath(c.x(), c.y(), r * 0.26, r * 0.26), hex("ffc21a"), 1.5);
        };
        flower({150, 70}, 44);
        flower({60, 52}, 72);
        leaf(p, {62, 140}, -150, 30, hex("4caf50"));
        leaf(p, {64, 132}, -40, 30, hex("4caf50"));
        return true;
    };
    t["melon"] = [](QPainter& p, const QStringList&) {
        // A round melon with its pale stripes, and a slice of its orange flesh.
        const QColor rind = hex("c9c98a");
        shape(p, ellipsePath(70, 82, 62, 58), rind, 2.5);
        p.save();
        p.setClipPath(ellipsePath(70, 82, 61, 57));
        p.setPen(QPen(hex("8f9a5a"), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (double w : {12.0, 34.0, 52.0})
            p.drawEllipse(QPointF(70, 82), w, 58);
        p.drawLine(QPointF(70, 20), QPointF(70, 144));
        p.restore();
        line(p, {70, 24}, {74, 16}, hex("6d8a3a"), 4);
        // The slice: a crescent of orange flesh with its seeds, green rind beneath.
        p.save();
        p.translate(150, 110);
        p.rotate(-12);
        QPainterPath slice;
        slice.moveTo(-44, 0);
        slice.cubicTo(-40, 34, 40, 34, 44, 0);
        slice.closeSubpath();
        QPainterPath rindPath;
        rindPath.moveTo(-46, 0);
        rindPath.cubicTo(-42, 40, 42, 40, 46, 0);
        rindPath.closeSubpath();
        shape(p, rindPath, hex("9bbf5a"), 2);
        shape(p, slice, hex("ffa552"), 2);
        p.setPen(Qt::NoPen);
        p.setBrush(hex("f5e6b8"));
        for (int i = -3; i <= 3; ++i)
            p.drawEllipse(QPointF(i * 9, 6 - std::abs(i) * 0.6), 2.5, 4);
        p.restore();
        return true;
    };
    t["mango"] = [](QPainter& p, const QStringList&) {
        // A mango: a kidney-shaped fruit going from green to red, its stalk at the
        // top, and the other half cut into the cubes of orange flesh.
        QLinearGradient g(20, 40, 110, 140);
        g.setColorAt(0, hex("7cc24a"));
        g.setColorAt(0.5, hex("ffb020"));
        g.setColorAt(1, hex("e8453c"));
        QPainterPath fruit = blob({{30, 60}, {60, 20}, {108, 26}, {120, 80}, {94, 136}, {40, 128}, {22, 96}});
        p.setPen(QPen(hex("b5502a"), 2.5));
        p.setBrush(g);
        p.drawPath(fruit);
        line(p, {58, 24}, {52, 10}, hex("6d4534"), 4);
        leaf(p, {54, 14}, -20, 34, hex("4caf50"));
        p.save();
        p.translate(150, 92);
        QPainterPath half = blob({{-40, -20}, {-10, -50}, {34, -36}, {40, 20}, {8, 52}, {-34, 40}});
        shape(p, half.translated(4, 4), hex("7cc24a"), 2.5);
        shape(p, half, hex("ffa21a"), 2.5);
        shape(p, blob({{-16, -22}, {8, -30}, {18, 0}, {4, 30}, {-16, 20}}), hex("f6d68a"), 1.5);
        p.restore();
        return true;
    };
    t["cucumber"] = [](QPainter& p, const QStringList&) {
        // A long dark-green cucumber, and round slices showing the pale flesh and seeds.
        p.save();
        p.translate(92, 64);
        p.rotate(-14);
        QPainterPath body = rectPath(-86, -17, 172, 34, 17);
        shape(p, body, hex("2e7d32"), 2.5);
        p.setPen(QPen(hex("4caf50"), 3, Qt::SolidLine, Qt::RoundCap));
        for (int i = -3; i <= 3; ++i)
            p.drawLine(QPointF(-70 + i * 2, -6 + i), QPointF(70 + i * 2, -6 + i * 1.2));
        p.setPen(Qt::NoPen);
        p.setBrush(hex("1b5e20"));
        for (int i = 0; i < 12; ++i)
            p.drawEllipse(QPointF(-70 + i * 13, (i % 2) ? 8 : -10), 1.6, 1.6);
        line(p, {-86, 0}, {-94, -4}, hex("6d8a3a"), 4);
        p.restore();
        for (QPointF c : {QPointF(66, 118), QPointF(116, 122), QPointF(164, 116)}) {
            shape(p, ellipsePath(c.x(), c.y(), 24, 24), hex("2e7d32"), 2);
            shape(p, ellipsePath(c.x(), c.y(), 20, 20), hex("d7efb0"), 1.2);
            p.setPen(Qt::NoPen);
            p.setBrush(hex("f3f9e3"));
            p.drawEllipse(c, 10, 10);
            p.setBrush(hex("b8d88a"));
            for (int i = 0; i < 6; ++i) {
                const double a = i * kPi / 3;
                p.drawEllipse(c + QPointF(std::cos(a) * 6, std::sin(a) * 6), 1.8, 2.6);
            }
        }
        return true;
    };
    t["sweetpotato"] = [](QPainter& p, const QStringList&) {
        // Sweet potatoes: long, tapering at both ends, pink-purple skin; one cut
        // open on its bright orange flesh.
        auto tuber = [&](QPointF c, double angle, double length, bool cut) {
            p.save();
            p.translate(c);
            p.rotate(angle);
            QPainterPath body;
            body.moveTo(-length / 2, 0);
            body.cubicTo(-length / 3, -30, length / 3, -32, length / 2, -2);
            body.cubicTo(length / 3, 28, -length / 3, 30, -length / 2, 0);
            shape(p, body, hex("b04a5a"), 2.5);
            p.setPen(QPen(hex("8a3442"), 1.5, Qt::SolidLine, Qt::RoundCap));
            for (double x : {-length / 5, 0.0, length / 5})
                p.drawArc(QRectF(x - 8, -14, 16, 28), 60 * 16, 60 * 16);
            line(p, {-length / 2, 0}, {-length / 2 - 10, -2}, hex("8a3442"), 2);
            if (!cut)
                line(p, {length / 2, -2}, {length / 2 + 8, 2}, hex("8a3442"), 2);
            if (cut) {
                // Cut across: the bright orange inside faces the viewer.
                shape(p, ellipsePath(length / 2, -1, 16, 26), hex("b04a5a"), 2);
                shape(p, ellipsePath(length / 2 + 1, -1, 13, 23), hex("ff8c1a"), 1.5);
                shape(p, ellipsePath(length / 2 + 1, -1, 7, 13), hex("ffa64d"), 0);
            }
            p.restore();
        };
        tuber({100, 50}, -8, 160, false);
        tuber({84, 108}, 4, 120, true);
        return true;
    };
    t["monster"] = [](QPainter& p, const QStringList&) {
        // A shaggy purple monster with one big eye, horns, fangs and claws.
        floorShadow(p, 100, 144, 60);
        const QColor fur = hex("7b4bc4");
        QPainterPath body;
        body.moveTo(48, 140);
        for (int i = 0; i <= 12; ++i) {
            const double a = kPi + i * kPi / 12;
            const double r = (i % 2) ? 62 : 56;
            body.lineTo(100 + std::cos(a) * r, 84 + std::sin(a) * r * 1.05);
        }
        body.lineTo(152, 140);
        body.closeSubpath();
        for (double x : {-1.0, 1.0})
            shape(p, polygonPath({{100 + x * 32, 36}, {100 + x * 54, 2}, {100 + x * 44, 40}}), hex("f2e6c8"), 2);
        shape(p, body, fur, 2.5);
        // Arms up, claws out.
        for (double x : {-1.0, 1.0}) {
            line(p, {100 + x * 52, 96}, {100 + x * 86, 64}, fur.darker(110), 14);
            for (int k = -1; k <= 1; ++k)
                shape(p,
                      polygonPath({{100 + x * 86 + k * 6, 58}, {100 + x * 90 + k * 7, 42}, {100 + x * 82 + k * 6, 56}}),
                      Qt::white, 1.5);
        }
        shape(p, ellipsePath(100, 60, 26, 24), Qt::white, 2);
        shape(p, ellipsePath(100, 62, 13, 13), hex("43a047"), 1.5);
        shape(p, ellipsePath(100, 62, 6, 6), hex("1a1a1e"), 0);
        QPainterPath mouth;
        mouth.moveTo(64, 98);
        mouth.cubicTo(80, 130, 120, 130, 136, 98);
        mouth.closeSubpath();
        shape(p, mouth, hex("5a1020"), 2);
        for (double x : {76.0, 92.0, 108.0, 124.0})
            shape(p, polygonPath({{x - 6, 100}, {x + 6, 100}, {x, 114}}), Qt::white, 1.2);
        shape(p, rectPath(62, 130, 22, 14, 6), fur.darker(115), 2);
        shape(p, rectPath(116, 130, 22, 14, 6), fur.darker(115), 2);
        return true;
    };
}
