// SPDX-License-Identifier: GPL-3.0-or-later
// The word-list maker: a teacher's lists for the games, with pictures and their own voice.

#include "base/ProgramFolder.h"
#include "base/QtTranslations.h"
#include "base/SharedState.h"
#include "base/Sound.h"
#include "maker/MakerWindow.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Qt's file dialogs, the buttons of its boxes and the key names in the menus in the
    // desktop's language.
    installQtTranslations(QLocale());
    QApplication::setApplicationName(QStringLiteral("Ludomot – Listes de mots"));
    QApplication::setDesktopFileName(QStringLiteral("org.ludomot.Ludomot.Listes"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("ludomot-listes")));

    const QString dataFolder = findAppFolder(QApplication::applicationDirPath(), installedDataFromProgram());
    // The recordings are heard through the games' sound output, which cuts one off with the
    // silence of the games' sounds folder.
    state().SoundsFolder = dataFolder + QStringLiteral("Sounds/");

    MakerWindow window(dataFolder, desktopPrompts());
    window.show();
    // A list left unsaved by a maker that stopped is offered first; else a list named on the
    // command line (as a file manager passes it) opens at once.
    const QStringList arguments = QApplication::arguments();
    if (!window.offerRecovery() && arguments.size() > 1)
        window.openListAt(arguments.at(1));
    return QApplication::exec();
}
