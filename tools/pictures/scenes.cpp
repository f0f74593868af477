// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes: a person doing what the verb says, a worker at work, a building with
// the people and things in front of it that tell it from the others, festivals
// and the weather. One object alone names the object; these name the action,
// the job or the place.
#include "drawkit.h"

#include <cmath>

using namespace kit;

namespace {

bool wantsWoman(const QStringList& a) { return a.contains("woman"); }

void soundArcs(QPainter& p, QPointF c, double r, double fromDeg, double spanDeg, const QColor& col, int count = 3)
{
    p.setPen(QPen(col, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const double rr = r + i * 8;
        p.drawArc(QRectF(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr), int(fromDeg * 16), int(spanDeg * 16));
    }
}

// A thought bubble: a cloud and the small circles leading to it from "from".
QPainterPath cloudPath(const QRectF& r)
{
    QPainterPath cloud;
    const int bumps = 8;
    for (int i = 0; i < bumps; ++i) {
        const double a = 2 * kPi * i / bumps;
        cloud.addEllipse(
            QPointF(r.center().x() + std::cos(a) * r.width() * 0.36, r.center().y() + std::sin(a) * r.height() * 0.32),
            r.width() * 0.2, r.height() * 0.24);
    }
    cloud.addEllipse(r.center(), r.width() * 0.38, r.height() * 0.34);
    return cloud.simplified();
}

void thoughtBubble(QPainter& p, const QRectF& r, QPointF from)
{
    shape(p, cloudPath(r), Qt::white, 2.5);
    const QPointF to = r.center() + QPointF(0, r.height() * 0.4);
    for (int i = 1; i <= 2; ++i) {
        const QPointF c = from + (to - from) * (i / 3.0);
        shape(p, ellipsePath(c.x(), c.y(), 3 + i * 2, 3 + i * 2), Qt::white, 2);
    }
}

// A bed seen from the side: headboard on the left, mattress, legs; returns
// nothing, the sleeper and the blanket are drawn by the caller.
void bed(QPainter& p, double top)
{
    const QColor wood = hex("a0703f");
    shape(p, rectPath(10, top - 40, 14, 86, 4), wood, 2.5);
    shape(p, rectPath(178, top - 6, 10, 52, 3), wood, 2.5);
    shape(p, rectPath(16, top, 170, 22, 4), Qt::white, 2.5);
    shape(p, rectPath(20, top + 22, 164, 10, 3), wood, 2);
}

// A window on the wall: a day sky with the sun or a night sky with the moon.
void window(QPainter& p, const QRectF& r, bool night)
{
    shape(p, rectPath(r.x() - 4, r.y() - 4, r.width() + 8, r.height() + 8, 3), hex("eceff3"), 2);
    p.fillRect(r, night ? hex("23306b") : hex("9fdcff"));
    if (night) {
        moon(p, r.center() + QPointF(r.width() * 0.12, -r.height() * 0.1), r.height() * 0.22, false);
        star(p, r.topLeft() + QPointF(r.width() * 0.22, r.height() * 0.28), 4, hex("fff3a0"));
        star(p, r.bottomLeft() + QPointF(r.width() * 0.3, -r.height() * 0.22), 3, hex("fff3a0"));
    } else {
        sun(p, r.center() + QPointF(0, r.height() * 0.12), r.height() * 0.2);
    }
    line(p, {r.center().x(), r.top()}, {r.center().x(), r.bottom()}, hex("eceff3"), 3);
    line(p, {r.left(), r.center().y()}, {r.right(), r.center().y()}, hex("eceff3"), 3);
}

// A ball with motion lines behind it, coming from the side "from" (-1 left, 1 right).
void movingBall(QPainter& p, QPointF c, double r, double from)
{
    for (int i = 0; i < 3; ++i)
        line(p, c + QPointF(from * (r + 6 + i * 2), -r * 0.5 + i * r * 0.5),
             c + QPointF(from * (r + 24 + i * 4), -r * 0.5 + i * r * 0.5), hex("9aa5b1"), 3);
    shape(p, ellipsePath(c.x(), c.y(), r, r), hex("e8453c"), 2);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r * 0.6, c.y() - r, r * 1.2, r * 2), 60 * 16, 60 * 16);
    p.drawArc(QRectF(c.x() - r * 0.6, c.y() - r, r * 1.2, r * 2), 240 * 16, 60 * 16);
}

// An explosion of colour: the burst of a firework.
void burst(QPainter& p, QPointF c, double r, const QColor& col)
{
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        const QPointF d(std::cos(a), std::sin(a));
        line(p, c + d * r * 0.35, c + d * r, col, 3);
        shape(p, ellipsePath(c.x() + d.x() * r * 1.08, c.y() + d.y() * r * 1.08, 2.5, 2.5), col.lighter(130), 0);
    }
}

// Coloured paper squares falling.
void confetti(QPainter& p, std::initializer_list<QPointF> at)
{
    const QColor colours[] = {hex("e8453c"), hex("1e88e5"), hex("fdd835"), hex("43a047"), hex("8e24aa")};
    int i = 0;
    for (QPointF q : at) {
        p.save();
        p.translate(q);
        p.rotate(i * 37);
        shape(p, rectPath(-3, -2, 6, 4, 0), colours[i % 5], 0);
        p.restore();
        ++i;
    }
}

// A building's front: walls, a roof line, rows of windows.
void facade(QPainter& p, const QRectF& r, const QColor& wall, int rows, int cols, const QColor& glass = hex("bfe6ff"))
{
    shape(p, rectPath(r.x(), r.y(), r.width(), r.height(), 2), wall, 2.5);
    const double cw = r.width() / cols, rh = (r.height() - 34) / rows;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            shape(p, rectPath(r.x() + x * cw + cw * 0.22, r.y() + 8 + y * rh, cw * 0.56, rh * 0.62, 1.5), glass, 1.5);
}

// Camouflage patches over the torso of a person drawn at hip with size.
void camouflage(QPainter& p, QPointF hip, double size)
{
    p.save();
    p.translate(hip);
    p.scale(size, size);
    p.setClipPath(rectPath(-15, -44, 30, 46, 9));
    p.setPen(Qt::NoPen);
    const QPointF at[] = {{-8, -36}, {6, -28}, {-6, -14}, {8, -6}, {-10, -2}, {10, -40}};
    for (int i = 0; i < 6; ++i) {
        p.setBrush(i % 2 ? hex("4b5a2a") : hex("8a7a4a"));
        p.drawEllipse(at[i], 7, 4.5);
    }
    p.restore();
}

// The side of an airliner: fuselage, windows, wing and tail.
void airliner(QPainter& p, QPointF nose, double s)
{
    p.save();
    p.translate(nose);
    p.scale(s, s);
    shape(p, polygonPath({{150, -6}, {178, -50}, {196, -50}, {186, -6}}), hex("1e88e5"), 2);
    shape(p, rectPath(0, -16, 196, 32, 16), Qt::white, 2.5);
    shape(p, polygonPath({{70, 6}, {130, 6}, {100, 34}, {80, 34}}), hex("c3cad3"), 2);
    for (int i = 0; i < 9; ++i)
        shape(p, ellipsePath(46 + i * 14, -4, 3.5, 4), hex("5aa0e6"), 1);
    shape(p, polygonPath({{10, -10}, {24, -10}, {24, 0}, {6, 0}}), hex("2b3a5a"), 1.5);
    line(p, {20, 12}, {190, 12}, hex("1e88e5"), 3);
    p.restore();
}

} // namespace

void addSceneDrawings(DrawingTable& t)
{
    // ---- Verbs ---------------------------------------------------------------
    t["drink"] = [](QPainter& p, const QStringList&) {
        // Head tipped back, the glass at the lips and tipped up, drinking the water.
        Person who;
        who.shirt = hex("43a047");
        who.eyesClosed = true;
        who.headTilt = -8;
        who.mouth = Person::Mouth::Open;
        who.rElbow = {38, -26};
        who.rHand = {30, -48};
        person(p, who, {92, 96}, 1.05);
        // The glass: its rim at the mouth (about 92, 40), its bottom up and to the right.
        p.save();
        p.translate(118, 34);
        p.rotate(-62);
        QPainterPath glass = polygonPath({{-12, -26}, {12, -26}, {9, 22}, {-9, 22}});
        p.setClipPath(glass);
        p.fillRect(QRectF(-14, -28, 28, 30), hex("4fb3f0"));
        p.setClipping(false);
        p.setPen(QPen(hex("5a6a80"), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(220, 240, 255, 90));
        p.drawPath(glass);
        p.restore();
        shape(p, ellipsePath(124, 46, 6, 6), who.skin, 2); // the fingers round the glass
        return true;
    };
    t["listen"] = [](QPainter& p, const QStringList&) {
        // A hand cupped behind the ear, turned to the music coming out of a radio.
        Person who;
        who.shirt = hex("fb8c00");
        who.look = {1, 0};
        who.headTilt = 8;
        who.rElbow = {34, -44};
        who.rHand = {20, -66};
        person(p, who, {70, 94}, 1.05);
        shape(p, ellipsePath(92, 27, 5, 9), who.skin, 2);
        drawEmoji(p, "radio", QRectF(134, 76, 62, 62));
        soundArcs(p, {150, 86}, 14, 120, 60, hex("3a6fd8"));
        text(p, "\u266A", {120, 50}, 24, hex("3a6fd8"));
        text(p, "\u266B", {142, 30}, 22, hex("8e24aa"));
        return true;
    };
    t["watch"] = [](QPainter& p, const QStringList&) {
        // Sitting on a stool, eyes on the television across the room.
        Person who;
        who.shirt = hex("e8453c");
        who.look = {1, 0};
        who.mouth = Person::Mouth::Open;
        who.lKnee = {24, 8};
        who.lFoot = {26, 40};
        who.rKnee = {30, 10};
        who.rFoot = {34, 40};
        who.lElbow = {-4, -18};
        who.lHand = {16, -8};
        who.rElbow = {22, -22};
        who.rHand = {26, -6};
        shape(p, rectPath(40, 104, 44, 12, 3), hex("a0703f"), 2);
        line(p, {48, 116}, {48, 144}, hex("8d5a2b"), 5);
        line(p, {76, 116}, {76, 144}, hex("8d5a2b"), 5);
        person(p, who, {62, 102}, 0.95);
        shape(p, rectPath(134, 104, 58, 40, 3), hex("a0703f"), 2);
        drawEmoji(p, "television", QRectF(128, 40, 70, 70));
        p.setPen(QPen(hex("7a8a9c"), 2, Qt::DashLine, Qt::RoundCap));
        p.drawLine(QPointF(72, 44), QPointF(142, 70));
        p.drawLine(QPointF(72, 44), QPointF(142, 84));
        return true;
    };
    t["phonecall"] = [](QPainter& p, const QStringList&) {
        // A mobile phone held to the ear, talking: "Allô ?".
        Person who;
        who.shirt = hex("1e88e5");
        who.mouth = Person::Mouth::Open;
        who.look = {1, 0};
        who.rElbow = {32, -40};
        who.rHand = {20, -62};
        person(p, who, {76, 94}, 1.05);
        p.save();
        p.translate(98, 28);
        p.rotate(12);
        shape(p, rectPath(-7, -16, 14, 30, 3), hex("2b2b33"), 1.5);
        shape(p, rectPath(-5, -12, 10, 20, 1), hex("7fd0ff"), 0);
        p.restore();
        shape(p, ellipsePath(97, 34, 6, 6), who.skin, 2);
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(122, 14, 72, 36), 14, 14);
        bubble.addPolygon(QPolygonF({QPointF(130, 44), QPointF(112, 56), QPointF(142, 48)}));
        shape(p, bubble.simplified(), Qt::white, 2);
        text(p, "All\u00f4 ?", {158, 32}, 20, hex("1e3f8a"));
        return true;
    };
    t["dream"] = [](QPainter& p, const QStringList&) {
        // Asleep in bed, and in the thought bubble above, the dream: a castle
        // under a rainbow.
        bed(p, 104);
        Person who;
        who.eyesClosed = true;
        who.mouth = Person::Mouth::Smile;
        shape(p, rectPath(22, 90, 40, 16, 7), Qt::white, 2);
        headOnly(p, who, {44, 86}, 0.9);
        shape(p, rectPath(58, 92, 126, 24, 6), hex("6fa8dc"), 2.5);
        thoughtBubble(p, QRectF(78, 0, 118, 76), {54, 66});
        drawEmoji(p, "rainbow", QRectF(104, 4, 54, 54));
        drawEmoji(p, "castle", QRectF(128, 20, 44, 44));
        star(p, {98, 30}, 5, hex("ffc21a"));
        return true;
    };
    t["dishes"] = [](QPainter& p, const QStringList&) {
        // At the sink: a plate scrubbed with a sponge in the suds, clean plates
        // drying in the rack.
        Person who;
        who.shirt = hex("8e24aa");
        who.look = {0.4, 1};
        who.lElbow = {-24, -16};
        who.lHand = {-6, -8};
        who.rElbow = {26, -14};
        who.rHand = {12, -10};
        person(p, who, {80, 108}, 1.0);
        line(p, {134, 56}, {134, 74}, hex("9aa5b1"), 5);
        line(p, {134, 56}, {118, 56}, hex("9aa5b1"), 5);
        shape(p, rectPath(0, 96, 200, 54, 2), hex("eceff3"), 2.5);
        shape(p, rectPath(0, 92, 200, 8, 2), hex("9aa5b1"), 2);
        shape(p, rectPath(34, 88, 100, 14, 6), hex("c3cad3"), 2);
        shape(p, ellipsePath(80, 88, 26, 9), Qt::white, 2);
        shape(p, ellipsePath(80, 88, 14, 4), hex("eef6ff"), 1);
        shape(p, rectPath(96, 80, 16, 10, 2), hex("ffd21f"), 1.5);
        drawEmoji(p, "bubbles", QRectF(40, 62, 30, 30));
        drawEmoji(p, "bubbles", QRectF(104, 60, 26, 26));
        for (int i = 0; i < 3; ++i)
            shape(p, ellipsePath(160 + i * 10, 70, 5, 18), Qt::white, 2);
        shape(p, rectPath(150, 84, 44, 6, 2), hex("9aa5b1"), 1.5);
        return true;
    };
    t["wakeup"] = [](QPainter& p, const QStringList&) {
        // Sitting up in bed, arms stretched high, the sun at the window and the
        // alarm clock ringing.
        window(p, QRectF(130, 8, 52, 44), false);
        bed(p, 108);
        Person who;
        who.shirt = hex("ffb74d");
        who.mouth = Person::Mouth::Smile;
        who.lElbow = {-30, -60};
        who.lHand = {-24, -86};
        who.rElbow = {30, -60};
        who.rHand = {24, -86};
        who.lKnee = {30, -4};
        who.lFoot = {60, 0};
        who.rKnee = {32, -2};
        who.rFoot = {64, 2};
        shape(p, rectPath(22, 84, 34, 24, 7), Qt::white, 2);
        person(p, who, {62, 104}, 0.85);
        shape(p, rectPath(40, 98, 144, 20, 6), hex("6fa8dc"), 2.5);
        drawEmoji(p, "alarm-clock", QRectF(150, 60, 38, 38));
        p.setPen(QPen(hex("e8453c"), 2.5, Qt::SolidLine, Qt::RoundCap));
        for (double a : {-150.0, -30.0}) {
            const double r = a * kPi / 180;
            p.drawLine(QPointF(169 + std::cos(r) * 24, 76 + std::sin(r) * 24),
                       QPointF(169 + std::cos(r) * 32, 76 + std::sin(r) * 32));
        }
        return true;
    };
    t["gotobed"] = [](QPainter& p, const QStringList&) {
        // Night at the window: climbing into bed in pyjamas, pulling the
        // blanket up, the bedside lamp still on.
        window(p, QRectF(120, 8, 52, 44), true);
        bed(p, 108);
        shape(p, rectPath(150, 80, 34, 26, 3), hex("a0703f"), 2);
        shape(p, polygonPath({{160, 60}, {176, 60}, {182, 74}, {154, 74}}), hex("ffe082"), 1.5);
        line(p, {168, 74}, {168, 80}, hex("6d4534"), 3);
        Person who;
        who.shirt = hex("7986cb");
        who.trousers = hex("7986cb");
        who.look = {1, 0};
        who.lKnee = {18, 2};
        who.lFoot = {40, 8};
        who.rKnee = {20, 4};
        who.rFoot = {44, 12};
        who.lElbow = {4, -24};
        who.lHand = {22, -12};
        who.rElbow = {24, -28};
        who.rHand = {40, -20};
        shape(p, rectPath(22, 84, 34, 24, 7), Qt::white, 2);
        person(p, who, {54, 104}, 0.8);
        // Stripes of the pyjamas.
        for (int i = 0; i < 3; ++i)
            line(p, {44, 80 + i * 8.0}, {64, 80 + i * 8.0}, hex("c5cae9"), 2);
        QPainterPath blanket;
        blanket.moveTo(66, 92);
        blanket.lineTo(150, 106);
        blanket.lineTo(150, 120);
        blanket.lineTo(66, 120);
        blanket.closeSubpath();
        shape(p, blanket, hex("6fa8dc"), 2.5);
        return true;
    };
    t["catch"] = [](QPainter& p, const QStringList&) {
        // The ball has flown in along its dotted path and lands in both hands held out.
        Person who;
        who.shirt = hex("1e88e5");
        who.look = {1, -0.2};
        who.mouth = Person::Mouth::Open;
        who.lElbow = {6, -26};
        who.lHand = {26, -34};
        who.rElbow = {30, -22};
        who.rHand = {40, -34};
        who.lKnee = {-10, 26};
        who.lFoot = {-18, 52};
        person(p, who, {64, 94}, 1.05);
        p.setPen(QPen(hex("9aa5b1"), 3, Qt::DotLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath flight(QPointF(196, 70));
        flight.quadTo(150, -10, 104, 48);
        p.drawPath(flight);
        shape(p, ellipsePath(98, 56, 12, 12), hex("e8453c"), 2);
        // The hands in front of the ball, holding it.
        shape(p, ellipsePath(91, 60, 6, 6), who.skin, 2);
        shape(p, ellipsePath(107, 60, 6, 6), who.skin, 2);
        return true;
    };
    t["hit"] = [](QPainter& p, const QStringList&) {
        // The bat swung through the ball: a flash where they meet, the ball
        // flying off.
        Person who;
        who.shirt = hex("e8453c");
        who.hat = Person::Hat::Cap;
        who.hatColour = hex("1e3f8a");
        who.look = {1, 0};
        who.lElbow = {14, -30};
        who.lHand = {30, -36};
        who.rElbow = {22, -26};
        who.rHand = {32, -32};
        who.lKnee = {-14, 26};
        who.lFoot = {-26, 52};
        who.rKnee = {14, 26};
        who.rFoot = {22, 52};
        person(p, who, {58, 94}, 1.0);
        line(p, {90, 60}, {132, 44}, hex("c98545"), 8);
        shape(p,
              polygonPath({{140, 30},
                           {146, 40},
                           {158, 36},
                           {150, 46},
                           {160, 54},
                           {146, 52},
                           {142, 64},
                           {136, 52},
                           {124, 54},
                           {132, 46},
                           {124, 36},
                           {136, 40}}),
              hex("ffc21a"), 2);
        movingBall(p, {176, 30}, 9, -1);
        return true;
    };
    t["win"] = [](QPainter& p, const QStringList&) {
        // On the top step of the podium, arms up with the cup; the others below.
        shape(p, rectPath(70, 96, 60, 50, 2), hex("ffc21a"), 2.5);
        shape(p, rectPath(12, 114, 58, 32, 2), hex("c3cad3"), 2.5);
        shape(p, rectPath(130, 122, 58, 24, 2), hex("d9a066"), 2.5);
        text(p, "1", {100, 122}, 28, hex("8a6a00"));
        text(p, "2", {41, 132}, 20, hex("6b7280"));
        text(p, "3", {159, 136}, 16, hex("8d5a2b"));
        Person second, third, first;
        second.shirt = hex("90a4ae");
        third.shirt = hex("a1887f");
        person(p, second, {41, 62}, 0.62);
        person(p, third, {159, 70}, 0.62);
        first.shirt = hex("43a047");
        first.mouth = Person::Mouth::Open;
        first.lElbow = {-28, -56};
        first.lHand = {-20, -80};
        first.rElbow = {28, -56};
        first.rHand = {20, -80};
        person(p, first, {100, 62}, 0.68);
        drawEmoji(p, "trophy", QRectF(104, 0, 30, 30));
        confetti(p, {QPointF(20, 20), QPointF(60, 12), QPointF(150, 16), QPointF(178, 40), QPointF(36, 46),
                     QPointF(170, 70), QPointF(80, 30)});
        return true;
    };
    t["wound"] = [](QPainter& p, const QStringList&) {
        // Fallen off the bicycle and sitting on the ground in shorts, crying over a grazed,
        // bleeding knee.
        Person who;
        who.shirt = hex("fdd835");
        who.trousers = who.skin; // bare legs under the shorts
        who.mouth = Person::Mouth::Open;
        who.look = {1, 1};
        who.lKnee = {30, -14};
        who.lFoot = {50, 20};
        who.rKnee = {36, 6};
        who.rFoot = {66, 22};
        who.lElbow = {-4, -18};
        who.lHand = {-14, -4};
        who.rElbow = {22, -30};
        who.rHand = {14, -8};
        floorShadow(p, 100, 134, 74);
        person(p, who, {64, 112}, 1.1);
        shape(p, blob({{50, 104}, {78, 100}, {96, 96}, {100, 112}, {80, 122}, {52, 120}}), hex("3d6fb4"), 2); // shorts
        // The graze on the knee and the blood running from it.
        shape(p, blob({{90, 92}, {98, 86}, {106, 90}, {104, 98}, {94, 100}}), hex("d32f2f"), 1.5);
        line(p, {93, 92}, {103, 90}, hex("ff8a80"), 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(hex("c62828"));
        for (QPointF q : {QPointF(104, 108), QPointF(110, 116)}) {
            QPainterPath drop;
            drop.moveTo(q + QPointF(0, -6));
            drop.cubicTo(q + QPointF(5, 0), q + QPointF(3, 5), q);
            drop.cubicTo(q + QPointF(-3, 5), q + QPointF(-5, 0), q + QPointF(0, -6));
            p.drawPath(drop);
        }
        // Tears.
        p.setBrush(hex("4fb3f0"));
        p.drawEllipse(QPointF(58, 48), 2.5, 4);
        p.drawEllipse(QPointF(78, 50), 2.5, 4);
        drawEmoji(p, "bicycle", QRectF(130, 70, 66, 66), 0.9);
        return true;
    };

    // ---- Young and old, each alone --------------------------------------------
    t["young"] = [](QPainter& p, const QStringList&) {
        // A small child jumping for joy, arms up.
        floorShadow(p, 100, 148, 30);
        Person who;
        who.shirt = hex("ff7043");
        who.trousers = hex("42a5f5");
        who.hair = hex("e0a030");
        who.mouth = Person::Mouth::Open;
        who.lElbow = {-22, -54};
        who.lHand = {-30, -76};
        who.rElbow = {22, -54};
        who.rHand = {30, -76};
        who.lKnee = {-12, 20};
        who.lFoot = {-8, 40};
        who.rKnee = {12, 20};
        who.rFoot = {8, 40};
        person(p, who, {100, 92}, 1.0);
        for (QPointF c : {QPointF(44, 40), QPointF(156, 36), QPointF(160, 96)})
            star(p, c, 7, hex("ffc21a"));
        return true;
    };
    t["old"] = [](QPainter& p, const QStringList&) {
        // An old man, bent, with white hair, glasses and a moustache, on his walking stick.
        groundLine(p);
        Person who;
        who.hair = hex("eeeeee");
        who.skin = hex("f5c98a");
        who.shirt = hex("8d6e63");
        who.trousers = hex("5d4037");
        who.headShift = {10, 8};
        who.look = {0.5, 0.5};
        who.mouth = Person::Mouth::Flat;
        who.rElbow = {24, -18};
        who.rHand = {34, 0};
        who.lKnee = {-6, 26};
        who.rKnee = {10, 26};
        person(p, who, {88, 86}, 1.2);
        const QPointF face = QPointF(88, 86) + headCentre(who) * 1.2;
        p.setPen(QPen(hex("3a3a44"), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(face + QPointF(-9, 0), 7, 6);
        p.drawEllipse(face + QPointF(9, 0), 7, 6);
        shape(p, ellipsePath(face.x(), face.y() + 9.5, 9, 3.5), hex("eeeeee"), 1);
        line(p, face + QPointF(-10, -14), face + QPointF(-3, -13), hex("d9b48a"), 1.5);
        // The walking stick from the hand to the ground.
        line(p, {129, 88}, {136, 146}, hex("6d4c41"), 4);
        p.setPen(QPen(hex("6d4c41"), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(121, 80, 14, 14), 0, 180 * 16);
        return true;
    };

    // ---- Sport -----------------------------------------------------------------
    t["pool"] = [](QPainter& p, const QStringList&) {
        // The swimming pool: lanes marked by floating ropes, the starting blocks, a swimmer
        // racing in one lane, the clock on the wall.
        p.fillRect(QRectF(-30, -20, 260, 190), hex("e7eef3"));
        shape(p, rectPath(16, 40, 184, 110, 0), hex("3fa9e0"), 2.5);
        for (int lane = 1; lane < 4; ++lane) {
            const double y = 40 + lane * 27.5;
            for (double x = 20; x < 200; x += 9)
                shape(p, ellipsePath(x, y, 4, 3), int(x) / 9 % 2 ? hex("e53935") : Qt::white, 0.8);
        }
        for (int lane = 0; lane < 4; ++lane)
            shape(p, rectPath(2, 46 + lane * 27.5, 18, 14, 2), Qt::white, 1.5);
        drawEmoji(p, "person-swimming-default", QRectF(96, 68, 58, 58));
        drawEmoji(p, "stopwatch", QRectF(150, 0, 36, 36));
        return true;
    };

    // ---- Jobs ----------------------------------------------------------------
    t["mechanic"] = [](QPainter& p, const QStringList& a) {
        // Bent over the open bonnet of a car, a spanner in the engine.
        shape(p, polygonPath({{92, 80}, {120, 50}, {176, 50}, {196, 80}}), hex("e8453c"), 2.5); // roof
        shape(p, polygonPath({{100, 78}, {122, 54}, {148, 54}, {148, 78}}), hex("cfefff"), 2);
        shape(p, rectPath(60, 78, 140, 40, 10), hex("e8453c"), 2.5);
        shape(p, polygonPath({{60, 80}, {96, 80}, {86, 22}, {50, 30}}), hex("c7372d"), 2.5); // bonnet up
        shape(p, rectPath(66, 72, 34, 10, 2), hex("4a5563"), 2);
        shape(p, ellipsePath(90, 120, 15, 15), hex("2b2b33"), 2);
        shape(p, ellipsePath(170, 120, 15, 15), hex("2b2b33"), 2);
        shape(p, ellipsePath(90, 120, 6, 6), hex("c3cad3"), 1.5);
        shape(p, ellipsePath(170, 120, 6, 6), hex("c3cad3"), 1.5);
        Person who;
        who.shirt = hex("1e5fd8");
        who.trousers = hex("1e5fd8");
        if (wantsWoman(a)) {
            asWoman(who, false);
            who.hair = hex("a0522d");
        }
        who.look = {1, 1};
        who.headShift = {6, 4};
        who.rElbow = {28, -26};
        who.rHand = {44, -30};
        person(p, who, {36, 94}, 1.0);
        drawEmoji(p, "wrench", QRectF(64, 50, 30, 30));
        return true;
    };
    t["seamstress"] = [](QPainter& p, const QStringList& a) {
        // At the sewing machine, guiding the cloth under the needle; a tape
        // measure round the neck, a reel of thread.
        Person who;
        who.shirt = hex("ec407a");
        if (wantsWoman(a))
            asWoman(who);
        who.look = {1, 1};
        who.lElbow = {16, -18};
        who.lHand = {34, -16};
        who.rElbow = {28, -22};
        who.rHand = {50, -18};
        person(p, who, {52, 100}, 1.0);
        line(p, {44, 60}, {42, 86}, hex("fdd835"), 4); // the tape measure round the neck
        line(p, {60, 60}, {62, 86}, hex("fdd835"), 4);
        shape(p, rectPath(30, 96, 170, 10, 2), hex("a0703f"), 2.5);
        line(p, {40, 106}, {40, 146}, hex("8d5a2b"), 6);
        line(p, {190, 106}, {190, 146}, hex("8d5a2b"), 6);
        shape(p, rectPath(70, 84, 110, 14, 8), hex("8fd3c0"), 2); // cloth
        // The machine: its arm, head, needle and wheel.
        QPainterPath machine;
        machine.moveTo(92, 88);
        machine.lineTo(92, 70);
        machine.lineTo(100, 40);
        machine.lineTo(176, 40);
        machine.lineTo(176, 88);
        machine.lineTo(160, 88);
        machine.lineTo(160, 58);
        machine.lineTo(108, 58);
        machine.lineTo(108, 88);
        machine.closeSubpath();
        shape(p, machine, Qt::white, 2.5);
        line(p, {102, 70}, {102, 86}, hex("6b7280"), 2);
        shape(p, ellipsePath(182, 60, 8, 14), hex("9aa5b1"), 2);
        shape(p, rectPath(140, 30, 8, 10, 2), hex("e8453c"), 1.5);
        return true;
    };
    t["soldier"] = [](QPainter& p, const QStringList&) {
        // In camouflage and helmet, saluting, the tent of the camp behind.
        shape(p, polygonPath({{120, 140}, {160, 60}, {200, 140}}), hex("6b7a3a"), 2.5);
        shape(p, polygonPath({{150, 140}, {160, 100}, {170, 140}}), hex("3f4a22"), 1.5);
        Person who;
        who.shirt = hex("6b7a3a");
        who.trousers = hex("5a6630");
        who.hat = Person::Hat::Helmet;
        who.hatColour = hex("4b5a2a");
        who.rElbow = {30, -48};
        who.rHand = {16, -70};
        person(p, who, {80, 92}, 1.05);
        camouflage(p, {80, 92}, 1.05);
        shape(p, rectPath(58, 144, 18, 6, 2), hex("2b2b2b"), 1);
        shape(p, rectPath(86, 144, 18, 6, 2), hex("2b2b2b"), 1);
        return true;
    };
    t["programmer"] = [](QPainter& p, const QStringList& a) {
        // At the desk, typing; the big screen is full of lines of code.
        shape(p, rectPath(96, 14, 100, 70, 4), hex("2b2b33"), 2.5);
        shape(p, rectPath(102, 20, 88, 58, 2), hex("1e2433"), 0);
        const QColor colours[] = {hex("7fd0ff"), hex("c39bff"), hex("a5e68a"), hex("ffcc66")};
        for (int i = 0; i < 7; ++i) {
            const double indent = (i == 0 || i == 6) ? 0 : (i == 3 ? 16 : 8);
            line(p, {108 + indent, 28 + i * 7.0}, {140 + indent + (i * 13) % 30, 28 + i * 7.0}, colours[i % 4], 3);
        }
        text(p, "</>", {170, 32}, 12, hex("ffcc66"));
        shape(p, rectPath(138, 84, 16, 12, 1), hex("3a3a44"), 2);
        Person who;
        who.shirt = hex("26a69a");
        if (wantsWoman(a))
            asWoman(who);
        who.look = {1, 0};
        who.lElbow = {14, -16};
        who.lHand = {36, -14};
        who.rElbow = {26, -18};
        who.rHand = {48, -14};
        person(p, who, {56, 104}, 1.0);
        shape(p, rectPath(20, 100, 180, 10, 2), hex("c98545"), 2.5);
        line(p, {32, 110}, {32, 148}, hex("8d5a2b"), 6);
        line(p, {188, 110}, {188, 148}, hex("8d5a2b"), 6);
        shape(p, rectPath(84, 94, 50, 7, 2), hex("eceff3"), 1.5); // keyboard
        return true;
    };
    t["architect"] = [](QPainter& p, const QStringList& a) {
        // At the drawing table with the blue plan of a house, a hard hat and a
        // model of the building beside.
        Person who;
        who.shirt = hex("5c6bc0");
        if (wantsWoman(a))
            asWoman(who);
        who.look = {1, 1};
        who.rElbow = {28, -20};
        who.rHand = {48, -26};
        person(p, who, {40, 94}, 1.0);
        p.save();
        p.translate(124, 72);
        p.rotate(-12);
        shape(p, rectPath(-58, -34, 116, 68, 2), hex("1565c0"), 2.5);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(-34, -6, 48, 30));
        p.drawPolyline(QPolygonF({QPointF(-40, -4), QPointF(-10, -26), QPointF(20, -4)}));
        p.drawRect(QRectF(-16, 8, 12, 16));
        p.drawRect(QRectF(-4, 2, 10, 8));
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        p.drawLine(QPointF(26, -24), QPointF(26, 26));
        p.drawLine(QPointF(-50, 28), QPointF(50, 28));
        p.restore();
        line(p, {100, 110}, {96, 148}, hex("8d5a2b"), 6);
        line(p, {150, 104}, {156, 148}, hex("8d5a2b"), 6);
        line(p, {86, 64}, {94, 70}, hex("ffc21a"), 4); // pencil
        shape(p, QPainterPath(ellipsePath(178, 20, 18, 14)).subtracted(rectPath(150, 22, 60, 20)), hex("fdd835"), 2);
        shape(p, rectPath(156, 18, 44, 5, 2), hex("f2c200"), 1.5);
        return true;
    };

    // ---- Places --------------------------------------------------------------
    t["school"] = [](QPainter& p, const QStringList&) {
        // A school: the building with its clock and flag, the yard gate, children
        // with schoolbags going in.
        groundLine(p);
        shape(p, rectPath(24, 40, 152, 104, 2), hex("f2e1c0"), 2.5);
        shape(p, polygonPath({{16, 42}, {100, 8}, {184, 42}}), hex("c0392b"), 2.5);
        clockFace(p, {100, 30}, 10, 8, 30);
        for (int i = 0; i < 4; ++i) {
            shape(p, rectPath(34 + i * 36 + (i > 1 ? 12 : 0), 52, 22, 24, 2), hex("bfe6ff"), 1.5);
        }
        shape(p, rectPath(84, 94, 32, 50, 2), hex("2e6fb8"), 2);
        line(p, {176, 40}, {176, 4}, hex("6b7280"), 2);
        shape(p, rectPath(176, 4, 7, 12, 0), hex("1e3f8a"), 0);
        shape(p, rectPath(183, 4, 7, 12, 0), Qt::white, 0);
        shape(p, rectPath(190, 4, 7, 12, 0), hex("e8453c"), 0);
        Person a, b;
        a.shirt = hex("fdd835");
        b.shirt = hex("43a047");
        asWoman(b);
        a.look = b.look = {0, -1};
        shape(p, rectPath(50, 100, 16, 16, 3), hex("e8453c"), 1.5); // schoolbags
        shape(p, rectPath(144, 100, 16, 16, 3), hex("1e88e5"), 1.5);
        person(p, a, {46, 122}, 0.42);
        person(p, b, {140, 122}, 0.42);
        return true;
    };
    t["hotel"] = [](QPainter& p, const QStringList&) {
        // A hotel: a tall front with balconies, a sign with its stars and a bed,
        // a revolving door, suitcases on the luggage trolley.
        groundLine(p);
        facade(p, QRectF(30, 18, 140, 128), hex("e8d7c0"), 4, 5);
        for (int r = 0; r < 4; ++r)
            line(p, {34, 38 + r * 23.0}, {166, 38 + r * 23.0}, hex("8a6a4a"), 2);
        shape(p, rectPath(56, 2, 88, 22, 4), hex("1e3f8a"), 2);
        for (int i = 0; i < 4; ++i)
            star(p, {110 + i * 10.0, 13}, 4, hex("ffc21a"));
        drawEmoji(p, "bed", QRectF(62, 2, 26, 22));
        shape(p, rectPath(82, 108, 36, 38, 2), hex("bfe6ff"), 2);
        line(p, {100, 108}, {100, 146}, hex("6b7280"), 2);
        shape(p, rectPath(78, 102, 44, 8, 2), hex("c0392b"), 1.5);
        line(p, {140, 146}, {140, 110}, hex("c3cad3"), 3);
        line(p, {190, 146}, {190, 110}, hex("c3cad3"), 3);
        line(p, {140, 110}, {190, 110}, hex("c3cad3"), 3);
        shape(p, rectPath(144, 126, 42, 18, 2), hex("e8453c"), 1.5);
        shape(p, rectPath(150, 114, 28, 12, 2), hex("1e88e5"), 1.5);
        return true;
    };
    t["postoffice"] = [](QPainter& p, const QStringList&) {
        // A post office: the yellow sign with a letter, the yellow letter box
        // in front, someone posting a letter.
        groundLine(p);
        shape(p, rectPath(20, 30, 160, 116, 2), hex("eef0f3"), 2.5);
        shape(p, rectPath(20, 20, 160, 28, 2), hex("ffd21f"), 2.5);
        drawEmoji(p, "envelope", QRectF(84, 18, 32, 32));
        shape(p, rectPath(34, 62, 40, 40, 2), hex("bfe6ff"), 1.5);
        shape(p, rectPath(126, 62, 40, 40, 2), hex("bfe6ff"), 1.5);
        shape(p, rectPath(84, 74, 32, 72, 2), hex("1e3f8a"), 2);
        // The French letter box, yellow, on its post.
        line(p, {156, 146}, {156, 118}, hex("6b7280"), 5);
        shape(p, rectPath(138, 86, 36, 36, 6), hex("ffd21f"), 2.5);
        shape(p, rectPath(144, 96, 24, 4, 2), hex("2b2b33"), 0);
        Person who;
        who.shirt = hex("43a047");
        who.look = {1, 0};
        who.rElbow = {24, -30};
        who.rHand = {40, -40};
        person(p, who, {116, 112}, 0.5);
        shape(p, rectPath(134, 88, 12, 8, 1), Qt::white, 1.2);
        return true;
    };
    t["metro"] = [](QPainter& p, const QStringList&) {
        // Underground: a train coming out of the tunnel along the platform,
        // under the station's sign.
        p.fillRect(QRectF(0, 0, 200, 150), hex("d8d2c4"));
        QPainterPath tunnel;
        tunnel.moveTo(40, 150);
        tunnel.lineTo(40, 70);
        tunnel.cubicTo(40, 20, 160, 20, 160, 70);
        tunnel.lineTo(160, 150);
        tunnel.closeSubpath();
        shape(p, tunnel, hex("2b2b33"), 3);
        shape(p, rectPath(62, 54, 76, 84, 14), hex("2e8b57"), 2.5);
        shape(p, rectPath(72, 64, 56, 30, 6), hex("bfe6ff"), 2);
        shape(p, ellipsePath(78, 112, 6, 6), hex("fff3a0"), 1.5);
        shape(p, ellipsePath(122, 112, 6, 6), hex("fff3a0"), 1.5);
        shape(p, rectPath(0, 138, 200, 12, 0), hex("9aa5b1"), 2);
        line(p, {0, 138}, {200, 138}, hex("ffd21f"), 3);
        line(p, {20, 138}, {20, 20}, hex("6b7280"), 4);
        // The station's round sign, a train drawn on it rather than its letter.
        shape(p, ellipsePath(20, 22, 16, 16), hex("ffd21f"), 2.5);
        shape(p, rectPath(12, 12, 16, 18, 4), hex("2b2b33"), 1);
        shape(p, rectPath(15, 15, 10, 6, 1), hex("ffd21f"), 0);
        line(p, {14, 33}, {26, 33}, hex("2b2b33"), 2);
        return true;
    };
    t["airport"] = [](QPainter& p, const QStringList&) {
        // The control tower, the glass terminal, a plane taking off over it and a
        // traveller pulling a suitcase.
        groundLine(p);
        shape(p, rectPath(0, 86, 200, 60, 0), hex("c3cad3"), 0);
        shape(p, rectPath(30, 80, 120, 44, 2), hex("bfe6ff"), 2.5);
        for (int i = 1; i < 6; ++i)
            line(p, {30 + i * 20.0, 80}, {30 + i * 20.0, 124}, hex("8fb8d8"), 2);
        shape(p, rectPath(26, 74, 128, 8, 2), hex("eceff3"), 2);
        shape(p, rectPath(160, 50, 14, 96, 2), hex("eceff3"), 2.5);
        shape(p, polygonPath({{150, 50}, {184, 50}, {190, 30}, {144, 30}}), hex("5aa0e6"), 2.5);
        shape(p, rectPath(146, 24, 42, 7, 2), hex("eceff3"), 2);
        p.save();
        p.translate(30, 44);
        p.rotate(-18);
        airliner(p, {0, 0}, 0.5);
        p.restore();
        Person who;
        who.shirt = hex("e8453c");
        who.rElbow = {26, -16};
        who.rHand = {34, 0};
        person(p, who, {80, 118}, 0.36);
        shape(p, rectPath(90, 118, 14, 18, 3), hex("8e24aa"), 1.5);
        return true;
    };
    t["station"] = [](QPainter& p, const QStringList&) {
        // A railway station: the hall with its big clock, the platform and a
        // train standing at it, the departures board.
        shape(p, rectPath(0, 20, 200, 80, 0), hex("eadbc0"), 2);
        QPainterPath arch;
        arch.moveTo(0, 100);
        arch.lineTo(0, 50);
        arch.cubicTo(40, 4, 160, 4, 200, 50);
        arch.lineTo(200, 100);
        shape(p, arch, hex("eadbc0"), 2.5);
        clockFace(p, {100, 34}, 16, 10, 10);
        shape(p, rectPath(24, 44, 52, 26, 2), hex("1f2a44"), 2);
        for (int i = 0; i < 3; ++i)
            line(p, {30, 51 + i * 7.0}, {70.0 - (i * 9) % 20, 51 + i * 7.0}, hex("ffd21f"), 2.5);
        shape(p, rectPath(0, 126, 200, 24, 0), hex("9aa5b1"), 2);
        line(p, {0, 126}, {200, 126}, Qt::white, 3);
        // The train alongside the platform.
        shape(p, rectPath(-10, 78, 230, 44, 8), hex("1e88e5"), 2.5);
        shape(p, polygonPath({{190, 78}, {210, 78}, {210, 122}, {176, 122}}), hex("1565c0"), 2);
        for (int i = 0; i < 6; ++i)
            shape(p, rectPath(6 + i * 30, 86, 20, 16, 2), hex("bfe6ff"), 1.5);
        line(p, {-10, 110}, {210, 110}, Qt::white, 3);
        Person who;
        who.shirt = hex("43a047");
        person(p, who, {160, 128}, 0.34);
        shape(p, rectPath(168, 126, 12, 16, 3), hex("e8453c"), 1.5);
        return true;
    };
    t["policecar"] = [](QPainter& p, const QStringList&) {
        // A white police car from the side, its blue band and the blue lights flashing
        // on the roof; nothing written on it.
        floorShadow(p, 100, 140, 90);
        shape(p, polygonPath({{46, 70}, {68, 38}, {136, 38}, {160, 70}}), Qt::white, 2.5);
        shape(p, polygonPath({{60, 68}, {74, 44}, {98, 44}, {98, 68}}), hex("bfe6ff"), 2);
        shape(p, polygonPath({{104, 68}, {104, 44}, {132, 44}, {148, 68}}), hex("bfe6ff"), 2);
        shape(p, rectPath(8, 68, 184, 50, 16), Qt::white, 2.5);
        shape(p, rectPath(8, 86, 184, 16, 0), hex("1e3f8a"), 0);
        star(p, {100, 94}, 6, hex("ffc21a"));
        shape(p, rectPath(86, 28, 32, 10, 3), hex("1e88e5"), 2);
        p.setPen(QPen(hex("4fb3f0"), 3, Qt::SolidLine, Qt::RoundCap));
        for (double a : {-160.0, -120.0, -60.0, -20.0}) {
            const double r = a * kPi / 180;
            p.drawLine(QPointF(102 + std::cos(r) * 22, 30 + std::sin(r) * 22),
                       QPointF(102 + std::cos(r) * 34, 30 + std::sin(r) * 34));
        }
        for (double x : {48.0, 152.0}) {
            shape(p, ellipsePath(x, 118, 17, 17), hex("2b2b33"), 2);
            shape(p, ellipsePath(x, 118, 7, 7), hex("c3cad3"), 1.5);
        }
        shape(p, rectPath(180, 72, 10, 10, 3), hex("fff3a0"), 1.5);
        return true;
    };
    t["roof"] = [](QPainter& p, const QStringList&) {
        // The roof of a house, bright with its tiles, gutter and chimney; the
        // house beneath only faded, so the eye goes to the roof.
        p.save();
        p.setOpacity(0.28);
        shape(p, rectPath(34, 84, 132, 62, 2), hex("f2e1c0"), 2.5);
        shape(p, rectPath(88, 106, 26, 40, 2), hex("8d5a2b"), 2);
        shape(p, rectPath(46, 100, 28, 24, 2), hex("bfe6ff"), 2);
        shape(p, rectPath(128, 100, 28, 24, 2), hex("bfe6ff"), 2);
        p.restore();
        shape(p, rectPath(138, 14, 18, 36, 2), hex("b0553a"), 2.5);
        QPainterPath roof = polygonPath({{14, 86}, {70, 18}, {130, 18}, {186, 86}});
        shape(p, roof, hex("d9623b"), 3);
        p.save();
        p.setClipPath(roof);
        for (int r = 0; r < 6; ++r) {
            const double y = 28 + r * 11;
            line(p, {0, y}, {200, y}, hex("b5482a"), 2);
            for (int c = 0; c < 18; ++c) {
                const double x = c * 12 + (r % 2) * 6;
                p.setPen(QPen(hex("b5482a"), 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawArc(QRectF(x, y - 6, 12, 12), 180 * 16, 180 * 16);
            }
        }
        p.restore();
        shape(p, rectPath(10, 84, 180, 6, 3), hex("9aa5b1"), 2);
        return true;
    };
    t["easter"] = [](QPainter& p, const QStringList&) {
        // Easter: painted eggs in a basket, a chocolate bunny and the bell of
        // the French Easter story, with spring flowers.
        drawEmoji(p, "bell", QRectF(4, 6, 54, 54), 1.0, {"f9c23c=8d5a2b", "ffb02e=6d4534", "ff822d=a0703f"});
        shape(p, polygonPath({{30, 10}, {22, 0}, {38, 0}}), hex("e8453c"), 1.5);
        drawEmoji(p, "rabbit", QRectF(136, 24, 62, 62), 1.0, {"fff=9a6234", "9b9b9b=6d4534"});
        drawEmoji(p, "basket", QRectF(36, 60, 104, 90));
        const QColor eggs[] = {hex("e8453c"), hex("1e88e5"), hex("fdd835"), hex("43a047"), hex("ab47bc")};
        for (int i = 0; i < 5; ++i) {
            const double x = 60 + i * 14, y = 90 - (i % 2) * 6;
            shape(p, ellipsePath(x, y, 9, 12), eggs[i], 2);
            line(p, {x - 8, y}, {x + 8, y}, Qt::white, 2);
        }
        drawEmoji(p, "tulip", QRectF(150, 100, 42, 42));
        return true;
    };
    t["newyear"] = [](QPainter& p, const QStringList&) {
        // Midnight on the clock, fireworks in the night sky, glasses raised and
        // confetti: the new year begins.
        QPainterPath frame;
        frame.addRoundedRect(QRectF(2, 2, 196, 146), 14, 14);
        p.fillPath(frame, hex("1f2a55"));
        burst(p, {40, 34}, 24, hex("ff5c8a"));
        burst(p, {160, 30}, 22, hex("ffd21f"));
        burst(p, {124, 62}, 14, hex("7fd0ff"));
        clockFace(p, {78, 82}, 36, 12, 0);
        drawEmoji(p, "clinking-glasses", QRectF(126, 92, 56, 56));
        confetti(p, {QPointF(20, 100), QPointF(30, 130), QPointF(120, 130), QPointF(190, 110), QPointF(100, 20),
                     QPointF(14, 70)});
        return true;
    };

    // ---- Weather -------------------------------------------------------------
    t["snow"] = [](QPainter& p, const QStringList&) {
        // Snow falling thick from a grey sky on white ground and snowy pines.
        scene(p, hex("9aa5b8"), hex("d3dae6"), hex("f4f7fb"), [] {});
        for (double x : {40.0, 150.0}) {
            shape(p, polygonPath({{x, 40}, {x + 26, 110}, {x - 26, 110}}), hex("2e7d32"), 2);
            shape(p, polygonPath({{x, 40}, {x + 12, 72}, {x - 12, 72}}), Qt::white, 1.5);
            shape(p, rectPath(x - 4, 110, 8, 14, 1), hex("6d4534"), 1.5);
        }
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        const QPointF flakes[] = {{20, 20}, {70, 14},  {100, 40}, {130, 16}, {180, 30},  {90, 80},
                                  {60, 60}, {120, 96}, {176, 76}, {16, 90},  {100, 120}, {150, 130}};
        int i = 0;
        for (QPointF f : flakes) {
            const double r = 4 + (i++ % 3);
            for (int k = 0; k < 3; ++k) {
                const double a = k * kPi / 3;
                p.drawLine(f + QPointF(std::cos(a), std::sin(a)) * r, f - QPointF(std::cos(a), std::sin(a)) * r);
            }
        }
        return true;
    };
    t["wind"] = [](QPainter& p, const QStringList&) {
        // A tree bent over by the wind, its leaves torn off and blown away,
        // gusts streaming past.
        scene(p, hex("8fd3ff"), hex("d6efff"), hex("7cc95a"), [] {});
        line(p, {60, 130}, {66, 90}, hex("6d4534"), 10);
        p.setPen(QPen(hex("6d4534"), 8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath trunk;
        trunk.moveTo(66, 92);
        trunk.cubicTo(72, 70, 90, 56, 110, 52);
        p.drawPath(trunk);
        shape(p, blob({{70, 60}, {92, 30}, {140, 30}, {150, 52}, {120, 72}, {82, 76}}), hex("43a047"), 2.5);
        const QPointF leaves[] = {{160, 40}, {176, 66}, {150, 88}, {186, 100}};
        int i = 0;
        for (QPointF q : leaves) {
            p.save();
            p.translate(q);
            p.rotate(30 * i++);
            shape(p, ellipsePath(0, 0, 7, 3.5), hex("66bb6a"), 1.2);
            p.restore();
        }
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 3; ++k) {
            QPainterPath gust;
            const double y = 22 + k * 36;
            gust.moveTo(6, y);
            gust.cubicTo(60, y - 8, 100, y + 10, 150, y);
            gust.cubicTo(170, y - 4, 174, y - 18, 160, y - 16);
            p.drawPath(gust);
        }
        return true;
    };
    t["fog"] = [](QPainter& p, const QStringList&) {
        // A road, trees and a house half lost in thick grey fog, the car's
        // headlights glowing through it.
        scene(p, hex("c9ced6"), hex("dde1e7"), hex("a8b3a0"), [] {});
        shape(p, polygonPath({{80, 150}, {96, 84}, {104, 84}, {120, 150}}), hex("8a8f99"), 0);
        for (double x : {30.0, 170.0}) {
            shape(p, ellipsePath(x, 70, 22, 26), hex("7d9a7a"), 2);
            shape(p, rectPath(x - 3, 90, 6, 20, 1), hex("7a6a5a"), 1);
        }
        shape(p, rectPath(120, 60, 34, 28, 1), hex("b8aca0"), 2);
        shape(p, polygonPath({{116, 62}, {137, 44}, {158, 62}}), hex("9a7a6a"), 2);
        shape(p, rectPath(84, 110, 32, 20, 5), hex("7a8aa0"), 2);
        p.save();
        p.setClipPath(rectPath(2, 2, 196, 146, 14));
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 6; ++k) {
            p.setBrush(QColor(245, 246, 248, 120 + (k % 2) * 40));
            p.drawRoundedRect(QRectF(-20 + (k % 3) * 20, 20 + k * 20, 240, 16), 8, 8);
        }
        QRadialGradient glow(QPointF(92, 120), 18);
        glow.setColorAt(0, QColor(255, 244, 180, 230));
        glow.setColorAt(1, QColor(255, 244, 180, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(92, 120), 18, 18);
        QRadialGradient glow2(QPointF(108, 120), 18);
        glow2.setColorAt(0, QColor(255, 244, 180, 230));
        glow2.setColorAt(1, QColor(255, 244, 180, 0));
        p.setBrush(glow2);
        p.drawEllipse(QPointF(108, 120), 18, 18);
        p.restore();
        return true;
    };
}
