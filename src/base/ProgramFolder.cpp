// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ProgramFolder.h"

#include <QFileInfo>

namespace {

QString withSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// The folder above folder (which ends in "/"); the root is its own parent.
QString parentOf(const QString& folder)
{
    return folder == u"/" ? folder : withSlash(QFileInfo(folder.chopped(1)).path());
}

} // namespace

QString findAppFolder(const QString& executableFolder, const QString& dataFromProgram)
{
    QString folder = withSlash(executableFolder);
    if (QFileInfo::exists(folder + QStringLiteral("Words_f.txt")))
        return folder;
    for (const QString& step : dataFromProgram.split(u'/', Qt::SkipEmptyParts)) {
        if (step == u"..")
            folder = parentOf(folder);
        else if (step != u".")
            folder += step + u'/';
    }
    return folder;
}

QString installedDataFromProgram()
{
    // Computed by the build for the install layout it was configured with.
    return QStringLiteral(LUDOMOT_DATA_FROM_PROGRAM);
}
