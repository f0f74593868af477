// SPDX-License-Identifier: GPL-3.0-or-later
// Things, plants and animals drawn where the emoji is read as a neighbour of the word: a car's
// tyre and not a cartwheel, a car's lit headlight and not a torch, a pocket compass and not a
// dial, a milk carton, a fan of playing cards, a sheet of music, euro coins, a rugby ball at the
// posts, pointe shoes hung by their ribbons, a bath without a shower and a shower without a
// bath, a lotus above the water, a cherry branch in bloom, a pointed lemon, a coconut cut open,
// a rhinoceros with its great horn, a hospital with its windows, doors and ambulance.
#include "drawkit.h"

#include <cmath>
#include <utility>

using namespace kit;

namespace {

void highlight(QPainter& p, QPointF a, QPointF b, double w = 4) { line(p, a, b, QColor(255, 255, 255, 150), w); }

QPointF polar(QPointF c, double r, double deg)
{
    const double a = deg * kPi / 180;
    return c + QPointF(std::cos(a) * r, std::sin(a) * r);
}

// A petal or a leaf: a pointed oval from base along angle deg.
QPainterPath petal(QPointF base, double length, double width, double deg)
{
    const QPointF tip = polar(base, length, deg);
    const QPointF side = polar(QPointF(0, 0), width, deg + 90);
    const QPointF mid = polar(base, length * 0.5, deg);
    QPainterPath path(base);
    path.quadTo(mid + side, tip);
    path.quadTo(mid - side, base);
    return path;
}

void playingCard(QPainter& p, QPointF bottom, double deg, const QString& rank, const QString& suit, bool red)
{
    p.save();
    p.translate(bottom);
    p.rotate(deg);
    shape(p, rectPath(-26, -92, 52, 76, 6), Qt::white, 2.5);
    drawEmoji(p, suit, QRectF(-16, -70, 32, 32));
    p.setPen(Qt::NoPen);
    p.setBrush(red ? hex("d32f2f") : hex("2b2b33"));
    QPainterPath corner;
    corner.addText(0, 0, playfulFont(14), rank);
    p.drawPath(corner.translated(-22, -76));
    p.restore();
}

// A note head with its stem, on the staff whose top line is at top.
void note(QPainter& p, double x, double top, int step)
{
    const double y = top + 20 - step * 2.5;
    p.save();
    p.translate(x, y);
    p.rotate(-20);
    shape(p, ellipsePath(0, 0, 4.2, 3), hex("2b2b33"), 0.5);
    p.restore();
    line(p, {x + 3.8, y - 1}, {x + 3.8, y - 16}, hex("2b2b33"), 1.5);
}

void euroCoin(QPainter& p, QPointF c, double r, const QColor& ring, const QColor& centre, const QString& value)
{
    shape(p, ellipsePath(c.x(), c.y(), r, r), ring, 2.5);
    shape(p, ellipsePath(c.x(), c.y(), r * 0.68, r * 0.68), centre, 2);
    for (int i = 0; i < 12; ++i)
        star(p, polar(c, r * 0.84, i * 30), r * 0.07, ring.darker(125));
    QPainterPath digits;
    digits.addText(0, 0, playfulFont(r * 0.8), value);
    const QRectF b = digits.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(centre.darker(135));
    p.drawPath(digits.translated(c.x() - b.center().x(), c.y() - b.center().y()));
    highlight(p, c + QPointF(-r * 0.5, -r * 0.45), c + QPointF(-r * 0.2, -r * 0.62), 3);
}

void pointeShoe(QPainter& p, QPointF top, double deg)
{
    p.save();
    p.translate(top);
    p.rotate(deg);
    const QColor satin = hex("f7b6c8");
    // The ribbons it hangs by, then the shoe toe down.
    line(p, {-6, -70}, {-8, 0}, hex("f48fb1"), 4);
    line(p, {6, -70}, {8, 0}, hex("f48fb1"), 4);
    QPainterPath shoe;
    shoe.moveTo(-16, 0);
    shoe.cubicTo(-22, 30, -14, 62, -6, 74);
    shoe.lineTo(6, 74);
    shoe.cubicTo(14, 62, 22, 30, 16, 0);
    shoe.closeSubpath();
    shape(p, shoe, satin, 2.5);
    shape(p, ellipsePath(0, 8, 11, 16), hex("fde4ec"), 1.5);  // the opening
    shape(p, rectPath(-6, 70, 12, 5, 2), hex("f48fb1"), 1.5); // the flat toe it stands on
    highlight(p, {-10, 24}, {-6, 56}, 3);
    p.restore();
}

void tile(QPainter& p, const QRectF& r, const QColor& c)
{
    p.fillRect(r, c);
    p.setPen(QPen(c.darker(112), 1.5));
    for (double x = r.left(); x <= r.right(); x += 20)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    for (double y = r.top(); y <= r.bottom(); y += 20)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
}

void blossom(QPainter& p, QPointF c, double r)
{
    for (int i = 0; i < 5; ++i) {
        const double deg = -90 + i * 72;
        // A petal with the notch of the cherry's at its tip.
        QPainterPath leaf = petal(c, r, r * 0.5, deg);
        leaf = leaf.united(ellipsePath(polar(c, r * 0.62, deg).x(), polar(c, r * 0.62, deg).y(), r * 0.42, r * 0.42));
        leaf =
            leaf.subtracted(ellipsePath(polar(c, r * 1.08, deg).x(), polar(c, r * 1.08, deg).y(), r * 0.16, r * 0.2));
        shape(p, leaf, hex("fbd3e0"), 1.5);
    }
    shape(p, ellipsePath(c.x(), c.y(), r * 0.25, r * 0.25), hex("e0527a"), 1);
    for (int i = 0; i < 6; ++i) {
        const QPointF end = polar(c, r * 0.45, i * 60 + 15);
        line(p, c, end, hex("c2185b"), 1);
        shape(p, ellipsePath(end.x(), end.y(), 1.6, 1.6), hex("ffd54f"), 0.5);
    }
}

} // namespace

void addObjectDrawings(DrawingTable& t)
{
    t["tyre"] = [](QPainter& p, const QStringList&) {
        // A car's wheel: the black tyre and its tread around a silver rim and five bolts.
        floorShadow(p, 100, 144, 62);
        const QPointF c(100, 76);
        shape(p, ellipsePath(c.x(), c.y(), 68, 68), hex("2b2b30"), 3);
        for (int i = 0; i < 24; ++i)
            line(p, polar(c, 60, i * 15), polar(c, 68, i * 15), hex("4a4a52"), 4);
        shape(p, ellipsePath(c.x(), c.y(), 50, 50), hex("3a3a42"), 2);
        shape(p, ellipsePath(c.x(), c.y(), 42, 42), hex("d5dae0"), 2.5);
        for (int i = 0; i < 5; ++i) {
            const QPointF hole = polar(c, 26, -90 + 36 + i * 72);
            shape(p, ellipsePath(hole.x(), hole.y(), 10, 10), hex("5a5f68"), 1.5);
        }
        shape(p, ellipsePath(c.x(), c.y(), 13, 13), hex("b8bec6"), 2);
        for (int i = 0; i < 5; ++i) {
            const QPointF bolt = polar(c, 7, -90 + i * 72);
            shape(p, ellipsePath(bolt.x(), bolt.y(), 2.2, 2.2), hex("6b7280"), 0.5);
        }
        highlight(p, polar(c, 36, 200), polar(c, 36, 240), 4);
        return true;
    };
    t["headlights"] = [](QPainter& p, const QStringList&) {
        // A car at night seen from the front, its two headlights lit and shining.
        p.fillRect(QRectF(-30, -20, 260, 190), hex("1d2a4a"));
        star(p, {20, 14}, 3, hex("fff5c0"));
        star(p, {180, 10}, 3, hex("fff5c0"));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 236, 130, 110));
        p.drawPolygon(QPolygonF({QPointF(52, 100), QPointF(-20, 150), QPointF(40, 160)}));
        p.drawPolygon(QPolygonF({QPointF(148, 100), QPointF(220, 150), QPointF(160, 160)}));
        shape(p, rectPath(30, 112, 24, 30, 5), hex("2b2b30"), 2); // wheels
        shape(p, rectPath(146, 112, 24, 30, 5), hex("2b2b30"), 2);
        QPainterPath body;
        body.moveTo(24, 126);
        body.lineTo(24, 92);
        body.cubicTo(26, 78, 40, 74, 56, 72);
        body.lineTo(62, 40);
        body.cubicTo(64, 30, 72, 26, 84, 26);
        body.lineTo(116, 26);
        body.cubicTo(128, 26, 136, 30, 138, 40);
        body.lineTo(144, 72);
        body.cubicTo(160, 74, 174, 78, 176, 92);
        body.lineTo(176, 126);
        body.closeSubpath();
        shape(p, body, hex("e53935"), 3);
        shape(p, polygonPath({{68, 42}, {132, 42}, {138, 70}, {62, 70}}), hex("9fd3f0"), 2);
        shape(p, rectPath(78, 96, 44, 16, 4), hex("3a3a42"), 2);   // grille
        shape(p, rectPath(30, 116, 140, 10, 4), hex("b0b6be"), 2); // bumper
        for (double x : {52.0, 148.0}) {
            shape(p, ellipsePath(x, 98, 17, 13), hex("fff3b0"), 2.5);
            shape(p, ellipsePath(x, 98, 9, 7), Qt::white, 1);
            for (int i = 0; i < 8; ++i)
                line(p, polar({x, 98}, 22, i * 45), polar({x, 98}, 30, i * 45), hex("ffe066"), 3);
        }
        return true;
    };
    t["smartphone"] = [](QPainter& p, const QStringList&) {
        // An upright phone ringing: a call on its screen, the green key to answer.
        p.save();
        p.translate(100, 75);
        p.rotate(-8);
        shape(p, rectPath(-36, -70, 72, 140, 12), hex("2b2b33"), 2.5);
        shape(p, rectPath(-31, -60, 62, 118, 5), hex("e8f3ff"), 1.5);
        shape(p, rectPath(-8, -66, 16, 3, 1.5), hex("55555f"), 0);
        shape(p, ellipsePath(0, -30, 14, 14), hex("9fc5e8"), 1.5); // the caller
        shape(p, ellipsePath(0, -34, 6, 6), hex("5d8fc0"), 0);
        shape(p, QPainterPath(ellipsePath(0, -20, 10, 7)).subtracted(rectPath(-12, -18, 24, 10)), hex("5d8fc0"), 0);
        shape(p, ellipsePath(-14, 36, 10, 10), hex("e53935"), 1.5);
        shape(p, ellipsePath(14, 36, 10, 10), hex("43a047"), 1.5);
        drawEmoji(p, "telephone-receiver", QRectF(7, 29, 14, 14));
        p.restore();
        // It rings: arcs on either side.
        p.setPen(QPen(hex("1e88e5"), 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (double r : {58.0, 70.0}) {
            p.drawArc(QRectF(100 - r, 75 - r, 2 * r, 2 * r), -30 * 16, 60 * 16);
            p.drawArc(QRectF(100 - r, 75 - r, 2 * r, 2 * r), 150 * 16, 60 * 16);
        }
        return true;
    };
    t["pocketcompass"] = [](QPainter& p, const QStringList&) {
        // A brass pocket compass, its lid open, lying on a walker's map.
        p.save();
        p.translate(100, 78);
        p.rotate(-6);
        shape(p, rectPath(-96, -60, 192, 128, 4), hex("f3ead2"), 2);
        shape(p, blob({{-90, 30}, {-50, 10}, {-20, 40}, {-60, 62}, {-92, 60}}), hex("a5d6a7"), 1);
        shape(p, blob({{40, -56}, {90, -50}, {92, -10}, {60, -20}}), hex("a5d6a7"), 1);
        p.setPen(QPen(hex("4fa3e0"), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath river(QPointF(-96, -20));
        river.cubicTo(-40, -40, -10, 60, 96, 30);
        p.drawPath(river);
        p.setPen(QPen(hex("c62828"), 2, Qt::DashLine));
        QPainterPath path(QPointF(-80, 56));
        path.cubicTo(-40, 20, 30, 50, 80, -40);
        p.drawPath(path);
        p.restore();
        // The open lid behind, then the case, the dial and the needle.
        shape(p, ellipsePath(100, 36, 42, 26), hex("c9a227"), 2.5);
        shape(p, ellipsePath(100, 36, 34, 19), hex("e9d27a"), 1.5);
        shape(p, ellipsePath(100, 88, 46, 46), hex("c9a227"), 3);
        shape(p, ellipsePath(100, 88, 37, 37), Qt::white, 2);
        for (int i = 0; i < 16; ++i)
            line(p, polar({100, 88}, i % 4 ? 32 : 28, i * 22.5), polar({100, 88}, 36, i * 22.5), hex("6b7280"),
                 i % 4 ? 1.5 : 3);
        shape(p, polygonPath({{100, 58}, {108, 88}, {92, 88}}), hex("e53935"), 1.5);
        shape(p, polygonPath({{100, 118}, {108, 88}, {92, 88}}), hex("cfd5dc"), 1.5);
        shape(p, ellipsePath(100, 88, 4, 4), hex("6b7280"), 1);
        highlight(p, {74, 70}, {82, 62}, 4);
        return true;
    };
    t["milk"] = [](QPainter& p, const QStringList&) {
        // A milk carton with its cow, and a glass of milk poured beside it.
        floorShadow(p, 100, 144, 84);
        shape(p, rectPath(34, 44, 74, 100, 3), Qt::white, 2.5);
        shape(p, polygonPath({{34, 44}, {48, 16}, {94, 16}, {108, 44}}), hex("e3f2fd"), 2.5);
        shape(p, rectPath(56, 8, 30, 9, 2), Qt::white, 2);
        shape(p, rectPath(34, 110, 74, 34, 3), hex("1e88e5"), 2);
        drawEmoji(p, "cow-face", QRectF(44, 54, 54, 54));
        for (double x : {46.0, 62.0, 78.0, 94.0})
            shape(p, ellipsePath(x, 127, 6, 4), Qt::white, 0);
        // The glass: white milk to the brim of a clear glass with a blue rim.
        QPainterPath glass = polygonPath({{124, 70}, {178, 70}, {172, 144}, {130, 144}});
        shape(p, glass, QColor(255, 255, 255), 0);
        p.save();
        p.setClipPath(glass);
        p.fillRect(QRectF(120, 78, 62, 70), hex("fbfbf5"));
        p.fillRect(QRectF(120, 70, 62, 8), hex("e8eef5"));
        p.restore();
        p.setPen(QPen(hex("5a7ea8"), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glass);
        line(p, {126, 78}, {176, 78}, hex("c8d3e0"), 1.5);
        highlight(p, {134, 86}, {137, 134}, 4);
        return true;
    };
    t["cards"] = [](QPainter& p, const QStringList&) {
        // A hand of playing cards fanned out.
        const QPointF pivot(100, 156);
        const struct
        {
            const char* rank;
            const char* suit;
            bool red;
        } hand[] = {{"7", "club-suit", false},
                    {"10", "diamond-suit", true},
                    {"V", "spade-suit", false},
                    {"D", "heart-suit", true},
                    {"R", "spade-suit", false}};
        for (int i = 0; i < 5; ++i)
            playingCard(p, pivot, -40 + i * 20, hand[i].rank, hand[i].suit, hand[i].red);
        return true;
    };
    t["sheetmusic"] = [](QPainter& p, const QStringList&) {
        // A page of music on its stand: three staves of notes.
        line(p, {100, 118}, {100, 146}, hex("3a3a44"), 4);
        line(p, {100, 146}, {76, 150}, hex("3a3a44"), 3);
        line(p, {100, 146}, {124, 150}, hex("3a3a44"), 3);
        shape(p, rectPath(40, 112, 120, 8, 2), hex("3a3a44"), 2);
        shape(p, rectPath(46, 2, 108, 114, 2), Qt::white, 2.5);
        for (int s = 0; s < 3; ++s) {
            const double top = 14 + s * 34;
            for (int l = 0; l < 5; ++l)
                line(p, {54, top + l * 5}, {146, top + l * 5}, hex("6b7280"), 1);
            line(p, {54, top}, {54, top + 20}, hex("2b2b33"), 1.5);
            // A treble clef, as a curl round the second line.
            p.setPen(QPen(hex("2b2b33"), 1.8, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            QPainterPath clef(QPointF(62, top + 26));
            clef.cubicTo(56, top + 28, 58, top + 18, 64, top + 14);
            clef.cubicTo(70, top + 10, 66, top - 6, 62, top - 4);
            clef.lineTo(64, top + 22);
            clef.cubicTo(66, top + 14, 58, top + 12, 58, top + 18);
            p.drawPath(clef);
            const int steps[3][6] = {{4, 6, 5, 7, 8, 6}, {3, 5, 7, 6, 4, 2}, {6, 7, 8, 7, 5, 4}};
            for (int n = 0; n < 6; ++n)
                note(p, 76 + n * 12, top, steps[s][n]);
        }
        return true;
    };
    t["euros"] = [](QPainter& p, const QStringList&) {
        // Euro coins: a stack, a two and a one lying flat.
        floorShadow(p, 100, 146, 86);
        for (int i = 0; i < 5; ++i) {
            shape(p, ellipsePath(44, 136 - i * 9, 30, 9), hex("d4a52a"), 2);
        }
        shape(p, ellipsePath(44, 96, 30, 9), hex("f0c94a"), 2);
        euroCoin(p, {112, 70}, 40, hex("cfd5dc"), hex("e0b43a"), "2");
        euroCoin(p, {166, 110}, 28, hex("e0b43a"), hex("cfd5dc"), "1");
        return true;
    };
    t["rugby"] = [](QPainter& p, const QStringList&) {
        // The oval ball before the H of the posts on the pitch.
        p.fillRect(QRectF(-30, 112, 260, 60), hex("7cc36a"));
        line(p, {-30, 112}, {230, 112}, hex("f5f5f5"), 3);
        for (const auto& [width, colour] : {std::pair{9.0, hex("9aa5b1")}, std::pair{5.0, QColor(Qt::white)}}) {
            line(p, {130, 112}, {130, 4}, colour, width);
            line(p, {186, 112}, {186, 4}, colour, width);
            line(p, {130, 60}, {186, 60}, colour, width);
        }
        p.save();
        p.translate(80, 84);
        p.rotate(-30);
        // A rugby ball: a plump oval, white with its coloured panels and seams.
        QPainterPath ball;
        ball.moveTo(-66, 0);
        ball.cubicTo(-62, -46, 62, -46, 66, 0);
        ball.cubicTo(62, 46, -62, 46, -66, 0);
        shape(p, ball, hex("f7f7f2"), 3);
        for (double x : {-38.0, 38.0}) {
            QPainterPath band;
            band.moveTo(x - 6, -32);
            band.quadTo(x + (x < 0 ? -10 : 10), 0, x - 6, 32);
            band.lineTo(x + 6, 32);
            band.quadTo(x + (x < 0 ? 2 : 22), 0, x + 6, -32);
            shape(p, band, hex("1e5fd8"), 1);
        }
        p.setPen(QPen(hex("9aa5b1"), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-64, -14, 128, 28), 0, 180 * 16);
        shape(p, ellipsePath(0, -4, 10, 6), hex("e53935"), 1);
        highlight(p, {-30, -22}, {0, -28}, 4);
        p.restore();
        return true;
    };
    t["pointeshoes"] = [](QPainter& p, const QStringList&) {
        // Pink pointe shoes hanging by their ribbons from a peg, toes down.
        shape(p, rectPath(40, 6, 120, 10, 4), hex("a1887f"), 2);
        shape(p, ellipsePath(100, 11, 6, 6), hex("6d4c41"), 1.5);
        pointeShoe(p, {82, 84}, 8);
        pointeShoe(p, {118, 80}, -6);
        return true;
    };
    t["bathtub"] = [](QPainter& p, const QStringList&) {
        // A bath on its feet, full of foam, its tap at the end; no shower on the wall.
        tile(p, QRectF(-30, -20, 260, 110), hex("dff1f7"));
        p.fillRect(QRectF(-30, 120, 260, 60), hex("c9b8a6"));
        for (double x : {30.0, 170.0})
            shape(p, ellipsePath(x, 134, 8, 8), hex("c9a227"), 1.5);
        QPainterPath tub;
        tub.moveTo(10, 66);
        tub.lineTo(190, 66);
        tub.cubicTo(190, 110, 170, 128, 140, 128);
        tub.lineTo(60, 128);
        tub.cubicTo(30, 128, 10, 110, 10, 66);
        for (QPointF c : {QPointF(36, 62), QPointF(60, 52), QPointF(90, 58), QPointF(120, 50), QPointF(150, 60),
                          QPointF(172, 60), QPointF(76, 44), QPointF(138, 40)})
            shape(p, ellipsePath(c.x(), c.y(), 18, 14), Qt::white, 1.5);
        shape(p, tub, Qt::white, 3);
        shape(p, rectPath(4, 60, 192, 10, 5), hex("f1f3f5"), 2.5);
        highlight(p, {30, 84}, {40, 112}, 5);
        // The bath's own tap at its end, over the rim.
        line(p, {180, 62}, {180, 34}, hex("b0b6be"), 6);
        line(p, {180, 34}, {162, 34}, hex("b0b6be"), 6);
        line(p, {162, 34}, {162, 42}, hex("b0b6be"), 5);
        shape(p, rectPath(172, 24, 16, 6, 2), hex("9aa5b1"), 1.5);
        return true;
    };
    t["showerstall"] = [](QPainter& p, const QStringList&) {
        // A shower: the head high on its pipe, the water falling on the tray, a
        // curtain drawn aside; no bath.
        tile(p, QRectF(-30, -20, 260, 150), hex("dff1f7"));
        shape(p, rectPath(44, 122, 112, 18, 3), Qt::white, 2.5); // the tray
        shape(p, ellipsePath(100, 130, 6, 3), hex("9aa5b1"), 1);
        line(p, {150, 122}, {150, 30}, hex("b0b6be"), 5);
        line(p, {150, 30}, {118, 22}, hex("b0b6be"), 5);
        shape(p, rectPath(142, 84, 16, 8, 3), hex("9aa5b1"), 1.5); // the tap
        p.save();
        p.translate(108, 26);
        p.rotate(-20);
        shape(p, polygonPath({{-6, -4}, {6, -4}, {18, 12}, {-18, 12}}), hex("cfd5dc"), 2);
        p.restore();
        p.setPen(QPen(hex("4fb3f0"), 2.5, Qt::DashLine, Qt::RoundCap));
        for (int i = 0; i < 7; ++i) {
            const double top = 42, x0 = 92 + i * 6;
            p.drawLine(QPointF(x0 + 4, top), QPointF(x0 - 14 + i * 2, 118));
        }
        // The curtain on its rail, gathered at the left.
        line(p, {20, 8}, {176, 8}, hex("9aa5b1"), 4);
        QPainterPath curtain(QPointF(20, 8));
        curtain.lineTo(52, 8);
        curtain.cubicTo(46, 60, 56, 100, 48, 126);
        curtain.lineTo(18, 126);
        curtain.closeSubpath();
        shape(p, curtain, hex("7fc8a9"), 2);
        for (double x : {28.0, 38.0})
            line(p, {x, 14}, {x - 2, 120}, hex("5fae8c"), 2);
        return true;
    };
    t["lotus"] = [](QPainter& p, const QStringList&) {
        // A pink lotus on its tall stem above the pond, beside its round raised leaf.
        p.fillRect(QRectF(-30, 116, 260, 60), hex("7fc4e8"));
        line(p, {-30, 116}, {230, 116}, hex("a8dcf5"), 3);
        line(p, {150, 130}, {150, 88}, hex("4f8f3a"), 4);
        shape(p, ellipsePath(150, 80, 42, 13), hex("6cbf4f"), 2.5);
        line(p, {150, 80}, {112, 80}, hex("4f8f3a"), 1.5);
        line(p, {150, 80}, {186, 76}, hex("4f8f3a"), 1.5);
        line(p, {78, 132}, {78, 96}, hex("4f8f3a"), 5);
        const QPointF base(78, 98);
        for (double deg : {-165.0, -15.0, -140.0, -40.0})
            shape(p, petal(base, 60, 17, deg), hex("f48fb1"), 2);
        for (double deg : {-118.0, -62.0, -90.0})
            shape(p, petal(base, 88, 20, deg), hex("f8bbd0"), 2);
        shape(p, petal(base, 72, 15, -104), hex("fce4ec"), 1.5);
        shape(p, petal(base, 72, 15, -76), hex("fce4ec"), 1.5);
        shape(p, ellipsePath(78, 92, 15, 6), hex("fdd835"), 1.5);
        return true;
    };
    t["cherryblossom"] = [](QPainter& p, const QStringList&) {
        // A cherry branch in bloom: small five-petalled pink flowers in clusters, and buds.
        p.setPen(QPen(hex("6d4c41"), 9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath branch(QPointF(4, 140));
        branch.cubicTo(60, 110, 110, 80, 196, 30);
        p.drawPath(branch);
        p.setPen(QPen(hex("6d4c41"), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(90, 90), QPointF(110, 30));
        p.drawLine(QPointF(140, 64), QPointF(176, 96));
        for (QPointF bud : {QPointF(112, 24), QPointF(182, 22), QPointF(20, 124)})
            shape(p, ellipsePath(bud.x(), bud.y(), 5, 7), hex("f06292"), 1.5);
        for (QPointF leafAt : {QPointF(60, 118), QPointF(160, 48)})
            shape(p, petal(leafAt, 24, 7, 60), hex("8bc34a"), 1.5);
        const QPointF flowers[] = {{40, 108}, {64, 96},  {96, 56},  {104, 40}, {86, 76},
                                   {126, 70}, {150, 58}, {172, 86}, {186, 40}, {160, 100}};
        for (const QPointF& c : flowers)
            blossom(p, c, 15);
        return true;
    };
    t["lemon"] = [](QPainter& p, const QStringList&) {
        // A whole lemon, an oval pointed at both ends, a leaf, and a half cut open.
        p.save();
        p.translate(72, 80);
        p.rotate(-18);
        QPainterPath lemon;
        lemon.moveTo(-62, 0);
        lemon.cubicTo(-58, -6, -54, -10, -46, -14);
        lemon.cubicTo(-30, -48, 30, -48, 46, -14);
        lemon.cubicTo(54, -10, 58, -6, 62, 0);
        lemon.cubicTo(58, 6, 54, 10, 46, 14);
        lemon.cubicTo(30, 48, -30, 48, -46, 14);
        lemon.cubicTo(-54, 10, -58, 6, -62, 0);
        shape(p, lemon, hex("fbe23a"), 3);
        highlight(p, {-22, -24}, {8, -30}, 5);
        shape(p, petal({40, -26}, 34, 9, -50), hex("6cbf4f"), 2);
        p.restore();
        shape(p, ellipsePath(150, 108, 38, 34), hex("fbe23a"), 3);
        shape(p, ellipsePath(150, 108, 32, 28), hex("fffde0"), 1);
        shape(p, ellipsePath(150, 108, 28, 24), hex("fff176"), 1);
        for (int i = 0; i < 8; ++i)
            line(p, {150, 108}, polar({150, 108}, 26, i * 45), hex("fffde0"), 2.5);
        return true;
    };
    t["coconut"] = [](QPainter& p, const QStringList&) {
        // A brown hairy coconut, and one broken open: white flesh in the brown shell.
        floorShadow(p, 100, 142, 86);
        shape(p, ellipsePath(64, 84, 50, 50), hex("7b4a2a"), 3);
        p.setPen(QPen(hex("5a3418"), 2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 26; ++i) {
            const QPointF a = polar({64, 84}, 12 + (i * 37) % 34, i * 53);
            p.drawLine(a, a + polar({0, 0}, 8, i * 53 + 70));
        }
        for (double deg : {-110.0, -70.0, -90.0})
            shape(p, ellipsePath(polar({64, 84}, 12, deg).x(), polar({64, 84}, 12, deg).y() - 16, 4, 4), hex("3e2210"),
                  1);
        shape(p, ellipsePath(148, 112, 46, 30), hex("7b4a2a"), 3);
        shape(p, ellipsePath(148, 106, 40, 22), Qt::white, 2);
        shape(p, ellipsePath(148, 106, 26, 12), hex("f3efe6"), 1);
        highlight(p, {116, 104}, {124, 96}, 3);
        return true;
    };
    t["rhino"] = [](QPainter& p, const QStringList&) {
        // A grey rhinoceros from the side, its great front horn and the small one behind.
        floorShadow(p, 104, 144, 80);
        const QColor skin = hex("9ea3aa");
        for (double x : {56.0, 80.0, 128.0, 150.0})
            shape(p, rectPath(x, 100, 20, 44, 6), skin.darker(108), 2.5);
        shape(p, ellipsePath(108, 84, 70, 40), skin, 3);
        line(p, {176, 76}, {190, 92}, skin.darker(130), 3); // tail
        QPainterPath head;
        head.moveTo(60, 62);
        head.cubicTo(36, 58, 16, 70, 10, 96);
        head.cubicTo(8, 110, 24, 114, 40, 110);
        head.cubicTo(56, 106, 70, 100, 76, 92);
        head.closeSubpath();
        shape(p, head, skin, 3);
        shape(p, polygonPath({{14, 92}, {2, 34}, {34, 84}}), hex("e8e2d4"), 2.5); // the great horn
        shape(p, polygonPath({{36, 76}, {34, 50}, {50, 72}}), hex("e8e2d4"), 2);
        shape(p, petal({58, 62}, 20, 7, -100), skin, 2); // ear
        shape(p, ellipsePath(46, 84, 3, 3), hex("2b2b2b"), 0);
        line(p, {90, 64}, {98, 110}, skin.darker(118), 2);
        return true;
    };
    t["hospital"] = [](QPainter& p, const QStringList&) {
        // The hospital: a white block with rows of windows, a red cross above the glass
        // doors, an ambulance at the entrance.
        groundLine(p, 138);
        shape(p, rectPath(20, 26, 160, 112, 3), hex("f4f6f8"), 2.5);
        shape(p, rectPath(14, 20, 172, 10, 3), hex("cfd8e3"), 2);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 6; ++c) {
                if (r == 0 && (c == 2 || c == 3))
                    continue;
                shape(p, rectPath(30 + c * 25, 38 + r * 24, 16, 14, 2), hex("9fd3f0"), 1.5);
            }
        shape(p, rectPath(86, 32, 28, 28, 3), Qt::white, 1.5);
        shape(p, rectPath(96, 35, 8, 22, 1), hex("e53935"), 0);
        shape(p, rectPath(89, 42, 22, 8, 1), hex("e53935"), 0);
        shape(p, rectPath(74, 100, 52, 6, 2), hex("1e88e5"), 1.5); // canopy
        shape(p, rectPath(80, 106, 40, 32, 2), hex("bfe6ff"), 2);
        line(p, {100, 106}, {100, 138}, hex("6b7280"), 2);
        drawEmoji(p, "ambulance", QRectF(128, 94, 56, 56));
        return true;
    };
    t["arm"] = [](QPainter& p, const QStringList&) {
        // An arm held out straight from the shoulder of a T-shirt to the open hand.
        const QColor skin = hex("ffc83d");
        shape(p, blob({{6, 48}, {48, 40}, {56, 70}, {50, 102}, {8, 106}}), hex("4f8fe6"), 2.5);
        QPainterPath arm;
        arm.moveTo(48, 56);
        arm.cubicTo(90, 52, 120, 60, 142, 66);
        arm.lineTo(142, 86);
        arm.cubicTo(120, 90, 90, 94, 48, 92);
        arm.closeSubpath();
        shape(p, arm, skin, 3);
        shape(p, rectPath(40, 50, 22, 48, 8), hex("4f8fe6"), 2.5); // the sleeve
        line(p, {104, 66}, {104, 78}, hex("e0a820"), 2);           // the elbow's crease
        // The open hand at its end, fingers spread.
        p.save();
        p.translate(166, 76);
        p.rotate(90);
        drawEmoji(p, "hand-with-fingers-splayed-default", QRectF(-34, -34, 68, 68));
        p.restore();
        return true;
    };
    t["family"] = [](QPainter& p, const QStringList&) {
        // The parents behind, the daughter and the son in front, and the baby.
        drawEmoji(p, "man-default", QRectF(4, 0, 104, 104));
        drawEmoji(p, "woman-default", QRectF(92, 0, 104, 104));
        drawEmoji(p, "girl-default", QRectF(20, 74, 72, 72));
        drawEmoji(p, "boy-default", QRectF(108, 74, 72, 72));
        drawEmoji(p, "baby-default", QRectF(76, 98, 50, 50));
        return true;
    };
}
