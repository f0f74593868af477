# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks every sound Ludomot ships and prints the figures worth reviewing.

Usage: python3 check.py CATALOGUE SOUNDS_DIR

Fails (exit 1) when a recording is missing, is not PCM 16-bit mono 22050 Hz,
has a word outside 0.25-4 s, silent, off the common loudness by more than
1 dB or peaking over the ceiling, or when an effect, a letter or the
music is missing, the wrong length or the wrong kind of sound; also when a
WAV file lies in SOUNDS_DIR that nothing names. Prints the size of the
folder, the spread of loudness and length of the word recordings.
"""

import math
import os
import re
import subprocess
import sys
import wave
from pathlib import Path

from speech import PEAK_CEILING_DB, TARGET_LOUDNESS_DB, gated_loudness_db, read_catalogue
from synth import RATE, read_wav

# name -> (shortest s, longest s, silent?)
EFFECTS = {
    "dingdong.wav": (0.3, 2.0, False),
    "error.wav": (0.15, 1.0, False),
    "success.wav": (1.6, 2.5, False),
    "laugh.wav": (0.5, 2.5, False),
    "complete.wav": (0.5, 2.5, False),
    "uhu.wav": (0.3, 1.5, False),
    "click.wav": (0.005, 0.0999, False),
    "Blank.wav": (0.01, 0.5, True),
    "Music.wav": (15.5, 15.9, False),
}
WORD_SECONDS = (0.25, 4.0)
# Words all sound equally loud; the peak ceiling may hold a rare one back a little.
LOUDNESS_TOLERANCE_DB = 1.0
SILENT_PEAK = 1.0 / 32768 * 4  # a few LSB: anything quieter counts as silence


def sox_rms_db(path):
    out = subprocess.run(["sox", str(path), "-n", "stats"], capture_output=True, check=True,
                         text=True).stderr
    return float(re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", out).group(1))


def load(path, problems):
    """Returns (seconds, samples) or None after noting why the file is unusable."""
    if not path.is_file():
        problems.append("%s: missing" % path)
        return None
    try:
        with wave.open(str(path), "rb") as w:
            fmt = (w.getcomptype(), w.getnchannels(), w.getsampwidth(), w.getframerate())
            if fmt != ("NONE", 1, 2, RATE):
                problems.append("%s: %r is not PCM 16-bit mono %d Hz" % (path, fmt, RATE))
                return None
        _rate, samples = read_wav(path)
    except (wave.Error, EOFError, AssertionError) as e:
        problems.append("%s: does not decode (%s)" % (path, e))
        return None
    return len(samples) / RATE, samples


def main(argv):
    catalogue, sounds = argv[1], Path(argv[2])
    problems = []
    expected = set()

    words = []  # (path, word, seconds, gated loudness, peak)
    for _title, folder, set_words in read_catalogue(catalogue):
        for n, word in enumerate(set_words):
            path = sounds / folder / ("%s%d.wav" % (folder, n))
            expected.add(path)
            got = load(path, problems)
            if got is None:
                continue
            seconds, samples = got
            peak = max(abs(v) for v in samples)
            if not WORD_SECONDS[0] <= seconds <= WORD_SECONDS[1]:
                problems.append("%s (%s): %.2f s long" % (path, word, seconds))
            if peak < SILENT_PEAK:
                problems.append("%s (%s): silent" % (path, word))
                continue
            loudness = gated_loudness_db(samples)
            if abs(loudness - TARGET_LOUDNESS_DB) > LOUDNESS_TOLERANCE_DB:
                problems.append("%s (%s): loudness %.1f dB, expected %.1f dB" %
                                (path, word, loudness, TARGET_LOUDNESS_DB))
            if 20 * math.log10(peak) > PEAK_CEILING_DB + 0.01:
                problems.append("%s (%s): peak %.2f dB, over the %.1f dB ceiling" %
                                (path, word, 20 * math.log10(peak), PEAK_CEILING_DB))
            words.append((path, word, seconds, loudness, peak))

    for code in range(65, 91):
        path = sounds / "Alphabet" / ("Alphabet%d.wav" % code)
        expected.add(path)
        got = load(path, problems)
        if got and max(abs(v) for v in got[1]) < SILENT_PEAK:
            problems.append("%s: silent" % path)

    for name, (shortest, longest, silent) in EFFECTS.items():
        path = sounds / name
        expected.add(path)
        got = load(path, problems)
        if got is None:
            continue
        seconds, samples = got
        if not shortest <= seconds <= longest:
            problems.append("%s: %.3f s, expected %.3f-%.3f s" % (path, seconds, shortest,
                                                                    longest))
        is_silent = max((abs(v) for v in samples), default=0.0) < SILENT_PEAK
        if is_silent != silent:
            problems.append("%s: %s" % (path, "should be silent" if silent else "is silent"))

    stray = sorted(p for p in sounds.rglob("*") if p.suffix.lower() == ".wav"
                   and p not in expected)
    for p in stray:
        problems.append("%s: not named by the catalogue, the alphabet or the effects" % p)

    size = sum(p.stat().st_size for p in sounds.rglob("*") if p.is_file())
    print("data size: %.1f MB in %s" % (size / 1e6, sounds))
    if words:
        rms = sorted((sox_rms_db(p), w) for p, w, _s, _l, _pk in words)
        loud = sorted((l, w) for _p, w, _s, l, _pk in words)
        length = sorted((s, w) for _p, w, s, _l, _pk in words)
        peaks = sorted((20 * math.log10(pk), w) for _p, w, _s, _l, pk in words)
        print("word recordings: %d" % len(words))
        print("  sox RMS level:   %.2f dB (%s) to %.2f dB (%s)" % (rms[0] + rms[-1]))
        print("  gated loudness:  %.2f dB (%s) to %.2f dB (%s)" % (loud[0] + loud[-1]))
        print("  peak:            %.2f dB (%s) to %.2f dB (%s)" % (peaks[0] + peaks[-1]))
        print("  length:          %.3f s (%s) to %.3f s (%s)" % (length[0] + length[-1]))
    music = sounds / "Music.wav"
    if music.is_file():
        print("music: sox RMS level %.2f dB" % sox_rms_db(music))
    for p in problems:
        print("PROBLEM:", p)
    if problems:
        sys.exit(1)
    print("all sounds present and well formed")


if __name__ == "__main__":
    main(sys.argv)
