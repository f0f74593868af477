#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source differs from the house style of .clang-format (CI runs this).
#   tools/check-format.sh        lists the files that differ, exits 1 if any
#   tools/check-format.sh --fix  formats them in place
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang-format >/dev/null
fi

mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = --fix ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
# One run over every file; each difference is a warning that starts with its file's name.
mapfile -t differ < <(clang-format --dry-run "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
if [ ${#differ[@]} -gt 0 ]; then
    printf 'check-format: differs from .clang-format: %s\n' "${differ[@]}"
    echo "check-format: tools/check-format.sh --fix formats them"
    exit 1
fi
echo "check-format: ${#files[@]} sources follow .clang-format"
