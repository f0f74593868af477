#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the picture generator needs on Debian 12: a C++ compiler, CMake,
# Qt 6 with its SVG module, the Comic Neue font of the pictures' words and npm
# for the emoji artwork. Only tools/make-pictures.sh and tools/contact-sheets.sh
# need these.
set -eu
need="cmake g++ qt6-base-dev qt6-svg-dev fonts-comic-neue npm python3"
missing=""
for p in $need; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $p"
done
# npm may come from elsewhere than Debian; a working one on the path will do.
case " $missing " in *" npm "*) command -v npm >/dev/null && missing=$(echo "$missing" | sed 's/ npm//') ;; esac
[ -z "$missing" ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
echo "make-pictures: installing$missing"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
