# SPDX-License-Identifier: GPL-3.0-or-later
"""What a recording kept of its word: compared with a fresh rendering of it.

A recording is a stretch of the voice's rendering, levelled, with its edge
consonants lifted and its ends faded. Lined up with a fresh rendering (the
voice gives the same samples every time) and that rendering brought to the
recording's level, it must hold every stretch of the rendering that clearly
reaches the sound level (edges.SOUND_DB, by CLEARLY_DB): whatever lies
beyond either end of the recording is lost, and KEPT_AFTER_MS at least must
follow the last of it. Everything from its first vowel to its last must be
the voice's own samples, only scaled: the lift of the edge consonants may not
reach a vowel. And its edge consonants, found where they lie in the
rendering, must be within edges.AUDIBLE_DB of its loudest 50 ms.
"""

import numpy as np

from edges import AUDIBLE_DB, edge_levels, edge_stretches, shifted, sound_extent, vowel_span
from speech import CLEARLY_DB

# One 16-bit step, and the most a recording's vowels may differ from the
# rendering at its level: the rounding to 16 bits and the gain's own precision.
LSB = 1.0 / 32768
VOWEL_TOLERANCE_LSB = 2.0
# The room a recording keeps after the voice's last sound for its fading out.
KEPT_AFTER_MS = 120.0


def _offset(recording, rendering):
    """Where the recording's first sample lies in the rendering."""
    size = 1
    while size < len(recording) + len(rendering):
        size *= 2
    spectrum = np.fft.rfft(rendering, size) * np.conj(np.fft.rfft(recording, size))
    correlation = np.fft.irfft(spectrum, size)[:len(rendering)]
    return int(np.argmax(correlation))


def compare(recording, rendering, rate):
    """{'lost_start_ms', 'lost_end_ms', 'kept_after_ms', 'vowel_error_lsb', 'gain', 'offset'}
    of a recording against a fresh rendering of its word (float samples, the same rate)."""
    rec = np.asarray(recording, dtype=np.float64)
    ren = np.asarray(rendering, dtype=np.float64)
    ren = np.concatenate([ren, np.zeros(max(0, len(rec) - len(ren)))])
    offset = _offset(rec, ren)
    vowels = vowel_span(ren, rate)
    if vowels is None:
        raise ValueError("the rendering has no vowel")
    a, b = max(vowels[0], offset), min(vowels[1] + 1, offset + len(rec))
    if b <= a:
        return {"lost_start_ms": float("inf"), "lost_end_ms": float("inf"), "kept_after_ms": 0.0,
                "vowel_error_lsb": float("inf"), "gain": 0.0, "offset": offset}
    theirs, ours = ren[a:b], rec[a - offset:b - offset]
    gain = float(np.dot(theirs, ours) / np.dot(theirs, theirs))
    # The vowels lost at either end count as lost, not as changed.
    vowel_error = float(np.max(np.abs(ours - gain * theirs))) / LSB
    # A stretch counts when it reaches the sound level by more than the precision of the
    # gain found here, of the recording's 16 bits and of the margin the cut allows for them.
    first, last = sound_extent(gain * ren * 10 ** (-CLEARLY_DB / 20), rate)
    return {
        "lost_start_ms": max(0, offset - first) * 1000.0 / rate,
        "lost_end_ms": max(0, last - (offset + len(rec) - 1)) * 1000.0 / rate,
        "kept_after_ms": (offset + len(rec) - 1 - last) * 1000.0 / rate,
        "vowel_error_lsb": vowel_error,
        "gain": gain,
        "offset": offset,
    }


def problems(recording, rendering, rate, phones):
    """What is wrong with a recording against its rendering, in words; empty when nothing.
    Phones: the reading it speaks, whose edge consonants are measured where they lie in the
    rendering."""
    found = compare(recording, rendering, rate)
    said = []
    if found["lost_start_ms"] > 0:
        said.append("%.1f ms of the voice lost before its start" % found["lost_start_ms"])
    if found["lost_end_ms"] > 0:
        said.append("%.1f ms of the voice lost after its end" % found["lost_end_ms"])
    elif found["kept_after_ms"] < KEPT_AFTER_MS:
        said.append("ends %.1f ms after the voice's last sound, under %.0f" % (found["kept_after_ms"], KEPT_AFTER_MS))
    if found["vowel_error_lsb"] > VOWEL_TOLERANCE_LSB:
        said.append("its vowels differ from the voice's by %.0f steps" % found["vowel_error_lsb"])
    stretches = shifted(edge_stretches(np.asarray(rendering, dtype=np.float64), rate, phones),
                        -found["offset"], len(recording))
    for which, (consonant, under) in edge_levels(recording, rate, phones, stretches).items():
        if under > AUDIBLE_DB:
            said.append("its %s consonant [%s] lies %.1f dB under its peak" % (which, consonant, under))
    return said
