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
} // namespace

QString findAppFolder(const QString& executableFolder)
{
    const QString own = withSlash(executableFolder);
    if (QFileInfo::exists(own + QStringLiteral("Words_f.txt")))
        return own;
    // The folder above the program's; the root is its own parent.
    const QString parent = own == u"/" ? own : withSlash(QFileInfo(own.chopped(1)).path());
    return parent + QStringLiteral("share/ludomot/");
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
    s.AppFolder = findAppFolder(executableFolder);
    s.SoundsFolder = s.AppFolder + QStringLiteral("Sounds/");
    s.PicturesFolder = s.AppFolder + QStringLiteral("Pictures/");
    resetSharedState();

    prepareSoundOutput();
    Menu& menu = windows().menu();
    menu.closeCover();
    menu.Timer1.setEnabled(true);
    menu.show();
}
