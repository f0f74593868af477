#pragma once

#include <QString>

// The program's folder: the executable's own folder when it holds the catalogue (a build
// or a portable copy), otherwise the installed data folder ../share/ludomot/ beside it.
// Always ends in "/".
QString findAppFolder(const QString& executableFolder);

// Maps the font names the screens are designed with to the free fonts installed with us.
void substituteDesignFonts();

// Sets the folders and the defaults of the shared state, then opens the main menu.
void startUp(const QString& executableFolder);
