// SPDX-License-Identifier: GPL-3.0-or-later
// Our own drawings, for words that no emoji shows well. Every drawing works
// in a 200 x 150 design space (the caller maps it onto the picture) in one
// flat style: plain fills, a darker edge of the same colour, round joins.
#include "drawkit.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <map>

using namespace kit;

namespace kit {

QColor hex(const char* h) { return QColor(QString("#") + h); }

// Fill with a darker edge of the same colour.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill, double edge)
{
    p.setPen(QPen(fill.lightness() > 235 ? QColor(0x9a, 0x9a, 0xa0) : fill.darker(150), edge, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath rectPath(double x, double y, double w, double h, double r)
{
    QPainterPath path;
    if (r > 0)
        path.addRoundedRect(QRectF(x, y, w, h), r, r);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

QPainterPath ellipsePath(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

void text(QPainter& p, const QString& s, QPointF centre, double size, const QColor& fill, bool bold)
{
    QPainterPath path;
    path.addText(0, 0, playfulFont(size, bold), s);
    const QRectF b = path.boundingRect();
    path.translate(centre.x() - b.center().x(), centre.y() - b.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath blob(std::initializer_list<QPointF> pts)
{
    const QList<QPointF> v(pts);
    QPainterPath path;
    const int n = int(v.size());
    path.moveTo((v[n - 1] + v[0]) / 2);
    for (int i = 0; i < n; ++i)
        path.quadTo(v[i], (v[i] + v[(i + 1) % n]) / 2);
    path.closeSubpath();
    return path;
}

void line(QPainter& p, QPointF a, QPointF b, const QColor& c, double w)
{
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

void floorShadow(QPainter& p, double cx, double y, double rx)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawEllipse(QPointF(cx, y), rx, rx * 0.12);
}

} // namespace kit

namespace {

// The red ball of the position pictures.
void ball(QPainter& p, double cx, double cy, double r)
{
    QRadialGradient g(cx - r * 0.35, cy - r * 0.35, r * 1.3);
    g.setColorAt(0, hex("ff8a7a"));
    g.setColorAt(0.45, hex("f03a2e"));
    g.setColorAt(1, hex("b81d14"));
    p.setPen(QPen(hex("9c1a12"), 2));
    p.setBrush(g);
    p.drawEllipse(QPointF(cx, cy), r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(cx - r * 0.38, cy - r * 0.4), r * 0.22, r * 0.15);
}

// A wooden crate in three-quarter view: front face x..x+w, y..y+h.
void crate(QPainter& p, double x, double y, double w, double h, bool open = false)
{
    const double d = w * 0.22;
    shape(p, polygonPath({{x, y}, {x + d, y - d * 0.8}, {x + w + d, y - d * 0.8}, {x + w, y}}),
          open ? hex("6b4423") : hex("e3a25c"));
    shape(p, polygonPath({{x + w, y}, {x + w + d, y - d * 0.8}, {x + w + d, y + h - d * 0.8}, {x + w, y + h}}),
          hex("b87333"));
    shape(p, rectPath(x, y, w, h), hex("d98c3f"));
    p.setPen(QPen(hex("a8642a"), 2));
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(x + 3, y + h * i / 3), QPointF(x + w - 3, y + h * i / 3));
}

void crateFront(QPainter& p, double x, double y, double w, double h)
{
    shape(p, rectPath(x, y, w, h), hex("d98c3f"));
    p.setPen(QPen(hex("a8642a"), 2));
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(x + 3, y + h * i / 3), QPointF(x + w - 3, y + h * i / 3));
}

} // namespace

namespace kit {

void groundLine(QPainter& p, double y) { line(p, {4, y}, {196, y}, QColor(0, 0, 0, 45), 2); }

} // namespace kit

namespace {

void woodTable(QPainter& p, double x, double y, double w, double legH)
{
    const QColor wood = hex("c98545");
    shape(p, rectPath(x + 12, y + 8, 9, legH), wood.darker(115));
    shape(p, rectPath(x + w - 21, y + 8, 9, legH), wood.darker(115));
    shape(p, rectPath(x, y, w, 12, 3), wood);
    shape(p, rectPath(x + 4, y + 12, w - 8, 7), wood.darker(110));
}

// A simple round figure with a face; used by "gros" and "mince".
void figure(QPainter& p, double cx, double bottom, double w, double h, const QColor& c, double opacity)
{
    p.save();
    p.setOpacity(opacity);
    const double legH = h * 0.14;
    shape(p, rectPath(cx - w * 0.22 - 4, bottom - legH, 8, legH), hex("5a5a66"));
    shape(p, rectPath(cx + w * 0.22 - 4, bottom - legH, 8, legH), hex("5a5a66"));
    shape(p, ellipsePath(cx, bottom - legH - (h - legH) / 2, w / 2, (h - legH) / 2), c);
    const double fy = bottom - h * 0.68;
    p.setPen(Qt::NoPen);
    p.setBrush(hex("2b2b2b"));
    const double ex = std::min(w * 0.16, 14.0);
    p.drawEllipse(QPointF(cx - ex, fy), 3.5, 4.5);
    p.drawEllipse(QPointF(cx + ex, fy), 3.5, 4.5);
    p.setPen(QPen(hex("2b2b2b"), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(cx - ex, fy + 3, 2 * ex, 12), 200 * 16, 140 * 16);
    p.restore();
}

void pencil(QPainter& p, double x, double y, double len, double opacity)
{
    p.save();
    p.setOpacity(opacity);
    const double h = 22;
    shape(p, rectPath(x, y, 14, h, 4), hex("f48fb1"));
    shape(p, rectPath(x + 12, y, 8, h), hex("b0b7c0"));
    shape(p, rectPath(x + 20, y, len - 50, h), hex("ffc93c"));
    p.setPen(QPen(hex("e0a800"), 1.5));
    p.drawLine(QPointF(x + 20, y + h / 3), QPointF(x + len - 30, y + h / 3));
    p.drawLine(QPointF(x + 20, y + 2 * h / 3), QPointF(x + len - 30, y + 2 * h / 3));
    shape(p, polygonPath({{x + len - 30, y}, {x + len, y + h / 2}, {x + len - 30, y + h}}), hex("f2d2a9"));
    shape(p, polygonPath({{x + len - 10, y + h / 2 - 3.7}, {x + len, y + h / 2}, {x + len - 10, y + h / 2 + 3.7}}),
          hex("3d3d3d"), 1);
    p.restore();
}

void glass(QPainter& p, double cx, double bottom, double h, bool full, double opacity)
{
    p.save();
    p.setOpacity(opacity);
    const double wt = h * 0.62, wb = h * 0.46;
    QPainterPath body = polygonPath(
        {{cx - wt / 2, bottom - h}, {cx + wt / 2, bottom - h}, {cx + wb / 2, bottom}, {cx - wb / 2, bottom}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xf6, 0xff, 200));
    p.drawPath(body);
    if (full) {
        const double top = bottom - h * 0.9;
        const double k = (bottom - top) / h;
        const double wTop = wb + (wt - wb) * k;
        QPainterPath water =
            polygonPath({{cx - wTop / 2, top}, {cx + wTop / 2, top}, {cx + wb / 2, bottom}, {cx - wb / 2, bottom}});
        shape(p, water, hex("4fb3f0"), 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(QPointF(cx, top), wTop / 2 - 2, 3);
    }
    p.setPen(QPen(hex("7a9bb5"), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    line(p, {cx - wt * 0.32, bottom - h * 0.85}, {cx - wb * 0.3, bottom - h * 0.15}, QColor(255, 255, 255, 200), 3);
    p.restore();
}

void tintedEmoji(QPainter& p, const QString& name, const QRectF& box, const QColor& tint)
{
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter q(&img);
        q.setRenderHint(QPainter::Antialiasing);
        drawEmoji(q, name, QRectF(0, 0, 256, 256));
        q.setCompositionMode(QPainter::CompositionMode_SourceIn);
        q.fillRect(img.rect(), tint);
    }
    p.drawImage(box, img);
}

void flag(QPainter& p, const QString& code, const QRectF& r)
{
    p.save();
    QPainterPath clip;
    clip.addRect(r);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    auto vertical = [&](std::initializer_list<const char*> cols) {
        const double w = r.width() / cols.size();
        int i = 0;
        for (const char* c : cols)
            p.fillRect(QRectF(r.left() + w * i++, r.top(), w + 0.5, r.height()), hex(c));
    };
    auto horizontal = [&](std::initializer_list<std::pair<const char*, double>> bands) {
        double total = 0;
        for (auto& b : bands)
            total += b.second;
        double y = r.top();
        for (auto& b : bands) {
            const double h = r.height() * b.second / total;
            p.fillRect(QRectF(r.left(), y, r.width(), h + 0.5), hex(b.first));
            y += h;
        }
    };
    if (code == "fr") {
        vertical({"0055a4", "ffffff", "ef4135"});
    } else if (code == "it") {
        vertical({"009246", "ffffff", "ce2b37"});
    } else if (code == "be") {
        vertical({"1a1a1a", "fdda24", "ef3340"});
    } else if (code == "de") {
        horizontal({{"1a1a1a", 1}, {"dd0000", 1}, {"ffce00", 1}});
    } else if (code == "es") {
        horizontal({{"aa151b", 1}, {"f1bf00", 2}, {"aa151b", 1}});
    } else if (code == "ch") {
        p.fillRect(r, hex("da291c"));
        const double u = r.height() / 32;
        const QPointF c = r.center();
        p.fillRect(QRectF(c.x() - 3 * u, c.y() - 10 * u, 6 * u, 20 * u), Qt::white);
        p.fillRect(QRectF(c.x() - 10 * u, c.y() - 3 * u, 20 * u, 6 * u), Qt::white);
    } else if (code == "jp") {
        p.fillRect(r, Qt::white);
        p.setBrush(hex("bc002d"));
        p.drawEllipse(r.center(), r.height() * 0.3, r.height() * 0.3);
    } else if (code == "ca") {
        const double w = r.width() / 4;
        p.fillRect(r, Qt::white);
        p.fillRect(QRectF(r.left(), r.top(), w, r.height()), hex("d52b1e"));
        p.fillRect(QRectF(r.right() - w, r.top(), w, r.height()), hex("d52b1e"));
        const double s = r.height() * 0.78;
        tintedEmoji(p, "maple-leaf", QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s), hex("d52b1e"));
    } else if (code == "uk") {
        p.fillRect(r, hex("012169"));
        const double h = r.height();
        auto band = [&](QPointF a, QPointF b, const QColor& c, double w) {
            p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(a, b);
        };
        band(r.topLeft(), r.bottomRight(), Qt::white, h * 0.2);
        band(r.bottomLeft(), r.topRight(), Qt::white, h * 0.2);
        band(r.topLeft(), r.bottomRight(), hex("c8102e"), h * 0.066);
        band(r.bottomLeft(), r.topRight(), hex("c8102e"), h * 0.066);
        const QPointF c = r.center();
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(c.x() - h / 6, r.top(), h / 3, h), Qt::white);
        p.fillRect(QRectF(r.left(), c.y() - h / 6, r.width(), h / 3), Qt::white);
        p.fillRect(QRectF(c.x() - h / 10, r.top(), h / 5, h), hex("c8102e"));
        p.fillRect(QRectF(r.left(), c.y() - h / 10, r.width(), h / 5), hex("c8102e"));
    }
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 70), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

} // namespace

namespace kit {

void clockFace(QPainter& p, QPointF c, double r, int hour, int minute)
{
    shape(p, ellipsePath(c.x(), c.y(), r, r), Qt::white, 3);
    p.setPen(QPen(hex("555555"), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        p.drawLine(QPointF(c.x() + std::sin(a) * r * 0.78, c.y() - std::cos(a) * r * 0.78),
                   QPointF(c.x() + std::sin(a) * r * 0.9, c.y() - std::cos(a) * r * 0.9));
    }
    const double ah = ((hour % 12) + minute / 60.0) * kPi / 6, am = minute * kPi / 30;
    line(p, c, {c.x() + std::sin(ah) * r * 0.5, c.y() - std::cos(ah) * r * 0.5}, hex("222222"), 4);
    line(p, c, {c.x() + std::sin(am) * r * 0.75, c.y() - std::cos(am) * r * 0.75}, hex("222222"), 3);
}

void sun(QPainter& p, QPointF c, double r, const QColor& col)
{
    p.setPen(QPen(col, 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        p.drawLine(QPointF(c.x() + std::cos(a) * r * 1.25, c.y() + std::sin(a) * r * 1.25),
                   QPointF(c.x() + std::cos(a) * r * 1.6, c.y() + std::sin(a) * r * 1.6));
    }
    shape(p, ellipsePath(c.x(), c.y(), r, r), col, 2);
}

void moon(QPainter& p, QPointF c, double r, bool full)
{
    QPainterPath m = ellipsePath(c.x(), c.y(), r, r);
    if (!full)
        m = m.subtracted(ellipsePath(c.x() + r * 0.55, c.y() - r * 0.3, r * 0.9, r * 0.9));
    shape(p, m, hex("fff1b0"), 2);
}

void star(QPainter& p, QPointF c, double r, const QColor& col)
{
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        poly << QPointF(c.x() + std::cos(a) * rr, c.y() + std::sin(a) * rr);
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    shape(p, path, col, 1.5);
}

// A rounded scene card: sky, ground, things in it.
void scene(QPainter& p, const QColor& skyTop, const QColor& skyBottom, const QColor& ground,
           const std::function<void()>& inSky)
{
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2, 2, 196, 146), 14, 14);
    p.save();
    p.setClipPath(frame);
    QLinearGradient g(0, 0, 0, 110);
    g.setColorAt(0, skyTop);
    g.setColorAt(1, skyBottom);
    p.fillRect(QRectF(0, 0, 200, 150), g);
    inSky();
    QPainterPath hills;
    hills.moveTo(0, 112);
    hills.cubicTo(50, 96, 90, 118, 130, 106);
    hills.cubicTo(160, 98, 185, 104, 200, 100);
    hills.lineTo(200, 150);
    hills.lineTo(0, 150);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawPath(hills);
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 60), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
}

} // namespace kit

namespace {

void tree(QPainter& p, const QString& season)
{
    // Ground
    const QColor groundCol = season == "winter" ? hex("f4f8ff") : season == "autumn" ? hex("b9a05a") : hex("7cc95a");
    shape(p, ellipsePath(100, 146, 95, 14), groundCol, 2);
    // Trunk and branches
    QPainterPath trunk = polygonPath({{90, 146},
                                      {93, 85},
                                      {78, 62},
                                      {84, 59},
                                      {97, 76},
                                      {100, 52},
                                      {106, 52},
                                      {106, 74},
                                      {120, 58},
                                      {125, 62},
                                      {108, 88},
                                      {111, 146}});
    if (season == "winter") {
        shape(p, trunk, hex("7a5230"));
        line(p, {84, 60}, {70, 40}, hex("7a5230"), 5);
        line(p, {103, 53}, {103, 22}, hex("7a5230"), 5);
        line(p, {123, 60}, {140, 38}, hex("7a5230"), 5);
        line(p, {103, 35}, {88, 24}, hex("7a5230"), 3.5);
        line(p, {131, 49}, {150, 50}, hex("7a5230"), 3.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(70, 40), 7, 4);
        p.drawEllipse(QPointF(103, 22), 7, 4);
        p.drawEllipse(QPointF(140, 38), 7, 4);
        for (auto pt : {QPointF(30, 30), QPointF(55, 70), QPointF(160, 20), QPointF(175, 80), QPointF(40, 110),
                        QPointF(150, 105), QPointF(120, 15)})
            star(p, pt, 5, hex("d9ecff"));
        return;
    }
    if (season == "summer")
        sun(p, {172, 26}, 14);
    const QColor crown = season == "spring" ? hex("9ad86a") : season == "summer" ? hex("2f9e44") : hex("f08a24");
    QPainterPath c;
    for (auto q :
         {QPointF(100, 45), QPointF(70, 60), QPointF(130, 60), QPointF(82, 35), QPointF(120, 33), QPointF(100, 70)})
        c.addEllipse(q, 32, 28);
    c.setFillRule(Qt::WindingFill);
    c = c.simplified();
    shape(p, trunk, hex("7a5230"));
    shape(p, c, crown);
    if (season == "spring") {
        for (auto q : {QPointF(80, 40), QPointF(110, 30), QPointF(130, 55), QPointF(95, 62), QPointF(65, 62),
                       QPointF(120, 75), QPointF(100, 45), QPointF(145, 42), QPointF(58, 45)}) {
            p.setPen(Qt::NoPen);
            p.setBrush(hex("ff9ecb"));
            for (int k = 0; k < 5; ++k)
                p.drawEllipse(QPointF(q.x() + std::cos(k * 2 * kPi / 5) * 3.5, q.y() + std::sin(k * 2 * kPi / 5) * 3.5),
                              3, 3);
            p.setBrush(hex("fff176"));
            p.drawEllipse(q, 2, 2);
        }
    } else if (season == "autumn") {
        for (auto q : {QPointF(60, 70), QPointF(140, 80)})
            shape(p, ellipsePath(q.x(), q.y(), 26, 22), hex("e0452b"));
        for (auto q : {QPointF(40, 110), QPointF(150, 118), QPointF(165, 96), QPointF(30, 88), QPointF(60, 128)}) {
            QPainterPath leaf;
            leaf.moveTo(q);
            leaf.quadTo(q.x() + 8, q.y() - 8, q.x() + 14, q.y());
            leaf.quadTo(q.x() + 8, q.y() + 7, q.x(), q.y());
            shape(p, leaf, hex("d9531e"), 1.5);
        }
    }
}

// Storefront: awning in the shop's colour, the goods in the window.
void shopFront(QPainter& p, const QString& goods, const QColor& awning)
{
    shape(p, rectPath(18, 30, 164, 118, 4), hex("fff4e0"));
    shape(p, rectPath(14, 10, 172, 20, 4), awning.darker(120));
    // Striped, scalloped awning.
    const int n = 8;
    const double w = 172.0 / n;
    for (int i = 0; i < n; ++i) {
        QPainterPath s;
        const double x = 14 + i * w;
        s.moveTo(x, 28);
        s.lineTo(x + w, 28);
        s.lineTo(x + w, 46);
        s.arcTo(QRectF(x, 38, w, 16), 0, -180);
        s.closeSubpath();
        shape(p, s, i % 2 ? Qt::white : awning, 1.5);
    }
    shape(p, rectPath(28, 60, 100, 78, 3), hex("cfefff"));
    drawEmoji(p, goods, QRectF(38, 62, 80, 74));
    p.setPen(QPen(QColor(255, 255, 255, 170), 3));
    p.drawLine(QPointF(34, 72), QPointF(48, 62));
    shape(p, rectPath(138, 66, 34, 80, 2), awning.darker(135));
    shape(p, ellipsePath(164, 108, 3, 3), hex("ffd54a"), 1);
}

// The drawings of this file: adjectives, furniture, shapes, the day, the seasons...
DrawingTable baseDrawings()
{
    DrawingTable t = {
        {"fat",
         [](QPainter& p, const QStringList&) {
             groundLine(p);
             figure(p, 75, 146, 118, 128, hex("ff9f43"), 1);
             figure(p, 168, 146, 36, 128, hex("54a0ff"), 0.3);
             return true;
         }},
        {"thin",
         [](QPainter& p, const QStringList&) {
             groundLine(p);
             figure(p, 70, 146, 38, 136, hex("54a0ff"), 1);
             figure(p, 145, 146, 100, 118, hex("ff9f43"), 0.3);
             return true;
         }},
        {"pencil",
         [](QPainter& p, const QStringList& a) {
             const bool longOne = a.value(0) == "long";
             if (longOne) {
                 pencil(p, 8, 40, 184, 1);
                 pencil(p, 8, 92, 70, 0.3);
                 return true;
             }
             // Short is a length: the short pencil lies on a ruler, an arrow from end to end
             // above it, under the faded long one.
             pencil(p, 8, 10, 184, 0.3);
             shape(p, rectPath(4, 110, 192, 30, 3), hex("ffe082"), 2);
             for (int i = 0; i <= 18; ++i)
                 line(p, {12.0 + i * 10, 110}, {12.0 + i * 10, i % 2 ? 118.0 : 124.0}, hex("8d6e00"), 1.5);
             pencil(p, 12, 82, 70, 1);
             const QColor arrow = hex("e53935");
             line(p, {14, 66}, {80, 66}, arrow, 3);
             shape(p, polygonPath({{12, 66}, {22, 60}, {22, 72}}), arrow, 1);
             shape(p, polygonPath({{84, 66}, {74, 60}, {74, 72}}), arrow, 1);
             line(p, {12, 58}, {12, 104}, arrow, 1.5);
             line(p, {82, 58}, {82, 104}, arrow, 1.5);
             return true;
         }},
        {"weight",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 144, 78);
             QPainterPath handle;
             handle.addEllipse(QPointF(100, 40), 30, 28);
             handle = handle.subtracted(ellipsePath(100, 40, 17, 15));
             shape(p, handle, hex("44444c"));
             shape(p, polygonPath({{52, 60}, {148, 60}, {172, 144}, {28, 144}}), hex("3d3d46"));
             line(p, {60, 70}, {44, 134}, QColor(255, 255, 255, 60), 6);
             // Cracks in the floor under it.
             line(p, {20, 146}, {8, 138}, hex("6b6b6b"), 2);
             line(p, {180, 146}, {194, 137}, hex("6b6b6b"), 2);
             return true;
         }},
        {"glass",
         [](QPainter& p, const QStringList& a) {
             const bool full = a.value(0) == "full";
             groundLine(p);
             glass(p, 72, 144, 126, full, 1);
             glass(p, 160, 144, 80, !full, 0.3);
             return true;
         }},
        {"door",
         [](QPainter& p, const QStringList& a) {
             const bool open = a.value(0) == "open";
             shape(p, rectPath(55, 6, 90, 142, 3), hex("8d6e63"));
             if (open) {
                 shape(p, rectPath(63, 14, 74, 134), hex("3a2f4a"));
                 // Light spilling out and the door swung towards us.
                 p.setPen(Qt::NoPen);
                 p.setBrush(QColor(255, 236, 150, 120));
                 p.drawPolygon(QPolygonF({QPointF(63, 148), QPointF(137, 148), QPointF(150, 150), QPointF(50, 150)}));
                 shape(p, polygonPath({{137, 14}, {178, 2}, {178, 150}, {137, 148}}), hex("d7a36a"));
                 shape(p, ellipsePath(170, 80, 3.5, 4.5), hex("ffd54a"), 1.5);
             } else {
                 shape(p, rectPath(63, 14, 74, 134), hex("d7a36a"));
                 shape(p, rectPath(72, 24, 56, 44, 3), hex("c98f55"));
                 shape(p, rectPath(72, 80, 56, 56, 3), hex("c98f55"));
                 shape(p, ellipsePath(126, 80, 5, 5), hex("ffd54a"), 1.5);
             }
             return true;
         }},
        {"dirty",
         [](QPainter& p, const QStringList&) {
             drawEmoji(p, "t-shirt", QRectF(25, 0, 150, 150));
             const QColor mud = hex("6d4c2f");
             for (auto q : {QPointF(82, 62), QPointF(118, 96), QPointF(76, 112), QPointF(128, 58), QPointF(100, 80)}) {
                 QPainterPath blob;
                 for (int k = 0; k < 7; ++k) {
                     const double r = (k % 2 ? 7.0 : 11.0) * (q.x() > 110 ? 0.8 : 1.0);
                     const QPointF pt(q.x() + std::cos(k * 2 * kPi / 7) * r, q.y() + std::sin(k * 2 * kPi / 7) * r);
                     if (k == 0)
                         blob.moveTo(pt);
                     else
                         blob.lineTo(pt);
                 }
                 blob.closeSubpath();
                 p.setPen(Qt::NoPen);
                 p.setBrush(mud);
                 p.drawPath(blob);
             }
             p.setBrush(mud);
             p.drawEllipse(QPointF(145, 120), 3, 3);
             p.drawEllipse(QPointF(60, 88), 3, 3);
             return true;
         }},
        {"broken",
         [](QPainter& p, const QStringList&) {
             // A pencil snapped in two, splinters at the break.
             const QPolygonF jag({QPointF(96, 0), QPointF(104, 70), QPointF(94, 76), QPointF(106, 82), QPointF(96, 88),
                                  QPointF(102, 150)});
             for (int side = 0; side < 2; ++side) {
                 QPolygonF half = jag;
                 half << (side ? QPointF(200, 150) : QPointF(0, 150)) << (side ? QPointF(200, 0) : QPointF(0, 0));
                 QPainterPath clip;
                 clip.addPolygon(half);
                 p.save();
                 p.translate(100, 80);
                 p.rotate(side ? 14 : -14);
                 p.translate(side ? -92 : -108, -80);
                 p.setClipPath(clip);
                 pencil(p, 6, 69, 188, 1);
                 p.restore();
             }
             for (auto q : {QPointF(86, 118), QPointF(108, 126), QPointF(98, 112)})
                 shape(p, polygonPath({q, q + QPointF(8, -3), q + QPointF(3, 4)}), hex("f2d2a9"), 1.2);
             p.setPen(QPen(hex("9aa5b1"), 2.5, Qt::SolidLine, Qt::RoundCap));
             for (double a : {-2.3, -1.6, -0.9}) {
                 p.drawLine(QPointF(100 + std::cos(a) * 26, 66 + std::sin(a) * 26),
                            QPointF(100 + std::cos(a) * 38, 66 + std::sin(a) * 38));
             }
             return true;
         }},
        {"fast",
         [](QPainter& p, const QStringList&) {
             for (int i = 0; i < 4; ++i)
                 line(p, {8.0 + i * 6, 50.0 + i * 22}, {70.0 + (i % 2) * 10, 50.0 + i * 22}, hex("8fa3b8"), 5);
             drawEmoji(p, "rabbit", QRectF(58, 8, 138, 138));
             return true;
         }},
        {"steering",
         [](QPainter& p, const QStringList&) {
             QPainterPath ring = ellipsePath(100, 75, 70, 70).subtracted(ellipsePath(100, 75, 56, 56));
             shape(p, ring, hex("3a3a44"));
             for (double a : {kPi / 2 + 0.0, kPi / 2 + 2 * kPi / 3, kPi / 2 + 4 * kPi / 3}) {
                 line(p, {100, 75}, {100 + std::cos(a) * 58, 75 + std::sin(a) * 58}, hex("3a3a44"), 14);
             }
             shape(p, ellipsePath(100, 75, 20, 20), hex("5a5a66"));
             shape(p, ellipsePath(100, 75, 9, 9), hex("c0c4cc"));
             return true;
         }},
        {"balloon",
         [](QPainter& p, const QStringList& a) {
             const QColor c = hex(qPrintable(a.value(0)));
             QPainterPath string;
             string.moveTo(100, 122);
             string.cubicTo(92, 132, 110, 140, 100, 150);
             p.setPen(QPen(hex("777777"), 2));
             p.setBrush(Qt::NoBrush);
             p.drawPath(string);
             shape(p, polygonPath({{100, 116}, {92, 126}, {108, 126}}), c, 2);
             QPainterPath b;
             b.moveTo(100, 118);
             b.cubicTo(40, 100, 48, 4, 100, 4);
             b.cubicTo(152, 4, 160, 100, 100, 118);
             shape(p, b, c, 3);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 255, 255, c.lightness() > 200 ? 0 : 110));
             p.drawEllipse(QPointF(80, 34), 9, 15);
             return true;
         }},
        {"flag",
         [](QPainter& p, const QStringList& a) {
             const QString code = a.value(0);
             const QRectF r = code == "ch" ? QRectF(40, 15, 120, 120) : QRectF(10, 15, 180, 120);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0, 0, 0, 30));
             p.drawRect(r.translated(4, 4));
             flag(p, code, r);
             return true;
         }},
        {"compass",
         [](QPainter& p, const QStringList& a) {
             // A compass rose, up the top as on a map; the needle in red points to the
             // direction, and its point of the rose is lit. No letter: the initial of the
             // direction would give the answer away.
             const QString d = a.value(0);
             const int target = d == "n" ? 0 : d == "e" ? 1 : d == "s" ? 2 : 3;
             shape(p, ellipsePath(100, 75, 74, 74), hex("eef4fb"), 3);
             shape(p, ellipsePath(100, 75, 50, 50), hex("fdfdfd"), 1.5);
             for (int i = 0; i < 4; ++i) {
                 const double ang = -kPi / 2 + i * kPi / 2;
                 const QPointF at(100 + std::cos(ang) * 61, 75 + std::sin(ang) * 61);
                 const QPointF dir(std::cos(ang), std::sin(ang)), side(-dir.y(), dir.x());
                 const bool hit = i == target;
                 if (hit)
                     shape(p, ellipsePath(at.x(), at.y(), 15, 15), hex("ffe082"), 2);
                 shape(p, polygonPath({at + dir * 10, at + side * 7 - dir * 6, at - side * 7 - dir * 6}),
                       hit ? hex("d81b1b") : hex("9fb3c8"), 1.5);
             }
             for (int i = 0; i < 8; ++i) {
                 const double ang = -kPi / 2 + i * kPi / 4;
                 line(p, {100 + std::cos(ang) * 40, 75 + std::sin(ang) * 40},
                      {100 + std::cos(ang) * 48, 75 + std::sin(ang) * 48}, hex("9fb3c8"), 2);
             }
             // The needle: red towards the letter, grey behind.
             const double ang = -kPi / 2 + target * kPi / 2;
             const QPointF dir(std::cos(ang), std::sin(ang)), side(-dir.y(), dir.x());
             const QPointF c(100, 75);
             shape(p, polygonPath({c + dir * 44, c + side * 9, c - side * 9}), hex("e8262b"), 2);
             shape(p, polygonPath({c - dir * 40, c + side * 9, c - side * 9}), hex("9fb3c8"), 2);
             shape(p, ellipsePath(100, 75, 6, 6), hex("4a5563"), 1.5);
             return true;
         }},
        {"turn",
         [](QPainter& p, const QStringList& a) {
             const QString d = a.value(0);
             shape(p, ellipsePath(100, 75, 72, 72), Qt::white, 2);
             shape(p, ellipsePath(100, 75, 66, 66), hex("1e5fd8"), 2);
             p.save();
             if (d == "right") {
                 p.translate(200, 0);
                 p.scale(-1, 1);
             }
             QPainterPath stem;
             QPointF head, dir;
             if (d == "straight") {
                 stem.moveTo(100, 128);
                 stem.lineTo(100, 48);
                 head = QPointF(100, 22);
                 dir = QPointF(0, -1);
             } else {
                 stem.moveTo(112, 128);
                 stem.lineTo(112, 88);
                 stem.quadTo(112, 64, 86, 64);
                 stem.lineTo(70, 64);
                 head = QPointF(42, 64);
                 dir = QPointF(-1, 0);
             }
             p.setPen(QPen(Qt::white, 18, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPath(stem);
             const QPointF n(-dir.y(), dir.x());
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawPolygon(QPolygonF({head, head - dir * 30 + n * 22, head - dir * 30 - n * 22}));
             p.restore();
             return true;
         }},
        {"table",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 144, 80);
             const QColor wood = hex("c98545");
             shape(p, rectPath(44, 58, 9, 80), wood.darker(125));
             shape(p, rectPath(147, 58, 9, 80), wood.darker(125));
             shape(p, polygonPath({{38, 40}, {162, 40}, {184, 58}, {16, 58}}), wood.lighter(110));
             shape(p, rectPath(16, 58, 168, 12, 2), wood);
             shape(p, rectPath(24, 70, 11, 74), wood.darker(108));
             shape(p, rectPath(165, 70, 11, 74), wood.darker(108));
             return true;
         }},
        {"wardrobe",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 145, 55);
             const QColor wood = hex("b9773e");
             shape(p, rectPath(58, 136, 8, 10), wood.darker(130));
             shape(p, rectPath(134, 136, 8, 10), wood.darker(130));
             shape(p, rectPath(52, 12, 96, 126, 3), wood);
             shape(p, rectPath(46, 4, 108, 12, 3), wood.darker(115));
             shape(p, rectPath(58, 20, 40, 110, 2), wood.lighter(112));
             shape(p, rectPath(102, 20, 40, 110, 2), wood.lighter(112));
             shape(p, ellipsePath(93, 76, 3.5, 3.5), hex("ffd54a"), 1.5);
             shape(p, ellipsePath(107, 76, 3.5, 3.5), hex("ffd54a"), 1.5);
             return true;
         }},
        {"drawers",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 145, 78);
             const QColor wood = hex("c07a40");
             shape(p, rectPath(34, 134, 9, 12), wood.darker(130));
             shape(p, rectPath(157, 134, 9, 12), wood.darker(130));
             shape(p, rectPath(28, 30, 144, 106, 3), wood);
             shape(p, rectPath(22, 22, 156, 10, 3), wood.darker(112));
             for (int i = 0; i < 3; ++i) {
                 shape(p, rectPath(36, 38 + i * 32, 128, 26, 3), wood.lighter(113));
                 shape(p, rectPath(88, 48 + i * 32, 24, 6, 3), hex("ffd54a"), 1.5);
             }
             return true;
         }},
        {"shelf",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 145, 62);
             const QColor wood = hex("b9773e");
             shape(p, rectPath(44, 6, 112, 140, 3), wood);
             shape(p, rectPath(52, 14, 96, 124), wood.darker(135));
             const char* cols[] = {"e8262b", "1e88e5", "43a047", "fdd835", "8e24aa", "fb8c00", "00897b"};
             for (int s = 0; s < 3; ++s) {
                 const double base = 52 + s * 42;
                 double x = 55;
                 for (int b = 0; b < 6 - (s % 2) * 2; ++b) {
                     const double w = 9 + (b * 7 + s * 3) % 6, h = 28 + (b * 5 + s) % 8;
                     shape(p, rectPath(x, base - h, w, h, 1), hex(cols[(b + s * 2) % 7]), 1.5);
                     x += w + 2;
                 }
                 if (s == 1)
                     shape(p, polygonPath({{x + 4, base}, {x + 30, base - 26}, {x + 36, base - 22}, {x + 12, base}}),
                           hex(cols[4]), 1.5);
                 shape(p, rectPath(50, base, 100, 6), wood.lighter(110), 1.5);
             }
             return true;
         }},
        {"stool",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 145, 55);
             const QColor wood = hex("c98545");
             line(p, {72, 50}, {58, 144}, wood.darker(120), 9);
             line(p, {128, 50}, {142, 144}, wood.darker(120), 9);
             line(p, {100, 54}, {100, 140}, wood.darker(140), 8);
             line(p, {66, 104}, {134, 104}, wood.darker(120), 5);
             shape(p, ellipsePath(100, 48, 52, 14), wood);
             shape(p, ellipsePath(100, 44, 52, 14), wood.lighter(115));
             return true;
         }},
        {"grass",
         [](QPainter& p, const QStringList&) {
             shape(p, ellipsePath(100, 140, 92, 10), hex("6b8e23"), 1.5);
             const char* greens[] = {"3f9b35", "58b947", "2e7d32", "7cc95a"};
             for (int i = 0; i < 26; ++i) {
                 const double x = 14 + i * 6.6;
                 const double h = 60 + ((i * 37) % 11) * 7;
                 const double lean = ((i * 13) % 7 - 3) * 6;
                 QPainterPath blade;
                 blade.moveTo(x - 5, 142);
                 blade.quadTo(x - 2 + lean * 0.3, 142 - h * 0.6, x + lean, 142 - h);
                 blade.quadTo(x + 2 + lean * 0.3, 142 - h * 0.6, x + 5, 142);
                 blade.closeSubpath();
                 shape(p, blade, hex(greens[i % 4]), 1.2);
             }
             return true;
         }},
        {"stairs",
         [](QPainter& p, const QStringList&) {
             const QColor wood = hex("c98545");
             const double rise = 18, run = 30;
             QPainterPath st;
             st.moveTo(10, 146);
             for (int i = 0; i < 6; ++i) {
                 st.lineTo(10 + i * run, 146 - (i + 1) * rise);
                 st.lineTo(10 + (i + 1) * run, 146 - (i + 1) * rise);
             }
             st.lineTo(190, 146);
             st.closeSubpath();
             shape(p, st, wood);
             for (int i = 0; i < 6; ++i)
                 shape(p, rectPath(10 + i * run, 146 - (i + 1) * rise, run, 5), wood.lighter(120), 1.5);
             // The handrail on its posts.
             for (int i = 0; i < 6; ++i)
                 line(p, {25.0 + i * run, 146.0 - (i + 1) * rise}, {25.0 + i * run, 120.0 - (i + 1) * rise},
                      hex("6d4c2f"), 3);
             line(p, {18, 107}, {182, 9}, hex("6d4c2f"), 6);
             return true;
         }},
        {"switch",
         [](QPainter& p, const QStringList&) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0, 0, 0, 25));
             p.drawRoundedRect(QRectF(55, 13, 96, 130), 12, 12);
             shape(p, rectPath(50, 8, 96, 130, 12), hex("fafafa"), 3);
             shape(p, rectPath(74, 38, 48, 70, 6), hex("e6e9ee"), 2);
             shape(p, polygonPath({{76, 40}, {120, 40}, {120, 72}, {76, 76}}), Qt::white, 2);
             shape(p, ellipsePath(98, 22, 3, 3), hex("c0c4cc"), 1);
             shape(p, ellipsePath(98, 124, 3, 3), hex("c0c4cc"), 1);
             drawEmoji(p, "light-bulb", QRectF(150, 4, 46, 46));
             return true;
         }},
        {"fence",
         [](QPainter& p, const QStringList&) {
             shape(p, rectPath(0, 128, 200, 20, 4), hex("7cc95a"), 1.5);
             shape(p, rectPath(4, 56, 192, 12, 2), hex("f2f2f2"));
             shape(p, rectPath(4, 104, 192, 12, 2), hex("f2f2f2"));
             for (int i = 0; i < 8; ++i) {
                 const double x = 8 + i * 24;
                 shape(p, polygonPath({{x, 138}, {x, 30}, {x + 9, 18}, {x + 18, 30}, {x + 18, 138}}), Qt::white);
             }
             return true;
         }},
        {"fridge",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 146, 50);
             shape(p, rectPath(58, 4, 84, 142, 8), hex("eef2f6"), 3);
             line(p, {60, 50}, {140, 50}, hex("9aa5b1"), 3);
             shape(p, rectPath(126, 16, 6, 24, 3), hex("9aa5b1"), 1.5);
             shape(p, rectPath(126, 62, 6, 40, 3), hex("9aa5b1"), 1.5);
             drawEmoji(p, "snowflake", QRectF(68, 16, 26, 26));
             return true;
         }},
        {"stove",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 146, 66);
             shape(p, rectPath(40, 34, 120, 112, 4), hex("f2f4f7"), 3);
             shape(p, polygonPath({{48, 20}, {152, 20}, {160, 34}, {40, 34}}), hex("dfe3e8"));
             p.setPen(Qt::NoPen);
             p.setBrush(hex("3a3a44"));
             for (auto q : {QPointF(72, 24), QPointF(128, 24)})
                 p.drawEllipse(q, 16, 4);
             shape(p, rectPath(40, 34, 120, 18), hex("cfd5dc"), 2);
             for (int i = 0; i < 4; ++i)
                 shape(p, ellipsePath(62 + i * 25, 43, 5, 5), hex("3a3a44"), 1.5);
             shape(p, rectPath(52, 62, 96, 72, 4), hex("cfd5dc"), 2);
             shape(p, rectPath(62, 76, 76, 48, 4), hex("3a3a44"), 2);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 140, 40, 120));
             p.drawRect(QRectF(66, 110, 68, 10));
             line(p, {64, 68}, {136, 68}, hex("9aa5b1"), 4);
             // Flames on a burner.
             p.setBrush(hex("4a8cff"));
             p.setPen(Qt::NoPen);
             for (int i = 0; i < 5; ++i)
                 p.drawEllipse(QPointF(60 + i * 6, 18), 2.5, 5);
             return true;
         }},
        {"microwave",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 132, 90);
             shape(p, rectPath(12, 28, 176, 104, 8), hex("eceff3"), 3);
             shape(p, rectPath(22, 38, 118, 84, 5), hex("2d3340"), 2);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 200, 90, 90));
             p.drawRoundedRect(QRectF(28, 44, 106, 72), 4, 4);
             shape(p, ellipsePath(81, 104, 30, 6), hex("d8dde4"), 1.5);
             drawEmoji(p, "steaming-bowl", QRectF(60, 62, 42, 42));
             shape(p, rectPath(148, 40, 32, 22, 3), hex("3a4a3a"), 1.5);
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 2; ++c)
                     shape(p, rectPath(150 + c * 15, 70 + r * 14, 12, 9, 2), hex("c9ced6"), 1.2);
             p.setPen(QPen(hex("66ff88"), 2));
             p.drawLine(QPointF(153, 51), QPointF(175, 51));
             return true;
         }},
        {"kettle",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 95, 144, 55);
             shape(p, rectPath(48, 130, 96, 14, 5), hex("3a3a44"));
             QPainterPath handle;
             handle.addRoundedRect(QRectF(118, 38, 40, 78), 18, 18);
             handle = handle.subtracted(rectPath(128, 50, 20, 54, 10));
             shape(p, handle, hex("3a3a44"));
             QPainterPath spout = polygonPath({{58, 70}, {26, 48}, {22, 56}, {54, 96}});
             shape(p, spout, hex("e85d4a"));
             QPainterPath body;
             body.moveTo(62, 34);
             body.lineTo(122, 34);
             body.quadTo(140, 90, 134, 130);
             body.lineTo(52, 130);
             body.quadTo(46, 90, 62, 34);
             shape(p, body, hex("ef6c57"));
             shape(p, rectPath(66, 26, 52, 10, 4), hex("3a3a44"));
             line(p, {70, 50}, {64, 110}, QColor(255, 255, 255, 110), 6);
             p.setPen(QPen(hex("b8c2cc"), 3, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             for (int i = 0; i < 2; ++i) {
                 QPainterPath s;
                 s.moveTo(22 + i * 12, 40);
                 s.cubicTo(14 + i * 12, 30, 30 + i * 12, 22, 22 + i * 12, 10);
                 p.drawPath(s);
             }
             return true;
         }},
        {"toaster",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 144, 80);
             // Two slices of toast popping up.
             for (int i = 0; i < 2; ++i) {
                 QPainterPath t;
                 const double x = 62 + i * 44;
                 t.addRoundedRect(QRectF(x, 14 - i * 4, 36, 50), 10, 10);
                 shape(p, t, hex("d9953f"));
                 shape(p, rectPath(x + 5, 19 - i * 4, 26, 40, 7), hex("f4d28c"), 1.5);
             }
             shape(p, rectPath(26, 50, 148, 92, 22), hex("c9d1da"), 3);
             shape(p, rectPath(56, 46, 44, 8, 3), hex("4a5563"), 1.5);
             shape(p, rectPath(100, 46, 44, 8, 3), hex("4a5563"), 1.5);
             shape(p, rectPath(170, 74, 14, 10, 3), hex("3a3a44"), 1.5);
             line(p, {40, 70}, {40, 120}, QColor(255, 255, 255, 140), 6);
             return true;
         }},
        {"month",
         [](QPainter& p, const QStringList& a) {
             // A calendar page: the month's number in the year, large, and a thing of its
             // season; no name written, which would give the answer away.
             const int m = a.value(0).toInt();
             const QString em = a.value(1);
             if (m < 1 || m > 12 || !emojiExists(em))
                 return false;
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0, 0, 0, 28));
             p.drawRoundedRect(QRectF(36, 12, 140, 138), 8, 8);
             shape(p, rectPath(30, 8, 140, 138, 8), Qt::white, 2.5);
             shape(p, rectPath(30, 8, 140, 38, 8), hex("e8453c"), 2.5);
             for (int i = 0; i < 4; ++i)
                 shape(p, rectPath(52 + i * 30, 1, 6, 16, 3), hex("6b7280"), 1.5);
             auto centred = [&](const QString& s, QPointF c, double size, const QColor& col) {
                 QPainterPath path;
                 path.addText(0, 0, playfulFont(size), s);
                 const QRectF b = path.boundingRect();
                 path.translate(c.x() - b.center().x(), c.y() - b.center().y());
                 p.setPen(Qt::NoPen);
                 p.setBrush(col);
                 p.drawPath(path);
             };
             centred(QString::number(m), {94, 96}, 78, hex("2b2b33"));
             drawEmoji(p, em, QRectF(140, 98, 52, 52));
             return true;
         }},
        {"forest",
         [](QPainter& p, const QStringList&) {
             // A back row of small trees behind a front row of large ones.
             const char* back[] = {"evergreen-tree", "deciduous-tree", "evergreen-tree", "deciduous-tree"};
             for (int i = 0; i < 4; ++i)
                 drawEmoji(p, back[i], QRectF(-2 + i * 50, 0, 100, 100));
             const char* front[] = {"deciduous-tree", "evergreen-tree", "deciduous-tree"};
             for (int i = 0; i < 3; ++i)
                 drawEmoji(p, front[i], QRectF(-10 + i * 66, 36, 114, 114));
             return true;
         }},
        {"xylophone",
         [](QPainter& p, const QStringList&) {
             const char* cols[] = {"e8262b", "fb8c00", "fdd835", "43a047", "1e88e5", "3949ab", "8e24aa"};
             line(p, {16, 50}, {184, 70}, hex("8d6e63"), 7);
             line(p, {16, 122}, {184, 102}, hex("8d6e63"), 7);
             for (int i = 0; i < 7; ++i) {
                 const double x = 22 + i * 23;
                 const double inset = i * 4.2;
                 shape(p, rectPath(x, 42 + inset, 18, 88 - 2 * inset, 3), hex(cols[i]), 2);
                 shape(p, ellipsePath(x + 9, 50 + inset, 2, 2), hex("eeeeee"), 1);
                 shape(p, ellipsePath(x + 9, 122 - inset, 2, 2), hex("eeeeee"), 1);
             }
             line(p, {120, 6}, {170, 38}, hex("c98545"), 4);
             shape(p, ellipsePath(118, 6, 7, 7), hex("e8453c"), 1.5);
             line(p, {188, 16}, {150, 36}, hex("c98545"), 4);
             shape(p, ellipsePath(190, 14, 7, 7), hex("e8453c"), 1.5);
             return true;
         }},
        {"number",
         [](QPainter& p, const QStringList& a) {
             const int n = a.value(0).toInt();
             const char* cols[] = {"e8262b", "1e88e5", "43a047", "fb8c00", "8e24aa",
                                   "00897b", "d81b60", "3949ab", "f4511e"};
             const QColor c = hex(cols[(n % 10 + n / 10) % 9]);
             const QString text = QString::number(n);
             const bool dots = n < 10;
             QFont f = playfulFont(n >= 100 ? 112 : 140);
             QPainterPath path;
             path.addText(0, 0, f, text);
             const QRectF b = path.boundingRect();
             const QRectF area = dots ? QRectF(4, 4, 96, 142) : QRectF(4, 4, 192, 142);
             const double k = std::min(area.width() / b.width(), area.height() / b.height()) * 0.92;
             QTransform tr;
             tr.translate(area.center().x(), area.center().y());
             tr.scale(k, k);
             tr.translate(-b.center().x(), -b.center().y());
             path = tr.map(path);
             p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
             p.setPen(QPen(c.darker(140), 2.5));
             p.setBrush(c);
             p.drawPath(path);
             if (dots) {
                 const int colsN = n <= 3 ? 1 : n <= 6 ? 2 : 3;
                 const int rows = (n + colsN - 1) / colsN;
                 const double r = 11, gap = 28;
                 const double x0 = 150 - (colsN - 1) * gap / 2, y0 = 75 - (rows - 1) * gap / 2;
                 for (int i = 0; i < n; ++i)
                     shape(p, ellipsePath(x0 + (i % colsN) * gap, y0 + (i / colsN) * gap, r, r), c, 2);
             }
             return true;
         }},
        {"pos",
         [](QPainter& p, const QStringList& a) {
             const QString w = a.value(0);
             groundLine(p);
             if (w == "on") {
                 crate(p, 62, 90, 70, 56);
                 ball(p, 104, 60, 22);
             } else if (w == "under") {
                 woodTable(p, 30, 52, 140, 86);
                 ball(p, 100, 124, 21);
             } else if (w == "front") {
                 crate(p, 56, 50, 88, 80);
                 floorShadow(p, 100, 146, 26);
                 ball(p, 100, 122, 25);
             } else if (w == "behind") {
                 // Hidden by the closed box but for its top and one side.
                 ball(p, 150, 50, 28);
                 crate(p, 40, 66, 100, 80);
                 line(p, {40 + 11, 66 - 8.8}, {140 + 11, 66 - 8.8}, hex("a8642a"), 2);
             } else if (w == "in") {
                 // Down inside the open box, its flaps up around it.
                 crate(p, 50, 70, 96, 76, true);
                 shape(p, polygonPath({{71, 53}, {167, 53}, {176, 30}, {80, 30}}), hex("e3a25c"));
                 shape(p, polygonPath({{146, 70}, {167, 53}, {190, 62}, {170, 80}}), hex("e3a25c"));
                 ball(p, 106, 70, 20);
                 crateFront(p, 50, 70, 96, 76);
                 shape(p, polygonPath({{50, 70}, {71, 53}, {48, 44}, {28, 62}}), hex("e3a25c"));
             } else if (w == "between") {
                 crate(p, 10, 96, 54, 50);
                 crate(p, 130, 96, 54, 50);
                 ball(p, 100, 124, 21);
             } else if (w == "beside") {
                 crate(p, 36, 76, 76, 70);
                 ball(p, 150, 124, 21);
             } else if (w == "above") {
                 crate(p, 62, 96, 70, 50);
                 p.setPen(Qt::NoPen);
                 p.setBrush(QColor(0, 0, 0, 35));
                 p.drawEllipse(QPointF(110, 87), 18, 4);
                 ball(p, 106, 26, 21);
             } else if (w == "around") {
                 crate(p, 70, 72, 56, 52);
                 p.setPen(QPen(hex("5b6b7d"), 3, Qt::DashLine, Qt::RoundCap));
                 p.setBrush(Qt::NoBrush);
                 p.drawEllipse(QPointF(104, 90), 88, 40);
                 shape(p, polygonPath({{40, 120}, {58, 124}, {46, 110}}), hex("5b6b7d"), 1.5);
                 crateFront(p, 70, 72, 56, 52);
                 ball(p, 176, 104, 18);
             } else {
                 return false;
             }
             return true;
         }},
        {"eraser",
         [](QPainter& p, const QStringList&) {
             p.save();
             p.translate(100, 78);
             p.rotate(-18);
             shape(p, polygonPath({{-70, -22}, {-56, -40}, {74, -40}, {60, -22}}), hex("ffc1d6"));
             shape(p, polygonPath({{60, -22}, {74, -40}, {74, 6}, {60, 24}}), hex("f48fb1"));
             shape(p, rectPath(-70, -22, 130, 46, 3), hex("ffb0cb"));
             shape(p, rectPath(-10, -22, 70, 46), hex("1e88e5"));
             shape(p, polygonPath({{-10, -22}, {4, -40}, {74, -40}, {60, -22}}), hex("42a5f5"));
             shape(p, polygonPath({{60, -22}, {74, -40}, {74, 6}, {60, 24}}), hex("1565c0"));
             p.restore();
             for (auto q : {QPointF(30, 130), QPointF(42, 136), QPointF(20, 138), QPointF(52, 128)})
                 shape(p, ellipsePath(q.x(), q.y(), 3, 2), hex("ffb0cb"), 1);
             return true;
         }},
        {"blackboard",
         [](QPainter& p, const QStringList&) {
             shape(p, rectPath(8, 10, 184, 118, 4), hex("a0703f"), 2.5);
             shape(p, rectPath(16, 18, 168, 102, 2), hex("2f5d46"), 2);
             QPainterPath t;
             t.addText(0, 0, playfulFont(40, false), "2+3=5");
             const QRectF b = t.boundingRect();
             t.translate(100 - b.center().x(), 58 - b.center().y());
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(245, 245, 240, 230));
             p.drawPath(t);
             p.setPen(QPen(QColor(245, 245, 240, 230), 2.5));
             p.setBrush(Qt::NoBrush);
             p.drawPolygon(QPolygonF({QPointF(40, 108), QPointF(58, 80), QPointF(76, 108)}));
             p.drawEllipse(QPointF(146, 95), 16, 16);
             shape(p, rectPath(30, 128, 140, 8, 2), hex("8d5a2b"), 2);
             shape(p, rectPath(120, 122, 22, 6, 3), Qt::white, 1);
             return true;
         }},
        {"language",
         [](QPainter& p, const QStringList& a) {
             drawEmoji(p, "open-book", QRectF(6, 34, 120, 120));
             line(p, {132, 146}, {132, 8}, hex("8d6e63"), 5);
             flag(p, a.value(0), QRectF(134, 10, 62, 42));
             return true;
         }},
        {"shape",
         [](QPainter& p, const QStringList& a) {
             const QString s = a.value(0);
             QPainterPath path;
             QColor c;
             if (s == "circle") {
                 path = ellipsePath(100, 75, 66, 66);
                 c = hex("1e88e5");
             } else if (s == "square") {
                 path = rectPath(34, 9, 132, 132);
                 c = hex("e8262b");
             } else if (s == "triangle") {
                 path = polygonPath({{100, 6}, {180, 144}, {20, 144}});
                 c = hex("43a047");
             } else if (s == "rectangle") {
                 path = rectPath(8, 32, 184, 86);
                 c = hex("fb8c00");
             } else if (s == "oval") {
                 path = ellipsePath(100, 75, 92, 56);
                 c = hex("8e24aa");
             } else if (s == "diamond") {
                 path = polygonPath({{100, 4}, {160, 75}, {100, 146}, {40, 75}});
                 c = hex("00897b");
             } else if (s == "star") {
                 QPolygonF poly;
                 for (int i = 0; i < 10; ++i) {
                     const double ang = -kPi / 2 + i * kPi / 5;
                     const double rr = i % 2 ? 30 : 74;
                     poly << QPointF(100 + std::cos(ang) * rr, 82 + std::sin(ang) * rr);
                 }
                 path.addPolygon(poly);
                 path.closeSubpath();
                 c = hex("fdc51a");
             } else if (s == "heart") {
                 path.moveTo(100, 144);
                 path.cubicTo(20, 96, 14, 50, 30, 26);
                 path.cubicTo(50, -2, 92, 6, 100, 38);
                 path.cubicTo(108, 6, 150, -2, 170, 26);
                 path.cubicTo(186, 50, 180, 96, 100, 144);
                 c = hex("e53950");
             } else if (s == "hexagon") {
                 QPolygonF poly;
                 for (int i = 0; i < 6; ++i)
                     poly << QPointF(100 + std::cos(i * kPi / 3) * 76, 75 + std::sin(i * kPi / 3) * 70);
                 path.addPolygon(poly);
                 path.closeSubpath();
                 c = hex("3949ab");
             } else {
                 return false;
             }
             shape(p, path, c, 4);
             return true;
         }},
        {"shop",
         [](QPainter& p, const QStringList& a) {
             if (!emojiExists(a.value(0)))
                 return false;
             shopFront(p, a.value(0), hex(qPrintable(a.value(1, "e8453c"))));
             return true;
         }},
        {"fork",
         [](QPainter& p, const QStringList&) {
             p.save();
             p.translate(100, 75);
             p.rotate(35);
             const QColor steel = hex("c3cad3");
             QPainterPath f;
             f.addRoundedRect(QRectF(-7, -10, 14, 92), 7, 7);
             f.addRoundedRect(QRectF(-20, -34, 40, 28), 10, 10);
             for (int i = 0; i < 4; ++i)
                 f.addRoundedRect(QRectF(-20 + i * 11.2, -78, 6, 50), 3, 3);
             f.setFillRule(Qt::WindingFill);
             f = f.simplified();
             shape(p, f, steel, 2.5);
             line(p, {-2, 0}, {-2, 70}, QColor(255, 255, 255, 160), 3);
             p.restore();
             return true;
         }},
        {"cup",
         [](QPainter& p, const QStringList&) {
             shape(p, ellipsePath(100, 128, 82, 16), hex("f4f7fb"), 2.5);
             shape(p, ellipsePath(100, 126, 56, 9), hex("dfe6ee"), 1.5);
             QPainterPath handle;
             handle.addEllipse(QPointF(146, 74), 24, 22);
             handle = handle.subtracted(ellipsePath(146, 74, 12, 11));
             shape(p, handle, hex("f4f7fb"), 2.5);
             QPainterPath body;
             body.moveTo(46, 38);
             body.lineTo(154, 38);
             body.cubicTo(154, 100, 132, 126, 100, 126);
             body.cubicTo(68, 126, 46, 100, 46, 38);
             shape(p, body, hex("f8fafc"), 2.5);
             p.save();
             p.setClipPath(body);
             p.fillRect(QRectF(0, 58, 200, 12), hex("1e88e5"));
             p.restore();
             shape(p, ellipsePath(100, 38, 54, 10), hex("e3e9f0"), 2.5);
             return true;
         }},
        {"day",
         [](QPainter& p, const QStringList& a) {
             const QString t = a.value(0);
             if (t == "morning") {
                 scene(p, hex("8fd3ff"), hex("ffd6a5"), hex("7cc95a"), [&] { sun(p, {52, 84}, 17, hex("ffb020")); });
                 clockFace(p, {160, 40}, 28, 8);
             } else if (t == "noon") {
                 scene(p, hex("3fa9f5"), hex("bfe6ff"), hex("5bb84a"), [&] { sun(p, {100, 34}, 20); });
                 clockFace(p, {166, 40}, 26, 12);
             } else if (t == "afternoon") {
                 scene(p, hex("5ab8f5"), hex("d6efff"), hex("6cc04f"), [&] { sun(p, {140, 52}, 18); });
                 clockFace(p, {42, 40}, 27, 3);
             } else if (t == "sunrise") {
                 // The sun half over the hills, rising: a pink and gold dawn, an arrow up.
                 scene(p, hex("ffb3c7"), hex("ffe08a"), hex("6cae4f"), [&] {
                     p.setPen(Qt::NoPen);
                     p.setBrush(QColor(255, 255, 255, 70));
                     p.drawEllipse(QPointF(100, 108), 70, 46);
                     sun(p, {100, 106}, 30, hex("ffa41a"));
                 });
                 shape(p, polygonPath({{100, 8}, {120, 30}, {108, 30}, {108, 50}, {92, 50}, {92, 30}, {80, 30}}),
                       hex("ff7a1a"), 2);
             } else if (t == "evening") {
                 // The sun gone, a glow low in the sky, the moon and first stars out.
                 scene(p, hex("5a4a9e"), hex("ff9a52"), hex("3f5a3a"), [&] {
                     moon(p, {150, 34}, 17, false);
                     star(p, {100, 18}, 4.5, hex("fff1b0"));
                 });
                 shape(p, rectPath(112, 92, 56, 40, 2), hex("4a3f5c"), 2);
                 shape(p, polygonPath({{106, 94}, {140, 70}, {174, 94}}), hex("5b3a4a"), 2);
                 shape(p, rectPath(122, 102, 14, 12, 1), hex("ffd54a"), 1.5);
                 shape(p, rectPath(146, 102, 14, 12, 1), hex("ffd54a"), 1.5);
                 clockFace(p, {48, 64}, 25, 7);
             } else if (t == "dinner") {
                 // The evening meal: a plate at the table, a candle, the night at the window.
                 shape(p, rectPath(2, 2, 196, 146, 14), hex("f6e3c8"), 2);
                 shape(p, rectPath(120, 10, 68, 56, 3), hex("1f2a5a"), 3);
                 moon(p, {166, 32}, 11, false);
                 star(p, {136, 24}, 3.5, hex("fff1b0"));
                 line(p, {154, 10}, {154, 66}, hex("8d6e63"), 3);
                 shape(p, rectPath(0, 84, 200, 66, 4), hex("c0392b"), 2);
                 shape(p, ellipsePath(90, 112, 58, 22), hex("f4f7fb"), 2.5);
                 shape(p, ellipsePath(90, 110, 42, 15), hex("e3e9f0"), 1.5);
                 drawEmoji(p, "spaghetti", QRectF(50, 64, 80, 80));
                 line(p, {18, 98}, {24, 136}, hex("c3cad3"), 4);
                 line(p, {156, 98}, {162, 136}, hex("c3cad3"), 4);
                 drawEmoji(p, "candle", QRectF(150, 30, 56, 74));
             } else if (t == "night") {
                 scene(p, hex("0d1b3e"), hex("283f78"), hex("1f3a2a"), [&] {
                     moon(p, {150, 38}, 20, false);
                     for (auto q :
                          {QPointF(30, 30), QPointF(70, 18), QPointF(100, 50), QPointF(120, 20), QPointF(185, 70)})
                         star(p, q, 5, hex("fff1b0"));
                 });
                 clockFace(p, {48, 74}, 25, 10);
             } else if (t == "midnight") {
                 scene(p, hex("05081a"), hex("121a3a"), hex("101e18"), [&] {
                     moon(p, {100, 30}, 18, true);
                     for (auto q : {QPointF(26, 24), QPointF(180, 22), QPointF(160, 60), QPointF(40, 70)})
                         star(p, q, 4.5, hex("fff1b0"));
                 });
                 clockFace(p, {100, 92}, 40, 12);
             } else {
                 return false;
             }
             return true;
         }},
        {"season",
         [](QPainter& p, const QStringList& a) {
             const QString s = a.value(0);
             if (s != "spring" && s != "summer" && s != "autumn" && s != "winter")
                 return false;
             tree(p, s);
             return true;
         }},
        {"passport",
         [](QPainter& p, const QStringList&) {
             p.save();
             p.translate(100, 75);
             p.rotate(-8);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0, 0, 0, 35));
             p.drawRoundedRect(QRectF(-46, -62, 100, 136), 8, 8);
             shape(p, rectPath(-52, -68, 100, 136, 8), hex("8e1b2f"), 3);
             shape(p, rectPath(-52, -68, 10, 136, 4), hex("6e1424"), 1.5);
             p.setPen(QPen(hex("e8c15a"), 3));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(2, -8), 26, 26);
             p.drawEllipse(QPointF(2, -8), 11, 26);
             p.drawLine(QPointF(-24, -8), QPointF(28, -8));
             p.drawLine(QPointF(-20, -22), QPointF(24, -22));
             p.drawLine(QPointF(-20, 6), QPointF(24, 6));
             p.drawRoundedRect(QRectF(-14, 34, 32, 14), 3, 3);
             p.restore();
             return true;
         }},
        {"postcard",
         [](QPainter& p, const QStringList&) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0, 0, 0, 30));
             p.drawRect(QRectF(12, 22, 184, 120));
             shape(p, rectPath(6, 16, 184, 120, 3), hex("fffdf5"), 2.5);
             // The picture side: sea, sun and a sailing boat.
             QPainterPath pic = rectPath(14, 24, 84, 104, 2);
             p.save();
             p.setClipPath(pic);
             p.fillRect(QRectF(14, 24, 84, 64), hex("8fd3ff"));
             p.fillRect(QRectF(14, 88, 84, 40), hex("2f8fd6"));
             sun(p, {76, 46}, 10);
             p.restore();
             drawEmoji(p, "sailboat", QRectF(24, 58, 44, 44));
             p.setPen(QPen(QColor(0, 0, 0, 60), 2));
             p.setBrush(Qt::NoBrush);
             p.drawPath(pic);
             line(p, {108, 40}, {108, 124}, hex("c8c2b0"), 2);
             shape(p, rectPath(150, 26, 32, 38, 1), hex("ef6c57"), 2);
             drawEmoji(p, "red-heart", QRectF(156, 34, 20, 20));
             for (int i = 0; i < 3; ++i)
                 line(p, {118, 84.0 + i * 16}, {180, 84.0 + i * 16}, hex("9aa5b1"), 2);
             return true;
         }},
        {"pumpkin",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 142, 74);
             shape(p, rectPath(94, 14, 12, 26, 4), hex("5d8a2f"));
             const double xs[] = {62, 138, 78, 122, 100};
             const double rx[] = {38, 38, 36, 36, 34};
             for (int i = 0; i < 5; ++i)
                 shape(p, ellipsePath(xs[i], 90, rx[i], 52), i == 4 ? hex("ff9a2e") : hex("f5821f"));
             QPainterPath leaf;
             leaf.moveTo(106, 30);
             leaf.cubicTo(120, 10, 150, 14, 156, 24);
             leaf.cubicTo(140, 36, 120, 36, 106, 30);
             shape(p, leaf, hex("6cbf3a"), 2);
             return true;
         }},
        {"washer",
         [](QPainter& p, const QStringList&) {
             floorShadow(p, 100, 146, 62);
             shape(p, rectPath(42, 6, 116, 140, 8), hex("f4f6f9"), 3);
             line(p, {44, 32}, {156, 32}, hex("c9ced6"), 2);
             shape(p, ellipsePath(136, 19, 7, 7), hex("9aa5b1"), 1.5);
             shape(p, rectPath(54, 14, 40, 10, 3), hex("3a4a3a"), 1.5);
             shape(p, ellipsePath(100, 88, 44, 44), hex("b8c2cc"), 2.5);
             shape(p, ellipsePath(100, 88, 34, 34), hex("6fc3f7"), 2);
             p.save();
             QPainterPath door = ellipsePath(100, 88, 34, 34);
             p.setClipPath(door);
             shape(p, ellipsePath(88, 104, 16, 10), hex("e8453c"), 1.5);
             shape(p, ellipsePath(114, 100, 16, 10), hex("fdd835"), 1.5);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 255, 255, 160));
             for (auto q : {QPointF(90, 74), QPointF(104, 68), QPointF(114, 80), QPointF(84, 86)})
                 p.drawEllipse(q, 4, 4);
             p.restore();
             drawEmoji(p, "bubbles", QRectF(150, 0, 48, 48));
             return true;
         }},
    };
    return t;
}

const DrawingTable& table()
{
    static const DrawingTable t = [] {
        DrawingTable all = baseDrawings();
        addThingDrawings(all);
        addPeopleDrawings(all);
        addLivingDrawings(all);
        addHouseholdDrawings(all);
        addSceneDrawings(all);
        addObjectDrawings(all);
        addJobDrawings(all);
        return all;
    }();
    return t;
}

} // namespace

bool drawDrawing(QPainter& p, const QString& name, const QStringList& args, QString* error)
{
    const auto& t = table();
    const auto it = t.find(name);
    if (it == t.end()) {
        *error = "no drawing named " + name;
        return false;
    }
    p.setRenderHint(QPainter::Antialiasing);
    if (!it->second(p, args)) {
        *error = "drawing " + name + " cannot draw " + args.join(':');
        return false;
    }
    return true;
}
