#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one command on a private X server (Xvfb) with a real window manager (openbox), so a
# test can see where the window manager puts the program's windows and boxes. The screen is
# wide, so that two game windows can stand far apart on it, unless --screen WIDTHxHEIGHT gives
# another.
set -euo pipefail

screen=2560x1080
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi

for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAILED: $tool is missing: install xvfb, openbox and x11-utils" >&2
    exit 1
  fi
done

displays=$(mktemp)
wm_log=$(mktemp)
# The servers are waited for as they end: an X server still ending when the next one starts on
# its display number can take the new one's socket away with its own.
stop_servers() {
  kill $(jobs -p) 2>/dev/null || true
  wait || true
}
trap 'stop_servers; rm -f "$displays" "$wm_log"' EXIT

# Starts Xvfb and openbox on it; false when either did not come up. A loaded machine (CI runs
# on two busy cores) can take a long while: the waits are for their state, bounded at two
# minutes only so that a broken setup fails.
start_servers() {
  : >"$displays"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$displays" 2>/dev/null &
  for _ in $(seq 1200); do
    [ -s "$displays" ] && break
    sleep 0.1
  done
  if [ ! -s "$displays" ]; then
    echo "Xvfb did not start" >"$wm_log"
    return 1
  fi
  export DISPLAY=:$(head -n 1 "$displays")
  for _ in $(seq 1200); do
    xprop -root >/dev/null 2>&1 && break
    sleep 0.1
  done
  openbox --sm-disable >"$wm_log" 2>&1 &
  local wm=$!
  for _ in $(seq 1200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Other programs' X servers come and go on the same machine: a start that loses its display
# to one of them is tried again on a fresh one.
started=false
for _ in 1 2 3; do
  if start_servers; then
    started=true
    break
  fi
  stop_servers
done
if [ "$started" != true ]; then
  echo "FAILED: openbox did not start on a private Xvfb:" >&2
  cat "$wm_log" >&2
  exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
