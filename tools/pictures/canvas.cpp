// SPDX-License-Identifier: GPL-3.0-or-later
// Emoji rendering, backgrounds and the recipe's picture sources.
#include "canvas.h"

#include <QFile>
#include <QHash>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <cmath>

namespace {

QString g_emojiFolder;

QByteArray emojiSvg(const QString& name)
{
    static QHash<QString, QByteArray> cache;
    auto it = cache.find(name);
    if (it != cache.end())
        return *it;
    QFile f(g_emojiFolder + "/" + name + ".svg");
    QByteArray data;
    if (f.open(QIODevice::ReadOnly))
        data = f.readAll();
    cache.insert(name, data);
    return data;
}

// Pastels for the topic backgrounds; neighbouring topics differ.
const QColor kPastels[] = {
    QColor(0xFF, 0xF3, 0xD6), QColor(0xE3, 0xF4, 0xFF), QColor(0xE8, 0xF8, 0xE4), QColor(0xFF, 0xE8, 0xEC),
    QColor(0xF0, 0xEA, 0xFF), QColor(0xFF, 0xF0, 0xE0), QColor(0xE2, 0xF7, 0xF4), QColor(0xFA, 0xF7, 0xDC),
};

// Design space of composite sources: 200 x 150 mapped onto the subject box.
void toDesignSpace(QPainter& p, const QRectF& subject)
{
    p.translate(subject.topLeft());
    p.scale(subject.width() / 200.0, subject.height() / 150.0);
}

struct Part
{
    QString name;
    QStringList recolour;
    double scale = 1.0;
};

// "name{aabbcc=ddeeff,...}@scale"
Part parsePart(QString text)
{
    Part part;
    const int at = text.lastIndexOf('@');
    if (at > 0 && !text.mid(at).contains('}')) {
        part.scale = text.mid(at + 1).toDouble();
        text.truncate(at);
    }
    const int brace = text.indexOf('{');
    if (brace > 0 && text.endsWith('}')) {
        part.recolour = text.mid(brace + 1, text.size() - brace - 2).split(',', Qt::SkipEmptyParts);
        text.truncate(brace);
    }
    part.name = text;
    return part;
}

// "part+part+..."
QList<Part> parseParts(const QString& text)
{
    QList<Part> parts;
    for (const QString& piece : text.split('+'))
        parts << parsePart(piece);
    return parts;
}

bool checkParts(const QList<Part>& parts, QString* error)
{
    for (const Part& part : parts) {
        if (!emojiExists(part.name)) {
            *error = "no emoji named " + part.name;
            return false;
        }
    }
    return true;
}

} // namespace

void setEmojiFolder(const QString& folder) { g_emojiFolder = folder; }

bool emojiExists(const QString& name) { return !emojiSvg(name).isEmpty(); }

void drawEmoji(QPainter& p, const QString& name, const QRectF& box, double opacity, const QStringList& recolour)
{
    QByteArray svg = emojiSvg(name);
    for (const QString& pair : recolour) {
        const QStringList two = pair.split('=');
        if (two.size() == 2)
            svg.replace(("#" + two[0].toLower()).toLatin1(), ("#" + two[1].toLower()).toLatin1());
    }
    QSvgRenderer renderer(svg);
    const double side = std::min(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    p.save();
    p.setOpacity(p.opacity() * opacity);
    renderer.render(&p, square);
    p.restore();
}

void paintBackground(QPainter& p, const QRectF& area, int topicIndex, const QRectF& fill)
{
    const QColor edge = kPastels[topicIndex % (sizeof kPastels / sizeof kPastels[0])];
    QRadialGradient g(area.center(), std::hypot(area.width(), area.height()) / 2);
    g.setColorAt(0.0, QColor(255, 255, 252));
    g.setColorAt(0.55, edge.lighter(103));
    g.setColorAt(1.0, edge.darker(103));
    p.fillRect(fill.isEmpty() ? area : fill, g);
}

QFont playfulFont(double pixelSize, bool bold)
{
    QFont f("Comic Neue");
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

bool drawSource(QPainter& p, const QString& source, const QRectF& subject, QString* error)
{
    const int colon = source.indexOf(':');
    const QString kind = source.left(colon);
    const QString rest = source.mid(colon + 1);
    p.save();
    toDesignSpace(p, subject);
    bool ok = true;
    if (kind == "emoji") {
        // One emoji, filling the height.
        const Part part = parsePart(rest);
        ok = checkParts({part}, error);
        if (ok)
            drawEmoji(p, part.name, QRectF(25, 0, 150, 150), 1.0, part.recolour);
    } else if (kind == "combo") {
        // A person or main thing, and the thing that names it in front.
        const QList<Part> parts = parseParts(rest);
        ok = parts.size() == 2 && checkParts(parts, error);
        if (ok) {
            drawEmoji(p, parts[0].name, QRectF(8, 2, 140, 140), 1.0, parts[0].recolour);
            drawEmoji(p, parts[1].name, QRectF(108, 58, 90, 90), 1.0, parts[1].recolour);
        }
    } else if (kind == "group") {
        // Several things of the same size in an overlapping row.
        const QList<Part> parts = parseParts(rest);
        ok = !parts.isEmpty() && checkParts(parts, error);
        if (ok) {
            // Larger groups overlap more, so that each member stays large.
            const int n = int(parts.size());
            const double step = n > 2 ? 0.55 : 0.72;
            const double s = std::min(150.0, 200.0 / (1 + step * (n - 1)));
            const double total = s + step * s * (n - 1);
            double x = (200 - total) / 2;
            for (const Part& part : parts) {
                drawEmoji(p, part.name, QRectF(x, 75 - s / 2, s, s), 1.0, part.recolour);
                x += step * s;
            }
        }
    } else if (kind == "vs") {
        // The thing named, bright, beside a faded thing it is compared with.
        const QList<Part> parts = parseParts(rest);
        ok = parts.size() == 2 && checkParts(parts, error);
        if (ok) {
            double a = 150 * parts[0].scale, b = 150 * parts[1].scale;
            const double gap = 6;
            const double fit = std::min(1.0, 200.0 / (a + b + gap));
            a *= fit;
            b *= fit;
            const double x0 = (200 - (a + b + gap)) / 2;
            drawEmoji(p, parts[0].name, QRectF(x0, 150 - a, a, a), 1.0, parts[0].recolour);
            drawEmoji(p, parts[1].name, QRectF(x0 + a + gap, 150 - b, b, b), 0.3, parts[1].recolour);
        }
    } else if (kind == "baby") {
        // A young animal in front of its faded parent.
        const QList<Part> parts = parseParts(rest);
        ok = parts.size() == 2 && checkParts(parts, error);
        if (ok) {
            drawEmoji(p, parts[0].name, QRectF(2, 4, 128, 128), 0.3, parts[0].recolour);
            drawEmoji(p, parts[1].name, QRectF(100, 52, 96, 96), 1.0, parts[1].recolour);
        }
    } else if (kind == "shop" || kind == "drawing") {
        QStringList args = rest.split(':');
        QString name = kind == "shop" ? QString("shop") : args.takeFirst();
        ok = drawDrawing(p, name, args, error);
    } else {
        *error = "unknown source kind " + kind;
        ok = false;
    }
    p.restore();
    return ok;
}
