// SPDX-License-Identifier: GPL-3.0-or-later
// Things of the house, of school and of the table drawn where the emoji shows
// another thing to a French child: a French wall socket, a wheelie bin, a
// school exercise book with its ruled pages, a gamepad rather than a joystick.
#include "drawkit.h"

#include <cmath>

using namespace kit;

namespace {

void highlight(QPainter& p, QPointF a, QPointF b, double w = 4) { line(p, a, b, QColor(255, 255, 255, 150), w); }

// A tall drinking glass, its drink up to "level" (0..1) and bubbles when fizzy.
void drinkingGlass(QPainter& p, const QRectF& r, double level, const QColor& drink, bool fizzy)
{
    QPainterPath glass;
    glass.moveTo(r.left(), r.top());
    glass.lineTo(r.right(), r.top());
    glass.lineTo(r.right() - r.width() * 0.1, r.bottom());
    glass.lineTo(r.left() + r.width() * 0.1, r.bottom());
    glass.closeSubpath();
    p.save();
    p.setClipPath(glass);
    const double top = r.bottom() - r.height() * level;
    p.fillRect(QRectF(r.left() - 2, top, r.width() + 4, r.bottom() - top + 2), drink);
    if (fizzy) {
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
        p.setBrush(Qt::NoBrush);
        const QPointF bubbles[] = {{0.3, 0.2}, {0.55, 0.35}, {0.4, 0.55}, {0.7, 0.6}, {0.25, 0.75}, {0.6, 0.85}};
        for (const QPointF& b : bubbles)
            p.drawEllipse(QPointF(r.left() + b.x() * r.width(), top + b.y() * (r.bottom() - top)), 2.5, 2.5);
    }
    p.restore();
    p.setPen(QPen(hex("9aa5b1"), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(220, 240, 255, 60));
    p.drawPath(glass);
    highlight(p, {r.left() + r.width() * 0.18, r.top() + 8}, {r.left() + r.width() * 0.24, r.bottom() - 10});
}

// An ice cube seen a little from above: three faces of a rounded cube.
void iceCube(QPainter& p, QPointF c, double s)
{
    p.save();
    p.translate(c);
    p.scale(s, s);
    shape(p, polygonPath({{-20, -10}, {0, -20}, {20, -10}, {0, 0}}), hex("e6f7ff"), 2);
    shape(p, polygonPath({{-20, -10}, {0, 0}, {0, 24}, {-20, 14}}), hex("b8e4fb"), 2);
    shape(p, polygonPath({{20, -10}, {0, 0}, {0, 24}, {20, 14}}), hex("93d2f5"), 2);
    highlight(p, {-14, -8}, {-14, 8}, 3);
    p.restore();
}

} // namespace

void addHouseholdDrawings(DrawingTable& t)
{
    t["shirt"] = [](QPainter& p, const QStringList&) {
        // A man's shirt laid flat: pointed collar, a row of buttons, a breast
        // pocket, long sleeves with cuffs. No tie.
        const QColor cloth = hex("8ec5ff");
        QPainterPath body;
        body.moveTo(76, 14);
        body.lineTo(42, 26);
        body.lineTo(10, 112);
        body.lineTo(32, 120);
        body.lineTo(60, 62);
        body.lineTo(60, 144);
        body.lineTo(140, 144);
        body.lineTo(140, 62);
        body.lineTo(168, 120);
        body.lineTo(190, 112);
        body.lineTo(158, 26);
        body.lineTo(124, 14);
        body.closeSubpath();
        shape(p, body, cloth, 2.5);
        shape(p, rectPath(8, 108, 26, 14, 3).translated(0, 0), cloth.darker(112), 2);
        shape(p, rectPath(166, 108, 26, 14, 3), cloth.darker(112), 2);
        line(p, {100, 30}, {100, 144}, cloth.darker(125), 2);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i)
            shape(p, ellipsePath(104, 44 + i * 18, 3, 3), Qt::white, 1.2);
        shape(p, rectPath(112, 58, 20, 20, 2), cloth, 1.8);
        shape(p, polygonPath({{76, 14}, {100, 28}, {86, 44}, {70, 24}}), cloth.lighter(110), 2);
        shape(p, polygonPath({{124, 14}, {100, 28}, {114, 44}, {130, 24}}), cloth.lighter(110), 2);
        return true;
    };
    t["sandals"] = [](QPainter& p, const QStringList&) {
        // A pair of flat sandals from above: thin soles, open toes, crossed straps.
        auto sandal = [&](QPointF c, double angle) {
            p.save();
            p.translate(c);
            p.rotate(angle);
            QPainterPath sole;
            sole.moveTo(0, -58);
            sole.cubicTo(26, -58, 28, -14, 22, 10);
            sole.cubicTo(18, 40, 20, 58, 0, 60);
            sole.cubicTo(-20, 58, -20, 36, -22, 10);
            sole.cubicTo(-28, -20, -24, -58, 0, -58);
            shape(p, sole, hex("c98545"), 2.5);
            shape(p, sole.translated(0, 0), hex("e7b27a"), 0);
            const QColor strap = hex("8d4a24");
            line(p, {-22, -26}, {22, -10}, strap, 9);
            line(p, {22, -26}, {-22, -10}, strap, 9);
            line(p, {-22, 30}, {22, 30}, strap, 8);
            shape(p, ellipsePath(0, -18, 5, 5), hex("ffc21a"), 1.5);
            p.restore();
        };
        sandal({70, 76}, -10);
        sandal({132, 76}, 10);
        return true;
    };
    t["gamepad"] = [](QPainter& p, const QStringList&) {
        // A game console's controller held in two hands: cross, four buttons, two sticks.
        QPainterPath pad;
        pad.moveTo(52, 44);
        pad.lineTo(148, 44);
        pad.cubicTo(182, 44, 196, 100, 186, 124);
        pad.cubicTo(176, 144, 150, 136, 138, 110);
        pad.lineTo(62, 110);
        pad.cubicTo(50, 136, 24, 144, 14, 124);
        pad.cubicTo(4, 100, 18, 44, 52, 44);
        shape(p, pad, hex("3a3d4a"), 3);
        shape(p, rectPath(34, 66, 34, 10, 2), hex("1f2129"), 0);
        shape(p, rectPath(46, 54, 10, 34, 2), hex("1f2129"), 0);
        const QColor buttons[] = {hex("43a047"), hex("e8453c"), hex("1e88e5"), hex("fdd835")};
        const QPointF at[] = {{152, 82}, {164, 70}, {140, 70}, {152, 58}};
        for (int i = 0; i < 4; ++i)
            shape(p, ellipsePath(at[i].x(), at[i].y(), 6, 6), buttons[i], 1.5);
        for (double x : {82.0, 118.0}) {
            shape(p, ellipsePath(x, 92, 12, 12), hex("1f2129"), 1.5);
            shape(p, ellipsePath(x, 92, 8, 8), hex("5a5e6e"), 1);
        }
        shape(p, rectPath(90, 56, 8, 5, 2), hex("8a8fa0"), 0);
        shape(p, rectPath(104, 56, 8, 5, 2), hex("8a8fa0"), 0);
        return true;
    };
    t["bin"] = [](QPainter& p, const QStringList&) {
        // A green wheelie bin, lid half open on a full rubbish bag, a crumpled
        // paper and a banana skin on the way in.
        floorShadow(p, 100, 146, 50);
        const QColor green = hex("2e8b57");
        shape(p, polygonPath({{54, 40}, {146, 40}, {138, 140}, {62, 140}}), green, 3);
        for (double x : {80.0, 100.0, 120.0})
            line(p, {x, 54}, {x, 128}, green.darker(120), 3);
        shape(p, ellipsePath(66, 140, 9, 9), hex("2b2b33"), 2);
        shape(p, ellipsePath(134, 140, 9, 9), hex("2b2b33"), 2);
        shape(p, ellipsePath(100, 40, 40, 12), hex("3a3a44"), 2);
        p.save();
        p.translate(50, 34);
        p.rotate(-28);
        shape(p, rectPath(0, -8, 104, 12, 4), green.darker(110), 2.5);
        p.restore();
        shape(p, rectPath(138, 40, 18, 10, 3), green.darker(130), 2);
        drawEmoji(p, "banana", QRectF(120, 4, 40, 40));
        shape(p, ellipsePath(70, 30, 10, 8), hex("f2f2f2"), 1.5);
        return true;
    };
    t["soda"] = [](QPainter& p, const QStringList&) {
        // A red fizzy-drink can beside a glass of the dark drink, ice and bubbles.
        shape(p, rectPath(36, 30, 62, 112, 10), hex("e8453c"), 3);
        shape(p, rectPath(40, 24, 54, 10, 4), hex("c3cad3"), 2);
        shape(p, rectPath(40, 138, 54, 8, 3), hex("c3cad3"), 2);
        p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath wave;
        wave.moveTo(36, 96);
        wave.cubicTo(56, 76, 76, 112, 98, 86);
        p.drawPath(wave);
        for (QPointF q : {QPointF(58, 58), QPointF(74, 50), QPointF(66, 70)})
            shape(p, ellipsePath(q.x(), q.y(), 5, 5), hex("ff8a80"), 1.2);
        highlight(p, {46, 44}, {46, 128});
        drinkingGlass(p, QRectF(112, 44, 62, 100), 0.78, hex("5a2d1c"), true);
        iceCube(p, {134, 70}, 0.45);
        iceCube(p, {154, 76}, 0.45);
        line(p, {156, 10}, {146, 80}, hex("ff5c8a"), 5);
        return true;
    };
    t["lemonade"] = [](QPainter& p, const QStringList&) {
        // A glass of lemonade, pale and fizzy, a slice of lemon on the rim and a
        // straw, beside the swing-top bottle it came from.
        QPainterPath bottleShape;
        bottleShape.moveTo(30, 144);
        bottleShape.lineTo(30, 72);
        bottleShape.cubicTo(30, 54, 44, 50, 44, 34);
        bottleShape.lineTo(44, 22);
        bottleShape.lineTo(60, 22);
        bottleShape.lineTo(60, 34);
        bottleShape.cubicTo(60, 50, 74, 54, 74, 72);
        bottleShape.lineTo(74, 144);
        bottleShape.closeSubpath();
        shape(p, bottleShape, hex("e9f7c8"), 2.5);
        shape(p, rectPath(34, 88, 36, 30, 4), hex("ffd21f"), 1.5);
        drawEmoji(p, "lemon", QRectF(38, 90, 28, 28));
        shape(p, rectPath(42, 12, 20, 10, 3), Qt::white, 2);
        line(p, {42, 20}, {36, 34}, hex("9aa5b1"), 2);
        line(p, {62, 20}, {68, 34}, hex("9aa5b1"), 2);
        highlight(p, {36, 80}, {36, 136});
        drinkingGlass(p, QRectF(94, 44, 70, 100), 0.8, hex("f6f3b0"), true);
        line(p, {150, 8}, {138, 90}, hex("3aa35a"), 5);
        p.save();
        p.translate(158, 46);
        shape(p, ellipsePath(0, 0, 20, 20), hex("ffd21f"), 2);
        shape(p, ellipsePath(0, 0, 16, 16), hex("fff3a0"), 1);
        p.setPen(QPen(hex("ffd21f"), 1.5));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(-16 * std::cos(i * kPi / 4), -16 * std::sin(i * kPi / 4)),
                       QPointF(16 * std::cos(i * kPi / 4), 16 * std::sin(i * kPi / 4)));
        p.restore();
        return true;
    };
    t["socket"] = [](QPainter& p, const QStringList&) {
        // A French wall socket: a round white plate, a round recess with two
        // holes and the earth pin, a plug with its cable coming to it.
        shape(p, rectPath(48, 16, 104, 104, 18), Qt::white, 3);
        shape(p, ellipsePath(100, 68, 38, 38), hex("eef0f3"), 2.5);
        shape(p, ellipsePath(100, 68, 30, 30), hex("e2e5ea"), 2);
        shape(p, ellipsePath(86, 70, 5, 5), hex("2b2b33"), 0);
        shape(p, ellipsePath(114, 70, 5, 5), hex("2b2b33"), 0);
        shape(p, rectPath(97, 40, 6, 12, 2), hex("c3cad3"), 1.5);
        // The plug on its way in.
        shape(p, rectPath(150, 96, 40, 30, 10), hex("3a3a44"), 2);
        line(p, {150, 104}, {138, 100}, hex("c3cad3"), 4);
        line(p, {150, 118}, {138, 114}, hex("c3cad3"), 4);
        p.setPen(QPen(hex("3a3a44"), 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath cable;
        cable.moveTo(190, 112);
        cable.cubicTo(200, 130, 180, 146, 160, 146);
        p.drawPath(cable);
        return true;
    };
    t["mousetrap"] = [](QPainter& p, const QStringList&) {
        // The wooden board, its spring bar cocked back, a piece of cheese on the
        // catch, and a mouse coming to sniff it.
        p.save();
        p.translate(0, 10);
        shape(p, polygonPath({{20, 110}, {140, 110}, {172, 82}, {52, 82}}), hex("d9a066"), 2.5);
        shape(p, polygonPath({{20, 110}, {140, 110}, {140, 122}, {20, 122}}), hex("b57a3e"), 2);
        shape(p, polygonPath({{140, 110}, {172, 82}, {172, 94}, {140, 122}}), hex("a0682f"), 2);
        p.setPen(QPen(hex("8a8f99"), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(60, 100), QPointF(40, 60), QPointF(90, 48), QPointF(110, 90)}));
        p.drawEllipse(QPointF(96, 96), 8, 5);
        line(p, {70, 98}, {124, 92}, hex("8a8f99"), 3);
        drawEmoji(p, "cheese-wedge", QRectF(108, 58, 40, 40));
        p.restore();
        drawEmoji(p, "mouse", QRectF(150, 74, 48, 48));
        return true;
    };
    t["icecubes"] = [](QPainter& p, const QStringList&) {
        // A heap of ice cubes, clear and bluish, one still in the tray.
        shape(p, rectPath(30, 110, 140, 26, 6), hex("7fc3f0"), 2.5);
        for (int i = 0; i < 4; ++i)
            shape(p, rectPath(38 + i * 33, 114, 26, 16, 3), hex("cfefff"), 1.5);
        iceCube(p, {72, 70}, 1.3);
        iceCube(p, {126, 66}, 1.3);
        iceCube(p, {100, 34}, 1.2);
        iceCube(p, {158, 100}, 0.8);
        return true;
    };
    t["clutch"] = [](QPainter& p, const QStringList&) {
        // A small flat evening bag in shiny red leather, with no handle: its rounded flap,
        // its gold clasp and its thickness, tipped to show them.
        floorShadow(p, 100, 134, 84);
        p.save();
        p.translate(100, 84);
        p.rotate(-10);
        const QColor leather = hex("b71c1c");
        shape(p, rectPath(-84, -34, 168, 68, 14), leather, 3);
        shape(p, rectPath(-84, 26, 168, 10, 5), leather.darker(125), 1.5);
        QPainterPath flap(QPointF(-84, -18));
        flap.cubicTo(-84, -34, -76, -36, -66, -36);
        flap.lineTo(66, -36);
        flap.cubicTo(76, -36, 84, -34, 84, -18);
        flap.cubicTo(50, 14, -50, 14, -84, -18);
        shape(p, flap, leather.lighter(118), 2.5);
        shape(p, rectPath(-12, 0, 24, 14, 4), hex("f0c94a"), 2);
        shape(p, rectPath(-6, 4, 12, 6, 2), hex("d4a52a"), 1);
        highlight(p, {-70, 20}, {-30, 24}, 4);
        p.restore();
        star(p, {172, 38}, 7, hex("fff5c0"));
        star(p, {30, 40}, 5, hex("fff5c0"));
        return true;
    };
    t["book"] = [](QPainter& p, const QStringList&) {
        // A thick hardback book standing a little open: the cover with its title,
        // the thickness of the pages showing.
        shape(p, polygonPath({{56, 20}, {150, 14}, {166, 26}, {166, 140}, {70, 146}, {56, 134}}), hex("f5eedc"), 2);
        for (int i = 0; i < 6; ++i)
            line(p, {150 + 2.0 * i, 18 + 2.0 * i}, {150 + 2.0 * i, 134 + 1.0 * i}, hex("d8ccb0"), 1);
        shape(p, polygonPath({{40, 26}, {150, 14}, {150, 132}, {40, 144}}), hex("1e6fb8"), 3);
        shape(p, polygonPath({{40, 26}, {54, 24}, {54, 142}, {40, 144}}), hex("155a96"), 2);
        shape(p, polygonPath({{66, 50}, {136, 42}, {136, 62}, {66, 70}}), hex("ffc21a"), 2);
        line(p, {72, 58}, {128, 52}, hex("1e6fb8"), 3);
        line(p, {72, 98}, {128, 92}, QColor(255, 255, 255, 120), 3);
        line(p, {72, 108}, {116, 104}, QColor(255, 255, 255, 120), 3);
        return true;
    };
    t["exercisebook"] = [](QPainter& p, const QStringList&) {
        // A French school exercise book lying open: thin, stapled in the middle,
        // its pages ruled in the squared lines children write on, a line of writing.
        shape(p, polygonPath({{6, 30}, {100, 22}, {194, 30}, {194, 140}, {100, 132}, {6, 140}}), hex("e8453c"), 2.5);
        shape(p, polygonPath({{12, 28}, {100, 20}, {100, 128}, {12, 136}}), Qt::white, 1.5);
        shape(p, polygonPath({{188, 28}, {100, 20}, {100, 128}, {188, 136}}), Qt::white, 1.5);
        p.save();
        p.setClipPath(polygonPath({{12, 28}, {100, 20}, {188, 28}, {188, 136}, {100, 128}, {12, 136}}));
        for (int i = 0; i < 28; ++i) {
            const double y = 30 + i * 4;
            line(p, {10, y + (i % 4 == 0 ? 0 : 0)}, {190, y}, i % 4 == 0 ? hex("8fa8dd") : hex("d5def5"),
                 i % 4 == 0 ? 1.2 : 0.8);
        }
        for (double x = 28; x < 190; x += 16)
            line(p, {x, 20}, {x, 140}, hex("d5def5"), 0.8);
        line(p, {30, 20}, {30, 140}, hex("f28a8a"), 1.5);
        line(p, {118, 20}, {118, 140}, hex("f28a8a"), 1.5);
        p.restore();
        shape(p, rectPath(98, 50, 4, 8, 1), hex("9aa5b1"), 1);
        shape(p, rectPath(98, 96, 4, 8, 1), hex("9aa5b1"), 1);
        text(p, "Lundi", {64, 48}, 15, hex("1e3f8a"), false);
        p.setPen(QPen(hex("1e3f8a"), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath writing;
        writing.moveTo(36, 68);
        for (int i = 0; i < 9; ++i)
            writing.cubicTo(40 + i * 6, 60, 42 + i * 6, 72, 44 + i * 6, 66);
        p.drawPath(writing);
        return true;
    };
    t["waterglass"] = [](QPainter& p, const QStringList&) {
        // A plain drinking glass of water on the table.
        floorShadow(p, 100, 144, 42);
        drinkingGlass(p, QRectF(62, 20, 76, 124), 0.62, hex("bfe6ff"), false);
        return true;
    };
    t["adjustablewrench"] = [](QPainter& p, const QStringList&) {
        // An adjustable spanner: a fixed jaw and a sliding one set by the knurled
        // screw, a long handle with its hanging hole.
        p.save();
        p.translate(100, 78);
        p.rotate(-35);
        const QColor steel = hex("aab4c0");
        QPainterPath tool = rectPath(-30, -11, 120, 22, 11);
        tool.addEllipse(QPointF(-44, 0), 32, 28);
        tool = tool.simplified().subtracted(rectPath(-84, -9, 46, 18, 3));
        shape(p, tool, steel, 2.5);
        shape(p, ellipsePath(76, 0, 5, 5), hex("eef0f3"), 1.5);
        line(p, {-74, 12}, {-44, 12}, steel.darker(130), 2);        // the sliding jaw's seam
        shape(p, rectPath(-40, 14, 24, 12, 4), hex("7d8794"), 1.5); // the knurled screw
        p.setPen(QPen(hex("5a6370"), 1.5));
        for (int i = 0; i < 6; ++i)
            p.drawLine(QPointF(-38 + i * 4, 14), QPointF(-38 + i * 4, 26));
        p.restore();
        return true;
    };
    t["microscope"] = [](QPainter& p, const QStringList&) {
        // Biology: a microscope, what it shows (a living cell with its
        // nucleus), a leaf and a frog.
        drawEmoji(p, "microscope", QRectF(4, 30, 100, 100));
        shape(p, ellipsePath(146, 58, 44, 44), hex("eaf7e0"), 3);
        shape(p, blob({{118, 44}, {146, 26}, {176, 44}, {172, 78}, {140, 86}, {118, 72}}), hex("b7e08a"), 2);
        shape(p, ellipsePath(148, 56, 10, 9), hex("7b4bc4"), 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(hex("5aa83e"));
        for (QPointF q : {QPointF(130, 50), QPointF(162, 70), QPointF(134, 70), QPointF(164, 44)})
            p.drawEllipse(q, 3.5, 2.5);
        drawEmoji(p, "frog", QRectF(148, 106, 44, 44));
        drawEmoji(p, "leaf-fluttering-in-wind", QRectF(100, 110, 40, 40));
        return true;
    };
}
