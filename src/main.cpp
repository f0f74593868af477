// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"
#include "app/Windows.h"
#include "base/Random.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ludomot"));
    QApplication::setDesktopFileName(QStringLiteral("org.ludomot.Ludomot"));
    substituteDesignFonts();
    randomize();

    startUp(QApplication::applicationDirPath());

    const int result = QApplication::exec();
    windows().closeAll();
    return result;
}
