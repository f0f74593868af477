// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/base/SharedState.h"
#include "shell/base/Random.h"
#include "shell/app/Startup.h"
#include "shell/app/Windows.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ludomot"));
    QApplication::setDesktopFileName(QStringLiteral("org.ludomot.Ludomot"));
    substituteDesignFonts();
    Randomize();

    startUp(QApplication::applicationDirPath());
    QApplication::setWindowIcon(QIcon(state().PicturesFolder + QStringLiteral("icon.png")));

    const int result = QApplication::exec();
    windows().closeAll();
    return result;
}
