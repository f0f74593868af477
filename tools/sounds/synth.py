# SPDX-License-Identifier: GPL-3.0-or-later
"""Small deterministic synthesis kit for Ludomot's effect sounds and menu music.

Everything is plain Python (math, struct, wave) so that the same source gives
the same bytes on every machine: no random module, no floating-point
accumulation that depends on the platform beyond IEEE doubles.
"""

import math
import struct
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi


def db_to_amp(db):
    return 10.0 ** (db / 20.0)


def amp_to_db(amp):
    return 20.0 * math.log10(amp) if amp > 0 else float("-inf")


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, sig, start_s, gain=1.0):
    """Adds sig into buf from start_s seconds on, growing buf when needed."""
    start = int(round(start_s * RATE))
    end = start + len(sig)
    if end > len(buf):
        buf.extend([0.0] * (end - len(buf)))
    for i, v in enumerate(sig):
        buf[start + i] += gain * v
    return buf


def peak(sig):
    return max((abs(v) for v in sig), default=0.0)


def rms(sig):
    if not sig:
        return 0.0
    return math.sqrt(sum(v * v for v in sig) / len(sig))


def scale_to_peak(sig, peak_db):
    p = peak(sig)
    if p == 0.0:
        return sig
    g = db_to_amp(peak_db) / p
    return [v * g for v in sig]


def scale_to_level(sig, rms_db, peak_db_max):
    """Scales to an RMS level, but never lets the peak pass peak_db_max."""
    r = rms(sig)
    p = peak(sig)
    if r == 0.0:
        return sig
    g = min(db_to_amp(rms_db) / r, db_to_amp(peak_db_max) / p)
    return [v * g for v in sig]


def fade(sig, fade_in_s=0.0, fade_out_s=0.0):
    """Raised-cosine fades, so the ends never click."""
    out = list(sig)
    n_in = min(len(out), int(round(fade_in_s * RATE)))
    n_out = min(len(out), int(round(fade_out_s * RATE)))
    for i in range(n_in):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(n_out):
        out[len(out) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    return out


def write_wav(path, sig):
    """PCM 16-bit mono at RATE. Values are clamped to [-1, 1]."""
    frames = bytearray()
    for v in sig:
        if v > 1.0:
            v = 1.0
        elif v < -1.0:
            v = -1.0
        frames += struct.pack("<h", int(round(v * 32767.0)))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def read_wav(path):
    with wave.open(str(path), "rb") as w:
        assert w.getnchannels() == 1 and w.getsampwidth() == 2
        rate = w.getframerate()
        data = w.readframes(w.getnframes())
    count = len(data) // 2
    return rate, [s / 32768.0 for s in struct.unpack("<%dh" % count, data)]


def note_freq(name):
    """'A4' -> 440.0; sharps as 'C#5', flats as 'Bb3'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + 12 * (octave - 4)) / 12.0)


class Noise:
    """A 32-bit linear congruential generator: repeatable white noise in [-1, 1)."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def lowpass(sig, cutoff_hz):
    """One-pole low-pass."""
    a = math.exp(-TWO_PI * cutoff_hz / RATE)
    y = 0.0
    out = []
    for v in sig:
        y = (1.0 - a) * v + a * y
        out.append(y)
    return out


def highpass(sig, cutoff_hz):
    lp = lowpass(sig, cutoff_hz)
    return [v - l for v, l in zip(sig, lp)]


def partial_tone(freq, seconds, partials, attack_s=0.005, release_s=0.03,
                 vibrato_hz=0.0, vibrato_depth=0.0, glide_to=None):
    """Additive tone. partials: list of (ratio, amplitude, decay_time_s or None).

    Each partial decays exponentially with its own time constant, which gives
    bells, plucks and soft piano-like notes from one routine. The note ends
    with a raised-cosine release so it never clicks.
    """
    n = int(round(seconds * RATE))
    n_att = max(1, int(round(attack_s * RATE)))
    n_rel = max(1, int(round(release_s * RATE)))
    out = [0.0] * n
    for ratio, amp, decay in partials:
        phase = 0.0
        for i in range(n):
            t = i / RATE
            f = freq
            if glide_to is not None:
                f = freq * (glide_to / freq) ** (i / n)
            if vibrato_depth:
                f *= 1.0 + vibrato_depth * math.sin(TWO_PI * vibrato_hz * t)
            if f * ratio >= RATE / 2 * 0.9:
                break
            phase += TWO_PI * f * ratio / RATE
            a = amp if decay is None else amp * math.exp(-t / decay)
            out[i] += a * math.sin(phase)
    for i in range(min(n, n_att)):
        out[i] *= i / n_att
    for i in range(min(n, n_rel)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_rel)
    return out


# Formant tables (Hz): a light, child-like voice for the laugh and the "uh-oh".
VOWELS = {
    "a": [(900, 130, 1.0), (1400, 150, 0.55), (2900, 250, 0.25)],
    "uh": [(720, 120, 1.0), (1300, 140, 0.5), (2800, 250, 0.2)],
    "o": [(520, 100, 1.0), (950, 120, 0.45), (2700, 250, 0.12)],
}


def _formant_gain(f, formants):
    g = 0.0
    for centre, bandwidth, level in formants:
        x = (f - centre) / (bandwidth / 2.0)
        g += level / (1.0 + x * x)
    return g


def vowel(f0_start, f0_end, seconds, vowel_name, attack_s=0.02, release_s=0.05,
          vibrato_depth=0.012, vibrato_hz=6.0):
    """A sung vowel: harmonics of a gliding f0 shaped by the vowel's formants.

    Harmonic amplitudes follow the formant envelope at the current pitch,
    recomputed every 64 samples; a 1/k tilt stands in for the glottal source.
    """
    formants = VOWELS[vowel_name]
    n = int(round(seconds * RATE))
    out = [0.0] * n
    max_k = int((RATE / 2 * 0.8) / min(f0_start, f0_end))
    phases = [0.0] * (max_k + 1)
    gains = [0.0] * (max_k + 1)
    for i in range(n):
        t = i / RATE
        f0 = f0_start * (f0_end / f0_start) ** (i / n)
        f0 *= 1.0 + vibrato_depth * math.sin(TWO_PI * vibrato_hz * t)
        if i % 64 == 0:
            for k in range(1, max_k + 1):
                fk = k * f0
                gains[k] = 0.0 if fk > 5000 else _formant_gain(fk, formants) / k ** 0.6
        s = 0.0
        for k in range(1, max_k + 1):
            phases[k] += TWO_PI * k * f0 / RATE
            if gains[k]:
                s += gains[k] * math.sin(phases[k])
        out[i] = s
    n_att = max(1, int(round(attack_s * RATE)))
    n_rel = max(1, int(round(release_s * RATE)))
    for i in range(min(n, n_att)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_att)
    for i in range(min(n, n_rel)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_rel)
    return out


def breath(seconds, seed, cutoff_hz=2000.0):
    """A soft aspirated 'h': low-passed noise with a rounded envelope."""
    noise = Noise(seed)
    raw = [noise.next() for _ in range(int(round(seconds * RATE)))]
    shaped = highpass(lowpass(lowpass(raw, cutoff_hz), cutoff_hz), 400.0)
    n = len(shaped)
    return [v * math.sin(math.pi * i / n) for i, v in enumerate(shaped)]
