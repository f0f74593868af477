# SPDX-License-Identifier: GPL-3.0-or-later
"""Spoken words and letters for Ludomot, in the Pico French voice.

Usage:
  python3 speech.py words    CATALOGUE PRONUNCIATION OUT_DIR
  python3 speech.py alphabet ALPHABET OUT_DIR

'words' writes OUT_DIR/<F>/<F><n>.wav for word n of every set of the
catalogue: Pico reads the word as shown, or, when PRONUNCIATION decides its
reading, speaks the phonemes given there. 'alphabet' writes
OUT_DIR/Alphabet/Alphabet<code>.wav for A..Z, each letter's French name
spoken from its phonemes.

Every recording is then levelled to the same gated loudness (with the peak
held at -1 dBFS or under) and trimmed: it starts LEAD_S before its first
sound and ends TAIL_S after its last, with short fades so the cut ends
never click. PCM 16-bit mono at 22050 Hz, resampled from Pico's 16 kHz.
"""

import math
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

from measure import SOUND_DB, gated_loudness_db, speech_bounds
from phonemes import markup
from synth import RATE, read_wav
from voices import PICO_RATE, clean, pico, read_alphabet, read_catalogue, read_pronunciation

TARGET_LOUDNESS_DB = -18.0
PEAK_CEILING_DB = -1.0
LEAD_S = 0.004     # before the first sound: a click is heard at once
TAIL_S = 0.060     # after the last: the voice's own fading out


def write_wav(path, samples, rate):
    frames = bytearray()
    for v in samples:
        frames += struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767.0)))
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def level(samples, rate):
    """The samples at the common loudness, or under it where the peak would pass the ceiling."""
    loudness = gated_loudness_db(samples, rate)
    peak = max(abs(v) for v in samples)
    gain_db = min(TARGET_LOUDNESS_DB - loudness, PEAK_CEILING_DB - 20 * math.log10(peak))
    gain = 10 ** (gain_db / 20)
    return [v * gain for v in samples], loudness + gain_db


def fade_margins(samples):
    """Raised-cosine fades over the margins before the first sound and after the
    last, which lie under the sound level: the cut ends never click."""
    first, last = speech_bounds(samples)
    for i in range(first):
        samples[i] *= 0.5 - 0.5 * math.cos(math.pi * i / first)
    fade_out = len(samples) - 1 - last
    for i in range(fade_out):
        samples[len(samples) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_out)


def level_and_trim(samples, rate):
    """The recording at the common loudness, cut to its speech and short margins.

    The cut and the fades shift and soften the 50 ms blocks the loudness is
    measured in, so the level moves a little with them, and with the level the
    first and last samples that reach the sound level: levelling and cutting
    take turns until the cut changes nothing (two or three rounds), and the
    level is set last."""
    lead = int(round(LEAD_S * rate))
    tail = int(round(TAIL_S * rate))
    faded = False
    for _ in range(6):
        samples, loudness = level(samples, rate)
        first, last = speech_bounds(samples)
        start, end = max(0, first - lead), min(len(samples), last + 1 + tail)
        if faded and (start, end) == (0, len(samples)):
            break
        samples = samples[start:end]
        fade_margins(samples)
        faded = True
    return samples, loudness


def resampled(samples, work_dir):
    """Pico's 16 kHz samples at RATE, the one rate of every sound the program
    plays (the effects and the music have it too). sox's resampler, without
    dither: the same samples in give the same samples out."""
    raw, converted = Path(work_dir) / "pico.wav", Path(work_dir) / "resampled.wav"
    write_wav(raw, samples, PICO_RATE)
    subprocess.run(["sox", "-R", "-D", str(raw), "-b", "16", str(converted), "rate", "-v", str(RATE)],
                   check=True)
    rate, out = read_wav(converted)
    if rate != RATE:
        raise SystemExit("sox gave %d Hz, not %d" % (rate, RATE))
    return out


def render(pico_input, out_path):
    with tempfile.TemporaryDirectory() as work:
        samples = resampled([float(v) for v in pico(pico_input)], work)
    out, level = level_and_trim(samples, RATE)
    write_wav(out_path, out, RATE)
    return level


def make_words(catalogue, pronunciation_path, out_dir):
    decided = read_pronunciation(pronunciation_path)
    sets = read_catalogue(catalogue)
    capped = []
    for _title, folder, words in sets:
        for n, word in enumerate(words):
            text = clean(word)
            pico_input = markup(decided[text][0]) if text in decided else text
            level = render(pico_input, Path(out_dir) / folder / ("%s%d.wav" % (folder, n)))
            if level < TARGET_LOUDNESS_DB - 0.05:
                capped.append((word, level))
    for word, level in capped:
        print("note: %s held at %.1f dB by the peak ceiling" % (word, level))
    print("wrote %d word recordings" % sum(len(w) for _t, _f, w in sets))


def make_alphabet(alphabet, out_dir):
    for letter, name_xsampa, _name in read_alphabet(alphabet):
        render(markup(name_xsampa), Path(out_dir) / "Alphabet" / ("Alphabet%d.wav" % ord(letter)))
    print("wrote 26 letters")


def main(argv):
    if len(argv) == 5 and argv[1] == "words":
        make_words(argv[2], argv[3], argv[4])
    elif len(argv) == 4 and argv[1] == "alphabet":
        make_alphabet(argv[2], argv[3])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
