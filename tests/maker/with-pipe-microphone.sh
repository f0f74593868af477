#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Run inside tests/support/with-pulseaudio.sh (which starts a private PulseAudio server, or skips
# in a package build): gives that server a microphone that is a pipe, makes it the default
# input, and runs one command. What the command writes into the pipe, whose path is in
# LUDOMOT_TEST_MICROPHONE (16-bit mono samples at 22050 Hz), is what a recording hears.
#
# The command can unplug the microphone and plug it in again, as a teacher pulls out a USB
# headset: "$LUDOMOT_TEST_MICROPHONE_PLUG" unplug, and "$LUDOMOT_TEST_MICROPHONE_PLUG" plug.
set -euo pipefail

export LUDOMOT_TEST_MICROPHONE=$XDG_RUNTIME_DIR/microphone
export LUDOMOT_TEST_MICROPHONE_PLUG
LUDOMOT_TEST_MICROPHONE_PLUG=$(realpath "$0")

case "${1:-}" in
  plug)
    pactl load-module module-pipe-source source_name=microphone file="$LUDOMOT_TEST_MICROPHONE" \
      format=s16le rate=22050 channels=1 >/dev/null
    pactl set-default-source microphone
    ;;
  unplug)
    pactl unload-module module-pipe-source
    ;;
  *)
    "$0" plug
    "$@"
    ;;
esac
