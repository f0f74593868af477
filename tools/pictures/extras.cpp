// SPDX-License-Identifier: GPL-3.0-or-later
// The games' own pictures: card cover, player tiles, the hidden-picture
// card, the menu picture and the opening cover, the window icon and the
// jigsaw's twelve piece shapes.
#include "canvas.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// A small fixed pseudo-random sequence, so that every run draws the same.
struct Lcg
{
    std::uint32_t s;
    double next()
    {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1u << 24);
    }
};

void save(const QImage& img, const QString& path, const char* format, int quality = -1)
{
    if (!img.save(path, format, quality))
        std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
}

// Card back: warm sand-coloured stucco with a band of south-western steps.
QImage stucco(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    Lcg rnd{12345};
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const double n =
                rnd.next() * 26 - 13 + std::sin(x * 0.21 + y * 0.13) * 5 + std::sin(y * 0.37 - x * 0.05) * 4;
            img.setPixel(x, y,
                         qRgb(std::clamp(int(214 + n), 0, 255), std::clamp(int(168 + n), 0, 255),
                              std::clamp(int(122 + n), 0, 255)));
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor band(0x3f, 0x8f, 0x8c), edge(0xa4, 0x4a, 0x2c);
    p.setPen(QPen(edge, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6.5, 6.5, size.width() - 13, size.height() - 13));
    const double cy = size.height() / 2.0;
    for (int i = 0; i < 6; ++i) {
        const double cx = 18 + i * (size.width() - 36) / 5.0;
        QPolygonF d({QPointF(cx, cy - 14), QPointF(cx + 12, cy), QPointF(cx, cy + 14), QPointF(cx - 12, cy)});
        p.setPen(QPen(edge, 2));
        p.setBrush(band);
        p.drawPolygon(d);
    }
    p.setPen(QPen(edge, 2));
    p.drawLine(QPointF(12, cy - 22), QPointF(size.width() - 12, cy - 22));
    p.drawLine(QPointF(12, cy + 22), QPointF(size.width() - 12, cy + 22));
    return img.convertToFormat(QImage::Format_RGB888);
}

// A player's tile: the colour itself, with a soft raised edge.
QImage tile(QSize size, QColor c)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(c);
    QPainter p(&img);
    p.setPen(QPen(c.lighter(160), 4));
    p.drawLine(2, 2, size.width() - 3, 2);
    p.drawLine(2, 2, 2, size.height() - 3);
    p.setPen(QPen(c.darker(170), 4));
    p.drawLine(2, size.height() - 3, size.width() - 3, size.height() - 3);
    p.drawLine(size.width() - 3, 2, size.width() - 3, size.height() - 3);
    return img;
}

QPainterPath titlePath(const QString& text, double height, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, playfulFont(100), text);
    const QRectF b = path.boundingRect();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(height / b.height(), height / b.height());
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

// "Ludomot" with every letter in its own colour, a white rim and a shadow.
void drawTitle(QPainter& p, double height, QPointF centre)
{
    const QString name = "Ludomot";
    const QColor cols[] = {QColor(0xe8, 0x26, 0x2b), QColor(0xfb, 0x8c, 0x00), QColor(0xf4, 0xc4, 0x00),
                           QColor(0x2e, 0xa8, 0x4a), QColor(0x1e, 0x88, 0xe5), QColor(0x8e, 0x24, 0xaa),
                           QColor(0xd8, 0x1b, 0x60)};
    const QPainterPath whole = titlePath(name, height, centre);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPath(whole.translated(height * 0.04, height * 0.05));
    p.setPen(QPen(Qt::white, height * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(whole);
    // Colour letter by letter: each letter is clipped out of the whole word
    // by the horizontal extent of its own glyph.
    QFontMetricsF fm(playfulFont(100));
    const QRectF b = QPainterPath(whole).boundingRect();
    const double full = fm.horizontalAdvance(name);
    double x = 0;
    for (int i = 0; i < name.size(); ++i) {
        const double w = fm.horizontalAdvance(name.at(i));
        const double left = b.left() + b.width() * x / full - 2, right = b.left() + b.width() * (x + w) / full + 2;
        QPainterPath clip;
        clip.addRect(QRectF(left, b.top() - 20, right - left, b.height() + 40));
        p.setPen(QPen(cols[i].darker(140), height * 0.025));
        p.setBrush(cols[i]);
        p.drawPath(whole.intersected(clip));
        x += w;
    }
}

const char* kParade[] = {"red-apple",  "cat",        "soccer-ball", "sunflower",      "automobile", "guitar",
                         "teddy-bear", "elephant",   "croissant",   "rainbow",        "butterfly",  "house-with-garden",
                         "bicycle",    "strawberry", "owl",         "puzzle-piece",   "t-shirt",    "sun",
                         "dog",        "game-die",   "violin",      "lion",           "carrot",     "kite",
                         "rocket",     "ice-cream",  "frog",        "artist-palette", "tractor",    "penguin"};

QImage menuPicture()
{
    const QSize size(929, 687);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0xe6, 0xf6, 0xff));
    g.setColorAt(0.7, QColor(0xfd, 0xf6, 0xe3));
    g.setColorAt(1, QColor(0xd8, 0xf0, 0xc8));
    p.fillRect(img.rect(), g);
    // Soft confetti dots everywhere.
    Lcg rnd{2024};
    for (int i = 0; i < 140; ++i) {
        const QColor c = QColor::fromHsv(int(rnd.next() * 360), 90, 255, 120);
        const double r = 3 + rnd.next() * 6;
        const QPointF pt(rnd.next() * size.width(), rnd.next() * size.height());
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(pt, r, r);
    }
    // The seven games' buttons sit on the left (x 40..217, y 24..321) and the
    // right (x 712..881, y 24..233), the other three at the bottom left
    // (y 584..625): the title and the pictures keep to the space between.
    drawTitle(p, 82, QPointF(466, 100));
    struct Spot
    {
        double x, y, s;
    };
    const Spot spots[] = {{300, 220, 120}, {440, 240, 104}, {580, 215, 124}, {290, 362, 108}, {380, 370, 130},
                          {520, 365, 120}, {650, 345, 104}, {300, 490, 118}, {440, 505, 104}, {575, 490, 126},
                          {720, 470, 110}, {820, 560, 112}, {680, 600, 98},  {540, 610, 90}};
    int k = 0;
    for (const Spot& s : spots) {
        const char* name = kParade[(k * 7) % (sizeof kParade / sizeof kParade[0])];
        ++k;
        if (!emojiExists(name))
            continue;
        p.save();
        p.translate(s.x, s.y);
        p.rotate((k % 5 - 2) * 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 30));
        p.drawRoundedRect(QRectF(-s.s / 2 + 5, -s.s / 2 + 6, s.s, s.s), 16, 16);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-s.s / 2, -s.s / 2, s.s, s.s), 16, 16);
        drawEmoji(p, name, QRectF(-s.s * 0.4, -s.s * 0.4, s.s * 0.8, s.s * 0.8));
        p.restore();
    }
    return img;
}

// The opening cover: a title card that splits into four quarters.
QImage coverPicture()
{
    const QSize size(929, 687);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white); // the quarters meet on a half pixel
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Four coloured quarters with diagonal stripes, so the split is clear.
    const QColor quarters[] = {QColor(0xff, 0x6b, 0x5b), QColor(0x4d, 0x9d, 0xf5), QColor(0x55, 0xc2, 0x6a),
                               QColor(0xff, 0xc1, 0x2e)};
    for (int q = 0; q < 4; ++q) {
        const QRectF r((q % 2) * size.width() / 2.0, (q / 2) * size.height() / 2.0, size.width() / 2.0,
                       size.height() / 2.0);
        p.save();
        p.setClipRect(r);
        p.fillRect(r, quarters[q]);
        p.setPen(QPen(quarters[q].lighter(118), 22));
        for (double d = -700; d < 1700; d += 56)
            p.drawLine(QPointF(d, 0), QPointF(d - 700, 700));
        p.restore();
    }
    // Pictures scattered around the edges, one group per quarter.
    const char* corner[] = {"red-apple", "cat",        "soccer-ball", "guitar",
                            "sunflower", "teddy-bear", "automobile",  "elephant"};
    const QPointF spots[] = {{110, 110}, {300, 70},  {820, 110}, {630, 70},
                             {110, 580}, {300, 620}, {820, 580}, {630, 620}};
    for (int i = 0; i < 8; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(spots[i], 62, 62);
        drawEmoji(p, corner[i], QRectF(spots[i].x() - 44, spots[i].y() - 44, 88, 88));
    }
    // The title in a white rounded band across the middle.
    p.setPen(QPen(QColor(0x33, 0x33, 0x44), 6));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(QRectF(120, 223, 689, 240), 44, 44);
    drawTitle(p, 150, QPointF(464.5, 343.5));
    return img;
}

QImage icon(int side)
{
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 256.0, side / 256.0);
    QLinearGradient g(0, 0, 256, 256);
    g.setColorAt(0, QColor(0xff, 0x9a, 0x3c));
    g.setColorAt(1, QColor(0xe8, 0x3e, 0x8c));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    // A picture card and a speech bubble: a picture and its word.
    p.save();
    p.translate(112, 138);
    p.rotate(-8);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(QRectF(-74, -70, 150, 150), 22, 22);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-80, -76, 150, 150), 22, 22);
    drawEmoji(p, "red-apple", QRectF(-68, -64, 126, 126));
    p.restore();
    drawEmoji(p, "speech-balloon", QRectF(150, 18, 92, 92));
    return img;
}

// ---- Jigsaw pieces -------------------------------------------------------
// The picture (250 x 180) is cut into 4 columns and 3 rows. Corner points of
// the cut lines, then for each inner edge which piece carries the tab and how
// far its tip reaches; the shapes follow from these.
const QPointF kCorner[5][4] = {
    // x index 0..4, y index 0..3
    {{0, 0}, {0, 59}, {0, 120}, {0, 180}},         {{68, 0}, {68, 59}, {62, 120}, {62, 180}},
    {{123, 0}, {123, 59}, {123, 112}, {124, 180}}, {{187, 0}, {187, 60}, {187, 120}, {194, 180}},
    {{250, 0}, {250, 60}, {250, 120}, {250, 180}},
};

struct Edge
{
    int a, b;    // the two pieces, a left of / above b
    bool tabOnA; // the tab belongs to a (reaching into b) or to b
    double tip;  // x (vertical edge) or y (horizontal edge) of the tab's tip
};

// Vertical edges (between horizontal neighbours) and horizontal edges.
const Edge kVertical[] = {
    {0, 1, false, 48},  {1, 2, true, 142}, {2, 3, false, 166},  {4, 5, false, 43},    {5, 6, false, 103},
    {6, 7, false, 173}, {8, 9, true, 78},  {9, 10, false, 108}, {10, 11, false, 167},
};
const Edge kHorizontal[] = {
    {0, 4, false, 45}, {1, 5, false, 43},  {2, 6, true, 76},   {3, 7, false, 45},
    {4, 8, true, 132}, {5, 9, false, 106}, {6, 10, true, 135}, {7, 11, false, 101},
};

QPainterPath cellPolygon(int k)
{
    const int c = k % 4, r = k / 4;
    QPainterPath path;
    path.moveTo(kCorner[c][r]);
    path.lineTo(kCorner[c + 1][r]);
    path.lineTo(kCorner[c + 1][r + 1]);
    path.lineTo(kCorner[c][r + 1]);
    path.closeSubpath();
    return path;
}

// A tab: a neck and a round head, from the middle of the edge p0-p1 to tip.
QPainterPath tabShape(QPointF p0, QPointF p1, bool vertical, double tip)
{
    const QPointF mid = (p0 + p1) / 2;
    const double base = vertical ? mid.x() : mid.y();
    const double depth = tip - base; // signed
    const double len = std::abs(depth);
    const double r = std::min(len * 0.5, 11.0);
    const double neck = r * 0.95;
    QPainterPath t;
    if (vertical) {
        const double dir = depth > 0 ? 1 : -1;
        const QPointF head(tip - dir * r, mid.y());
        t.addEllipse(head, r, r);
        const double x0 = std::min(base - dir * 1.5, head.x()), x1 = std::max(base - dir * 1.5, head.x());
        t.addRect(QRectF(x0, mid.y() - neck / 2, x1 - x0, neck));
    } else {
        const double dir = depth > 0 ? 1 : -1;
        const QPointF head(mid.x(), tip - dir * r);
        t.addEllipse(head, r, r);
        const double y0 = std::min(base - dir * 1.5, head.y()), y1 = std::max(base - dir * 1.5, head.y());
        t.addRect(QRectF(mid.x() - neck / 2, y0, neck, y1 - y0));
    }
    t.setFillRule(Qt::WindingFill);
    return t.simplified();
}

QPainterPath pieceShape(int k)
{
    QPainterPath shapePath = cellPolygon(k);
    auto apply = [&](const Edge& e, QPointF p0, QPointF p1, bool vertical) {
        const int owner = e.tabOnA ? e.a : e.b;
        const int other = e.tabOnA ? e.b : e.a;
        if (k != owner && k != other)
            return;
        const QPainterPath tab = tabShape(p0, p1, vertical, e.tip);
        shapePath = k == owner ? shapePath.united(tab) : shapePath.subtracted(tab);
    };
    for (const Edge& e : kVertical) {
        const int c = e.b % 4, r = e.b / 4;
        apply(e, kCorner[c][r], kCorner[c][r + 1], true);
    }
    for (const Edge& e : kHorizontal) {
        const int c = e.b % 4, r = e.b / 4;
        apply(e, kCorner[c][r], kCorner[c + 1][r], false);
    }
    return shapePath.simplified();
}

// Places and sizes of the covers and outlines in the 250 x 180 picture.
struct Place
{
    double x, y;
    int w, h;
};
const Place kCoverPlace[12] = {
    {0, 0, 68, 59},    {48, 0, 94, 59},   {123.2, 0, 64, 76}, {166, 0, 84, 60},  {0, 45, 68, 87},    {43, 43, 80, 77},
    {103, 60, 84, 75}, {173, 45, 77, 75}, {0, 120, 78, 60},   {62, 106, 62, 74}, {108, 112, 86, 68}, {167, 101, 83, 79},
};
const Place kOutlinePlace[12] = {
    {0, 0, 68, 59},    {48, 0, 94, 59},   {123, 0, 64, 76}, {166, 0, 84, 60},  {0, 45, 68, 87},    {43, 43, 80, 77},
    {103, 60, 84, 75}, {173, 45, 77, 75}, {0, 120, 78, 60}, {62, 106, 62, 74}, {108, 112, 87, 68}, {167, 101, 83, 79},
};

void makeJigsaw(const QDir& out)
{
    QImage lines(250, 180, QImage::Format_ARGB32);
    lines.fill(Qt::transparent);
    QPainter all(&lines);
    all.setRenderHint(QPainter::Antialiasing);
    const QPen outline(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (int k = 0; k < 12; ++k) {
        const QPainterPath s = pieceShape(k);
        const QRectF b = s.boundingRect();
        const Place& c = kCoverPlace[k];
        if (std::abs(b.left() - c.x) > 1.5 || std::abs(b.top() - c.y) > 1.5 || std::abs(b.width() - c.w) > 1.5
            || std::abs(b.height() - c.h) > 1.5)
            std::fprintf(stderr, "picgen: jigsaw piece %d spans %.1f,%.1f %.1fx%.1f, place is %.1f,%.1f %dx%d\n", k,
                         b.left(), b.top(), b.width(), b.height(), c.x, c.y, c.w, c.h);
        QImage cover(c.w, c.h, QImage::Format_ARGB32);
        cover.fill(Qt::transparent);
        {
            QPainter p(&cover);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(-c.x, -c.y);
            p.setPen(QPen(QColor(0, 192, 0), 1.0));
            p.setBrush(QColor(0, 192, 0));
            p.drawPath(s);
        }
        save(cover, out.filePath(QString("jigsaw_cover%1.png").arg(k)), "PNG");
        const Place& o = kOutlinePlace[k];
        QImage piece(o.w, o.h, QImage::Format_ARGB32);
        piece.fill(Qt::transparent);
        {
            QPainter p(&piece);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(-o.x, -o.y);
            p.setPen(outline);
            p.setBrush(Qt::NoBrush);
            p.drawPath(s);
        }
        save(piece, out.filePath(QString("jigsaw_piece%1.png").arg(k)), "PNG");
        all.setPen(outline);
        all.setBrush(Qt::NoBrush);
        all.drawPath(s);
    }
    all.end();
    save(lines, out.filePath("jigsaw_lines.png"), "PNG");
}

} // namespace

void makeExtras(const QString& picturesDir, const QString& iconsDir)
{
    QDir().mkpath(picturesDir);
    const QDir out(picturesDir);
    const QSize square(186, 140);
    save(stucco(square), out.filePath("santa fe stucco.bmp"), "BMP");
    save(tile(square, QColor(0, 0, 255)), out.filePath("blue.jpg"), "JPG", 95);
    save(tile(square, QColor(255, 0, 0)), out.filePath("red.jpg"), "JPG", 95);
    {
        QImage q(250, 180, QImage::Format_RGB32);
        q.fill(Qt::white);
        QPainter p(&q);
        p.setRenderHint(QPainter::Antialiasing);
        paintBackground(p, QRectF(0, 0, 250, 180), 4);
        drawEmoji(p, "red-question-mark", QRectF(50, 16, 150, 148));
        p.end();
        save(q, out.filePath("question_mark.jpg"), "JPG", 90);
    }
    save(menuPicture(), out.filePath("menu.jpg"), "JPG", 90);
    save(coverPicture(), out.filePath("cover.jpg"), "JPG", 90);
    save(icon(256), out.filePath("icon.png"), "PNG");
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QString("%1/hicolor/%2x%2/apps").arg(iconsDir).arg(side);
        QDir().mkpath(dir);
        save(icon(side), dir + "/ludomot.png", "PNG");
    }
    makeJigsaw(out);
    std::printf("picgen: games' pictures written to %s\n", qPrintable(out.path()));
}
