// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's folder: the executable's own folder when it holds the catalogue (a portable
// copy), otherwise the folder at dataFromProgram, a path relative to the executable's folder
// ("../share/ludomot"), as in an installed copy or a build tree. Always ends in "/".
QString findAppFolder(const QString& executableFolder, const QString& dataFromProgram);

// The path from the installed program's folder to its data folder in the install layout this
// build was configured for: "../share/ludomot" for bin/ and share/ludomot/,
// "../share/games/ludomot" for games/ and share/games/ludomot/.
QString installedDataFromProgram();

// Maps the font names the screens are designed with to the free fonts installed with us.
void substituteDesignFonts();

// Sets the folders and the defaults of the shared state, then opens the main menu.
void startUp(const QString& executableFolder);
