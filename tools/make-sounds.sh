#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every sound of Ludomot under data/Sounds from its sources:
#   assets/catalogue.tsv      the words (one recording each)
#   assets/pronunciation.tsv  words espeak-ng must be given another way
#   assets/alphabet.tsv       the spoken letters
#   tools/sounds/effects.py   the effect sounds and the menu music
# and rewrites assets/speech-review.tsv (what espeak-ng reads for each
# recording), then checks the result. The output is the same on every run.
#
# Needs: espeak-ng, sox, python3. See assets/sounds-recipe.md.
set -eu
export PYTHONDONTWRITEBYTECODE=1

root=$(cd "$(dirname "$0")/.." && pwd)
sounds="$root/data/Sounds"
gen="$root/tools/sounds"

for tool in espeak-ng sox python3; do
    command -v "$tool" >/dev/null || { echo "make-sounds: $tool is needed" >&2; exit 1; }
done
[ -f "$root/assets/catalogue.tsv" ] || {
    echo "make-sounds: assets/catalogue.tsv is missing" >&2; exit 1; }

cd "$gen"
# The review comes first: it stops the run, before anything is deleted, when
# espeak-ng would read a word with English rules.
nice python3 speech.py review "$root/assets/catalogue.tsv" "$root/assets/pronunciation.tsv" \
    "$root/assets/alphabet.tsv" "$root/assets/speech-review.tsv"

mkdir -p "$sounds"
# Start from nothing but the hand-written files, so a renamed set leaves no
# stale recordings behind.
find "$sounds" -name '*.wav' -delete
find "$sounds" -mindepth 1 -type d -empty -delete

nice python3 effects.py "$sounds"
nice python3 speech.py alphabet "$root/assets/alphabet.tsv" "$sounds"
nice python3 speech.py words "$root/assets/catalogue.tsv" "$root/assets/pronunciation.tsv" "$sounds"
python3 check.py "$root/assets/catalogue.tsv" "$sounds"
