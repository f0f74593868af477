#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens to raw 16-bit mono samples at 22050 Hz on standard input (parec from a null sink's
monitor) and prints "onset NS" with the CLOCK_MONOTONIC time of each start of sound after at
least 100 ms of silence. Reads 5 ms at a time, so a time is good to about that."""
import array
import sys
import time

RATE = 22050
CHUNK = RATE // 200
LOUD = 300

silent = RATE  # samples of silence so far
while True:
    data = sys.stdin.buffer.read(CHUNK * 2)
    arrived = time.monotonic_ns()
    if len(data) < 2:
        break
    samples = array.array("h", data[: len(data) // 2 * 2])
    first = next((i for i, x in enumerate(samples) if abs(x) > LOUD), None)
    if first is None:
        silent += len(samples)
        continue
    if silent >= RATE // 10:
        print(f"onset {arrived - (len(samples) - first) * 1_000_000_000 // RATE}", flush=True)
    last = max(i for i, x in enumerate(samples) if abs(x) > LOUD)
    silent = len(samples) - 1 - last
