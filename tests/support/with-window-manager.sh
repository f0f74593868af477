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
trap 'kill $(jobs -p) 2>/dev/null || true; rm -f "$displays"' EXIT
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$displays" 2>/dev/null &
for _ in $(seq 100); do
  [ -s "$displays" ] && break
  sleep 0.1
done
if [ ! -s "$displays" ]; then
  echo "FAILED: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=:$(head -n 1 "$displays")
openbox --sm-disable >/dev/null 2>&1 &
# A busy machine can take a while.
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "FAILED: openbox did not start" >&2
  exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
