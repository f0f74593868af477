#include "shell/SharedState.h"
#include "shell/Random.h"
#include "shell/Startup.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ludomot"));
    QApplication::setDesktopFileName(QStringLiteral("ludomot"));
    substituteDesignFonts();
    Randomize();

    startUp(QApplication::applicationDirPath());
    QApplication::setWindowIcon(QIcon(state().PicturesFolder + QStringLiteral("icon.png")));

    const int result = QApplication::exec();
    windows().closeAll();
    return result;
}
