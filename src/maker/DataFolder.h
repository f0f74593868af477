// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The games' data folder as the list maker finds it: its own folder when that holds the
// catalogue (a copy that carries its data), otherwise the folder the build installs the data
// in, by its path from the program's folder. Ends in "/".
QString makerDataFolder(const QString& executableFolder);
