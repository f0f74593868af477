#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every picture under data/Pictures and the desktop icons, and
# data/Words_f.txt, from assets/catalogue.tsv, assets/pictures.tsv and the
# Fluent Emoji artwork (npm package fluentui-emoji, fetched into tools/.cache).
# Usage: tools/make-pictures.sh [folder...]   (folders: only those topics)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cache="$root/tools/.cache"
emoji="$cache/node_modules/fluentui-emoji/icons/flat"
build="$cache/build-pictures"

"$root/tools/pictures/install-tools.sh"

if [ ! -d "$emoji" ]; then
    mkdir -p "$cache"
    (cd "$cache" && npm install --no-audit --no-fund --no-save fluentui-emoji@1.3.0)
fi
cmake -S "$root/tools/pictures" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null

python3 "$root/tools/pictures/make_catalogue.py"
"$build/picgen" words "$root/assets/pictures.tsv" "$emoji" "$root/data/Pictures" "$@"
if [ $# -eq 0 ]; then
    "$build/picgen" extras "$emoji" "$root/data/Pictures" "$root/data/icons"
fi
