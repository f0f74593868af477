// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/DataFolder.h"

#include <QDir>
#include <QFileInfo>

QString makerDataFolder(const QString& executableFolder)
{
    const QDir programFolder(executableFolder);
    if (QFileInfo::exists(programFolder.filePath(QStringLiteral("Words_f.txt"))))
        return QDir::cleanPath(programFolder.absolutePath()) + u'/';
    // Set by the build for the install layout it was configured with.
    return QDir::cleanPath(programFolder.absoluteFilePath(QStringLiteral(LUDOMOT_DATA_FROM_PROGRAM))) + u'/';
}
