#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Monkey soak: the sanitizer build of the program and of the word-list maker under Xvfb,
# driven as a careless user would.
#
#   tools/soak.sh [EVENTS] [SEED] [MAKER_EVENTS]
#                 3000 events of the games, seed 1 and a third as many events of the maker
#                 unless told
#
# Random clicks inside whatever window of the program is on top and random keys (letters,
# digits, Enter, Escape, Tab, arrows, space, backspace), so every screen reachable from the menu
# is visited and every dialog answered at random, the file dialog included; the program is
# started again whenever it ends by design. After each event the program must answer within
# 5 s. It plays its sounds into a private PulseAudio null sink, and runs on a copy of its data;
# the user's documents folder, where "Autres" opens, holds hostile word files (a FIFO, a link to
# /dev/zero, a symlink loop, a huge photo, lying recordings, words that look like markup), so a
# random walk through the file dialog may meet them.
#
# Then the maker (ludomot-listes), the same way, with its shortcuts pressed at random besides
# (open, import, save, save as, undo and redo, a picture, a new word, a new list), the names of
# the hostile files typed in its file dialogs (word lists, vocabulary files with entities, deep
# nesting and pictures from elsewhere, huge and progressive pictures, a list whose recordings
# are too large to hold) and hostile pictures dropped on it as a file manager drops them. A maker
# that stopped answering is killed, and the next one offers what it left unsaved.
#
# Needs the build of "tools/dev.sh test-sanitize" (build-sanitize/, or SOAK_BUILD). Prints one
# summary line for each program; the memory curve goes to soak-rss.csv (soak-rss-maker.csv) and
# the run's logs to soak-logs/, both in that build folder. Fails on a crash, a sanitizer report
# (leaks included) or a hang over 5 s.
set -euo pipefail

cd "$(dirname "$0")/.."
top=$PWD
events=${1:-3000}
seed=${2:-1}
maker_events=${3:-$((events / 3))}
build=${SOAK_BUILD:-$top/build-sanitize}
for program in ludomot ludomot-listes; do
  [ -x "$build/bin/$program" ] || { echo "soak: no $build/bin/$program; run tools/dev.sh test-sanitize first"; exit 2; }
done

work=$(mktemp -d /tmp/ludomot-soak.XXXXXX)
logs=$build/soak-logs
rm -rf "$logs"
mkdir -p "$logs/sanitizer" "$logs/hangs" "$work/stub" "$work/home" "$work/runtime"
xvfb=
cleanup() {
  [ -n "${program:-}" ] && kill -9 "$program" 2>/dev/null || true
  XDG_RUNTIME_DIR=$work/runtime pactl exit >/dev/null 2>&1 || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  # The sound server may still be tidying its folder as it leaves.
  rm -rf "$work" 2>/dev/null || { sleep 1 && rm -rf "$work"; }
}
trap cleanup EXIT

cc -O2 -Wall -Wextra -o "$work/xprobe" "$top/tools/soak/xprobe.c" -lX11 -lXtst

# The program as installed: its binary and a copy of its data, which the file dialog may change.
mkdir -p "$work/app/bin" "$work/app/share"
cp "$build/bin/ludomot" "$build/bin/ludomot-listes" "$work/app/bin/"
cp -r "$top/data" "$work/app/share/ludomot"
# Hostile word files where "Autres" opens: the user's documents folder.
mkdir -p "$work/home/Documents"
python3 "$top/tools/soak/hostile_files.py" "$work/app/share/ludomot" "$work/home/Documents"
# The maker's own: vocabulary files, pictures and a list of its own kind, beside them.
python3 "$top/tools/soak/hostile_files.py" --maker "$work/app/share/ludomot" "$work/home/Documents"

# A web link from the help pages opens no browser here.
printf '#!/bin/sh\necho "xdg-open $*" >>"%s/opened-urls.log"\n' "$logs" >"$work/stub/xdg-open"
chmod +x "$work/stub/xdg-open"

# A display of its own: a number another run holds already would mix both runs' windows.
if [ -n "${SOAK_DISPLAY:-}" ]; then
  Xvfb ":$SOAK_DISPLAY" -screen 0 1280x900x24 -nolisten tcp >"$logs/xvfb.log" 2>&1 &
  echo "$SOAK_DISPLAY" >"$work/display"
else
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >"$logs/xvfb.log" 2>&1 &
fi
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display")
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export XDG_RUNTIME_DIR=$work/runtime
unset PULSE_SERVER
pulseaudio -D -n --exit-idle-time=-1 --disallow-exit=false --log-target=stderr --log-level=error \
  --load="module-null-sink sink_name=null" --load=module-native-protocol-unix 2>>"$logs/pulseaudio.log" || true
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink null 2>/dev/null || true

export HOME=$work/home PATH=$work/stub:$PATH
export QT_LOGGING_RULES="qt.multimedia*=false"
# A small quarantine keeps the memory curve about the program, not about the sanitizer.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=16:log_path=$logs/sanitizer/asan"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$logs/sanitizer/ubsan"
export LSAN_OPTIONS="suppressions=$top/tools/lsan-suppressions.txt:print_suppressions=0"
export XPROBE_HANG_DIR=$logs/hangs
# walk PROGRAM EVENTS SEED RSS_CSV: the monkey through PROGRAM's windows for EVENTS events,
# started again whenever it ends by design; counts in done_events, runs, by_design, crashes,
# stuck and hangs.
walk() {
  local binary=$1 wanted=$2 walk_seed=$3 csv=$4
  done_events=0 runs=0 by_design=0 crashes=0 stuck=0 hangs=0
  echo "event,run,rss_kb" >"$csv"
  while [ "$done_events" -lt "$wanted" ]; do
    runs=$((runs + 1))
    "$work/app/bin/$binary" >>"$logs/$binary.log" 2>&1 &
    program=$!
    set +e
    "$work/xprobe" monkey "$program" $((wanted - done_events)) $((walk_seed * 1000 + runs)) >"$work/monkey.out"
    monkey=$?
    set -e
    ran=$(sed -n 's/^events //p' "$work/monkey.out" | tail -n 1)
    done_events=$((done_events + ${ran:-0}))
    hangs=$((hangs + $(grep -c '^hang ' "$work/monkey.out" || true)))
    grep '^hang ' "$work/monkey.out" | sed "s/^/$binary /" >>"$logs/hangs.txt" || true
    sed -n 's/^screen //p' "$work/monkey.out" >>"$logs/screens-$binary.txt"
    sed -n "s/^rss \([0-9]*\) \([0-9-]*\)$/\1 \2/p" "$work/monkey.out" | while read -r at kb; do
      echo "$((done_events - ${ran:-0} + at)),$runs,$kb"
    done >>"$csv"
    if [ "$monkey" -eq 3 ]; then
      stuck=$((stuck + 1))
      kill -9 "$program" 2>/dev/null || true
    elif kill -0 "$program" 2>/dev/null; then
      # The events are spent: end the program as a user would, so that its leaks are checked.
      "$work/xprobe" close "$program" || kill -9 "$program" 2>/dev/null || true
    fi
    set +e
    wait "$program"
    status=$?
    set -e
    program=
    if [ "$status" -eq 0 ]; then
      by_design=$((by_design + 1))
    else
      crashes=$((crashes + 1))
      echo "$binary: run $runs ended with status $status after event $done_events" >>"$logs/crashes.txt"
    fi
    [ "${ran:-0}" -gt 0 ] || [ "$monkey" -eq 3 ] || { echo "soak: $binary shows no window"; exit 1; }
    # Runs that stop answering add no events: three of them end the walk, which then fails.
    [ "$stuck" -lt 3 ] || break
  done
}

# summary NAME CSV SCREENS ENCODING: one line on the walk just done (the captions of its windows
# come in Latin-1 from the games, in UTF-8 from the maker, whose main caption has a dash).
summary() {
  local name=$1 csv=$2 screens=$3 encoding=$4 seconds=$(($(date +%s) - started))
  curve=$(awk -F, 'NR > 1 { if (!($2 in first)) first[$2] = $3; last[$2] = $3; if ($3 > max) max = $3 }
    END { n = 0; for (r in first) n++; printf "RSS %d runs, max %d MB", n, max / 1024 }' "$csv")
  echo "soak: $name: $done_events events in $seconds s over $runs runs ($by_design ended by design), $crashes crashes," \
    "$hangs hangs over 5 s, $stuck stuck; $curve (curve in $csv)"
  echo "soak: $name: windows come on top, by caption and times: $(iconv -f "$encoding" -t UTF-8 "$screens" | sort | uniq -c | sort -rn |
    awk '{ n = $1; $1 = ""; printf "%s%s x%d", sep, substr($0, 2), n; sep = ", " }')"
  total_crashes=$((total_crashes + crashes)) total_hangs=$((total_hangs + hangs)) total_stuck=$((total_stuck + stuck))
}
total_crashes=0 total_hangs=0 total_stuck=0

started=$(date +%s)
# Chance alone seldom finds "Autres", the last entry of the topic chooser: now and then the
# walk clicks it (its label's middle, as a fraction of the chooser) and presses Enter, and in
# the file dialog that opens types the name of one of the hostile files.
XPROBE_KEYS_ON=$(printf 'Les th\xe8mes') XPROBE_KEYS="click:0.846,0.834 Return" XPROBE_TYPE_ON=Open \
XPROBE_TYPE="Balises.txt Melange.txt Ferme.txt Trous.txt Photos.txt Geant.txt Tube.txt Zero.txt Boucle.txt
  Dossier.txt Enorme.txt Vide.txt Binaire.txt Long.txt" \
  walk ludomot "$events" "$seed" "$build/soak-rss.csv"
summary games "$build/soak-rss.csv" "$logs/screens-ludomot.txt" ISO-8859-1

# The maker: its shortcuts, the hostile files' names in its file dialogs, and pictures dropped on
# it. A dialog asking to save before closing is
# answered "Ne pas enregistrer" (the button after the default one) when the walk ends it.
started=$(date +%s)
documents=$work/home/Documents
XPROBE_KEYS_ON="Listes de mots" \
XPROBE_KEYS_ONE_OF="ctrl+o ctrl+i ctrl+s ctrl+shift+s ctrl+z ctrl+shift+z ctrl+p ctrl+shift+a ctrl+n ctrl+f
  ctrl+r ctrl+l alt+Up alt+Down ctrl+shift+Delete" \
XPROBE_TYPE_ON="Ouvrir une liste|Importer un fichier|Choisir une image|Enregistrer la liste" \
XPROBE_TYPE="Ferme.txt Balises.txt Melange.txt Trous.txt Photos.txt Geant.txt Tube.txt Zero.txt Dossier.txt
  Enorme.txt Vide.txt Grands/Grands.txt Rires.kvtml Externe.kvtml Profond.kvtml Lourd.kvtml Chemins.kvtml
  Geante.kvtml Progressive.kvtml Bon.kvtml progressive.jpg geante.png coupee.jpg tube.png zero.png
  essai ma-liste Ferme" \
XPROBE_DROP_ON="Listes de mots" \
XPROBE_DROP="$documents/progressive.jpg $documents/geante.png $documents/coupee.jpg $documents/tube.png
  $documents/zero.png $documents/Ferme0.jpg $documents/Ferme11.jpg $documents/Rires.kvtml" \
XPROBE_CLOSE_KEYS="Tab space" \
  walk ludomot-listes "$maker_events" "$((seed + 1))" "$build/soak-rss-maker.csv"
summary maker "$build/soak-rss-maker.csv" "$logs/screens-ludomot-listes.txt" UTF-8

reports=$(find "$logs/sanitizer" -type f | wc -l)
echo "soak: $reports sanitizer reports (leaks included) over both programs"
for report in "$logs"/sanitizer/*; do
  [ -e "$report" ] && { echo "== $report"; head -n 40 "$report"; }
done
[ -s "$logs/crashes.txt" ] && cat "$logs/crashes.txt"
[ -s "$logs/hangs.txt" ] && cat "$logs/hangs.txt"
[ "$total_crashes" -eq 0 ] && [ "$reports" -eq 0 ] && [ "$total_hangs" -eq 0 ] && [ "$total_stuck" -eq 0 ]
