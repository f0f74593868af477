# SPDX-License-Identifier: GPL-3.0-or-later
"""Spoken words and letters for Ludomot, in the Pico French voice.

Usage:
  python3 speech.py all CATALOGUE PRONUNCIATION ALPHABET OUT_DIR EDGE_TABLE

Writes OUT_DIR/<F>/<F><n>.wav for word n of every set of the catalogue:
Pico reads the word as shown, or, when PRONUNCIATION decides its reading,
speaks the phonemes given there; and OUT_DIR/Alphabet/Alphabet<code>.wav
for A..Z, each letter's French name spoken from its phonemes.

Every recording is levelled to the same gated loudness (with the peak held
at -1 dBFS or under); the consonants at its edges that would be lost in a
classroom are lifted (edges.py); it is cut LEAD_S before the voice's first
sound and TAIL_S after its last, the faintest release included, with fades
over these margins so the cut ends never click. PCM 16-bit mono at
22050 Hz, resampled from Pico's 16 kHz. EDGE_TABLE lists every recording's
edge consonants before and after.
"""

import math
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

from edges import LIFT_TO_DB, edge_levels, edge_stretches, lift_edges, shifted, sound_extent
from measure import gated_loudness_db, speech_bounds
from phonemes import espeak_to_xsampa, markup, xsampa_phones
from synth import RATE, read_wav
from voices import (PICO_RATE, clean, espeak_reading, pico, read_alphabet, read_catalogue,
                    read_pronunciation)

TARGET_LOUDNESS_DB = -18.0
PEAK_CEILING_DB = -1.0
LEAD_S = 0.004     # before the first sound: a click is heard at once
TAIL_S = 0.150     # after the last: room for the voice's own fading out
# The cut is set by the stretches that reach the sound level by EXTENT_MARGIN_DB: one that
# only grazes it may fall under it in 16 bits, and a recording must not start or end on it.
# What reaches it by CLEARLY_DB must be kept (compare.py), and decides between two cuts
# that levelling cannot settle.
EXTENT_MARGIN_DB = 0.2
CLEARLY_DB = 0.5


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
    samples = [float(v) for v in samples]
    loudness = gated_loudness_db(samples, rate)
    peak = max(abs(v) for v in samples)
    gain_db = min(TARGET_LOUDNESS_DB - loudness, PEAK_CEILING_DB - 20 * math.log10(peak))
    gain = 10 ** (gain_db / 20)
    return [v * gain for v in samples], loudness + gain_db


def cut(samples, rate, extent, lead_s=LEAD_S, tail_s=TAIL_S):
    """The samples from lead_s before the first sound of extent to tail_s after its last,
    with raised-cosine fades over these margins, which lie under the sound level: the cut
    ends never click. Silence is added where the voice gave less than tail_s after it."""
    first, last = extent
    lead, tail = int(round(lead_s * rate)), int(round(tail_s * rate))
    samples = list(samples) + [0.0] * max(0, last + 1 + tail - len(samples))
    start = max(0, first - lead)
    out = samples[start:last + 1 + tail]
    fade_in = first - start
    for i in range(fade_in):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_in)
    for i in range(tail):
        out[len(out) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / tail)
    return out


def make_recording(samples, rate, phones):
    """(recording, its loudness, edge consonants before, after) from the voice's samples.

    Levelled first, so that the voice's first and last sound are found at the level the
    recording plays; then the edge consonants too quiet to be heard are lifted (edges.py),
    which touches no vowel; levelled again as a whole, and cut around every sound of the
    voice, its faintest releases included."""
    levelled, _loudness = level(samples, rate)
    stretches = edge_stretches(levelled, rate, phones)
    before = edge_levels(levelled, rate, phones, stretches)
    lifted, _loudness = level(lift_edges(levelled, rate, phones, stretches), rate)
    # Cut around the voice's own sounds at the level it now plays at (the lift raised the
    # loudness a little, so the second levelling lowered it). The cut moves the 50 ms blocks
    # the loudness is measured in, so the level moves with it, and with the level which
    # faint stretch reaches the sound level: cutting and levelling take turns until neither
    # moves.
    voice, lifted = np.array(levelled), np.array(lifted)
    loudest = int(np.argmax(np.abs(voice)))

    def extent_at(factor, margin_db=EXTENT_MARGIN_DB):
        gain = lifted[loudest] / voice[loudest] * factor
        extent = sound_extent(voice * gain * 10 ** (-margin_db / 20), rate)
        if extent is None:
            raise SystemExit("the voice said nothing")
        return extent

    def levelled_cut(extent):
        trimmed = cut(lifted, rate, extent)
        out, _loudness = level(trimmed, rate)
        return out, out[int(np.argmax(np.abs(trimmed)))] / max(trimmed, key=abs)

    extent, seen = extent_at(1.0), []
    while extent not in seen:
        seen.append(extent)
        out, factor = levelled_cut(extent)
        extent = extent_at(factor)
    if extent != seen[-1]:
        # A faint stretch at an end reaches the sound level at one cut's level and not at the
        # other's. Take the first start between the two where the recording keeps every
        # stretch that clearly reaches it and starts within the lead on one that does.
        end = max(e[1] for e in seen)
        for first in range(min(e[0] for e in seen), max(e[0] for e in seen) + 1, 10):
            out, factor = levelled_cut((first, end))
            kept = extent_at(factor, margin_db=CLEARLY_DB)
            heard = speech_bounds([round(v * 32767) / 32768 for v in out], rate)
            if kept[0] >= first and kept[1] <= end and heard and heard[0] <= 2 * int(round(LEAD_S * rate)):
                extent = (first, end)
                break
        out, _factor = levelled_cut(extent)
    start = max(0, extent[0] - int(round(LEAD_S * rate)))
    loudness = gated_loudness_db(out, rate)
    return out, loudness, before, edge_levels(out, rate, phones, shifted(stretches, -start, len(out)))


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


def rendering(pico_input):
    """Pico's samples for its input, at RATE."""
    with tempfile.TemporaryDirectory() as work:
        return resampled([float(v) for v in pico(pico_input)], work)


def pico_input(text, decided):
    """What Pico is given for a word: its text, or the phonemes decided for it."""
    return markup(decided[text][0]) if text in decided else text


def reading(text, decided):
    """The phonemes a word's recording speaks: those decided for it, or else the reading
    both voices share (readings.py stops the run where they differ undecided)."""
    return decided[text][0] if text in decided else espeak_to_xsampa(espeak_reading(text))


def render(pico_in, phones_xsampa, out_path):
    out, loudness, before, after = make_recording(rendering(pico_in), RATE,
                                                  xsampa_phones(phones_xsampa))
    write_wav(out_path, out, RATE)
    return loudness, before, after


def edge_row(key, shown, before, after):
    cells = [key, shown]
    for which in ("first", "last"):
        if which in before:
            cells += [before[which][0], "%.1f" % before[which][1], "%.1f" % after[which][1]]
        else:
            cells += ["", "", ""]
    return "\t".join(cells)


EDGE_TABLE_HEAD = [
    "# The consonants at the two edges of every recording, in dB under its loudest 50 ms:",
    "# as the voice gives them (before) and in the recording (after), which lifts those",
    "# more than %.0f dB under toward that level. Made by tools/sounds/speech.py; do not edit."
    % LIFT_TO_DB,
    "\t".join(["file", "shown", "first", "before", "after", "last", "before", "after"]),
]


def make_words(catalogue, pronunciation_path, out_dir):
    decided = read_pronunciation(pronunciation_path)
    sets = read_catalogue(catalogue)
    capped = []
    rows = []
    for _title, folder, words in sets:
        for n, word in enumerate(words):
            text = clean(word)
            name = "%s%d" % (folder, n)
            loudness, before, after = render(pico_input(text, decided), reading(text, decided),
                                             Path(out_dir) / folder / (name + ".wav"))
            rows.append(edge_row(folder + "/" + name, word, before, after))
            if loudness < TARGET_LOUDNESS_DB - 0.05:
                capped.append((word, loudness))
    for word, loudness in capped:
        print("note: %s held at %.1f dB by the peak ceiling" % (word, loudness))
    print("wrote %d word recordings" % sum(len(w) for _t, _f, w in sets))
    return rows


def make_alphabet(alphabet, out_dir):
    rows = []
    for letter, name_xsampa, _name in read_alphabet(alphabet):
        name = "Alphabet%d" % ord(letter)
        _loudness, before, after = render(markup(name_xsampa), name_xsampa,
                                          Path(out_dir) / "Alphabet" / (name + ".wav"))
        rows.append(edge_row("Alphabet/" + name, letter, before, after))
    print("wrote 26 letters")
    return rows


def main(argv):
    if len(argv) == 7 and argv[1] == "all":
        rows = make_words(argv[2], argv[3], argv[5]) + make_alphabet(argv[4], argv[5])
        with open(argv[6], "w", encoding="utf-8") as f:
            f.write("\n".join(EDGE_TABLE_HEAD + rows) + "\n")
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
