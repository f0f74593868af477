# SPDX-License-Identifier: GPL-3.0-or-later
"""Ludomot's effect sounds, the silent stop sound and the menu music.

Usage: python3 effects.py OUT_DIR
Writes dingdong.wav, error.wav, success.wav, laugh.wav, complete.wav,
uhu.wav, click.wav, Blank.wav and Music.wav into OUT_DIR. All of them are
synthesised here from first principles; nothing is sampled.
"""

import math
import sys
from pathlib import Path

from synth import (RATE, Noise, breath, fade, highpass, lowpass, mix_into, note_freq,
                   partial_tone, scale_to_level, scale_to_peak, silence, vowel, write_wav)

# The spoken words sit at -18 dBFS (gated RMS) with peaks up to -1 dBFS.
# Effects are set to about the same loudness, with a little more headroom,
# so that a verdict never shouts over the word that was just spoken.
EFFECT_RMS_DB = -19.0
EFFECT_PEAK_DB = -3.0

BELL = [(1.0, 1.0, 0.55), (2.0, 0.35, 0.22), (3.0, 0.12, 0.12), (4.16, 0.10, 0.07),
        (0.5, 0.06, 0.8)]
BRASS = [(1.0, 1.0, None), (2.0, 0.62, None), (3.0, 0.45, None), (4.0, 0.28, None),
         (5.0, 0.17, None), (6.0, 0.10, None)]
MARIMBA = [(1.0, 1.0, 0.40), (4.0, 0.22, 0.05), (9.9, 0.04, 0.015)]


def dingdong():
    """Right answer: a bright doorbell chime, high note then a third below."""
    out = []
    mix_into(out, partial_tone(note_freq("E6"), 0.75, BELL, attack_s=0.002, release_s=0.2), 0.0)
    mix_into(out, partial_tone(note_freq("C6"), 1.0, BELL, attack_s=0.002, release_s=0.3), 0.26)
    return scale_to_level(out, EFFECT_RMS_DB, EFFECT_PEAK_DB)


def error():
    """Wrong answer: a short low buzz, two slightly detuned saw-like tones."""
    saw = [(float(k), 1.0 / k, None) for k in range(1, 24)]
    a = partial_tone(110.0, 0.42, saw, attack_s=0.012, release_s=0.08)
    b = partial_tone(113.5, 0.42, saw, attack_s=0.012, release_s=0.08)
    out = lowpass([x + 0.8 * y for x, y in zip(a, b)], 2200.0)
    return scale_to_level(out, EFFECT_RMS_DB, EFFECT_PEAK_DB)


def success():
    """A game won: a bright brass fanfare of about two seconds."""
    notes = [  # (start s, length s, note)
        (0.00, 0.15, "G4"), (0.15, 0.15, "C5"), (0.30, 0.15, "E5"),
        (0.45, 0.32, "G5"), (0.78, 0.15, "E5"),
    ]
    out = []
    for start, length, name in notes:
        mix_into(out, partial_tone(note_freq(name), length, BRASS, attack_s=0.025,
                                   release_s=0.04), start)
    hold = 1.08
    mix_into(out, partial_tone(note_freq("G5"), hold, BRASS, attack_s=0.03, release_s=0.35,
                               vibrato_hz=5.5, vibrato_depth=0.006), 0.93)
    for name, gain in (("E5", 0.45), ("C5", 0.45), ("C4", 0.5)):
        mix_into(out, partial_tone(note_freq(name), hold, BRASS, attack_s=0.04,
                                   release_s=0.35), 0.93, gain)
    out = lowpass(out, 5000.0)
    return scale_to_level(out, EFFECT_RMS_DB, EFFECT_PEAK_DB)


def laugh():
    """The computer won: a playful 'ha-ha-ha-ha-haa' bouncing down in pitch."""
    syllables = [  # (start s, f0 start, f0 end, vowel length s)
        (0.00, 520, 470, 0.10), (0.17, 560, 490, 0.10), (0.34, 510, 450, 0.10),
        (0.51, 480, 420, 0.10), (0.68, 450, 330, 0.26),
    ]
    out = []
    for i, (start, f_a, f_b, length) in enumerate(syllables):
        mix_into(out, breath(0.05, seed=101 + i), start, 0.35)
        mix_into(out, vowel(f_a, f_b, length, "a", attack_s=0.015, release_s=0.045,
                            vibrato_depth=0.0), start + 0.035)
    mix_into(out, silence(0.05), len(out) / RATE)
    return scale_to_level(out, EFFECT_RMS_DB, EFFECT_PEAK_DB)


def complete():
    """No winner: a calm marimba phrase that settles on the keynote."""
    out = []
    for start, name, length in ((0.00, "C5", 0.3), (0.18, "E5", 0.3), (0.36, "D5", 0.3),
                                (0.54, "G4", 0.3), (0.72, "C5", 0.95)):
        mix_into(out, partial_tone(note_freq(name), length, MARIMBA, attack_s=0.003,
                                   release_s=0.12), start)
    mix_into(out, partial_tone(note_freq("C4"), 0.95, MARIMBA, attack_s=0.003,
                               release_s=0.25), 0.72, 0.6)
    return scale_to_level(out, EFFECT_RMS_DB, EFFECT_PEAK_DB)


def uhu():
    """Wrong: a sung 'uh-oh', the second note a minor third below the first."""
    out = []
    mix_into(out, vowel(392.0, 385.0, 0.20, "uh", attack_s=0.02, release_s=0.03), 0.0)
    mix_into(out, vowel(330.0, 300.0, 0.45, "o", attack_s=0.012, release_s=0.15), 0.25)
    return scale_to_level(out, EFFECT_RMS_DB, EFFECT_PEAK_DB)


def click():
    """A soft key click: a damped tick with a pinch of noise, 40 ms in all."""
    noise = Noise(7)
    n = int(0.040 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        tone = math.sin(2 * math.pi * 1900.0 * t) * math.exp(-t / 0.004)
        tick = noise.next() * math.exp(-t / 0.0012)
        out.append(0.7 * tone + 0.5 * tick)
    out = highpass(out, 400.0)
    out = fade(out, 0.0005, 0.01)
    return scale_to_peak(out, -9.0)


def blank():
    """Stops whatever is playing: a tenth of a second of true silence."""
    return silence(0.1)


# --- menu music: "Frère Jacques", a traditional French round -------------

BEAT = 0.4875              # 32 beats = 15.6 s; with the tail the file is 15.8 s
MUSIC_LENGTH = 15.8        # under the menu's 16.05 s restart period
MUSIC_RMS_DB = -22.0       # a little quieter than the spoken words (-18)
MUSIC_PEAK_DB = -6.0

# (note, beats); eight bars of 4/4 in C major
FRERE_JACQUES = (
    [("C5", 1), ("D5", 1), ("E5", 1), ("C5", 1)] * 2
    + [("E5", 1), ("F5", 1), ("G5", 2)] * 2
    + [("G5", 0.5), ("A5", 0.5), ("G5", 0.5), ("F5", 0.5), ("E5", 1), ("C5", 1)] * 2
    + [("C5", 1), ("G4", 1), ("C5", 2)] * 2
)

PIANO = [(1.0, 1.0, 1.1), (2.0, 0.45, 0.45), (3.0, 0.20, 0.25), (4.0, 0.09, 0.15),
         (5.0, 0.04, 0.10)]
PLUCK_BASS = [(1.0, 1.0, 0.5), (2.0, 0.35, 0.2), (3.0, 0.1, 0.1)]
SOFT_CHORD = [(1.0, 1.0, 0.25), (2.0, 0.2, 0.1)]
GLOCKENSPIEL = [(1.0, 1.0, 0.45), (2.76, 0.25, 0.1), (5.4, 0.08, 0.04)]


def music():
    out = silence(MUSIC_LENGTH)
    # Melody: a soft piano-like voice with a gentle vibrato on the long notes.
    t = 0.0
    for name, beats in FRERE_JACQUES:
        length = beats * BEAT
        vib = 0.004 if beats >= 2 else 0.0
        mix_into(out, partial_tone(note_freq(name), length + 0.05, PIANO, attack_s=0.008,
                                   release_s=0.09, vibrato_hz=5.0, vibrato_depth=vib), t)
        t += length
    # Accompaniment: bass on beats 1 and 3, a light chord on beats 2 and 4
    # (the round rests on one chord, so C major carries the whole tune).
    for bar in range(8):
        start = bar * 4 * BEAT
        last = bar == 7
        for beat, bass in ((0, "C3"), (2, "G2")):
            if last and beat == 2:
                bass = "C3"
            mix_into(out, partial_tone(note_freq(bass), BEAT * 1.6, PLUCK_BASS,
                                       attack_s=0.006, release_s=0.1),
                     start + beat * BEAT, 0.55)
        for beat in (1, 3):
            if last and beat == 3:
                continue
            for name in ("E4", "G4"):
                mix_into(out, partial_tone(note_freq(name), BEAT * 0.6, SOFT_CHORD,
                                           attack_s=0.01, release_s=0.08),
                         start + beat * BEAT, 0.16)
    # "Din, dan, don": the last two bars ring a glockenspiel an octave up.
    for bar in (6, 7):
        for beat, name in ((0, "C6"), (1, "G5"), (2, "C6")):
            mix_into(out, partial_tone(note_freq(name), BEAT * 1.5, GLOCKENSPIEL,
                                       attack_s=0.002, release_s=0.2),
                     (bar * 4 + beat) * BEAT, 0.22)
    out = out[:int(round(MUSIC_LENGTH * RATE))]
    out = fade(out, 0.005, 0.6)
    return scale_to_level(out, MUSIC_RMS_DB, MUSIC_PEAK_DB)


SOUNDS = {
    "dingdong.wav": dingdong,
    "error.wav": error,
    "success.wav": success,
    "laugh.wav": laugh,
    "complete.wav": complete,
    "uhu.wav": uhu,
    "click.wav": click,
    "Blank.wav": blank,
    "Music.wav": music,
}


def main(argv):
    out_dir = Path(argv[1])
    out_dir.mkdir(parents=True, exist_ok=True)
    only = set(argv[2:])
    for name, make in SOUNDS.items():
        if only and name not in only:
            continue
        write_wav(out_dir / name, make())
        print("wrote", out_dir / name)


if __name__ == "__main__":
    main(sys.argv)
