#include "words/PictureCheck.h"

#include <QImageReader>

bool pictureLoads(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return !reader.read().isNull();
}
