// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every sound of the program is a WAV file played asynchronously; a new sound cuts off the
// one playing. A file that cannot be opened, or that is no plain PCM WAV recording whose
// header agrees with the file, is skipped in silence.

#include "base/SoundOutput.h"

#include <QByteArray>
#include <QString>

// Plays SoundsFolder + name ("dingdong.wav", "Farm/Farm3.wav").
void playSound(const QString& name);
// Plays the file at path as given (a user's word recording).
void playSoundFile(const QString& path);
// Cuts off whatever is playing by playing the silent "Blank.wav".
void stopSound();
// An effect sound (cheers, bleeps, jingles) from the sounds folder, played only while the
// sound effects are switched on; spoken words never depend on that switch.
void playEffect(const QString& name);

// head: the start of a WAV file (its first 64 KiB hold every header), fileSize: the whole
// file's size. True when the audio library can play it to its end: a plain PCM recording whose
// header agrees with the file and whose data holds whole frames.
bool isPlayableWave(const QByteArray& head, qint64 fileSize);

// Copies the recording at from to a new file at to, when it is one that can be played (a regular
// file within the size a recording may have, holding a playable WAV); false, with nothing left
// at to, when it is not or the copy fails.
bool copyPlayableWave(const QString& from, const QString& to);

// Where sounds go (SoundOutput); nullptr gives back the real output.
void setSoundOutput(SoundOutput* output);

// Creates the real audio objects early: the first sound after start-up is then on time.
void prepareSoundOutput();
