// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test environment of a test that opens the program's windows (the menu, the game screens,
// the dialogs they share, through the window registry): each case starts from fresh windows and
// a fresh set of the topic games, and leaves none behind.

#include "TestEnvironment.h"

struct WindowsTestEnvironment : TestEnvironment
{
    explicit WindowsTestEnvironment(const QString& appFolder = QStringLiteral(LUDOMOT_DATA_DIR));
    ~WindowsTestEnvironment() override;
};
