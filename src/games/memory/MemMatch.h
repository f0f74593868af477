// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pairs memory game's box after a turn: a pair found or missed, and who plays next.

#include "dialogs/ResultBoxes.h"

class MemMatch : public ResultBox
{
    Q_OBJECT
public:
    MemMatch();
};
