#!/usr/bin/env bash
# Runs one command against a private PulseAudio server whose only output is a null sink,
# so a test can record what the program really played from the sink's monitor.
set -euo pipefail

runtime=$(mktemp -d)
trap 'XDG_RUNTIME_DIR=$runtime pactl exit >/dev/null 2>&1 || true; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
unset PULSE_SERVER

pulseaudio -D -n --exit-idle-time=-1 --disallow-exit=false --log-target=stderr --log-level=error \
  --load="module-null-sink sink_name=null" --load=module-native-protocol-unix
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl set-default-sink null
"$@"
