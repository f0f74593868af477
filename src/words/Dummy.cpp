#include "words/Dummy.h"

#include "shell/Geometry.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

Dummy::Dummy() : Picture1(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Form1"));
    geometry::place(Picture1, 240, 240, 3855, 2535);
}

bool Dummy::loadPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    Picture1->setPixmap(QPixmap::fromImage(image));
    return true;
}

void Dummy::clearPicture() { Picture1->clear(); }
