// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speakers: each sound played through Qt Multimedia, a new one cutting off the one before.

#include "base/SoundOutput.h"

#include <QObject>
#include <vector>

class QSoundEffect;

// One fresh QSoundEffect per request: a reused one goes silent after a few plays on Qt 6.4.
//
// The audio library loads every sound in a thread of its own, and a sound object that goes
// waits until that thread has nothing left to load. A recording whose loading never ends (the
// library waits for ever for the rest of a sample cut in half) would make that wait last for
// ever: at the next change of sound, or at the exit. So a sound that has been cut off is
// deleted only once no sound is loading, and at the end of the program the sounds are left to
// the end of the process if one is loading still.
class MultimediaOutput : public QObject, public SoundOutput
{
public:
    // Loads silentSound at once: that wakes the audio back end before the first sound is due.
    explicit MultimediaOutput(const QString& silentSound);
    ~MultimediaOutput() override;

    void play(const QString& path) override;

private:
    QSoundEffect* load(const QString& path);
    bool anyLoading() const;
    // Deletes the sounds cut off, unless one sound is loading.
    void deleteCutOffWhenNoneLoads();

    QSoundEffect* m_current = nullptr;
    std::vector<QSoundEffect*> m_cutOff;
};
