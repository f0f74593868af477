# SPDX-License-Identifier: GPL-3.0-or-later
"""Spoken words and letters for Ludomot, made with espeak-ng and sox.

Usage:
  python3 speech.py words    CATALOGUE PRONUNCIATION OUT_DIR
  python3 speech.py alphabet ALPHABET OUT_DIR
  python3 speech.py review   CATALOGUE PRONUNCIATION ALPHABET REVIEW_TSV

'words' writes OUT_DIR/<F>/<F><n>.wav for word n of every set of the
catalogue; 'alphabet' writes OUT_DIR/Alphabet/Alphabet<code>.wav for A..Z;
'review' writes, for every word and letter, the text espeak-ng is given and
the phonemes it reads from it, so that a change of reading shows in a diff.

Every recording goes through the same steps: espeak-ng speaks the text
(UTF-8) in a clear female voice at a learner's pace; sox trims the silence
at both ends and leaves a short, even margin; the level is then set so that
every recording has the same gated loudness, with the peak kept at -1 dBFS
or below. The result is PCM 16-bit mono 22050 Hz.
"""

import math
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
from pathlib import Path

from synth import RATE, read_wav, write_wav

VOICE = "fr+f3"
SPEED = "140"            # words per minute: slower than espeak's default 175
TARGET_LOUDNESS_DB = -18.0
PEAK_CEILING_DB = -1.0
TRIM = ["silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse",
        "pad", "0.05", "0.1"]


LANGUAGE_SWITCH = re.compile(r"\([a-z]{2,3}(-[a-z]+)?\)")


def read_tsv(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n").rstrip("\r")
            if not line.strip() or line.startswith("#"):
                continue
            rows.append(line.split("\t"))
    return rows


def clean(text):
    """NFC form, and the typographic apostrophe read as a plain one."""
    return unicodedata.normalize("NFC", text).replace("\u2019", "'").strip()


def read_catalogue(path):
    sets = []
    for fields in read_tsv(path):
        if len(fields) != 11:
            raise SystemExit("%s: a set needs a title, a folder and nine words: %r"
                             % (path, fields))
        title, folder, words = fields[0], fields[1], fields[2:]
        sets.append((title, folder, [unicodedata.normalize("NFC", w) for w in words]))
    return sets


def read_pronunciation(path):
    """word -> what espeak-ng is given instead (a respelling or [[phonemes]])."""
    table = {}
    for fields in read_tsv(path):
        if len(fields) < 2:
            raise SystemExit("%s: expected word<TAB>espeak input<TAB>reason: %r" % (path, fields))
        word = clean(fields[0])
        if word in table:
            raise SystemExit("%s: %r is listed twice" % (path, word))
        table[word] = fields[1]
    return table


def read_alphabet(path):
    letters = []
    for fields in read_tsv(path):
        letter, said = fields[0], fields[1]
        if len(letter) != 1 or not "A" <= letter <= "Z":
            raise SystemExit("%s: not a capital letter: %r" % (path, letter))
        letters.append((letter, said))
    if [l for l, _ in letters] != [chr(c) for c in range(65, 91)]:
        raise SystemExit("%s: the letters must be A to Z, once each, in order" % path)
    return letters


def espeak_input(word, pronunciation):
    return pronunciation.get(clean(word), clean(word))


# -b 1: the text is UTF-8.
ESPEAK = ["espeak-ng", "-v", VOICE, "-s", SPEED, "-b", "1"]


def phonemes(text):
    out = subprocess.run(ESPEAK + ["-q", "-x", text],
                         check=True, capture_output=True).stdout.decode("utf-8")
    return " ".join(out.split())


def gated_loudness_db(samples):
    """Mean power of the speaking part, in dBFS.

    50 ms blocks with 50% overlap; blocks under -60 dBFS are dropped, then
    those more than 10 dB below the mean of the rest (the same two gates as
    broadcast loudness meters), so pauses between the article and the noun
    do not make a word count as quiet.
    """
    block = int(0.05 * RATE)
    hop = block // 2
    powers = []
    for start in range(0, max(1, len(samples) - block + 1), hop):
        chunk = samples[start:start + block]
        powers.append(sum(v * v for v in chunk) / len(chunk))
    gated = [p for p in powers if p > 10 ** (-60 / 10)]
    if not gated:
        return float("-inf")
    mean = sum(gated) / len(gated)
    gated = [p for p in gated if p > mean / 10]
    return 10 * math.log10(sum(gated) / len(gated))


def render(text, out_path, work_dir):
    raw = os.path.join(work_dir, "raw.wav")
    trimmed = os.path.join(work_dir, "trimmed.wav")
    subprocess.run(ESPEAK + ["-w", raw, text], check=True)
    # -R: repeatable, -D: no dither; the level is set below in Python.
    subprocess.run(["sox", "-R", "-D", raw, "-r", str(RATE), "-c", "1", "-b", "16", trimmed]
                   + TRIM, check=True)
    rate, samples = read_wav(trimmed)
    if rate != RATE:
        raise SystemExit("%s: expected %d Hz, got %d" % (trimmed, RATE, rate))
    loudness = gated_loudness_db(samples)
    peak = max(abs(v) for v in samples)
    if peak == 0.0:
        raise SystemExit("espeak-ng said nothing for %r" % text)
    gain_db = min(TARGET_LOUDNESS_DB - loudness, PEAK_CEILING_DB - 20 * math.log10(peak))
    gain = 10 ** (gain_db / 20)
    out_path.parent.mkdir(parents=True, exist_ok=True)
    write_wav(out_path, [v * gain for v in samples])
    return loudness + gain_db


def make_words(catalogue, pronunciation_path, out_dir):
    pronunciation = read_pronunciation(pronunciation_path)
    sets = read_catalogue(catalogue)
    used = set()
    capped = []
    with tempfile.TemporaryDirectory() as work:
        for _title, folder, words in sets:
            for n, word in enumerate(words):
                text = espeak_input(word, pronunciation)
                used.add(clean(word))
                path = Path(out_dir) / folder / ("%s%d.wav" % (folder, n))
                level = render(text, path, work)
                if level < TARGET_LOUDNESS_DB - 0.05:
                    capped.append((word, level))
    unused = sorted(set(pronunciation) - used)
    if unused:
        print("note: pronunciation entries for words not in the catalogue:", ", ".join(unused))
    for word, level in capped:
        print("note: %s held at %.1f dB by the peak ceiling" % (word, level))
    print("wrote %d word recordings" % sum(len(w) for _t, _f, w in sets))


def make_alphabet(alphabet, out_dir):
    with tempfile.TemporaryDirectory() as work:
        for letter, said in read_alphabet(alphabet):
            render(said, Path(out_dir) / "Alphabet" / ("Alphabet%d.wav" % ord(letter)), work)
    print("wrote 26 letters")


def review(catalogue, pronunciation_path, alphabet, out_path):
    pronunciation = read_pronunciation(pronunciation_path)
    lines = ["# What espeak-ng (%s) reads for every recording: file, shown text,"
             " text given to espeak-ng, phonemes (espeak-ng -x)." % VOICE,
             "# Made by tools/sounds/speech.py review; do not edit by hand."]
    for _title, folder, words in read_catalogue(catalogue):
        for n, word in enumerate(words):
            text = espeak_input(word, pronunciation)
            lines.append("\t".join(["%s/%s%d" % (folder, folder, n), word, text, phonemes(text)]))
    for letter, said in read_alphabet(alphabet):
        lines.append("\t".join(["Alphabet/Alphabet%d" % ord(letter), letter, said,
                                phonemes(said)]))
    Path(out_path).write_text("\n".join(lines) + "\n", encoding="utf-8")
    print("wrote", out_path)
    # espeak-ng marks a stretch it reads with another language's rules as
    # "(en)...(fr)": an English voice in the middle of a French word, which
    # is never what a learner should hear. Such words need an entry in the
    # pronunciation table.
    switched = [line.split("\t")[1] for line in lines[2:]
                if LANGUAGE_SWITCH.search(line.split("\t")[3])]
    if switched:
        raise SystemExit("read with another language's rules (add them to the pronunciation "
                         "table): " + ", ".join(switched))


def main(argv):
    if len(argv) == 5 and argv[1] == "words":
        make_words(argv[2], argv[3], argv[4])
    elif len(argv) == 4 and argv[1] == "alphabet":
        make_alphabet(argv[2], argv[3])
    elif len(argv) == 6 and argv[1] == "review":
        review(argv[2], argv[3], argv[4], argv[5])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
