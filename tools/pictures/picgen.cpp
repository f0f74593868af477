// SPDX-License-Identifier: GPL-3.0-or-later
// picgen: renders Ludomot's pictures.
//
//   picgen words  <recipe.tsv> <emoji-folder> <Pictures-folder> [folder...]
//   picgen extras <emoji-folder> <Pictures-folder> <icons-folder>
//   picgen sheets <recipe.tsv> <Pictures-folder> <sheets-folder> [folder...]
//   picgen card-sheets <recipe.tsv> <Pictures-folder> <sheets-folder> [folder...]
//
// "words" draws every word picture (<F>/<F><n>.jpg, 250 x 180) and its card
// version (<F>/<F><n>a.jpg, 184 x 138, the whole picture fitted) from the recipe; "extras" draws the
// games' own pictures; "sheets" lays the word pictures out with their words
// on PNG pages for review ("card-sheets" the cards) (only the topics named, when some are). The output
// depends on nothing but the inputs.
#include "canvas.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

void makeExtras(const QString& picturesDir, const QString& iconsDir);

namespace {

struct Entry
{
    QString folder;
    int number = 0;
    QString word;
    QString source;
    int topic = 0;
};

constexpr QSize kPicture(250, 180);
constexpr QSize kCard(184, 138);

QList<Entry> readRecipe(const QString& path, QString* error)
{
    QList<Entry> entries;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = "cannot read " + path;
        return {};
    }
    QStringList folders;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNo;
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QStringList cols = line.split('\t');
        if (cols.size() != 4) {
            *error = QString("%1:%2: want 4 tab-separated columns").arg(path).arg(lineNo);
            return {};
        }
        Entry e{cols[0], cols[1].toInt(), cols[2], cols[3].trimmed(), 0};
        if (!folders.contains(e.folder))
            folders << e.folder;
        e.topic = int(folders.indexOf(e.folder));
        entries << e;
    }
    return entries;
}

// The word picture: the subject box is 4:3 and takes 86% of the height, in the middle.
QImage render(const Entry& e, QString* error)
{
    QImage img(kPicture, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area(QPointF(0, 0), kPicture);
    paintBackground(p, area, e.topic);
    const double h = kPicture.height() * 0.86;
    const double w = h * 4 / 3;
    const QRectF subject((kPicture.width() - w) / 2, (kPicture.height() - h) / 2, w, h);
    if (!drawSource(p, e.source, subject, error))
        return {};
    return img;
}

// The card: the whole word picture fitted to the card's width, its background carried on
// above and below it into the card's taller shape, so that nothing of the picture is cut.
// Drawn at twice the size and made smaller in one smooth step.
QImage renderCard(const Entry& e, QString* error)
{
    constexpr int kScale = 2;
    const double tall = double(kPicture.width()) * kCard.height() / kCard.width();
    const double margin = (tall - kPicture.height()) / 2;
    QImage img(kPicture.width() * kScale, qRound(tall * kScale), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(kScale, kScale);
        p.translate(0, margin);
        const QRectF area(QPointF(0, 0), kPicture);
        paintBackground(p, area, e.topic, area.adjusted(0, -margin, 0, margin));
        const double h = kPicture.height() * 0.86;
        const double w = h * 4 / 3;
        const QRectF subject((kPicture.width() - w) / 2, (kPicture.height() - h) / 2, w, h);
        if (!drawSource(p, e.source, subject, error))
            return {};
    }
    return img.scaled(kCard, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Reads the recipe, saying what is wrong with it when it cannot be used.
bool loadRecipe(const QString& path, QList<Entry>& entries)
{
    QString error;
    entries = readRecipe(path, &error);
    if (error.isEmpty())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return false;
}

int words(const QStringList& args)
{
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: picgen words <recipe> <emoji-folder> <Pictures-folder> [folder...]\n");
        return 2;
    }
    QList<Entry> entries;
    if (!loadRecipe(args[0], entries))
        return 1;
    setEmojiFolder(args[1]);
    const QDir out(args[2]);
    const QStringList only = args.mid(3);
    int failures = 0, written = 0;
    for (const Entry& e : entries) {
        if (!only.isEmpty() && !only.contains(e.folder))
            continue;
        out.mkpath(e.folder);
        const QString base = out.filePath(e.folder + "/" + e.folder + QString::number(e.number));
        QString why;
        const QImage big = render(e, &why);
        const QImage card = why.isEmpty() ? renderCard(e, &why) : QImage();
        if (!why.isEmpty()) {
            std::fprintf(stderr, "%s %d (%s): %s\n", qPrintable(e.folder), e.number, qPrintable(e.word),
                         qPrintable(why));
            ++failures;
            continue;
        }
        big.save(base + ".jpg", "JPG", 90);
        card.save(base + "a.jpg", "JPG", 90);
        ++written;
    }
    std::printf("picgen: %d word pictures written, %d failed\n", written, failures);
    return failures ? 1 : 0;
}

// Pages of 9 columns (the words of a topic) and 10 rows (topics): the word pictures, or the
// cards.
int sheets(const QStringList& args, bool cards)
{
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: picgen sheets <recipe> <Pictures-folder> <sheets-folder> [folder...]\n");
        return 2;
    }
    QList<Entry> entries;
    if (!loadRecipe(args[0], entries))
        return 1;
    // With a list of folders, only those topics, one row after the other.
    const QStringList only = args.mid(3);
    if (!only.isEmpty()) {
        QList<Entry> chosen;
        for (Entry e : entries) {
            if (only.contains(e.folder)) {
                e.topic = chosen.isEmpty() ? 0 : chosen.last().topic + (chosen.last().folder != e.folder);
                chosen << e;
            }
        }
        entries = chosen;
    }
    const QDir pics(args[1]);
    QDir().mkpath(args[2]);
    const QDir out(args[2]);
    const int cols = 9, rows = 10, cellW = 262, cellH = 218, head = 24;
    const int topics = entries.isEmpty() ? 0 : entries.last().topic + 1;
    int page = 0;
    for (int first = 0; first < topics; first += rows, ++page) {
        const int shown = std::min(rows, topics - first);
        QImage sheet(cols * cellW + 8, shown * (cellH + head) + 8, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        p.setRenderHint(QPainter::Antialiasing);
        for (const Entry& e : entries) {
            const int row = e.topic - first;
            if (row < 0 || row >= rows)
                continue;
            const int x = 4 + e.number * cellW, y = 4 + row * (cellH + head);
            if (e.number == 0) {
                p.setPen(QColor(0x80, 0x20, 0x20));
                p.setFont(playfulFont(18));
                p.drawText(QRect(4, y, cols * cellW, head), Qt::AlignLeft | Qt::AlignVCenter,
                           QString("%1  (topic %2)").arg(e.folder).arg(e.topic));
            }
            const QString name = e.folder + "/" + e.folder + QString::number(e.number) + (cards ? "a.jpg" : ".jpg");
            const QImage img(pics.filePath(name));
            const QRect cell(x + 6, y + head, cards ? kCard.width() : kPicture.width(),
                             cards ? kCard.height() : kPicture.height());
            if (img.isNull())
                p.fillRect(cell, Qt::red);
            else
                p.drawImage(cell.topLeft(), img);
            p.setPen(Qt::black);
            p.setFont(playfulFont(19));
            p.drawText(QRect(x, y + head + 180, cellW, cellH - 180), Qt::AlignCenter, e.word);
        }
        p.end();
        sheet.save(out.filePath(QString(cards ? "cards-%1.png" : "sheet-%1.png").arg(page + 1)), "PNG");
    }
    std::printf("picgen: %d contact sheets in %s\n", page, qPrintable(out.path()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString mode = args.isEmpty() ? QString() : args.takeFirst();
    if (mode == "words")
        return words(args);
    if (mode == "sheets" || mode == "card-sheets")
        return sheets(args, mode == "card-sheets");
    if (mode == "extras" && args.size() == 3) {
        setEmojiFolder(args[0]);
        makeExtras(args[1], args[2]);
        return 0;
    }
    std::fprintf(stderr, "usage: picgen words|extras|sheets ...\n");
    return 2;
}
