#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one command against a private PulseAudio server whose microphone (its default source) is
# a pipe: what a test writes into the pipe (16-bit mono samples at 22050 Hz) is what a recording
# program hears. The pipe's path is in LUDOMOT_TEST_MICROPHONE.
#
# Like with-pulseaudio.sh, it skips (exit status 77) in a package build, which sets
# LUDOMOT_SKIP_AUDIO_TEST=1; anywhere else a server that does not start is a failure.
set -euo pipefail

if [ -n "${LUDOMOT_SKIP_AUDIO_TEST:-}" ]; then
  echo "SKIPPED: recording is not tested here: LUDOMOT_SKIP_AUDIO_TEST is set (package build)"
  exit 77
fi

for tool in pulseaudio pactl; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAILED: $tool is missing: install pulseaudio and pulseaudio-utils" \
         "(or set LUDOMOT_SKIP_AUDIO_TEST=1 in a package build)" >&2
    exit 1
  fi
done

runtime=$(mktemp -d)
trap 'XDG_RUNTIME_DIR=$runtime pactl exit >/dev/null 2>&1 || true; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
unset PULSE_SERVER
export LUDOMOT_TEST_MICROPHONE=$runtime/microphone

pulseaudio -D -n --exit-idle-time=-1 --disallow-exit=false --log-target=stderr --log-level=error \
  --load="module-null-sink sink_name=null" --load=module-native-protocol-unix \
  --load="module-pipe-source source_name=microphone file=$LUDOMOT_TEST_MICROPHONE format=s16le rate=22050 channels=1"
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
  echo "FAILED: the private PulseAudio server did not start" >&2
  exit 1
fi
pactl set-default-sink null
pactl set-default-source microphone
"$@"
