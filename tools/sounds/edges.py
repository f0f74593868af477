# SPDX-License-Identifier: GPL-3.0-or-later
"""Where a recording's speech begins and ends, and how loud the consonants at
its two edges are.

The end of speech is the voice's own last sound: the last 5 ms stretch whose
level reaches SOUND_DB (-75 dBFS), well under Pico's final releases (a final
[t] is a burst at -58 to -68 dBFS 70 to 110 ms after the vowel, a final [s]
fades out from -57 dBFS). The start is the first such stretch.

A word's edge consonants are the first and the last phoneme of its reading
when they are consonants (a reading that begins or ends on a vowel has none
at that edge). The voice's vowels are the voiced frames (a clear pitch
period) within VOWEL_RANGE_DB of the word's loudest 20 ms. The opening
consonant is the sound that leads into the first vowel; the closing one is
the sound after the last vowel up to the next quiet of GAP_S, or for a stop
up to the end of its release, the loudest sound after its closure. These
stretches are found in the voice's rendering, by a measure of sound that no
gain changes, and carried over to the recording. A consonant's level is
that of its loudest 20 ms, taken over the EDGE_S that lie at the word's edge
(a long [s] or [f] is heard first, or last, by its outer part), against the
word's loudest 50 ms: a consonant more than AUDIBLE_DB under that is lost in
a classroom, and the generator lifts those more than LIFT_TO_DB under
(lift_edges).
"""

import numpy as np

from measure import SOUND_DB, SOUND_WINDOW_S, speech_bounds

VOWEL_RANGE_DB = 25.0
VOICED_CORRELATION = 0.5
PITCH_HZ = (70.0, 400.0)
FRAME_S = 0.020
HOP_S = 0.005
EDGE_S = 0.100
PEAK_WINDOW_S = 0.050
AUDIBLE_DB = 30.0
# The level a consonant is lifted toward when it lies further under the peak than
# this (a margin under AUDIBLE_DB), and the most any moment of it is lifted.
LIFT_TO_DB = 27.0
MOST_LIFT_DB = 30.0
LIFT_RAMP_S = 0.010
LIFT_FLOOR_DB = -85.0

VOWELS = frozenset("a e E i o O u y 2 9 @ A~ E~ O~ 9~".split())


def _db(power):
    return 10.0 * np.log10(np.maximum(power, 1e-20))


def window_levels(samples, rate, window_s, hop_s=None):
    """(starts, dB) of the RMS level of every window_s stretch, every hop_s."""
    x = np.asarray(samples, dtype=np.float64)
    size = max(1, int(round(window_s * rate)))
    hop = max(1, int(round((hop_s or window_s) * rate)))
    if len(x) < size:
        return np.array([0]), np.array([_db(np.mean(x * x) if len(x) else 0.0)])
    sums = np.concatenate(([0.0], np.cumsum(x * x)))
    starts = np.arange(0, len(x) - size + 1, hop)
    return starts, _db((sums[starts + size] - sums[starts]) / size)


def sound_extent(samples, rate):
    """(first, last) sample of the stretches that reach SOUND_DB; None when there is none."""
    return speech_bounds(samples, rate)


def loudest_db(samples, rate, window_s=PEAK_WINDOW_S):
    return float(window_levels(samples, rate, window_s, 0.001)[1].max())


def vowel_span(samples, rate):
    """(first, last) sample of the frames that sound like a vowel; None when none does.

    A frame is voiced when its autocorrelation, at some lag of a pitch period, reaches
    VOICED_CORRELATION of its energy (all frames at once, through the FFT)."""
    x = np.asarray(samples, dtype=np.float64)
    size = int(round(FRAME_S * rate))
    if len(x) < size:
        return None
    starts, levels = window_levels(x, rate, FRAME_S, HOP_S)
    loud = starts[levels >= levels.max() - VOWEL_RANGE_DB]
    frames = x[loud[:, None] + np.arange(size)[None, :]]
    frames = frames - frames.mean(axis=1, keepdims=True)
    n = 1
    while n < 2 * size:
        n *= 2
    correlation = np.fft.irfft(np.abs(np.fft.rfft(frames, n, axis=1)) ** 2, n, axis=1)
    low, high = int(rate / PITCH_HZ[1]), min(int(rate / PITCH_HZ[0]), size - 2)
    energy = correlation[:, 0]
    best = correlation[:, low:high].max(axis=1)
    voiced = loud[(energy > 0) & (best >= VOICED_CORRELATION * energy)]
    if not len(voiced):
        return None
    return int(voiced[0]), int(voiced[-1]) + size - 1


def consonant_edges(phones):
    """(first consonant or None, last consonant or None) of a reading's phonemes."""
    sounds = [p for p in phones if p != " "]
    first = sounds[0] if sounds and sounds[0] not in VOWELS else None
    last = sounds[-1] if sounds and sounds[-1] not in VOWELS else None
    return first, last


STOPS = frozenset("p t k b d g".split())
# Quiet at least this long ends a consonant; a stop's closure is such a quiet, and its
# release is the loudest sound after it (Pico's faint noise further off is quieter).
GAP_S = 0.015
RUN_FLOOR_DB = 63.0
RELEASE_WITHIN_S = 0.300


def _sound_runs(samples, rate, lo, hi):
    """[(start, end)] of the stretches from lo to hi that sound, in SOUND_WINDOW_S steps,
    those apart by less than GAP_S joined. Sound here is what lies within RUN_FLOOR_DB of
    the loudest 50 ms (at the common loudness, SOUND_DB): a measure that no gain changes,
    so the stretches found in a rendering and in its recording are the same."""
    size = int(round(SOUND_WINDOW_S * rate))
    gap = int(round(GAP_S * rate))
    floor = loudest_db(samples, rate) - RUN_FLOOR_DB
    starts, levels = window_levels(samples[lo:hi], rate, SOUND_WINDOW_S)
    runs = []
    for start, level in zip(starts, levels):
        if level < floor:
            continue
        a = lo + int(start)
        if runs and a - runs[-1][1] < gap:
            runs[-1][1] = a + size
        else:
            runs.append([a, a + size])
    return [tuple(r) for r in runs]


def edge_stretches(samples, rate, phones):
    """{'first': (start, end), 'last': (start, end)} of the sample stretches that hold the
    edge consonants the reading has (end excluded). The opening one runs from the start of
    the sound that leads into the first vowel; the closing one from the last vowel to the
    end of the sound that follows it, or for a stop, of the release after its closure.
    Pico's faint noise further off, after a longer quiet, belongs to neither."""
    x = np.asarray(samples, dtype=np.float64)
    vowels = vowel_span(x, rate)
    first, last = consonant_edges(phones)
    stretches = {}
    if vowels is None:
        return stretches
    if first:
        before = _sound_runs(x, rate, 0, vowels[0])
        start = before[-1][0] if before else vowels[0]
        stretches["first"] = (min(start, vowels[0] - 1), vowels[0])
    if last:
        after = _sound_runs(x, rate, vowels[1] + 1, len(x))
        if not after:
            end = vowels[1] + 2
        elif last in STOPS and len(after) > 1:
            within = [r for r in after[1:] if r[0] - vowels[1] <= RELEASE_WITHIN_S * rate] or after[1:2]
            release = max(within, key=lambda r: float(np.max(window_levels(x[r[0]:r[1]], rate, SOUND_WINDOW_S)[1])))
            end = release[1]
        else:
            end = after[0][1]
        stretches["last"] = (vowels[1] + 1, end)
    return stretches


def _edge_window(stretch, which, rate):
    """The EDGE_S at the word's edge whose loudest 20 ms is the consonant's level. A
    consonant whose stretch is shorter runs on into the voiced sound after it (an [l], a
    [b] voiced from its start), which is measured with it."""
    start, end = stretch
    edge = int(round(EDGE_S * rate))
    if which == "first":
        return start, start + edge
    return max(0, end - edge), end


def edge_levels(samples, rate, phones, stretches):
    """{'first'|'last': (phoneme, dB under the loudest 50 ms)} of a recording's edge
    consonants, which lie in stretches (edge_stretches of the voice's rendering)."""
    x = np.asarray(samples, dtype=np.float64)
    peak = loudest_db(x, rate)
    consonants = dict(zip(("first", "last"), consonant_edges(phones)))
    found = {}
    for which, stretch in stretches.items():
        a, b = _edge_window(stretch, which, rate)
        part = x[max(0, a):min(len(x), b)]
        level = float(window_levels(part, rate, FRAME_S, 0.001)[1].max())
        found[which] = (consonants[which], peak - level)
    return found


def shifted(stretches, by, length):
    """The stretches moved by "by" samples, within a recording of that length."""
    return {which: (min(max(0, a + by), length - 1), min(max(1, b + by), length))
            for which, (a, b) in stretches.items()}


def _local_levels(x, rate):
    """The level in dB of the FRAME_S around every sample."""
    half = int(round(FRAME_S * rate / 2))
    sums = np.concatenate(([0.0], np.cumsum(x * x)))
    index = np.arange(len(x))
    lo, hi = np.maximum(0, index - half), np.minimum(len(x), index + half)
    return _db((sums[hi] - sums[lo]) / (hi - lo))


def lift_edges(samples, rate, phones, stretches):
    """The recording with each edge consonant lying more than LIFT_TO_DB under the peak
    lifted toward that level. The gain follows the consonant: each moment is raised by what
    it lacks of that level, at most MOST_LIFT_DB, and by less as it fades toward the sound
    level (twice its height over LIFT_FLOOR_DB, 10 dB under that level), so a consonant keeps its own rise and fall and
    the quiet stays quiet. The gain is smoothed over LIFT_RAMP_S and falls to nothing at the
    stretch's side toward the vowel: no vowel sample changes."""
    x = np.array(samples, dtype=np.float64)
    levels = edge_levels(x, rate, phones, stretches)
    consonants = dict(zip(("first", "last"), consonant_edges(phones)))
    target = loudest_db(x, rate) - LIFT_TO_DB
    local = _local_levels(x, rate)
    ramp = int(round(LIFT_RAMP_S * rate))
    gain_db = np.zeros(len(x))
    for which, (start, end) in stretches.items():
        if levels[which][1] <= LIFT_TO_DB:
            continue
        lo, hi = (max(0, start - ramp), end) if which == "first" else (start, min(len(x), end + ramp))
        part = local[lo:hi]
        wanted = np.minimum(np.minimum(target - part, MOST_LIFT_DB), 2.0 * (part - LIFT_FLOOR_DB))
        smooth = np.convolve(np.maximum(wanted, 0.0), np.ones(ramp) / ramp, mode="same")
        inner = min(ramp, (end - start) // 2)
        rise = 0.5 - 0.5 * np.cos(np.pi * np.arange(inner) / max(1, inner))
        if which == "first":
            smooth[len(smooth) - inner:] *= rise[::-1]
        else:
            smooth[:inner] *= rise
        gain_db[lo:hi] = np.maximum(gain_db[lo:hi], smooth)
        if which == "last" and consonants[which] in STOPS:
            # A stop's release is a short burst after the silence of its closure: lifted
            # whole, so that it keeps its shape, with short ramps into the quiet around it.
            runs = _sound_runs(x, rate, start, end)
            if len(runs) < 2:
                continue  # no closure heard: the release runs on from the vowel, lifted as above
            burst = runs[-1]
            peak = float(window_levels(x[burst[0]:burst[1]], rate, FRAME_S, 0.001)[1].max())
            lift = min(max(target - peak, 0.0), MOST_LIFT_DB)
            a, b = max(start, burst[0] - ramp // 2), min(len(x), burst[1] + ramp // 2)
            shape = np.full(b - a, lift)
            edge = 0.5 - 0.5 * np.cos(np.pi * np.arange(burst[0] - a) / max(1, burst[0] - a))
            shape[:burst[0] - a] *= edge
            tail = 0.5 - 0.5 * np.cos(np.pi * np.arange(b - burst[1]) / max(1, b - burst[1]))
            shape[len(shape) - (b - burst[1]):] *= tail[::-1]
            gain_db[a:b] = np.maximum(gain_db[a:b], shape)
    return x * 10 ** (gain_db / 20)
