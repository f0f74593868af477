#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the word-list maker's icon, data/icons/hicolor/<size>/apps/ludomot-listes.png: the
# games' icon with a sheet of lined paper over its lower right corner. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
icons=data/icons/hicolor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert -size 256x256 xc:none \
  -fill white -stroke '#1f3f8f' -strokewidth 6 -draw "roundrectangle 118,104 244,246 12,12" \
  -stroke '#3f6fd0' -strokewidth 8 \
  -draw "line 138,140 224,140" -draw "line 138,170 224,170" -draw "line 138,200 200,200" \
  "$work/sheet.png"
convert "$icons/256x256/apps/ludomot.png" "$work/sheet.png" -composite "$work/ludomot-listes.png"
for size in 16 24 32 48 64 128 256; do
  convert "$work/ludomot-listes.png" -resize ${size}x${size} -strip \
    "$icons/${size}x${size}/apps/ludomot-listes.png"
done
