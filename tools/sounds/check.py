# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks every sound Ludomot ships and prints the figures worth reviewing.

Usage: python3 check.py CATALOGUE PRONUNCIATION ALPHABET SOUNDS_DIR

Fails (exit 1) when a word or letter recording is missing, is not PCM
16-bit mono 22050 Hz, is outside 0.15-4 s (a word) or silent, starts
more than 10 ms before its first sound or ends more than 200 ms after its
last, is off the common loudness by more than 1 dB or peaks over the
ceiling; when, against a fresh rendering of its word by the voice
(compare.py), it lacks a stretch of the voice at either end, keeps less
than 120 ms after the voice's last sound, or its vowels are not the voice's
own, or a consonant at its edges lies more than 30 dB under its loudest
50 ms (edges.py); when an effect or the music (PCM 16-bit mono 22050 Hz too) is missing,
the wrong length or the wrong kind of sound; also when a WAV file lies in
SOUNDS_DIR that nothing names. Prints the size of the folder and the worst
figures of the spoken recordings (measure.py).
"""

import math
import os
import re
import subprocess
import sys
import wave
from pathlib import Path

from compare import problems as lost_or_changed
from measure import LEAD_LIMIT_MS, TAIL_LIMIT_MS, measure, report
from phonemes import markup, xsampa_phones
from speech import PEAK_CEILING_DB, TARGET_LOUDNESS_DB, pico_input, reading, rendering
from synth import RATE, read_wav
from voices import clean, read_alphabet, read_catalogue, read_pronunciation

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
WORD_SECONDS = (0.15, 4.0)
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


def check_spoken(path, label, voice, problems, seconds_range=None):
    """Checks one word or letter recording against voice, (Pico's input, the phonemes it
    speaks); returns its figures, or None."""
    got = load(path, problems)
    if got is None:
        return None
    seconds, samples = got
    if max(abs(v) for v in samples) < SILENT_PEAK:
        problems.append("%s (%s): silent" % (path, label))
        return None
    pico_in, phones = voice
    for said in lost_or_changed(samples, rendering(pico_in), RATE, xsampa_phones(phones)):
        problems.append("%s (%s): %s" % (path, label, said))
    if seconds_range and not seconds_range[0] <= seconds <= seconds_range[1]:
        problems.append("%s (%s): %.2f s long" % (path, label, seconds))
    figures = measure(path)
    if figures["lead_ms"] > LEAD_LIMIT_MS:
        problems.append("%s (%s): %.1f ms before the first sound" % (path, label, figures["lead_ms"]))
    if figures["tail_ms"] > TAIL_LIMIT_MS:
        problems.append("%s (%s): %.1f ms after the last sound" % (path, label, figures["tail_ms"]))
    if abs(figures["loudness_db"] - TARGET_LOUDNESS_DB) > LOUDNESS_TOLERANCE_DB:
        problems.append("%s (%s): loudness %.1f dB, expected %.1f dB" %
                        (path, label, figures["loudness_db"], TARGET_LOUDNESS_DB))
    if figures["peak_db"] > PEAK_CEILING_DB + 0.01:
        problems.append("%s (%s): peak %.2f dB, over the %.1f dB ceiling" %
                        (path, label, figures["peak_db"], PEAK_CEILING_DB))
    return figures


def main(argv):
    if len(argv) != 5:
        raise SystemExit(__doc__)
    catalogue, sounds = argv[1], Path(argv[4])
    decided = read_pronunciation(argv[2])
    problems = []
    expected = set()

    spoken = {}
    for _title, folder, set_words in read_catalogue(catalogue):
        for n, word in enumerate(set_words):
            path = sounds / folder / ("%s%d.wav" % (folder, n))
            expected.add(path)
            text = clean(word)
            voice = (pico_input(text, decided), reading(text, decided))
            figures = check_spoken(path, word, voice, problems, WORD_SECONDS)
            if figures:
                spoken[path] = figures

    for letter, name_xsampa, _name in read_alphabet(argv[3]):
        path = sounds / "Alphabet" / ("Alphabet%d.wav" % ord(letter))
        expected.add(path)
        figures = check_spoken(path, letter, (markup(name_xsampa), name_xsampa), problems)
        if figures:
            spoken[path] = figures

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
    if spoken:
        print("\n".join(report(spoken)))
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
