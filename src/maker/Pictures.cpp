// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/Pictures.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

namespace {

// Framing needs no more than twice the game picture each way.
constexpr QSize KeptSize = GamePictureSize * 2;
constexpr int JpegQuality = 90;
// The kept picture is framed again and compressed once more: it loses next to nothing here.
constexpr int SourceJpegQuality = 95;

} // namespace

ReadPicture readAnyPicture(const QString& path, PictureFormats formats)
{
    DecodedPicture decoded =
        decodePicture(path, {.size = KeptSize, .fit = Qt::KeepAspectRatioByExpanding, .formats = formats});
    if (decoded.problem == PictureProblem::None)
        return {std::move(decoded.image), {}};
    const QString name = QFileInfo(path).fileName();
    switch (decoded.problem) {
    case PictureProblem::None:
    case PictureProblem::Missing: break;
    case PictureProblem::TooLarge:
        if (decoded.size.isValid()) {
            return {{},
                    QStringLiteral("« %1 » est trop grande (%2 × %3 points) : choisissez une image plus petite.")
                        .arg(name)
                        .arg(decoded.size.width())
                        .arg(decoded.size.height())};
        }
        return {{}, QStringLiteral("« %1 » est un fichier trop gros pour une image (plus de 64 Mo).").arg(name)};
    case PictureProblem::Unreadable:
        if (!QFileInfo(path).isFile())
            return {{}, QStringLiteral("« %1 » ne peut pas être ouvert.").arg(name)};
        if (decoded.format.isEmpty()) {
            return {{},
                    formats == PictureFormats::Games
                        ? QStringLiteral("« %1 » n'est pas une image que les jeux savent lire (JPEG, PNG ou BMP).")
                              .arg(name)
                        : QStringLiteral("« %1 » n'est pas une image que ce programme sait lire.").arg(name)};
        }
        return {{}, QStringLiteral("« %1 » n'a pas pu être lue : le fichier est peut-être abîmé.").arg(name)};
    }
    return {{}, QStringLiteral("« %1 » n'existe pas.").arg(name)};
}

QSizeF fillSlack(QSize sourceSize)
{
    const QSizeF covering = QSizeF(sourceSize).scaled(GamePictureSize, Qt::KeepAspectRatioByExpanding);
    return {covering.width() - GamePictureSize.width(), covering.height() - GamePictureSize.height()};
}

QImage framePicture(const QImage& source, Framing framing, QPointF focus)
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
        const QSizeF slack = fillSlack(source.size());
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

QByteArray sourcePictureFile(const QImage& source)
{
    if (source.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool transparent = source.hasAlphaChannel();
    QImageWriter writer(&buffer, transparent ? "png" : "jpeg");
    if (!transparent)
        writer.setQuality(SourceJpegQuality);
    writer.write(source);
    return bytes;
}
