// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the games' data is, for both programs (the games and the list maker): beside the
// program when its folder holds the catalogue (a portable copy), otherwise at the path from
// the program's folder to the data folder of the install layout the build was configured for,
// as in an installed copy or a build tree.

#include <QString>

// The data folder of the program in executableFolder: that folder itself when it holds the
// catalogue "Words_f.txt", otherwise the folder at dataFromProgram, a path relative to it
// ("../share/ludomot"). Always ends in "/".
QString findAppFolder(const QString& executableFolder, const QString& dataFromProgram);

// The path from the installed program's folder to its data folder in the install layout this
// build was configured for: "../share/ludomot" for bin/ and share/ludomot/,
// "../share/games/ludomot" for games/ and share/games/ludomot/.
QString installedDataFromProgram();
