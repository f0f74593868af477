// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/SharedState.h"

namespace {
SharedState theState;
}

SharedState& state() { return theState; }

void resetSharedState()
{
    const SharedState fresh;
    const QString app = theState.AppFolder;
    const QString sounds = theState.SoundsFolder;
    const QString pictures = theState.PicturesFolder;
    theState = fresh;
    theState.AppFolder = app;
    theState.SoundsFolder = sounds;
    theState.PicturesFolder = pictures;
}
