// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/Pictures.h"

#include "base/RegularFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

namespace {

// A photo from a phone is a few megabytes; a picture file beyond this is refused unread.
constexpr qint64 PictureFileSizeLimit = 100 * 1024 * 1024;
// Formats that decode straight to a smaller size (JPEG) cost little however large they are;
// the others are decoded whole first, four bytes a pixel.
constexpr qint64 ScaledDecodePixelLimit = 250'000'000;
constexpr qint64 WholeDecodePixelLimit = 50'000'000;
// Framing needs no more than twice the game picture each way.
constexpr int KeptLongSide = 2 * GamePictureSize.width();
constexpr int KeptShortSide = 2 * GamePictureSize.height();
constexpr int JpegQuality = 90;

QString shownName(const QString& path) { return QFileInfo(path).fileName(); }

} // namespace

ReadPicture readAnyPicture(const QString& path)
{
    const QString name = shownName(path);
    QFile file;
    if (!openRegularFile(file, path, PictureFileSizeLimit)) {
        if (QFileInfo(path).isFile() && QFileInfo(path).size() > PictureFileSizeLimit)
            return {{}, QStringLiteral("« %1 » est un fichier trop gros pour une image (plus de 100 Mo).").arg(name)};
        return {{}, QStringLiteral("« %1 » ne peut pas être ouvert.").arg(name)};
    }
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    // The size comes from the header alone: a picture far too large is refused before any
    // of it is decoded.
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    const bool scaledDecode = reader.supportsOption(QImageIOHandler::ScaledSize);
    if (size.isValid() && pixels > (scaledDecode ? ScaledDecodePixelLimit : WholeDecodePixelLimit)) {
        return {{},
                QStringLiteral("« %1 » est trop grande (%2 × %3 points) : choisissez une image plus petite.")
                    .arg(name)
                    .arg(size.width())
                    .arg(size.height())};
    }
    if (!reader.canRead() || size.isEmpty())
        return {{}, QStringLiteral("« %1 » n'est pas une image que ce programme sait lire.").arg(name)};
    // Whichever way the photo turns, its long side keeps KeptLongSide pixels and its short
    // side KeptShortSide.
    const int longSide = std::max(size.width(), size.height());
    const int shortSide = std::min(size.width(), size.height());
    const double factor = std::max(double(KeptLongSide) / longSide, double(KeptShortSide) / shortSide);
    if (factor < 1)
        reader.setScaledSize((QSizeF(size) * factor).toSize().expandedTo({1, 1}));
    QImage image = reader.read();
    if (image.isNull())
        return {{}, QStringLiteral("« %1 » n'a pas pu être lue : le fichier est peut-être abîmé.").arg(name)};
    return {std::move(image), {}};
}

QSizeF fillSlack(QSize sourceSize, double zoom)
{
    const QSizeF covering =
        QSizeF(sourceSize).scaled(GamePictureSize, Qt::KeepAspectRatioByExpanding) * std::clamp(zoom, 1.0, MaxZoom);
    return {covering.width() - GamePictureSize.width(), covering.height() - GamePictureSize.height()};
}

QImage framePicture(const QImage& source, Framing framing, QPointF focus, double zoom)
{
    QImage picture(GamePictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white); // the margins, and what shows through a transparent picture
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRectF target;
    if (framing == Framing::Fit) {
        const QSizeF fitted = QSizeF(source.size()).scaled(GamePictureSize, Qt::KeepAspectRatio);
        target = QRectF(
            QPointF((GamePictureSize.width() - fitted.width()) / 2, (GamePictureSize.height() - fitted.height()) / 2),
            fitted);
    } else {
        const QSizeF slack = fillSlack(source.size(), zoom);
        const double x = std::clamp(focus.x(), 0.0, 1.0);
        const double y = std::clamp(focus.y(), 0.0, 1.0);
        target = QRectF(QPointF(-slack.width() * x, -slack.height() * y), QSizeF(GamePictureSize) + slack);
    }
    painter.drawImage(target, source);
    painter.end();
    return picture;
}

QByteArray gameJpeg(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(JpegQuality);
    writer.write(picture);
    return bytes;
}
