// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Snap's judgement of a snap: who was right and who takes the pot. "Continue" lets play go on.

#include "dialogs/ResultBoxes.h"

class WinPoints : public ResultBox
{
    Q_OBJECT
public:
    WinPoints();

Q_SIGNALS:
    // "Continue": the game resumes its play, then the box closes.
    void continued();

protected:
    void showEvent(QShowEvent* event) override;
};
