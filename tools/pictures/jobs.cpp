// SPDX-License-Identifier: GPL-3.0-or-later
// Jobs drawn as the other jobs are: a whole person at work, with the tools and the place
// that name the work, and no word written anywhere. The firefighter at the fire, the police
// officer at the traffic, the judge at the bench, the cook at the stove, the farmer before his
// tractor, the astronaut on the moon, the detective on the trail, the teacher at the board,
// the scientist at the microscope, the painter at the easel, the dancer on the stage, the
// pilot in the cockpit.
#include "drawkit.h"

#include <cmath>

using namespace kit;

namespace {

bool wantsWoman(const QStringList& a) { return a.contains("woman"); }

void highlight(QPainter& p, QPointF a, QPointF b, double w) { line(p, a, b, QColor(255, 255, 255, 150), w); }

void flame(QPainter& p, QPointF base, double s)
{
    p.save();
    p.translate(base);
    p.scale(s, s);
    shape(p, blob({{-20, 0}, {-22, -24}, {-8, -40}, {-4, -60}, {8, -36}, {20, -44}, {22, -14}, {20, 0}}), hex("ff7043"),
          2);
    shape(p, blob({{-10, 0}, {-12, -16}, {0, -32}, {10, -16}, {10, 0}}), hex("ffd54f"), 1.5);
    p.restore();
}

// A hat with a brim, over the person's hair (the head's centre at head).
void brimmedHat(QPainter& p, QPointF head, double size, const QColor& c)
{
    p.save();
    p.translate(head);
    p.scale(size, size);
    shape(p, ellipsePath(0, -14, 30, 6), c.darker(115), 2);
    shape(p, QPainterPath(ellipsePath(0, -18, 17, 15)).subtracted(rectPath(-30, -14, 60, 30)), c, 2);
    shape(p, rectPath(-17, -20, 34, 5, 1), hex("3a3a44"), 0);
    p.restore();
}

} // namespace

void addJobDrawings(DrawingTable& t)
{
    t["firefighter"] = [](QPainter& p, const QStringList& a) {
        // In the dark suit with bright bands and the helmet, the hose on the flames.
        groundLine(p);
        Person who;
        if (wantsWoman(a))
            asWoman(who, false);
        who.shirt = hex("37474f");
        who.trousers = hex("37474f");
        who.hat = Person::Hat::Helmet;
        who.hatColour = hex("e53935");
        who.look = {1, 0};
        who.lElbow = {18, -22};
        who.lHand = {34, -20};
        who.rElbow = {26, -30};
        who.rHand = {44, -28};
        person(p, who, {60, 94}, 1.0);
        line(p, {46, 80}, {74, 80}, hex("fdd835"), 4);
        line(p, {53, 120}, {67, 120}, hex("fdd835"), 3);
        // The hose from the ground to the nozzle, and its water.
        p.setPen(QPen(hex("b71c1c"), 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath hose(QPointF(0, 146));
        hose.cubicTo(30, 146, 70, 100, 94, 68);
        p.drawPath(hose);
        line(p, {94, 68}, {108, 62}, hex("9aa5b1"), 6);
        p.setPen(QPen(hex("4fb3f0"), 4, Qt::DashLine, Qt::RoundCap));
        QPainterPath water(QPointF(110, 60));
        water.quadTo(140, 40, 158, 84);
        p.drawPath(water);
        flame(p, {160, 146}, 1.2);
        flame(p, {186, 146}, 0.8);
        flame(p, {140, 146}, 0.7);
        return true;
    };
    t["policeofficer"] = [](QPainter& p, const QStringList& a) {
        // In blue uniform and cap, a hand raised to stop the traffic, the patrol car's light
        // behind.
        groundLine(p);
        drawEmoji(p, "police-car-light", QRectF(136, 20, 50, 50));
        Person who;
        if (wantsWoman(a))
            asWoman(who, false);
        who.shirt = hex("1e3f8a");
        who.trousers = hex("17295a");
        who.hat = Person::Hat::Cap;
        who.hatColour = hex("17295a");
        who.rElbow = {30, -48};
        who.rHand = {34, -74};
        who.lElbow = {-16, -22};
        who.lHand = {-6, -30};
        person(p, who, {84, 94}, 1.0);
        star(p, {74, 64}, 5, hex("ffc21a"));
        // The traffic cones of the crossing she holds.
        for (double x : {150.0, 180.0}) {
            shape(p, polygonPath({{x - 10, 146}, {x, 108}, {x + 10, 146}}), hex("ff7043"), 2);
            line(p, {x - 6, 130}, {x + 6, 130}, Qt::white, 4);
        }
        return true;
    };
    t["judge"] = [](QPainter& p, const QStringList& a) {
        // In the black gown with the white bands, at the bench, the gavel raised; the scales.
        Person who;
        if (wantsWoman(a))
            asWoman(who);
        who.shirt = hex("212121");
        who.trousers = hex("212121");
        who.hair = hex("9e9e9e");
        who.rElbow = {28, -30};
        who.rHand = {36, -52};
        person(p, who, {90, 96}, 1.0);
        shape(p, polygonPath({{84, 52}, {96, 52}, {92, 66}, {88, 66}}), Qt::white, 1.5);
        // The gavel in the hand.
        line(p, {36 + 90, -52 + 96}, {26 + 90, -70 + 96}, hex("8d5a2b"), 4);
        shape(p, rectPath(106, 20, 24, 12, 3), hex("8d5a2b"), 2);
        shape(p, rectPath(4, 98, 192, 52, 3), hex("8d5a2b"), 2.5);
        shape(p, rectPath(0, 92, 200, 10, 3), hex("6d4323"), 2.5);
        shape(p, rectPath(70, 110, 60, 30, 3), hex("a5713f"), 1.5);
        drawEmoji(p, "balance-scale", QRectF(136, 40, 56, 56));
        return true;
    };
    t["chef"] = [](QPainter& p, const QStringList& a) {
        // In whites and the tall hat, tossing food in a pan on the stove; a pot steams.
        Person who;
        if (wantsWoman(a))
            asWoman(who, false);
        who.shirt = Qt::white;
        who.trousers = hex("3a3a44");
        who.hat = Person::Hat::Toque;
        who.look = {1, 0.5};
        who.rElbow = {26, -20};
        who.rHand = {42, -24};
        person(p, who, {64, 92}, 1.0);
        shape(p, polygonPath({{56, 50}, {72, 50}, {64, 60}}), hex("e53935"), 1.5); // scarf
        shape(p, rectPath(96, 96, 100, 54, 3), hex("cfd5dc"), 2.5);
        shape(p, rectPath(92, 90, 108, 8, 2), hex("9aa5b1"), 2);
        for (double x : {112.0, 132.0, 180.0})
            shape(p, ellipsePath(x, 122, 5, 5), hex("3a3a44"), 1);
        line(p, {106, 68}, {122, 68}, hex("3a3a44"), 5); // the handle, then the pan
        shape(p, QPainterPath(ellipsePath(140, 66, 22, 10)).subtracted(rectPath(110, 50, 70, 14)), hex("3a3a44"), 2);
        for (QPointF c : {QPointF(132, 52), QPointF(144, 44), QPointF(152, 54)})
            shape(p, ellipsePath(c.x(), c.y(), 5, 4), hex("ffb74d"), 1.5);
        shape(p, rectPath(158, 62, 34, 28, 4), hex("b0bec5"), 2); // the pot
        p.setPen(QPen(QColor(160, 170, 180), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (double x : {166.0, 176.0, 186.0}) {
            QPainterPath steam(QPointF(x, 58));
            steam.cubicTo(x - 6, 48, x + 6, 42, x, 32);
            p.drawPath(steam);
        }
        return true;
    };
    t["farmer"] = [](QPainter& p, const QStringList& a) {
        // In dungarees and a straw hat with the pitchfork, the tractor and a hen behind.
        groundLine(p);
        drawEmoji(p, "tractor", QRectF(100, 40, 100, 100));
        drawEmoji(p, "chicken", QRectF(10, 104, 40, 40));
        Person who;
        if (wantsWoman(a))
            asWoman(who, false);
        who.shirt = hex("e53935");
        who.trousers = hex("3d6fb4");
        who.lElbow = {-22, -20};
        who.lHand = {-26, -6};
        who.rElbow = {22, -22};
        who.rHand = {26, -10};
        person(p, who, {74, 94}, 1.0);
        shape(p, rectPath(64, 56, 20, 22, 2), hex("3d6fb4"), 1.5); // the bib of the dungarees
        brimmedHat(p, {74, 32}, 1.0, hex("f2c94c"));
        line(p, {100, 146}, {100, 34}, hex("8d5a2b"), 3);
        for (double x : {94.0, 100.0, 106.0})
            line(p, {x, 34}, {x, 18}, hex("9aa5b1"), 2.5);
        line(p, {94, 34}, {106, 34}, hex("9aa5b1"), 2.5);
        return true;
    };
    t["astronaut"] = [](QPainter& p, const QStringList& a) {
        // In the white space suit, the helmet's round glass, on the grey moon by the rocket.
        p.fillRect(QRectF(-30, -20, 260, 190), hex("1a2340"));
        for (QPointF s : {QPointF(20, 20), QPointF(60, 8), QPointF(170, 30), QPointF(120, 12), QPointF(190, 70)})
            star(p, s, 3, hex("fff5c0"));
        drawEmoji(p, "globe-showing-europe-africa", QRectF(14, 22, 34, 34));
        shape(p, blob({{-30, 130}, {40, 118}, {120, 124}, {230, 116}, {230, 170}, {-30, 170}}), hex("b0b6be"), 2);
        for (QPointF c : {QPointF(30, 138), QPointF(150, 140)})
            shape(p, ellipsePath(c.x(), c.y(), 12, 4), hex("8f959d"), 1);
        drawEmoji(p, "rocket", QRectF(124, 36, 76, 76));
        Person who;
        if (wantsWoman(a))
            asWoman(who, false);
        who.shirt = hex("f5f5f5");
        who.trousers = hex("f5f5f5");
        who.rElbow = {24, -48};
        who.rHand = {30, -72};
        person(p, who, {80, 96}, 1.0);
        shape(p, rectPath(70, 62, 20, 14, 2), hex("90a4ae"), 1.5); // the chest pack
        p.setPen(QPen(hex("cfd5dc"), 5));
        p.setBrush(QColor(160, 210, 255, 70));
        p.drawEllipse(QPointF(80, 34), 25, 25);
        highlight(p, {66, 22}, {72, 16}, 3);
        return true;
    };
    t["detective"] = [](QPainter& p, const QStringList& a) {
        // In a trench coat and hat, bent over footprints with the magnifying glass.
        groundLine(p);
        Person who;
        if (wantsWoman(a))
            asWoman(who);
        who.shirt = hex("c8a26a");
        who.trousers = hex("6d4c41");
        who.look = {1, 1};
        who.headShift = {6, 4};
        who.rElbow = {26, -20};
        who.rHand = {42, -12};
        person(p, who, {70, 94}, 1.0);
        shape(p, polygonPath({{56, 92}, {84, 92}, {90, 118}, {50, 118}}), hex("c8a26a"), 2); // coat skirt
        line(p, {70, 56}, {70, 114}, hex("a07f4c"), 2);
        brimmedHat(p, {76, 36}, 1.0, hex("6d4c41"));
        line(p, {112, 82}, {124, 94}, hex("6d4c41"), 5);
        shape(p, ellipsePath(134, 104, 16, 16), hex("cfeeff"), 4);
        highlight(p, {126, 98}, {130, 94}, 3);
        for (int i = 0; i < 4; ++i) {
            const double x = 118 + i * 20, y = 140 - (i % 2) * 8;
            shape(p, ellipsePath(x, y, 5, 3), hex("5d4037"), 0);
            shape(p, ellipsePath(x + 7, y, 3, 2.5), hex("5d4037"), 0);
        }
        return true;
    };
    t["teacher"] = [](QPainter& p, const QStringList& a) {
        // Before the blackboard, sums written on it, pointing at them.
        shape(p, rectPath(70, 10, 126, 82, 3), hex("8d5a2b"), 2);
        shape(p, rectPath(76, 16, 114, 70, 2), hex("2e5d3a"), 1.5);
        QPainterPath sums;
        sums.addText(0, 0, playfulFont(18), "2 + 3 = 5");
        sums.addText(0, 26, playfulFont(18), "4 x 2 = 8");
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawPath(sums.translated(92, 44));
        groundLine(p);
        Person who;
        if (wantsWoman(a))
            asWoman(who);
        who.shirt = hex("8e44ad");
        who.look = {1, -0.5};
        who.rElbow = {26, -40};
        who.rHand = {40, -58};
        person(p, who, {46, 94}, 1.0);
        line(p, {86, 36}, {112, 18}, hex("a5713f"), 3);           // the pointer
        shape(p, rectPath(120, 112, 76, 8, 2), hex("a5713f"), 2); // the desk and its books
        line(p, {128, 120}, {128, 146}, hex("8d5a2b"), 4);
        line(p, {188, 120}, {188, 146}, hex("8d5a2b"), 4);
        drawEmoji(p, "books", QRectF(150, 82, 32, 32));
        return true;
    };
    t["scientist"] = [](QPainter& p, const QStringList& a) {
        // In the white coat and safety glasses, holding up a bubbling flask; the microscope.
        Person who;
        if (wantsWoman(a))
            asWoman(who, false);
        who.shirt = Qt::white;
        who.trousers = hex("3a3a44");
        who.look = {1, -0.4};
        who.rElbow = {26, -34};
        who.rHand = {38, -50};
        person(p, who, {66, 94}, 1.0);
        line(p, {66, 52}, {66, 94}, hex("c9ced6"), 2);
        p.setPen(QPen(hex("1e88e5"), 2.5));
        p.setBrush(QColor(200, 230, 255, 110));
        p.drawRoundedRect(QRectF(53, 27, 11, 8), 3, 3);
        p.drawRoundedRect(QRectF(68, 27, 11, 8), 3, 3);
        // The flask: a round body, a neck, green liquid and bubbles.
        QPainterPath flask = ellipsePath(108, 36, 12, 12).united(rectPath(104, 14, 8, 14, 1));
        shape(p, flask, QColor(235, 245, 255), 2);
        shape(p, QPainterPath(ellipsePath(108, 36, 11, 11)).subtracted(rectPath(90, 20, 40, 14)), hex("66d17a"), 1);
        for (QPointF b : {QPointF(110, 8), QPointF(104, 0), QPointF(114, -4)})
            shape(p, ellipsePath(b.x(), b.y(), 3, 3), hex("b9f2c4"), 1);
        shape(p, rectPath(112, 112, 84, 8, 2), hex("cfd5dc"), 2);
        line(p, {120, 120}, {120, 146}, hex("9aa5b1"), 4);
        line(p, {188, 120}, {188, 146}, hex("9aa5b1"), 4);
        drawEmoji(p, "microscope", QRectF(136, 58, 56, 56));
        drawEmoji(p, "test-tube", QRectF(116, 80, 30, 30));
        return true;
    };
    t["painter"] = [](QPainter& p, const QStringList& a) {
        // In a beret, the palette in one hand, painting a landscape on the easel.
        groundLine(p);
        line(p, {120, 146}, {140, 30}, hex("8d5a2b"), 4);
        line(p, {184, 146}, {160, 30}, hex("8d5a2b"), 4);
        line(p, {150, 146}, {150, 100}, hex("8d5a2b"), 4);
        shape(p, rectPath(110, 26, 80, 70, 2), Qt::white, 2.5);
        p.fillRect(QRectF(113, 29, 74, 40), hex("bfe6ff"));
        p.fillRect(QRectF(113, 69, 74, 24), hex("7cc36a"));
        sun(p, {170, 44}, 8);
        shape(p, polygonPath({{118, 70}, {136, 46}, {154, 70}}), hex("8e9aa8"), 1.5);
        shape(p, rectPath(106, 94, 88, 6, 2), hex("a5713f"), 1.5);
        Person who;
        if (wantsWoman(a))
            asWoman(who);
        who.shirt = hex("4f8fe6");
        who.look = {1, 0};
        who.rElbow = {28, -34};
        who.rHand = {46, -44};
        who.lElbow = {-24, -20};
        who.lHand = {-34, -12};
        person(p, who, {62, 94}, 1.0);
        shape(p, ellipsePath(62, 16, 20, 7), hex("2b2b33"), 1.5); // beret
        shape(p, ellipsePath(62, 10, 3, 3), hex("2b2b33"), 0);
        line(p, {108, 50}, {124, 42}, hex("8d5a2b"), 3); // brush
        shape(p, ellipsePath(126, 41, 3, 3), hex("e53935"), 0);
        shape(p, ellipsePath(26, 84, 18, 12), hex("e0b878"), 2); // palette
        for (QPointF c : {QPointF(18, 80), QPointF(26, 78), QPointF(34, 82), QPointF(22, 88)})
            shape(p, ellipsePath(c.x(), c.y(), 3, 3), c.x() < 20 ? hex("e53935") : hex("1e88e5"), 0.5);
        return true;
    };
    t["ballerina"] = [](QPainter& p, const QStringList& a) {
        // On the stage between red curtains, in a tutu, on her toes, arms in a crown.
        Q_UNUSED(a);
        p.fillRect(QRectF(-30, -20, 260, 190), hex("3a2340"));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 245, 200, 70));
        p.drawPolygon(QPolygonF({QPointF(90, -20), QPointF(110, -20), QPointF(150, 150), QPointF(50, 150)}));
        p.fillRect(QRectF(-30, 130, 260, 40), hex("8d5a2b"));
        for (double x : {-30.0, 170.0}) {
            shape(p, rectPath(x, -20, 60, 152, 0), hex("c62828"), 2);
            for (double f = x + 12; f < x + 60; f += 14)
                line(p, {f, -20}, {f, 130}, hex("a01f1f"), 2);
        }
        Person who;
        asWoman(who);
        who.hair = hex("3b2a1e");
        who.shirt = hex("f8bbd0");
        who.trousers = hex("f8bbd0"); // pink tights
        who.skirt = false;
        who.lElbow = {-26, -64};
        who.lHand = {-8, -92};
        who.rElbow = {26, -64};
        who.rHand = {8, -92};
        who.lKnee = {-4, 26};
        who.lFoot = {-4, 54};
        who.rKnee = {18, 16};
        who.rFoot = {4, 30};
        person(p, who, {100, 80}, 0.95);
        // The tutu standing out at the hips.
        shape(p, ellipsePath(100, 80, 34, 8), hex("f48fb1"), 2);
        shape(p, ellipsePath(100, 78, 26, 5), hex("fce4ec"), 1);
        return true;
    };
    t["cockpit"] = [](QPainter& p, const QStringList& a) {
        // An airliner from the front, the pilot in cap and headset at the cockpit window.
        p.fillRect(QRectF(-30, -20, 260, 190), hex("bfe6ff"));
        p.fillRect(QRectF(-30, 128, 260, 40), hex("9aa5b1"));
        shape(p, polygonPath({{-20, 92}, {70, 74}, {130, 74}, {220, 92}, {220, 100}, {-20, 100}}), hex("dfe5ec"), 2.5);
        for (double x : {30.0, 170.0}) {
            shape(p, ellipsePath(x, 108, 16, 14), hex("b0b6be"), 2);
            shape(p, ellipsePath(x, 108, 9, 8), hex("4a4f58"), 1);
        }
        line(p, {100, 120}, {100, 138}, hex("6b7280"), 4);
        shape(p, rectPath(92, 134, 16, 10, 4), hex("2b2b30"), 1.5);
        shape(p, ellipsePath(100, 74, 60, 60), hex("f4f6f8"), 3);
        const QPainterPath glass = polygonPath({{56, 34}, {144, 34}, {154, 72}, {46, 72}});
        p.save();
        p.setClipPath(glass);
        p.fillRect(QRectF(40, 30, 120, 46), hex("2b3a55"));
        Person who;
        if (wantsWoman(a)) {
            asWoman(who);
            who.hair = hex("3b2a1e");
        }
        who.shirt = hex("1f2a44");
        who.hat = Person::Hat::Cap;
        who.hatColour = hex("1f2a44");
        headOnly(p, who, {80, 55}, 0.85);
        shape(p, rectPath(60, 68, 40, 10, 3), who.shirt, 1.5); // her shoulders
        p.restore();
        shape(p, glass, Qt::transparent, 2.5);
        line(p, {100, 34}, {100, 72}, hex("dfe5ec"), 4);
        // The headset over the cap, its microphone at the mouth.
        p.setPen(QPen(hex("2b2b30"), 3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(64, 38, 32, 24), 0, 180 * 16);
        shape(p, ellipsePath(64, 55, 3.5, 5), hex("2b2b30"), 0);
        line(p, {65, 58}, {76, 64}, hex("2b2b30"), 2);
        shape(p, rectPath(76, 40, 8, 3, 1), hex("ffc21a"), 0); // the cap's badge
        shape(p, ellipsePath(100, 104, 6, 4), hex("3a3a44"), 1);
        return true;
    };
}
