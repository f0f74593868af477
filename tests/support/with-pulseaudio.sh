#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one command against a private PulseAudio server whose only output is a null sink,
# so a test can record what the program really played from the sink's monitor.
#
# A package build may have no PulseAudio it can start (a build chroot, no user session): it
# sets LUDOMOT_SKIP_AUDIO_TEST=1 and the test is skipped (exit status 77, which CTest reports
# as skipped). Anywhere else a server that does not start is a failure.
set -euo pipefail

if [ -n "${LUDOMOT_SKIP_AUDIO_TEST:-}" ]; then
  echo "SKIPPED: real audio output is not tested here: LUDOMOT_SKIP_AUDIO_TEST is set (package build)"
  exit 77
fi

for tool in pulseaudio pactl parec; do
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

pulseaudio -D -n --exit-idle-time=-1 --disallow-exit=false --log-target=stderr --log-level=error \
  --load="module-null-sink sink_name=null" --load=module-native-protocol-unix
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
  echo "FAILED: the private PulseAudio server did not start" >&2
  exit 1
fi
pactl set-default-sink null
"$@"
