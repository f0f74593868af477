// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowsTestEnvironment.h"

#include "app/Windows.h"

WindowsTestEnvironment::WindowsTestEnvironment(const QString& appFolder) : TestEnvironment(appFolder)
{
    windows().closeAll();
}

WindowsTestEnvironment::~WindowsTestEnvironment() { windows().closeAll(); }
