// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"
#include "app/Windows.h"
#include "base/QtTranslations.h"
#include "base/Random.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Qt's file dialog and key names in the desktop's language; the games' own words stay theirs.
    installQtTranslations(QLocale());
    QApplication::setApplicationName(QStringLiteral("Ludomot"));
    QApplication::setDesktopFileName(QStringLiteral("org.ludomot.Ludomot"));
    substituteDesignFonts();
    randomize();

    startUp(QApplication::applicationDirPath());

    const int result = QApplication::exec();
    windows().closeAll();
    return result;
}
