// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Maps the font names the screens are designed with to the free fonts installed with us.
void substituteDesignFonts();

// Sets the folders and the defaults of the shared state, then opens the main menu.
void startUp(const QString& executableFolder);
