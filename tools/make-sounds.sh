#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every sound of Ludomot under data/Sounds (or the folder given)
# from its sources:
#   assets/catalogue.tsv      the words (one recording each, in the Pico voice)
#   assets/pronunciation.tsv  the readings decided by hand, spoken from phonemes
#   assets/alphabet.tsv       the spoken letters
#   tools/sounds/effects.py   the effect sounds and the menu music
# and rewrites assets/pronunciation-review.tsv (how Pico and espeak-ng read
# every word, and what each recording says) and assets/edge-consonants.tsv
# (the consonants at the edges of every recording, before and after they are
# lifted), then checks the result against fresh renderings of every word.
# The output is the same on every run.
#
# Usage: tools/make-sounds.sh [SOUNDS_DIR]
# Installs what it needs (tools/sounds/install-tools.sh); see assets/sounds-recipe.md.
set -eu
export PYTHONDONTWRITEBYTECODE=1

root=$(cd "$(dirname "$0")/.." && pwd)
sounds=${1:-$root/data/Sounds}
gen="$root/tools/sounds"
# Debian's Python, which has the numpy the listening needs.
py=/usr/bin/python3

"$gen/install-tools.sh"
[ -f "$root/assets/catalogue.tsv" ] || {
    echo "make-sounds: assets/catalogue.tsv is missing" >&2; exit 1; }

cd "$gen"
$py -m unittest -q test_phonemes test_recordings
# The review comes first: it stops the run, before anything is deleted, when
# the two voices read a word differently and nothing decides between them.
nice $py readings.py "$root/assets/catalogue.tsv" "$root/assets/alphabet.tsv" \
    "$root/assets/pronunciation.tsv" "$root/assets/pronunciation-review.tsv"

mkdir -p "$sounds"
# Start from nothing but the hand-written files, so a renamed set leaves no
# stale recordings behind.
find "$sounds" -name '*.wav' -delete
find "$sounds" -mindepth 1 -type d -empty -delete

nice $py effects.py "$sounds"
nice $py speech.py all "$root/assets/catalogue.tsv" "$root/assets/pronunciation.tsv" \
    "$root/assets/alphabet.tsv" "$sounds" "$root/assets/edge-consonants.tsv"
nice $py check.py "$root/assets/catalogue.tsv" "$root/assets/pronunciation.tsv" \
    "$root/assets/alphabet.tsv" "$sounds"
