# SPDX-License-Identifier: GPL-3.0-or-later
"""How alike two recordings of the same voice sound: the distance that tells
whether two phoneme strings were spoken the same.

Two recordings of one voice that say the same phonemes differ only a little in
pitch and timing (Pico shapes the melody of a phrase from its text, and text
and phoneme markup give it slightly different clues). Mel-frequency cepstra
follow the shape of the vocal tract and leave the pitch out; dynamic time
warping lines the two up frame by frame whatever the timing. The mean cost of
the best alignment is the distance: near 0 for the same phonemes, clearly
higher when a sound is changed, added or left out.
"""

import numpy as np

FRAME_S = 0.025
HOP_S = 0.010
MEL_BANDS = 26
CEPSTRA = 13          # c1..c12 are compared; c0 (the loudness) is left out
SILENCE_DB = 40.0     # frames this far under the loudest are silence


def _mel(f):
    return 2595.0 * np.log10(1.0 + f / 700.0)


def _mel_inverse(m):
    return 700.0 * (10.0 ** (m / 2595.0) - 1.0)


def _filterbank(rate, nfft):
    edges = _mel_inverse(np.linspace(_mel(60.0), _mel(rate / 2.0), MEL_BANDS + 2))
    bins = np.floor((nfft + 1) * edges / rate).astype(int)
    bank = np.zeros((MEL_BANDS, nfft // 2 + 1))
    for m in range(1, MEL_BANDS + 1):
        left, centre, right = bins[m - 1], bins[m], bins[m + 1]
        for k in range(left, centre):
            bank[m - 1, k] = (k - left) / max(1, centre - left)
        for k in range(centre, right):
            bank[m - 1, k] = (right - k) / max(1, right - centre)
    return bank


def cepstra(samples, rate):
    """Frames x (CEPSTRA - 1) mel cepstra of the sounding part of a recording."""
    x = np.asarray(samples, dtype=np.float64)
    x = np.append(x[0], x[1:] - 0.97 * x[:-1])
    frame = int(round(FRAME_S * rate))
    hop = int(round(HOP_S * rate))
    nfft = 1
    while nfft < frame:
        nfft *= 2
    if len(x) < frame:
        x = np.pad(x, (0, frame - len(x)))
    count = 1 + (len(x) - frame) // hop
    index = np.arange(frame)[None, :] + hop * np.arange(count)[:, None]
    frames = x[index] * np.hamming(frame)
    power = np.abs(np.fft.rfft(frames, nfft)) ** 2
    energy = 10.0 * np.log10(power.sum(axis=1) + 1e-12)
    sounding = np.nonzero(energy > energy.max() - SILENCE_DB)[0]
    power = power[sounding[0]:sounding[-1] + 1]
    logmel = np.log(power @ _filterbank(rate, nfft).T + 1e-10)
    n = np.arange(MEL_BANDS)
    dct = np.cos(np.pi / MEL_BANDS * (n[None, :] + 0.5) * np.arange(CEPSTRA)[:, None])
    return (logmel @ dct.T)[:, 1:]


def distance(a, b):
    """Mean frame distance along the best time alignment of two cepstra sequences."""
    cost = np.sqrt(((a[:, None, :] - b[None, :, :]) ** 2).sum(axis=2)).tolist()
    n, m = len(cost), len(cost[0])
    inf = float("inf")
    previous = [0.0] + [inf] * m
    for i in range(n):
        row = cost[i]
        current = [inf] * (m + 1)
        left = inf
        for j in range(m):
            up, diagonal = previous[j + 1], previous[j]
            best = diagonal if diagonal < up else up
            if left < best:
                best = left
            left = best + row[j]
            current[j + 1] = left
        previous = current
    # Normalised by the longest path a warping can take, so long and short
    # words are measured alike.
    return previous[m] / (n + m)
