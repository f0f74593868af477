# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks how Pico reads every word against espeak-ng's reading of the same text.

Usage: python3 readings.py CATALOGUE ALPHABET PRONUNCIATION REVIEW_TSV

Pico prints no phonemes, so its reading is found by listening: Pico speaks the
text, then speaks espeak-ng's phonemes for the same text (turned into X-SAMPA),
and the two recordings are compared (likeness.py). When one sound differs, a
recording of espeak-ng's phonemes with that sound changed, left out or added
is closer to Pico's reading than the unchanged one; the search keeps the
closest of those single changes while it brings the distance down clearly,
for a few rounds. Where it ends is Pico's reading.

Writes REVIEW_TSV: for every word and letter, both readings, whether they
agree, and the reading the recording speaks with the reason when it was
decided by hand (PRONUNCIATION). Fails when the two readings of a word differ
and nothing decides between them, or when a decision names a word that is
not in the catalogue.
"""

import sys
from multiprocessing import Pool

from likeness import cepstra, distance
from phonemes import espeak_to_xsampa, markup, neighbours, xsampa_phones
from voices import (PICO_RATE, clean, espeak_reading, pico, read_alphabet, read_catalogue,
                    read_pronunciation)

# A change is taken when it brings the distance under this share of the
# current one, and by at least this much: the melody Pico gives a phrase
# spoken from phonemes differs a little from the one it gives the text, so
# distances of 2 to 7 remain between two recordings of the same phonemes.
KEEP_SHARE = 0.75
KEEP_GAIN = 0.5
ROUNDS = 3
# Where the near changes leave the distance above this, Pico said something
# further off: every change of a sound for another of its kind is tried too.
BROAD_FROM = 4.0
# Above this, no reading tried is what Pico said: its reading is unknown, and
# counts as a disagreement.
FOUND_CEILING = 6.5

def pico_reading(text, espeak_xsampa):
    """(Pico's reading in X-SAMPA, distance of Pico's text to espeak's phonemes, to the result)."""
    heard = cepstra(pico(text), PICO_RATE)

    def how_far(phones):
        return distance(heard, cepstra(pico(markup("".join(phones))), PICO_RATE))

    current = xsampa_phones(espeak_xsampa)
    start = best = how_far(current)
    for broad in (False, True):
        if broad and best <= BROAD_FROM:
            break
        for _ in range(ROUNDS):
            tried = sorted(((how_far(c), "".join(c), c) for c in neighbours(current, broad)),
                           key=lambda t: (t[0], t[1]))
            if not tried or not (tried[0][0] < best * KEEP_SHARE and best - tried[0][0] > KEEP_GAIN):
                break
            best, _text, current = tried[0]
    return "".join(current), start, best


def review_one(item):
    key, shown, text = item
    espeak = espeak_reading(text)
    espeak_x = espeak_to_xsampa(espeak)
    pico_x, start, end = pico_reading(text, espeak_x)
    return key, shown, text, espeak, espeak_x, pico_x, start, end


def main(argv):
    if len(argv) != 5:
        raise SystemExit(__doc__)
    catalogue, alphabet, pronunciation_path, out_path = argv[1:]
    decided = read_pronunciation(pronunciation_path)
    items = []
    for _title, folder, words in read_catalogue(catalogue):
        for n, word in enumerate(words):
            items.append(("%s/%s%d" % (folder, folder, n), word, clean(word)))
    letters = read_alphabet(alphabet)
    for letter, _name_x, _name in letters:
        items.append(("Alphabet/Alphabet%d" % ord(letter), letter, letter.lower()))
    names = {"Alphabet/Alphabet%d" % ord(l): (x, "the letter's French name, %s" % n)
             for l, x, n in letters}
    with Pool(2) as pool:
        results = pool.map(review_one, items, chunksize=4)

    lines = ["# How Pico and espeak-ng read every recording's text, and what the recording says.",
             "# Made by tools/sounds/readings.py from the catalogue, assets/alphabet.tsv and",
             "# assets/pronunciation.tsv; do not edit by hand.",
             "# Readings in X-SAMPA; distance: Pico's text to espeak's phonemes spoken by Pico,",
             "# then to Pico's reading found by listening (likeness.py).",
             "\t".join(["file", "shown", "espeak-ng (-x)", "espeak-ng", "Pico", "agree", "distance",
                        "spoken", "why"])]
    undecided = []
    agreed = 0
    for key, shown, text, espeak, espeak_x, pico_x, start, end in results:
        found = end <= FOUND_CEILING
        agree = found and espeak_x == pico_x
        if not found:
            pico_x = "? (nearest %s)" % pico_x
        agreed += agree
        choice = names.get(key) or decided.get(text)
        if choice:
            spoken, why = choice
            spoken = "".join(xsampa_phones(spoken))
        elif agree:
            spoken, why = "(text)", "both voices read it so"
        else:
            spoken, why = "", ""
            undecided.append("%s (%s): espeak-ng %s, Pico %s" % (shown, key, espeak_x, pico_x))
        lines.append("\t".join([key, shown, espeak, espeak_x, pico_x, "yes" if agree else "no",
                                "%.2f > %.2f" % (start, end), spoken, why]))
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    words = {text for _k, _s, text in items}
    stale = sorted(set(decided) - words)
    print("readings: %d of %d agree; table in %s" % (agreed, len(results), out_path))
    if stale:
        raise SystemExit("pronunciation.tsv names words not in the catalogue: " + ", ".join(stale))
    if undecided:
        raise SystemExit("the voices read these differently; decide each in "
                         "assets/pronunciation.tsv:\n  " + "\n  ".join(undecided))


if __name__ == "__main__":
    main(sys.argv)
