#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the picture generator needs on Debian 12: a C++ compiler, CMake,
# Qt 6 with its SVG module, the Comic Neue font of the pictures' words and npm
# for the emoji artwork. Only tools/make-pictures.sh and tools/contact-sheets.sh
# need these.
set -eu
tools=$(cd "$(dirname "$0")/.." && pwd)
need="cmake g++ qt6-base-dev qt6-svg-dev fonts-comic-neue python3"
# npm may come from elsewhere than Debian: a working one on the path will do.
command -v npm >/dev/null || need="$need npm"
# shellcheck disable=SC2086
"$tools/make-install.sh" make-pictures $need
