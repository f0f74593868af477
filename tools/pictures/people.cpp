// SPDX-License-Identifier: GPL-3.0-or-later
// People doing things: the verbs and the jobs that a head beside a tool does not
// show. Each picture is one cartoon person (or two) in a pose, with what the
// action needs around them, in the flat style of the other drawings.
#include "drawkit.h"

#include <cmath>

using namespace kit;

namespace kit {

QPointF headCentre(const Person& who) { return QPointF(0, -62) + who.headShift; }

namespace {

void limb(QPainter& p, QPointF a, QPointF b, QPointF c, const QColor& col, double w)
{
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    p.setPen(QPen(col.darker(150), w + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(QPen(col, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void arms(QPainter& p, const Person& who)
{
    limb(p, {-12, -38}, who.lElbow, who.lHand, who.shirt, 9);
    limb(p, {12, -38}, who.rElbow, who.rHand, who.shirt, 9);
    shape(p, ellipsePath(who.lHand.x(), who.lHand.y(), 6, 6), who.skin, 2);
    shape(p, ellipsePath(who.rHand.x(), who.rHand.y(), 6, 6), who.skin, 2);
}

void head(QPainter& p, const Person& who)
{
    const QPointF c = headCentre(who);
    p.save();
    p.translate(c);
    p.rotate(who.headTilt);
    if (who.longHair) {
        // Hair falling past the ears to the shoulders.
        QPainterPath hair;
        hair.moveTo(-20, -6);
        hair.cubicTo(-26, 14, -26, 26, -20, 32);
        hair.lineTo(20, 32);
        hair.cubicTo(26, 26, 26, 14, 20, -6);
        hair.closeSubpath();
        shape(p, hair, who.hair, 2);
    }
    shape(p, ellipsePath(-18, 2, 4, 6), who.skin, 2); // ears
    shape(p, ellipsePath(18, 2, 4, 6), who.skin, 2);
    shape(p, ellipsePath(0, 0, 18, 18), who.skin, 2.5);
    QPainterPath hair;
    hair.moveTo(-18, 2);
    hair.cubicTo(-22, -22, 22, -24, 18, 2);
    hair.cubicTo(12, -8, -2, -12, -18, 2);
    shape(p, hair, who.hair, 2);
    switch (who.hat) {
    case Person::Hat::None: break;
    case Person::Hat::Cap:
        shape(p, QPainterPath(ellipsePath(0, -12, 19, 13)).subtracted(rectPath(-30, -10, 60, 20)), who.hatColour, 2);
        shape(p, polygonPath({{-20, -12}, {20, -12}, {26, -7}, {-26, -7}}), who.hatColour.darker(130), 2);
        break;
    case Person::Hat::Toque:
        shape(p, rectPath(-15, -20, 30, 14, 2), Qt::white, 2);
        for (double x : {-10.0, 0.0, 10.0})
            shape(p, ellipsePath(x, -26, 10, 10), Qt::white, 2);
        shape(p, rectPath(-15, -18, 30, 12, 2), Qt::white, 0);
        break;
    case Person::Hat::Sailor:
        shape(p, QPainterPath(ellipsePath(0, -10, 17, 11)).subtracted(rectPath(-30, -8, 60, 20)), Qt::white, 2);
        shape(p, rectPath(-19, -11, 38, 6, 3), hex("1e3f8a"), 1.5);
        shape(p, ellipsePath(0, -22, 4, 4), hex("e8453c"), 1.5);
        break;
    case Person::Hat::Helmet:
        shape(p, QPainterPath(ellipsePath(0, -6, 20, 17)).subtracted(rectPath(-30, -4, 60, 20)), who.hatColour, 2);
        shape(p, rectPath(-23, -7, 46, 5, 2), who.hatColour.darker(115), 1.5);
        break;
    }
    // Eyes
    const QPointF look(who.look.x() * 2, who.look.y() * 2);
    p.setPen(Qt::NoPen);
    p.setBrush(hex("2b2b2b"));
    if (who.eyesClosed) {
        p.setPen(QPen(hex("2b2b2b"), 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-11, -2, 8, 6), 200 * 16, 140 * 16);
        p.drawArc(QRectF(3, -2, 8, 6), 200 * 16, 140 * 16);
    } else {
        p.drawEllipse(QPointF(-7, 0) + look, 2.6, 3.4);
        p.drawEllipse(QPointF(7, 0) + look, 2.6, 3.4);
    }
    // Mouth
    switch (who.mouth) {
    case Person::Mouth::Smile:
        p.setPen(QPen(hex("2b2b2b"), 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-6, 3, 12, 8), 200 * 16, 140 * 16);
        break;
    case Person::Mouth::Flat: line(p, {-4, 9}, {4, 9}, hex("2b2b2b"), 2); break;
    case Person::Mouth::Open: shape(p, ellipsePath(0, 9, 4, 3.5), hex("8a2b2b"), 1.5); break;
    case Person::Mouth::Shout:
        shape(p, ellipsePath(0, 9, 7, 7), hex("8a2b2b"), 1.5);
        shape(p, ellipsePath(0, 13, 4, 2), hex("ff7a8a"), 0.5);
        break;
    }
    p.restore();
}

} // namespace

void headOnly(QPainter& p, const Person& who, QPointF centre, double size)
{
    p.save();
    p.translate(centre - headCentre(who) * size);
    p.scale(size, size);
    head(p, who);
    p.restore();
}

void asWoman(Person& who, bool inSkirt)
{
    who.longHair = true;
    who.skirt = inSkirt;
}

void person(QPainter& p, const Person& who, QPointF hip, double size)
{
    p.save();
    p.translate(hip);
    p.scale(size, size);
    if (!who.armsInFront)
        arms(p, who);
    limb(p, {-7, 0}, who.lKnee, who.lFoot, who.trousers, 11);
    limb(p, {7, 0}, who.rKnee, who.rFoot, who.trousers, 11);
    shape(p, ellipsePath(who.lFoot.x() - 3, who.lFoot.y() + 2, 8, 4.5), hex("3a3a44"), 1.5);
    shape(p, ellipsePath(who.rFoot.x() + 3, who.rFoot.y() + 2, 8, 4.5), hex("3a3a44"), 1.5);
    if (who.skirt)
        shape(p, polygonPath({{-14, -8}, {14, -8}, {22, 18}, {-22, 18}}), who.trousers, 2);
    shape(p, ellipsePath(headCentre(who).x() * 0.4, -42, 7, 5), who.skin, 1.5); // neck
    shape(p, rectPath(-15, -44, 30, 46, 9), who.shirt);
    head(p, who);
    if (who.armsInFront)
        arms(p, who);
    p.restore();
}

} // namespace kit

namespace {

void soundLines(QPainter& p, QPointF c, double r, double fromDeg, double toDeg, const QColor& col)
{
    for (double a = fromDeg; a <= toDeg + 0.1; a += (toDeg - fromDeg) / 2) {
        const double rad = a * kPi / 180;
        const QPointF dir(std::cos(rad), -std::sin(rad));
        line(p, c + dir * r, c + dir * (r + 16), col, 4);
    }
}

void wateringCan(QPainter& p, QPointF base, double s)
{
    p.save();
    p.translate(base);
    p.scale(s, s);
    shape(p, polygonPath({{10, -6}, {40, -24}, {44, -20}, {16, 4}}), hex("3aa35a"), 2); // spout
    QPainterPath handle = ellipsePath(-10, -26, 14, 12).subtracted(ellipsePath(-10, -26, 8, 6));
    shape(p, handle, hex("2f8a4a"), 2);
    shape(p, rectPath(-22, -22, 34, 30, 6), hex("3aa35a"), 2.5);
    shape(p, ellipsePath(42, -22, 5, 4), hex("2f8a4a"), 1.5);
    p.restore();
}

void counter(QPainter& p, double top, const QColor& front, const QColor& topColour)
{
    shape(p, rectPath(4, top + 8, 192, 150 - top, 3), front, 2.5);
    shape(p, rectPath(0, top, 200, 10, 3), topColour, 2.5);
}

// A city bus from the front, tall and flat, its driver behind the big window.
bool busFront(QPainter& p, bool woman)
{
    Person who;
    if (woman)
        asWoman(who);
    who.shirt = hex("1e3f8a");
    who.hat = Person::Hat::Cap;
    who.lElbow = {-28, -20};
    who.lHand = {-20, -30};
    who.rElbow = {28, -20};
    who.rHand = {20, -30};
    const QColor body = hex("2e9d4a");
    shape(p, rectPath(8, 44, 12, 26, 3), hex("3a3a44"), 2); // mirrors
    shape(p, rectPath(180, 44, 12, 26, 3), hex("3a3a44"), 2);
    shape(p, rectPath(22, 2, 156, 136, 14), body, 2.5);
    shape(p, rectPath(40, 8, 120, 20, 3), hex("2b2b33"), 2);
    QPainterPath sign;
    sign.addText(0, 0, playfulFont(17), "42"); // the line's number alone
    const QRectF b = sign.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(hex("ffb300"));
    p.drawPath(sign.translated(100 - b.center().x(), 18 - b.center().y()));
    const QPainterPath glass = rectPath(32, 34, 136, 62, 6);
    p.save();
    p.setClipPath(glass);
    p.fillRect(QRectF(0, 0, 200, 150), hex("cfefff"));
    person(p, who, {100, 124}, 0.95);
    QPainterPath wheel = ellipsePath(100, 92, 24, 10).subtracted(ellipsePath(100, 92, 18, 6));
    shape(p, wheel, hex("3a3a44"), 2);
    p.restore();
    shape(p, glass, Qt::transparent, 3);
    shape(p, rectPath(22, 100, 156, 38, 8), Qt::white, 2);
    shape(p, rectPath(32, 110, 24, 14, 6), hex("fff3a0"), 2);
    shape(p, rectPath(144, 110, 24, 14, 6), hex("fff3a0"), 2);
    shape(p, rectPath(30, 136, 26, 12, 4), hex("2b2b33"), 2);
    shape(p, rectPath(144, 136, 26, 12, 4), hex("2b2b33"), 2);
    return true;
}

DrawingTable verbs()
{
    return {
        {"read",
         [](QPainter& p, const QStringList&) {
             Person who;
             who.look = {0, 1};
             who.headShift = {0, 2};
             who.mouth = Person::Mouth::Flat;
             who.lElbow = {-24, -22};
             who.lHand = {-16, -36};
             who.rElbow = {24, -22};
             who.rHand = {16, -36};
             person(p, who, {100, 92}, 1.05);
             // The open book held up in both hands, pages towards the reader.
             p.save();
             p.translate(100, 60);
             shape(p, polygonPath({{-46, -8}, {0, 0}, {46, -8}, {46, 26}, {0, 34}, {-46, 26}}), hex("c0392b"), 2.5);
             shape(p, polygonPath({{-42, -12}, {0, -4}, {0, 30}, {-42, 22}}), hex("fffdf5"), 2);
             shape(p, polygonPath({{42, -12}, {0, -4}, {0, 30}, {42, 22}}), hex("fffdf5"), 2);
             for (int i = 0; i < 4; ++i) {
                 line(p, {-36, -3.0 + i * 7}, {-6, 2.0 + i * 7}, hex("9aa5b1"), 2);
                 line(p, {6, 2.0 + i * 7}, {36, -3.0 + i * 7}, hex("9aa5b1"), 2);
             }
             p.restore();
             shape(p, ellipsePath(58, 58, 6, 6), who.skin, 2);
             shape(p, ellipsePath(142, 58, 6, 6), who.skin, 2);
             return true;
         }},
        {"shout",
         [](QPainter& p, const QStringList&) {
             // Hands cupped round a wide-open mouth, the sound going out.
             Person who;
             who.shirt = hex("e8453c");
             who.mouth = Person::Mouth::Shout;
             who.lElbow = {-36, -40};
             who.lHand = {-15, -53};
             who.rElbow = {36, -40};
             who.rHand = {15, -53};
             person(p, who, {100, 92}, 1.05);
             soundLines(p, {100, 34}, 40, 10, 50, hex("e8453c"));
             soundLines(p, {100, 34}, 40, 130, 170, hex("e8453c"));
             QPainterPath bang;
             bang.addText(0, 0, playfulFont(40), "!");
             p.setPen(QPen(hex("b71c1c"), 2));
             p.setBrush(hex("e8453c"));
             p.drawPath(bang.translated(174, 98));
             p.drawPath(bang.translated(16, 98));
             return true;
         }},
        {"drive",
         [](QPainter& p, const QStringList& a) {
             // A car seen from the front, the driver behind the wheel; "bus" or
             // "taxi" makes it one, with a driver in uniform.
             const QString kind = a.value(0);
             if (kind == "bus")
                 return busFront(p, a.contains("woman"));
             if (!kind.isEmpty() && kind != "taxi")
                 return false;
             const QColor body = kind.isEmpty() ? hex("e8453c") : hex("ffc107");
             Person who;
             who.shirt = kind.isEmpty() ? hex("43a047") : hex("1e3f8a");
             if (!kind.isEmpty())
                 who.hat = Person::Hat::Cap;
             who.lElbow = {-28, -20};
             who.lHand = {-20, -30};
             who.rElbow = {28, -20};
             who.rHand = {20, -30};
             shape(p, rectPath(34, 24, 132, 70, 20), body, 2.5); // roof and pillars
             p.save();
             QPainterPath glass = polygonPath({{50, 34}, {150, 34}, {160, 84}, {40, 84}});
             p.setClipPath(glass);
             p.fillRect(QRectF(0, 0, 200, 150), hex("cfefff"));
             person(p, who, {100, 118}, 1.0);
             QPainterPath wheel = ellipsePath(100, 86, 26, 26).subtracted(ellipsePath(100, 86, 20, 20));
             shape(p, wheel, hex("3a3a44"), 2);
             shape(p, ellipsePath(78, 88, 6, 6), who.skin, 2);
             shape(p, ellipsePath(122, 88, 6, 6), who.skin, 2);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 255, 255, 70));
             p.drawPolygon(QPolygonF({QPointF(56, 36), QPointF(80, 36), QPointF(60, 82), QPointF(44, 82)}));
             p.restore();
             shape(p, glass, Qt::transparent, 3);
             shape(p, rectPath(14, 84, 172, 44, 14), body, 2.5); // bonnet and bumper
             if (kind == "taxi") {
                 // The lit sign on the roof and the chequered band: nothing written.
                 shape(p, rectPath(76, 8, 48, 18, 4), hex("fff3a0"), 2);
                 for (int i = 0; i < 8; ++i)
                     shape(p, rectPath(60 + i * 10, 118, 10, 8), i % 2 ? Qt::white : hex("2b2b33"), 0.5);
             }
             shape(p, rectPath(20, 96, 30, 16, 7), hex("fff3a0"), 2);
             shape(p, rectPath(150, 96, 30, 16, 7), hex("fff3a0"), 2);
             shape(p, rectPath(66, 100, 68, 18, 4), hex("4a5563"), 2);
             shape(p, rectPath(24, 122, 30, 22, 5), hex("2b2b33"), 2);
             shape(p, rectPath(146, 122, 30, 22, 5), hex("2b2b33"), 2);
             return true;
         }},
        {"buy",
         [](QPainter& p, const QStringList&) {
             // Paying at a market stall: a banknote held out over the fruit.
             for (int i = 0; i < 8; ++i)
                 shape(p, rectPath(i * 25, 0, 25, 22), i % 2 ? Qt::white : hex("2e9d4a"), 1.5);
             counter(p, 98, hex("c98545"), hex("a0703f"));
             drawEmoji(p, "red-apple", QRectF(118, 66, 38, 38));
             drawEmoji(p, "tangerine", QRectF(150, 66, 38, 38));
             drawEmoji(p, "banana", QRectF(132, 56, 34, 34));
             shape(p, rectPath(150, 40, 38, 20, 3), Qt::white, 2);
             QPainterPath price;
             price.addText(0, 0, playfulFont(16), "2 €");
             p.setPen(Qt::NoPen);
             p.setBrush(hex("c0392b"));
             p.drawPath(price.translated(155, 56));
             Person who;
             who.longHair = true;
             who.hair = hex("a0522d");
             who.shirt = hex("8e24aa");
             who.look = {1, 0};
             who.rElbow = {30, -36};
             who.rHand = {46, -44};
             who.lElbow = {-22, -20};
             who.lHand = {-24, 0};
             person(p, who, {62, 96}, 0.95);
             drawEmoji(p, "euro-banknote", QRectF(92, 28, 40, 40));
             drawEmoji(p, "shopping-bags", QRectF(18, 76, 40, 40));
             return true;
         }},
        {"cook",
         [](QPainter& p, const QStringList&) {
             // Stirring a pot on the stove.
             Person who;
             who.shirt = hex("fb8c00");
             who.look = {0.6, 1};
             who.rElbow = {26, -18};
             who.rHand = {34, -30};
             who.lElbow = {-24, -20};
             who.lHand = {-28, 0};
             person(p, who, {74, 98}, 1.0);
             shape(p, rectPath(68, 56, 18, 40, 4), Qt::white, 2); // apron
             line(p, {108, 66}, {126, 96}, hex("a0703f"), 5);     // wooden spoon
             shape(p, rectPath(70, 112, 130, 40, 3), hex("eef2f6"), 2.5);
             shape(p, rectPath(64, 104, 136, 10, 3), hex("3a3a44"), 2);
             shape(p, rectPath(110, 78, 70, 30, 6), hex("9aa5b1"), 2.5);
             shape(p, ellipsePath(145, 80, 35, 7), hex("d9953f"), 2);
             shape(p, rectPath(100, 84, 12, 6, 3), hex("6b7280"), 1.5);
             shape(p, rectPath(178, 84, 12, 6, 3), hex("6b7280"), 1.5);
             p.setPen(QPen(hex("b8c2cc"), 3, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             for (int i = 0; i < 3; ++i) {
                 QPainterPath s;
                 s.moveTo(130 + i * 14, 70);
                 s.cubicTo(124 + i * 14, 58, 140 + i * 14, 50, 132 + i * 14, 36);
                 p.drawPath(s);
             }
             p.setPen(Qt::NoPen);
             p.setBrush(hex("4a8cff"));
             for (int i = 0; i < 6; ++i)
                 p.drawEllipse(QPointF(124 + i * 8, 110), 2.5, 4);
             return true;
         }},
        {"garden",
         [](QPainter& p, const QStringList&) {
             // Watering the flowers.
             shape(p, rectPath(-4, 126, 208, 30, 6), hex("8d6e4c"), 2);
             Person who;
             who.shirt = hex("43a047");
             who.hair = hex("e0a030");
             who.look = {1, 1};
             who.rElbow = {26, -20};
             who.rHand = {34, -6};
             who.lElbow = {-22, -20};
             who.lHand = {-26, 0};
             person(p, who, {58, 74}, 0.96);
             wateringCan(p, {102, 72}, 1.0);
             p.setPen(QPen(hex("4fb3f0"), 2.5, Qt::DashLine, Qt::RoundCap));
             for (int i = 0; i < 3; ++i)
                 p.drawLine(QPointF(144 + i * 4, 54), QPointF(150 + i * 8, 96));
             drawEmoji(p, "tulip", QRectF(136, 88, 40, 40));
             drawEmoji(p, "sunflower", QRectF(164, 82, 40, 46));
             drawEmoji(p, "seedling", QRectF(110, 100, 30, 30));
             return true;
         }},
        {"sweep",
         [](QPainter& p, const QStringList&) {
             // Sweeping the floor, a little heap of dust in front of the broom.
             groundLine(p);
             Person who;
             who.shirt = hex("ec407a");
             who.longHair = true;
             who.hair = hex("2b2b33");
             who.look = {1, 1};
             who.rElbow = {30, -34};
             who.rHand = {58, -42};
             who.lElbow = {28, -12};
             who.lHand = {61, -12};
             p.save();
             p.translate(126, 96);
             p.rotate(-35);
             drawEmoji(p, "broom", QRectF(-44, -44, 88, 88));
             p.restore();
             person(p, who, {72, 92}, 1.0);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(140, 120, 100, 170));
             p.drawEllipse(QPointF(172, 142), 16, 5);
             for (auto q : {QPointF(160, 132), QPointF(182, 128), QPointF(170, 124)})
                 p.drawEllipse(q, 2.5, 2.5);
             return true;
         }},
        {"hide",
         [](QPainter& p, const QStringList&) {
             // Behind a bush, only the top of the head and the eyes show.
             Person who;
             who.shirt = hex("ff7043");
             who.look = {-1, 0};
             who.lElbow = {-28, -40};
             who.lHand = {-24, -52};
             who.lKnee = {-8, 18}; // crouching: the feet stay behind the bush
             who.lFoot = {-10, 34};
             who.rKnee = {8, 18};
             who.rFoot = {10, 34};
             person(p, who, {112, 104}, 1.0);
             QPainterPath bush;
             for (auto q : {QPointF(40, 110), QPointF(80, 92), QPointF(120, 90), QPointF(160, 104), QPointF(100, 124),
                            QPointF(58, 130), QPointF(144, 130)})
                 bush.addEllipse(q, 34, 30);
             bush.setFillRule(Qt::WindingFill);
             shape(p, bush.simplified(), hex("3f9b35"), 3);
             for (auto q : {QPointF(52, 104), QPointF(96, 108), QPointF(140, 100), QPointF(120, 130), QPointF(70, 132)})
                 shape(p, ellipsePath(q.x(), q.y(), 9, 6), hex("58b947"), 1.5);
             shape(p, ellipsePath(88, 58, 6, 6), who.skin, 2); // the fingers on the leaves
             return true;
         }},
        {"search",
         [](QPainter& p, const QStringList&) {
             // Looking around, a hand shading the eyes and a magnifying glass.
             Person who;
             who.shirt = hex("1e88e5");
             who.look = {1, 0.4};
             who.mouth = Person::Mouth::Open;
             who.lElbow = {-26, -54};
             who.lHand = {-6, -70};
             who.rElbow = {28, -24};
             who.rHand = {40, -30};
             person(p, who, {84, 92}, 1.0);
             line(p, {124, 62}, {136, 48}, hex("6d4c2f"), 6);
             QPainterPath lens = ellipsePath(146, 36, 17, 17).subtracted(ellipsePath(146, 36, 12, 12));
             shape(p, lens, hex("4a5563"), 2);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(200, 235, 255, 160));
             p.drawEllipse(QPointF(146, 36), 12, 12);
             QPainterPath q;
             q.addText(0, 0, playfulFont(30), "?");
             p.setPen(QPen(hex("6a1b9a"), 1.5));
             p.setBrush(hex("8e24aa"));
             p.drawPath(q.translated(170, 86));
             p.drawPath(q.translated(24, 40));
             groundLine(p);
             return true;
         }},
        {"build",
         [](QPainter& p, const QStringList&) {
             // Setting the last block on a tower of toy blocks.
             groundLine(p);
             const char* cols[] = {"e8262b", "1e88e5", "fdd835", "43a047", "8e24aa"};
             for (int i = 0; i < 5; ++i)
                 shape(p, rectPath(118 + (i % 2) * 6, 122 - i * 24, 44, 24, 3), hex(cols[i]), 2.5);
             Person who;
             who.shirt = hex("fb8c00");
             who.look = {1, -1};
             who.rElbow = {30, -50};
             who.rHand = {52, -66};
             who.lElbow = {-22, -20};
             who.lHand = {-26, 0};
             person(p, who, {64, 94}, 1.0);
             shape(p, rectPath(118, 4, 44, 22, 3), hex("ff7043"), 2.5);
             shape(p, ellipsePath(118, 18, 6, 6), who.skin, 2);
             return true;
         }},
        {"whisper",
         [](QPainter& p, const QStringList&) {
             // Close up: one leans to the other's ear, a hand cupped round her mouth, and
             // the soft words go into the ear; the other listens, eyes wide.
             Person talker, listener;
             talker.shirt = hex("8e24aa");
             talker.longHair = true;
             talker.hair = hex("a0522d");
             talker.look = {1, 0};
             talker.headTilt = 14;
             talker.mouth = Person::Mouth::Flat;
             listener.shirt = hex("1e88e5");
             listener.look = {-1, 0};
             listener.mouth = Person::Mouth::Flat;
             shape(p, blob({{20, 150}, {30, 118}, {70, 110}, {100, 122}, {108, 150}}), talker.shirt, 2.5);
             shape(p, blob({{100, 150}, {108, 118}, {146, 108}, {184, 118}, {192, 150}}), listener.shirt, 2.5);
             headOnly(p, listener, {146, 64}, 1.9);
             headOnly(p, talker, {68, 74}, 1.9);
             // The listener's ear, and the cupped hand from the talker's mouth toward it.
             shape(p, ellipsePath(112, 70, 7, 12), listener.skin, 2);
             shape(p, ellipsePath(113, 70, 3, 7), listener.skin.darker(118), 1);
             p.save();
             p.translate(98, 86);
             p.rotate(-14);
             drawEmoji(p, "raised-back-of-hand-default", QRectF(-18, -22, 36, 36));
             p.restore();
             p.setPen(QPen(hex("7a8a9c"), 2, Qt::DotLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             for (int i = 0; i < 3; ++i)
                 p.drawArc(QRectF(92 + i * 4, 72 - i * 3, 8 + i * 2, 12 + i * 6), -50 * 16, 100 * 16);
             return true;
         }},
    };
}

DrawingTable others()
{
    return {
        {"reading",
         [](QPainter& p, const QStringList&) {
             // Curled up in an armchair with a book, a lamp alight beside.
             line(p, {176, 40}, {176, 144}, hex("6b7280"), 4);
             shape(p, ellipsePath(176, 146, 16, 4), hex("6b7280"), 1.5);
             shape(p, polygonPath({{160, 40}, {192, 40}, {184, 14}, {168, 14}}), hex("ffd54a"), 2);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 236, 150, 90));
             p.drawPolygon(QPolygonF({QPointF(160, 40), QPointF(192, 40), QPointF(150, 120), QPointF(96, 120)}));
             const QColor cloth = hex("c0392b");
             shape(p, rectPath(28, 18, 124, 110, 26), cloth);
             Person who;
             who.shirt = hex("43a047");
             who.look = {0, 1};
             who.lKnee = {-14, 6};
             who.lFoot = {-18, 40};
             who.rKnee = {14, 6};
             who.rFoot = {18, 40};
             who.lElbow = {-24, -18};
             who.lHand = {-14, -32};
             who.rElbow = {24, -18};
             who.rHand = {14, -32};
             person(p, who, {90, 102}, 0.9);
             shape(p, polygonPath({{64, 66}, {90, 72}, {116, 66}, {116, 90}, {90, 96}, {64, 90}}), hex("1e5fd8"), 2);
             shape(p, polygonPath({{67, 62}, {90, 68}, {90, 92}, {67, 86}}), hex("fffdf5"), 1.5);
             shape(p, polygonPath({{113, 62}, {90, 68}, {90, 92}, {113, 86}}), hex("fffdf5"), 1.5);
             shape(p, rectPath(12, 70, 34, 70, 14), cloth.darker(112));
             shape(p, rectPath(134, 70, 34, 70, 14), cloth.darker(112));
             shape(p, rectPath(40, 112, 100, 28, 6), cloth.darker(104));
             return true;
         }},
        {"hike",
         [](QPainter& p, const QStringList&) {
             // Walking up a mountain path with a rucksack and a stick.
             scene(p, hex("8fd3ff"), hex("e3f4ff"), hex("7cc95a"), [&] {
                 shape(p, polygonPath({{20, 112}, {90, 20}, {160, 112}}), hex("8d9db0"), 2);
                 shape(p, polygonPath({{74, 42}, {90, 20}, {106, 42}, {96, 38}, {88, 46}}), Qt::white, 1.5);
                 shape(p, polygonPath({{110, 112}, {160, 50}, {210, 112}}), hex("7a8ea0"), 2);
             });
             QPainterPath path;
             path.moveTo(40, 150);
             path.cubicTo(70, 130, 130, 126, 150, 108);
             p.setPen(QPen(hex("d7b98a"), 10, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
             Person who;
             who.shirt = hex("e8453c");
             who.trousers = hex("6d5a3a");
             who.look = {1, 0};
             who.lKnee = {-4, 24};
             who.lFoot = {-16, 48};
             who.rKnee = {14, 20};
             who.rFoot = {18, 46};
             who.rElbow = {24, -22};
             who.rHand = {30, -8};
             who.lElbow = {-22, -24};
             who.lHand = {-26, -4};
             shape(p, rectPath(56, 46, 26, 40, 8), hex("1e5fd8"), 2.5); // the rucksack behind
             shape(p, rectPath(60, 40, 18, 10, 4), hex("1565c0"), 2);
             person(p, who, {86, 92}, 0.82);
             line(p, {112, 60}, {124, 142}, hex("8d6e63"), 4);
             drawEmoji(p, "hiking-boot", QRectF(150, 110, 38, 38));
             return true;
         }},
        {"witch",
         [](QPainter& p, const QStringList&) {
             // A witch: black pointed hat, black cloak, a broom in her hand.
             QPainterPath broom;
             line(p, {150, 20}, {142, 118}, hex("8d5a2b"), 6);
             broom.moveTo(134, 110);
             broom.lineTo(152, 110);
             broom.lineTo(166, 148);
             broom.lineTo(116, 148);
             broom.closeSubpath();
             shape(p, broom, hex("e0b050"), 2);
             for (int i = 0; i < 5; ++i)
                 line(p, {136.0 + i * 4, 114}, {122.0 + i * 9, 146}, hex("b8862e"), 1.5);
             line(p, {132, 114}, {154, 114}, hex("c0392b"), 4);
             Person who;
             who.skin = hex("a5d66f");
             who.hair = hex("6a1b9a");
             who.longHair = true;
             who.shirt = hex("2b2b33");
             who.trousers = hex("2b2b33");
             who.skirt = true;
             who.mouth = Person::Mouth::Smile;
             who.rElbow = {26, -30};
             who.rHand = {46, -20};
             person(p, who, {96, 94}, 0.95);
             // The hat: a wide brim, a tall bent cone and a purple band.
             shape(p, ellipsePath(96, 26, 42, 8), hex("2b2b33"), 2);
             QPainterPath cone;
             cone.moveTo(74, 26);
             cone.cubicTo(80, 0, 94, -10, 118, -14);
             cone.cubicTo(108, 0, 116, 14, 118, 26);
             cone.closeSubpath();
             shape(p, cone, hex("2b2b33"), 2);
             shape(p, polygonPath({{76, 18}, {117, 18}, {118, 25}, {75, 25}}), hex("8e24aa"), 1.5);
             drawEmoji(p, "crescent-moon", QRectF(10, 6, 40, 40));
             return true;
         }},
    };
}

// A trader behind a market stall heaped with what they sell.
void stall(QPainter& p, const Person& who, const QString& goods, const QColor& awning)
{
    for (int i = 0; i < 8; ++i)
        shape(p, rectPath(i * 25, 0, 25, 20), i % 2 ? Qt::white : awning, 1.5);
    line(p, {6, 20}, {6, 104}, hex("8d6e63"), 5);
    line(p, {194, 20}, {194, 104}, hex("8d6e63"), 5);
    person(p, who, {100, 100}, 0.95);
    counter(p, 100, hex("c98545"), hex("a0703f"));
    for (int i = 0; i < 4; ++i)
        drawEmoji(p, goods, QRectF(8 + i * 48, 70 + (i % 2) * 4, 44, 44));
}

// Someone at their work, in its clothes and its place.
DrawingTable jobs()
{
    return {
        {"stall",
         [](QPainter& p, const QStringList& a) {
             // stall:<goods emoji>:<awning colour>[:cook]
             if (!emojiExists(a.value(0)))
                 return false;
             Person who;
             who.shirt = a.value(2) == "cook" ? Qt::white : hex("1e88e5");
             if (a.contains("woman"))
                 asWoman(who);
             if (a.value(2) == "cook")
                 who.hat = Person::Hat::Toque;
             who.rElbow = {28, -22};
             who.rHand = {36, -6};
             who.lElbow = {-28, -22};
             who.lHand = {-36, -6};
             stall(p, who, a.value(0), hex(qPrintable(a.value(1, "e8453c"))));
             return true;
         }},
        {"postman",
         [](QPainter& p, const QStringList&) {
             Person who;
             who.shirt = hex("1e5fd8");
             who.hat = Person::Hat::Cap;
             who.hatColour = hex("1e3f8a");
             who.rElbow = {28, -22};
             who.rHand = {40, -34};
             person(p, who, {84, 92}, 1.0);
             line(p, {72, 38}, {100, 88}, hex("6d4c2f"), 4);
             shape(p, rectPath(84, 78, 36, 30, 5), hex("8d5a2b"), 2);
             shape(p, rectPath(84, 78, 36, 12, 4), hex("6d4520"), 1.5);
             drawEmoji(p, "envelope", QRectF(112, 36, 34, 34));
             drawEmoji(p, "postbox", QRectF(140, 70, 64, 76));
             groundLine(p);
             return true;
         }},
        {"lumberjack",
         [](QPainter& p, const QStringList&) {
             groundLine(p);
             drawEmoji(p, "evergreen-tree", QRectF(130, 0, 80, 110));
             drawEmoji(p, "wood", QRectF(132, 98, 56, 50));
             Person who;
             who.shirt = hex("c62828");
             who.hat = Person::Hat::Cap;
             who.hatColour = hex("2e7d32");
             who.rElbow = {30, -44};
             who.rHand = {20, -64};
             who.lElbow = {-24, -20};
             who.lHand = {-24, 0};
             person(p, who, {74, 92}, 1.0);
             p.setPen(QPen(QColor(30, 30, 30, 90), 2));
             for (int i = 0; i < 3; ++i) {
                 p.drawLine(QPointF(62 + i * 8, 48), QPointF(62 + i * 8, 94));
                 p.drawLine(QPointF(60, 56 + i * 12), QPointF(88, 56 + i * 12));
             }
             drawEmoji(p, "axe", QRectF(84, 4, 48, 48));
             return true;
         }},
        {"sailor",
         [](QPainter& p, const QStringList&) {
             p.fillRect(QRectF(0, 110, 200, 40), hex("1e78c8"));
             drawEmoji(p, "sailboat", QRectF(128, 30, 70, 70));
             Person who;
             who.shirt = Qt::white;
             who.trousers = hex("1e3f8a");
             who.hat = Person::Hat::Sailor;
             who.rElbow = {28, -24};
             who.rHand = {40, -8};
             person(p, who, {70, 92}, 1.0);
             for (int i = 0; i < 4; ++i)
                 line(p, {57, 56.0 + i * 9}, {83, 56.0 + i * 9}, hex("1e5fd8"), 3);
             drawEmoji(p, "anchor", QRectF(98, 76, 48, 48));
             return true;
         }},
        {"fisher",
         [](QPainter& p, const QStringList&) {
             p.fillRect(QRectF(0, 108, 200, 42), hex("3f9ee8"));
             shape(p, rectPath(-4, 104, 110, 12, 2), hex("a0703f"), 2);
             line(p, {30, 112}, {30, 150}, hex("8d5a2b"), 6);
             line(p, {90, 112}, {90, 150}, hex("8d5a2b"), 6);
             Person who;
             who.shirt = hex("43a047");
             who.hat = Person::Hat::Cap;
             who.hatColour = hex("fdd835");
             who.look = {1, 1};
             who.rElbow = {24, -20};
             who.rHand = {34, -30};
             who.lElbow = {-10, -20};
             who.lHand = {28, -26};
             person(p, who, {56, 62}, 0.8);
             line(p, {82, 38}, {170, 8}, hex("6d4c2f"), 3.5);
             p.setPen(QPen(hex("6b7280"), 1.5));
             p.drawLine(QPointF(170, 8), QPointF(170, 96));
             drawEmoji(p, "fish", QRectF(150, 86, 44, 44));
             return true;
         }},
        {"lifeguard",
         [](QPainter& p, const QStringList&) {
             p.fillRect(QRectF(0, 96, 200, 30), hex("1e9bd7"));
             p.fillRect(QRectF(0, 122, 200, 28), hex("f6d58e"));
             line(p, {146, 30}, {136, 130}, hex("8d6e63"), 5);
             line(p, {176, 30}, {186, 130}, hex("8d6e63"), 5);
             shape(p, rectPath(136, 22, 50, 14, 2), hex("e8453c"), 2);
             drawEmoji(p, "triangular-flag", QRectF(150, -4, 30, 30));
             Person who;
             who.shirt = hex("e8453c");
             who.trousers = hex("fdd835");
             who.rElbow = {30, -24};
             who.rHand = {42, -10};
             person(p, who, {64, 92}, 1.0);
             drawEmoji(p, "ring-buoy", QRectF(84, 58, 52, 52));
             return true;
         }},
        {"photographer",
         [](QPainter& p, const QStringList& a) {
             Person who;
             if (a.contains("woman"))
                 asWoman(who);
             who.shirt = hex("6d4c8f");
             who.lElbow = {-30, -36};
             who.lHand = {-14, -54};
             who.rElbow = {30, -36};
             who.rHand = {14, -54};
             person(p, who, {100, 96}, 1.0);
             drawEmoji(p, "camera-with-flash", QRectF(72, 16, 56, 56));
             groundLine(p);
             p.setPen(QPen(hex("fdd835"), 4, Qt::SolidLine, Qt::RoundCap));
             for (int i = 0; i < 3; ++i) {
                 const double a = (-150 + i * 30) * kPi / 180;
                 p.drawLine(QPointF(86 + std::cos(a) * 18, 22 + std::sin(a) * 18),
                            QPointF(86 + std::cos(a) * 30, 22 + std::sin(a) * 30));
             }
             return true;
         }},
        {"writer",
         [](QPainter& p, const QStringList&) {
             Person who;
             who.shirt = hex("00897b");
             who.look = {0.4, 1};
             who.mouth = Person::Mouth::Flat;
             who.rElbow = {30, -16};
             who.rHand = {24, -4};
             who.lElbow = {-30, -16};
             who.lHand = {-24, -2};
             person(p, who, {96, 94}, 1.0);
             counter(p, 96, hex("8d5a2b"), hex("a0703f"));
             shape(p, polygonPath({{56, 98}, {120, 98}, {126, 90}, {62, 90}}), Qt::white, 1.5);
             shape(p, polygonPath({{60, 96}, {124, 96}, {132, 84}, {68, 84}}), Qt::white, 1.5);
             drawEmoji(p, "fountain-pen", QRectF(106, 54, 40, 40));
             drawEmoji(p, "books", QRectF(146, 50, 52, 52));
             drawEmoji(p, "candle", QRectF(10, 52, 36, 48));
             return true;
         }},
        {"hairdresser",
         [](QPainter& p, const QStringList& a) {
             // Cutting a seated client's hair, scissors and comb in hand.
             shape(p, rectPath(18, 100, 84, 12, 4), hex("3a3a44"), 2);
             line(p, {60, 112}, {60, 146}, hex("6b7280"), 6);
             shape(p, ellipsePath(60, 146, 26, 4), hex("6b7280"), 1.5);
             Person client;
             client.shirt = hex("e3e9f0");
             client.hair = hex("e0a030");
             // A woman cuts a man's hair, a man a woman's: the two never look alike.
             client.longHair = !a.contains("woman");
             client.lElbow = {-18, -12};
             client.lHand = {-14, -2};
             client.rElbow = {18, -12};
             client.rHand = {14, -2};
             person(p, client, {60, 100}, 0.9);
             shape(p, polygonPath({{34, 66}, {86, 66}, {100, 112}, {20, 112}}), hex("8fd3ff"), 2); // the cape
             Person who;
             if (a.contains("woman"))
                 asWoman(who);
             who.shirt = hex("2b2b33");
             who.look = {-1, 0.5};
             who.lElbow = {-30, -40};
             who.lHand = {-46, -56};
             who.rElbow = {26, -22};
             who.rHand = {30, -6};
             person(p, who, {150, 94}, 1.0);
             drawEmoji(p, "scissors", QRectF(82, 24, 34, 34));
             drawEmoji(p, "hair-pick", QRectF(160, 70, 30, 30));
             p.setPen(QPen(hex("e0a030"), 2, Qt::SolidLine, Qt::RoundCap));
             for (auto q : {QPointF(96, 70), QPointF(104, 86), QPointF(92, 96)})
                 p.drawLine(q, q + QPointF(4, 5));
             return true;
         }},
        {"doctor",
         [](QPainter& p, const QStringList& a) {
             // doctor: listening to a child's chest; nurse: a syringe held up by
             // the bed; vet: a dog on the table; dentist: a patient's open mouth.
             const QString kind = a.value(0, "doctor");
             if (kind != "doctor" && kind != "nurse" && kind != "vet" && kind != "dentist")
                 return false;
             shape(p, rectPath(150, 10, 34, 34, 4), Qt::white, 2);
             shape(p, rectPath(162, 14, 10, 26), hex("e8453c"), 0);
             shape(p, rectPath(154, 22, 26, 10), hex("e8453c"), 0);
             Person who;
             who.shirt = kind == "vet" ? hex("4caf8a") : Qt::white;
             who.trousers = hex("5d8fc7");
             if (kind == "nurse" || a.contains("woman"))
                 asWoman(who);
             who.hair = kind == "nurse" ? hex("2b2b33") : hex("6d4534");
             who.look = {1, 0.6};
             who.rElbow = {28, -30};
             who.rHand = {44, -30};
             person(p, who, {62, 92}, 1.0);
             if (kind == "nurse") {
                 shape(p, rectPath(50, 10, 24, 12, 2), Qt::white, 1.5);
                 shape(p, rectPath(59, 11, 6, 10), hex("e8453c"), 0);
                 shape(p, rectPath(56, 13, 12, 5), hex("e8453c"), 0);
             }
             // The stethoscope round the neck.
             p.setPen(QPen(hex("3a3a44"), 2.5, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(50, 42, 24, 30), 200 * 16, 140 * 16);
             if (kind == "doctor") {
                 Person child;
                 child.shirt = hex("fdd835");
                 child.hair = hex("2b2b33");
                 child.look = {-1, 0};
                 person(p, child, {140, 108}, 0.72);
                 line(p, {106, 62}, {128, 76}, hex("3a3a44"), 2.5);
                 shape(p, ellipsePath(130, 78, 5, 5), hex("c3cad3"), 1.5);
             } else if (kind == "nurse") {
                 drawEmoji(p, "syringe", QRectF(96, 34, 40, 40));
                 shape(p, rectPath(112, 104, 84, 14, 3), Qt::white, 2);
                 line(p, {120, 118}, {120, 146}, hex("9aa5b1"), 4);
                 line(p, {188, 118}, {188, 146}, hex("9aa5b1"), 4);
                 shape(p, rectPath(112, 88, 22, 18, 6), Qt::white, 1.5);
                 // The patient lying in the bed under a blanket.
                 shape(p, ellipsePath(128, 90, 13, 13), who.skin, 2);
                 shape(p, rectPath(136, 90, 58, 16, 5), hex("8fd3ff"), 2);
             } else if (kind == "vet") {
                 shape(p, rectPath(102, 104, 94, 10, 3), hex("c3cad3"), 2);
                 line(p, {112, 114}, {112, 146}, hex("9aa5b1"), 4);
                 line(p, {186, 114}, {186, 146}, hex("9aa5b1"), 4);
                 drawEmoji(p, "dog", QRectF(112, 44, 70, 70));
                 line(p, {106, 62}, {124, 80}, hex("3a3a44"), 2.5);
                 shape(p, ellipsePath(126, 82, 5, 5), hex("c3cad3"), 1.5);
             } else {
                 // A lamp over the chair, the patient's wide-open mouth, a tooth.
                 line(p, {150, 0}, {130, 24}, hex("9aa5b1"), 3);
                 shape(p, ellipsePath(128, 28, 12, 7), hex("fff3a0"), 2);
                 shape(p, rectPath(110, 96, 86, 18, 6), hex("4caf8a"), 2);
                 shape(p, rectPath(176, 60, 20, 44, 6), hex("4caf8a"), 2);
                 drawEmoji(p, "face-with-open-mouth", QRectF(140, 40, 50, 50));
                 line(p, {106, 62}, {138, 66}, hex("9aa5b1"), 2.5);
                 shape(p, ellipsePath(140, 66, 4, 4), hex("c3cad3"), 1.5);
                 drawEmoji(p, "tooth", QRectF(150, 104, 40, 40));
                 shape(p, rectPath(50, 48, 24, 12, 4), hex("8fd3ff"), 1.5); // mask
             }
             return true;
         }},
        {"plumber",
         [](QPainter& p, const QStringList&) {
             // Kneeling at a leaking pipe under the sink, a wrench on the nut.
             shape(p, rectPath(96, 8, 104, 30, 3), hex("eceff3"), 2);
             shape(p, rectPath(92, 4, 108, 8, 2), hex("c3cad3"), 2);
             line(p, {150, 38}, {150, 80}, hex("9aa5b1"), 10);
             line(p, {150, 80}, {196, 80}, hex("9aa5b1"), 10);
             shape(p, rectPath(142, 58, 16, 12, 2), hex("6b7280"), 1.5);
             p.setPen(Qt::NoPen);
             p.setBrush(hex("4fb3f0"));
             for (auto q : {QPointF(160, 92), QPointF(166, 106), QPointF(158, 118)})
                 p.drawEllipse(q, 3, 4.5);
             shape(p, ellipsePath(162, 140, 26, 6), hex("8fd3ff"), 1.5);
             Person who;
             who.shirt = hex("1e5fd8");
             who.trousers = hex("1e5fd8");
             who.hat = Person::Hat::Cap;
             who.hatColour = hex("e8453c");
             who.look = {1, 0};
             who.rElbow = {30, -30};
             who.rHand = {52, -36};
             who.lKnee = {-14, 30};
             who.lFoot = {-40, 40};
             who.rKnee = {16, 34};
             who.rFoot = {0, 52};
             person(p, who, {90, 92}, 1.0);
             drawEmoji(p, "wrench", QRectF(128, 40, 40, 40));
             return true;
         }},
        {"carpenter",
         [](QPainter& p, const QStringList&) {
             // Sawing a plank on the workbench, shavings falling.
             Person who;
             who.shirt = hex("43a047");
             who.hat = Person::Hat::Cap;
             who.hatColour = hex("a0703f");
             who.look = {1, 1};
             who.rElbow = {28, -14};
             who.rHand = {46, -16};
             who.lElbow = {22, -30};
             who.lHand = {38, -24};
             person(p, who, {60, 94}, 1.0);
             shape(p, rectPath(70, 96, 120, 12, 2), hex("a0703f"), 2.5);
             line(p, {82, 108}, {82, 146}, hex("8d5a2b"), 7);
             line(p, {178, 108}, {178, 146}, hex("8d5a2b"), 7);
             shape(p, rectPath(84, 80, 110, 14, 2), hex("f2c48c"), 2);
             drawEmoji(p, "carpentry-saw", QRectF(92, 34, 58, 58));
             for (auto q : {QPointF(150, 118), QPointF(158, 130), QPointF(144, 138)})
                 shape(p, ellipsePath(q.x(), q.y(), 4, 2), hex("f2c48c"), 1);
             return true;
         }},
        {"mason",
         [](QPainter& p, const QStringList&) {
             // Laying bricks on a wall half built, a trowel in the hand.
             groundLine(p);
             for (int r = 0; r < 5; ++r)
                 for (int c = 0; c < 4 - (r > 2 ? 1 : 0); ++c) {
                     const double x = 100 + c * 24 + (r % 2) * 12, y = 130 - r * 14;
                     if (x + 22 <= 196)
                         shape(p, rectPath(x, y, 22, 12, 1), hex("d9623b"), 1.5);
                 }
             Person who;
             who.shirt = hex("ff9800");
             who.hat = Person::Hat::Helmet;
             who.hatColour = hex("fdd835");
             who.look = {1, 0.5};
             who.rElbow = {30, -26};
             who.rHand = {48, -28};
             person(p, who, {58, 92}, 1.0);
             shape(p, polygonPath({{96, 60}, {116, 56}, {112, 68}}), hex("9aa5b1"), 1.5);
             line(p, {104, 62}, {98, 58}, hex("8d5a2b"), 4);
             shape(p, rectPath(8, 118, 30, 28, 4), hex("9aa5b1"), 2);
             shape(p, ellipsePath(23, 118, 15, 4), hex("c9c1b4"), 1.5);
             return true;
         }},
        {"gardener",
         [](QPainter& p, const QStringList&) {
             // Pushing a wheelbarrow of plants along the flower bed.
             shape(p, rectPath(-4, 132, 208, 20, 4), hex("7cc95a"), 1.5);
             Person who;
             who.shirt = hex("2e7d32");
             who.trousers = hex("6d5a3a");
             who.hat = Person::Hat::Cap;
             who.hatColour = hex("e0c070");
             who.look = {1, 0.5};
             who.rElbow = {24, -16};
             who.rHand = {40, -6};
             who.lElbow = {20, -18};
             who.lHand = {36, -8};
             who.lKnee = {-4, 26};
             who.lFoot = {-12, 50};
             who.rKnee = {12, 24};
             who.rFoot = {16, 50};
             person(p, who, {56, 86}, 0.95);
             line(p, {92, 80}, {120, 96}, hex("8d5a2b"), 4);
             shape(p, polygonPath({{110, 84}, {180, 84}, {168, 116}, {122, 116}}), hex("e8453c"), 2.5);
             drawEmoji(p, "potted-plant", QRectF(116, 48, 40, 40));
             drawEmoji(p, "tulip", QRectF(146, 52, 36, 36));
             shape(p, ellipsePath(162, 124, 12, 12), hex("3a3a44"), 2);
             line(p, {132, 116}, {128, 134}, hex("6b7280"), 3);
             drawEmoji(p, "sunflower", QRectF(4, 96, 36, 40));
             return true;
         }},
        {"miner",
         [](QPainter& p, const QStringList&) {
             // In a dark tunnel, the lamp on the helmet lit, a cart of ore.
             shape(p, rectPath(2, 2, 196, 146, 14), hex("3b3026"), 2);
             QPainterPath arch;
             arch.moveTo(20, 148);
             arch.lineTo(20, 60);
             arch.quadTo(100, -10, 180, 60);
             arch.lineTo(180, 148);
             p.setPen(QPen(hex("8d5a2b"), 8, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
             p.setBrush(hex("5a4636"));
             p.drawPath(arch);
             line(p, {20, 140}, {180, 140}, hex("9aa5b1"), 3);
             Person who;
             who.shirt = hex("607d8b");
             who.hat = Person::Hat::Helmet;
             who.hatColour = hex("fdd835");
             who.rElbow = {30, -44};
             who.rHand = {26, -64};
             person(p, who, {70, 90}, 0.95);
             shape(p, ellipsePath(70, 17, 5, 4), hex("fff7c2"), 1.5);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 240, 150, 90));
             p.drawPolygon(QPolygonF({QPointF(72, 14), QPointF(150, 0), QPointF(160, 40)}));
             drawEmoji(p, "pick", QRectF(80, 6, 46, 46));
             shape(p, polygonPath({{116, 104}, {184, 104}, {176, 132}, {124, 132}}), hex("6b7280"), 2.5);
             for (auto q : {QPointF(132, 100), QPointF(148, 96), QPointF(164, 100), QPointF(156, 104)})
                 shape(p, ellipsePath(q.x(), q.y(), 9, 7), hex("2b2b33"), 1.5);
             shape(p, ellipsePath(132, 136, 6, 6), hex("3a3a44"), 1.5);
             shape(p, ellipsePath(168, 136, 6, 6), hex("3a3a44"), 1.5);
             return true;
         }},
        {"waiter",
         [](QPainter& p, const QStringList&) {
             // A tray held high with a coffee and a plate, a napkin on the arm.
             Person who;
             who.shirt = hex("2b2b33");
             who.look = {1, 0};
             who.rElbow = {34, -50};
             who.rHand = {40, -70};
             who.lElbow = {-24, -18};
             who.lHand = {-10, -10};
             person(p, who, {80, 94}, 1.0);
             shape(p, polygonPath({{72, 50}, {88, 50}, {80, 66}}), Qt::white, 1.5);
             shape(p, polygonPath({{80, 54}, {72, 50}, {72, 58}}), hex("c0392b"), 1);
             shape(p, polygonPath({{80, 54}, {88, 50}, {88, 58}}), hex("c0392b"), 1);
             shape(p, polygonPath({{60, 72}, {74, 72}, {70, 96}, {62, 96}}), Qt::white, 1.5);
             shape(p, ellipsePath(120, 22, 44, 6), hex("c3cad3"), 2);
             drawEmoji(p, "hot-beverage", QRectF(84, -8, 32, 32));
             drawEmoji(p, "fork-and-knife-with-plate", QRectF(112, -12, 44, 36));
             drawEmoji(p, "wine-glass", QRectF(146, -8, 28, 30));
             shape(p, rectPath(130, 96, 60, 10, 3), hex("c98545"), 2);
             line(p, {160, 106}, {160, 146}, hex("8d5a2b"), 6);
             drawEmoji(p, "croissant", QRectF(136, 70, 34, 30));
             groundLine(p);
             return true;
         }},
        {"journalist",
         [](QPainter& p, const QStringList& a) {
             Person who;
             if (a.contains("woman"))
                 asWoman(who);
             who.shirt = hex("5d6d7e");
             who.longHair = true;
             who.hair = hex("2b2b33");
             who.mouth = Person::Mouth::Open;
             who.rElbow = {30, -26};
             who.rHand = {38, -44};
             who.lElbow = {-26, -22};
             who.lHand = {-30, -8};
             person(p, who, {70, 94}, 1.0);
             // The press card on her chest: a photo and lines, nothing written.
             shape(p, rectPath(76, 56, 20, 14, 2), Qt::white, 1.5);
             shape(p, rectPath(78, 58, 7, 9, 1), hex("9fc5e8"), 0.5);
             line(p, {87, 60}, {94, 60}, hex("c0392b"), 1.5);
             line(p, {87, 64}, {94, 64}, hex("9aa5b1"), 1.5);
             drawEmoji(p, "microphone", QRectF(98, 14, 40, 40));
             drawEmoji(p, "newspaper", QRectF(16, 78, 40, 40));
             drawEmoji(p, "video-camera", QRectF(136, 56, 62, 62));
             groundLine(p);
             return true;
         }},
        {"pharmacist",
         [](QPainter& p, const QStringList& a) {
             shape(p, rectPath(6, 8, 188, 80, 3), hex("d7c4a3"), 2);
             const char* boxes[] = {"ffffff", "8fd3ff", "ffe082", "c5e1a5", "ffccbc"};
             for (int row = 0; row < 2; ++row) {
                 line(p, {8, 46.0 + row * 38}, {192, 46.0 + row * 38}, hex("a0703f"), 4);
                 for (int i = 0; i < 9; ++i) {
                     if (row == 0 && i <= 2)
                         continue;
                     shape(p, rectPath(12 + i * 20, 22.0 + row * 38, 16, 22, 2), hex(boxes[(i + row) % 5]), 1.5);
                 }
             }
             // The green cross in the middle of the shelves.
             shape(p, rectPath(28, 12, 24, 30, 2), hex("2e9d4a"), 2);
             shape(p, rectPath(18, 20, 44, 14, 2), hex("2e9d4a"), 2);
             p.fillRect(QRectF(30, 14, 20, 26), hex("2e9d4a"));
             Person who;
             if (a.contains("woman"))
                 asWoman(who);
             who.shirt = Qt::white;
             who.hair = hex("3a3a44");
             who.rElbow = {28, -20};
             who.rHand = {30, -36};
             person(p, who, {100, 104}, 0.95);
             line(p, {82, 62}, {118, 62}, hex("9aa5b1"), 1);
             counter(p, 112, hex("2e9d4a"), hex("eef2f6"));
             drawEmoji(p, "pill", QRectF(118, 66, 30, 30));
             shape(p, rectPath(140, 92, 30, 20, 3), Qt::white, 2);
             shape(p, rectPath(150, 96, 10, 12, 1), hex("2e9d4a"), 1);
             return true;
         }},
        {"cashier",
         [](QPainter& p, const QStringList& a) {
             Person who;
             if (a.contains("woman"))
                 asWoman(who);
             who.shirt = hex("e8453c");
             who.longHair = true;
             who.hair = hex("e0a030");
             who.look = {1, 0.5};
             who.rElbow = {28, -20};
             who.rHand = {38, -10};
             person(p, who, {58, 100}, 0.95);
             counter(p, 104, hex("9aa5b1"), hex("3a3a44"));
             // The till: a screen, the keys and the drawer.
             shape(p, rectPath(104, 60, 72, 44, 5), hex("eceff3"), 2.5);
             shape(p, rectPath(112, 30, 48, 28, 3), hex("3a4a3a"), 2);
             line(p, {136, 58}, {136, 60}, hex("6b7280"), 4);
             QPainterPath price;
             price.addText(0, 0, playfulFont(18), "12,50");
             p.setPen(Qt::NoPen);
             p.setBrush(hex("66ff88"));
             p.drawPath(price.translated(115, 50));
             for (int r = 0; r < 2; ++r)
                 for (int c = 0; c < 4; ++c)
                     shape(p, rectPath(112 + c * 15, 66 + r * 12, 11, 8, 2), hex("c9ced6"), 1.2);
             shape(p, rectPath(108, 92, 64, 10, 2), hex("cfd5dc"), 1.5);
             drawEmoji(p, "shopping-cart", QRectF(4, 104, 44, 44));
             drawEmoji(p, "red-apple", QRectF(150, 108, 26, 26));
             drawEmoji(p, "bread", QRectF(170, 108, 28, 28));
             return true;
         }},
        {"electrician",
         [](QPainter& p, const QStringList& a) {
             // Working on an open fuse box with a screwdriver.
             shape(p, rectPath(104, 10, 86, 110, 4), hex("cfd5dc"), 2.5);
             shape(p, rectPath(112, 18, 70, 94, 3), hex("eef2f6"), 2);
             for (int r = 0; r < 2; ++r)
                 for (int c = 0; c < 5; ++c) {
                     shape(p, rectPath(116 + c * 13, 30 + r * 34, 11, 24, 2), Qt::white, 1.5);
                     shape(p, rectPath(119 + c * 13, 36 + r * 34 + (c % 2) * 8, 5, 8, 1), hex("3a3a44"), 1);
                 }
             shape(p, polygonPath({{148, 92}, {138, 106}, {146, 106}, {140, 118}, {156, 100}, {148, 100}, {154, 92}}),
                   hex("fdd835"), 1.5);
             p.setPen(QPen(hex("e8453c"), 3, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             QPainterPath cable;
             cable.moveTo(130, 120);
             cable.cubicTo(130, 140, 170, 130, 176, 148);
             p.drawPath(cable);
             Person who;
             if (a.contains("woman"))
                 asWoman(who, false); // work trousers on the job
             who.shirt = hex("1e5fd8");
             who.trousers = hex("1e3f8a");
             who.look = {1, 0};
             who.rElbow = {30, -26};
             who.rHand = {44, -40};
             person(p, who, {60, 90}, 1.0);
             // The helmet, and the screwdriver in the hand.
             shape(p, QPainterPath(ellipsePath(60, 16, 20, 16)).subtracted(rectPath(30, 18, 60, 30)), hex("fdd835"), 2);
             shape(p, rectPath(38, 15, 44, 5, 2), hex("f9a825"), 1.5);
             line(p, {104, 50}, {122, 44}, hex("9aa5b1"), 3);
             shape(p, rectPath(96, 46, 12, 8, 3), hex("e8453c"), 1.5);
             return true;
         }},
    };
}

} // namespace

void addPeopleDrawings(DrawingTable& t)
{
    for (const DrawingTable& part : {verbs(), others(), jobs()})
        t.insert(part.begin(), part.end());
}
