# SPDX-License-Identifier: GPL-3.0-or-later
"""How prompt and how even the spoken recordings are.

Usage: python3 measure.py SOUNDS_DIR

For every word and letter recording (every WAV under SOUNDS_DIR except the
effects and the music, which lie at its top): the silence before the first
sound, the silence after the last, the gated loudness and the peak. Prints
the worst of each and the spread of loudness. Needs python3 only.

The speech is bounded by the first and the last 5 ms stretch whose level
(RMS) reaches SOUND_DB, -75 dBFS: well under the voice's faintest final
releases, over its lone stray samples. Gated loudness is the mean power of 50 ms blocks
(half overlapping), leaving out blocks under -60 dBFS, then blocks more than
10 dB under the mean of the rest: the two gates of broadcast loudness meters,
so that the pause between an article and its noun does not make a word count
as quiet.
"""

import array
import math
import sys
import wave
from pathlib import Path

SOUND_DB = -75.0
SOUND_WINDOW_S = 0.005
LEAD_LIMIT_MS = 10.0
TAIL_LIMIT_MS = 200.0
ABSOLUTE_GATE_DB = -60.0
RELATIVE_GATE_DB = -10.0


def read_samples(path):
    """(rate, samples as floats in -1..1) of a 16-bit PCM mono WAV file."""
    with wave.open(str(path), "rb") as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2 or w.getcomptype() != "NONE":
            raise ValueError("%s is not 16-bit PCM mono" % path)
        rate = w.getframerate()
        data = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return rate, [v / 32768.0 for v in data]


def gated_loudness_db(samples, rate):
    block = int(0.05 * rate)
    hop = block // 2
    powers = []
    for start in range(0, max(1, len(samples) - block + 1), hop):
        chunk = samples[start:start + block]
        powers.append(sum(v * v for v in chunk) / len(chunk))
    gated = [p for p in powers if p > 10 ** (ABSOLUTE_GATE_DB / 10)]
    if not gated:
        return float("-inf")
    mean = sum(gated) / len(gated)
    gated = [p for p in gated if p > mean * 10 ** (RELATIVE_GATE_DB / 10)]
    return 10 * math.log10(sum(gated) / len(gated))


def speech_bounds(samples, rate):
    """(first, last) sample of the SOUND_WINDOW_S stretches (one every sample) whose
    level reaches SOUND_DB; None when there is none."""
    size = max(1, int(round(SOUND_WINDOW_S * rate)))
    if len(samples) < size:
        return None
    threshold = size * 10 ** (SOUND_DB / 10)
    power = sum(float(v) * float(v) for v in samples[:size])
    first = last = None
    for start in range(len(samples) - size + 1):
        if start:
            power += float(samples[start + size - 1]) ** 2 - float(samples[start - 1]) ** 2
        if power >= threshold:
            if first is None:
                first = start
            last = start + size - 1
    return (first, last) if first is not None else None


def measure(path):
    """{'lead_ms', 'tail_ms', 'loudness_db', 'peak_db', 'seconds', 'rate'} of one recording."""
    rate, samples = read_samples(path)
    bounds = speech_bounds(samples, rate)
    if bounds is None:
        raise ValueError("%s is silent" % path)
    peak = max(abs(v) for v in samples)
    return {
        "lead_ms": bounds[0] * 1000.0 / rate,
        "tail_ms": (len(samples) - 1 - bounds[1]) * 1000.0 / rate,
        "loudness_db": gated_loudness_db(samples, rate),
        "peak_db": 20 * math.log10(peak),
        "seconds": len(samples) / rate,
        "rate": rate,
    }


def spoken_recordings(sounds_dir):
    """Every word and letter recording: the WAV files in the folders under SOUNDS_DIR."""
    return sorted(p for p in Path(sounds_dir).glob("*/*.wav"))


def report(figures):
    """Lines describing the worst values of {path: figures}."""
    def worst(key, pick):
        path = pick(figures, key=lambda p: figures[p][key])
        return figures[path][key], path.parent.name + "/" + path.name

    loud_low, loud_high = worst("loudness_db", min), worst("loudness_db", max)
    lines = [
        "spoken recordings: %d" % len(figures),
        "  longest lead silence:   %.1f ms (%s), limit %.0f ms" % (worst("lead_ms", max) + (LEAD_LIMIT_MS,)),
        "  longest trailing silence: %.1f ms (%s), limit %.0f ms" % (worst("tail_ms", max) + (TAIL_LIMIT_MS,)),
        "  gated loudness:         %.2f dB (%s) to %.2f dB (%s), spread %.2f dB" %
        (loud_low + loud_high + (loud_high[0] - loud_low[0],)),
        "  highest peak:           %.2f dBFS (%s)" % worst("peak_db", max),
        "  length:                 %.3f s (%s) to %.3f s (%s)" % (worst("seconds", min) + worst("seconds", max)),
        "  sample rates:           %s Hz" % ", ".join(str(r) for r in sorted({f["rate"] for f in figures.values()})),
    ]
    return lines


def main(argv):
    if len(argv) != 2:
        raise SystemExit(__doc__)
    figures = {p: measure(p) for p in spoken_recordings(argv[1])}
    if not figures:
        raise SystemExit("no recordings under %s" % argv[1])
    print("\n".join(report(figures)))


if __name__ == "__main__":
    main(sys.argv)
