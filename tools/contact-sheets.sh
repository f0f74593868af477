#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out the word pictures with their words on PNG pages in contact-sheets/
# (one row per topic, nine columns), for reviewing pictures against words;
# with --cards, the cards (cards-N.png).
# Usage: tools/contact-sheets.sh [--cards] [folder...]   (folders: only those topics)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/tools/.cache/build-pictures"
"$root/tools/pictures/install-tools.sh"
cmake -S "$root/tools/pictures" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
mode=sheets
if [ "${1:-}" = --cards ]; then
    mode=card-sheets
    shift
fi
"$build/picgen" $mode "$root/assets/pictures.tsv" "$root/data/Pictures" "$root/contact-sheets" "$@"
