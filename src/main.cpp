// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/base/Random.h"
#include "shell/app/Startup.h"
#include "shell/app/Windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ludomot"));
    QApplication::setDesktopFileName(QStringLiteral("org.ludomot.Ludomot"));
    substituteDesignFonts();
    Randomize();

    startUp(QApplication::applicationDirPath());

    const int result = QApplication::exec();
    windows().closeAll();
    return result;
}
