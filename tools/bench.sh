#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmark: the program (the build of "tools/dev.sh test", build/) beside a bare Qt 6 window of
# the same size showing the same menu picture, under Xvfb with a PulseAudio null sink.
#
#   tools/bench.sh
#
# Prints one table: launch to first painted frame (X Damage; median of 5), memory after
# start-up and after each of three scripted sessions through every game (a driver loaded into
# the program opens each game from the menu, answers its dialogs, presses its visible buttons
# and comes back by "Menu"), idle CPU on the menu and on each game's ready screen, a topic load
# (catalogue read and nine pictures test-loaded, all 78 topics) against the bare decode of
# the same pictures, and the time from a click to the start of its sound at the null sink.
# Wall-clock figures depend on what else the machine does: run it more than once.
set -euo pipefail

cd "$(dirname "$0")/.."
top=$PWD
build=${BENCH_BUILD:-$top/build}
display=:${BENCH_DISPLAY:-92}
[ -x "$build/bin/ludomot" ] || { echo "bench: no $build/bin/ludomot; run tools/dev.sh test first"; exit 2; }

out=$top/build-bench
cmake -S "$top/tools/bench" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUDOMOT_BUILD="$build" >/dev/null
cmake --build "$out" >/dev/null
work=$(mktemp -d /tmp/ludomot-bench.XXXXXX)
cc -O2 -Wall -o "$work/xprobe" "$top/tools/soak/xprobe.c" -lX11 -lXtst

pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  XDG_RUNTIME_DIR=$work/runtime pactl exit >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -p "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
unset PULSE_SERVER
pulseaudio -D -n --exit-idle-time=-1 --disallow-exit=false --log-level=error \
  --load="module-null-sink sink_name=null" --load=module-native-protocol-unix
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink null
export QT_LOGGING_RULES="qt.multimedia*=false"

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Launch to first paint, and the bare window's memory and idle CPU.
menu_picture=$top/data/Pictures/menu.jpg
for round in 1 2 3 4 5; do
  for who in program bare; do
    if [ $who = program ]; then command=("$build/bin/ludomot"); else command=("$out/bare_window" "$menu_picture"); fi
    ms=$("$work/xprobe" first-paint "${command[@]}" 2>"$work/pid")
    pid=$(cat "$work/pid")
    echo "$ms" >>"$work/paint-$who"
    if [ $who = bare ] && [ $round = 1 ]; then
      sleep 3
      bare_rss=$(rss_kb "$pid")
      before=$(cpu_ticks "$pid"); sleep 5; after=$(cpu_ticks "$pid")
      bare_idle=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", t * 100 / hz / 5 }')
    fi
    kill "$pid"; wait "$pid" 2>/dev/null || true
  done
done
paint_program=$(median <"$work/paint-program")
paint_bare=$(median <"$work/paint-bare")

# The sessions, with the null sink listened to for the sounds of the clicks.
parec -d null.monitor --raw --format=s16le --rate=22050 --channels=1 --latency-msec=5 \
  | python3 "$top/tools/bench/onset.py" >"$work/onsets" &
pids+=($!)
LD_PRELOAD=$out/libsession_driver.so "$build/bin/ludomot" >"$work/session" 2>/dev/null &
program=$!
pids+=("$program")
for _ in $(seq 600); do grep -q '^bench done' "$work/session" && break; sleep 1; done
kill "$program" 2>/dev/null || true
value() { sed -n "s/^bench $1 //p" "$work/session" | head -n 1; }
grep -q '^bench done' "$work/session" || { echo "bench: the session did not finish"; cat "$work/session"; exit 1; }

# The word the review speaks first, and how much silence opens its recording.
lead_ms=$(python3 - "$top/data/Sounds/Adjectives1/Adjectives10.wav" <<'EOF'
import array, sys, wave
w = wave.open(sys.argv[1])
samples = array.array("h", w.readframes(w.getnframes()))
first = next(i for i, x in enumerate(samples) if abs(x) > 300)
print(f"{first * 1000 / w.getframerate():.1f}")
EOF
)
clicks=$(sed -n 's/^bench click-ns //p' "$work/session")
latencies=$(for click in $clicks; do
  onset=$(awk -v c="$click" '$2 > c { print $2; exit }' "$work/onsets")
  [ -n "$onset" ] && awk -v o="$onset" -v c="$click" -v l="$lead_ms" 'BEGIN { printf "%.1f\n", (o - c) / 1e6 - l }'
done)
click_sound=$(echo "$latencies" | median)

"$out/topic_load" "$top/data/" >"$work/topic"
load_ms=$(sed -n 's/^bench topic-load-ms //p' "$work/topic")
decode_ms=$(sed -n 's/^bench bare-decode-ms //p' "$work/topic")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
row() { printf "%-44s %12s %12s %7s   %s\n" "$@"; }
startup=$(value rss-startup-kb)
echo
row "figure" "ludomot" "bare" "ratio" "target"
row "launch to first paint (ms, median of 5)" "$paint_program" "$paint_bare" "$(ratio "$paint_program" "$paint_bare")" "<= 1.2x"
row "memory after start-up (MB)" "$((startup / 1024))" "$((bare_rss / 1024))" "$(ratio "$startup" "$bare_rss")" ""
for repeat in 1 2 3; do
  kb=$(value "rss-session$repeat-kb")
  row "memory after session $repeat of every game (MB)" "$((kb / 1024))" "$((bare_rss / 1024))" "$(ratio "$kb" "$bare_rss")" "<= 1.3x, no growth"
done
row "idle CPU, menu (%)" "$(value idle-menu-percent)" "$bare_idle" "" "0.0"
while read -r percent caption; do
  row "idle CPU, $caption ready (%)" "$percent" "" "" "0.0"
done < <(sed -n 's/^bench idle-game-percent //p' "$work/session")
row "topic load, 78 topics (ms)" "$load_ms" "$decode_ms" "$(ratio "$load_ms" "$decode_ms")" "<= 1.2x bare decode"
row "click to sound start (ms, median of $(echo "$latencies" | grep -c .))" "$click_sound" "" "" "<= 30"
echo "(click-to-sound samples: $(echo $latencies); the recording opens with $lead_ms ms of silence, taken off)"
