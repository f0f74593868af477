#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what tools/make-sounds.sh needs on Debian 12: espeak-ng (the second
# reading of every word), sox, python3 with numpy, and the SVOX Pico French
# voice (libttspico-utils, libttspico-data). Pico lives in Debian's non-free
# area, so this adds that area for the running release to apt's sources in a
# file of its own, /etc/apt/sources.list.d/ludomot-nonfree.sources; nothing
# else of the sources is changed. Only the sound generator needs any of this:
# the build, the tests and the package do not.
set -eu
tools=$(cd "$(dirname "$0")/.." && pwd)
list=/etc/apt/sources.list.d/ludomot-nonfree.sources
if ! dpkg-query -W -f='${Status}' libttspico-data 2>/dev/null | grep -q "install ok installed" &&
   ! apt-cache policy libttspico-data 2>/dev/null | grep -q "Candidate: [0-9]"; then
    . /etc/os-release
    codename=${VERSION_CODENAME:?make-sounds: no release code name in /etc/os-release}
    echo "make-sounds: adding Debian's non-free area ($codename) to $list"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo tee "$list" >/dev/null <<SOURCES
# Added by Ludomot's tools/sounds/install-tools.sh for the SVOX Pico voice
# (libttspico-data, whose voice data is under the Apache-2.0 licence).
Types: deb
URIs: http://deb.debian.org/debian
Suites: $codename
Components: non-free
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
fi
"$tools/make-install.sh" make-sounds espeak-ng sox python3 python3-numpy libttspico-utils libttspico-data
