// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where sounds go. The program plays them through Qt Multimedia; tests listen in.

#include <QString>

class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString& path) = 0;
};
