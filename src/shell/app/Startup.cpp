#include "shell/app/Startup.h"

#include "shell/app/MainMenu.h"
#include "shell/base/SharedState.h"
#include "shell/base/Sound.h"
#include "shell/app/Windows.h"

#include <QFileInfo>
#include <QFont>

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

void substituteDesignFonts()
{
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}

void startUp(const QString& executableFolder)
{
    SharedState& s = state();
    s.AppFolder = findAppFolder(executableFolder, installedDataFromProgram());
    s.SoundsFolder = s.AppFolder + QStringLiteral("Sounds/");
    s.PicturesFolder = s.AppFolder + QStringLiteral("Pictures/");
    resetSharedState();

    prepareSoundOutput();
    Menu& menu = windows().menu();
    menu.closeCover();
    menu.Timer1.setEnabled(true);
    menu.show();
}
