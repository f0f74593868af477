#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source under src/ includes a layer above its own, when a game includes another
# game, when anything but the word-list maker (src/maker, a program of its own) includes its
# code, or when two units (a .cpp with its .h) include each other. The layers, bottom to top,
# are the groups of folders of src/ in the list below, separated by "|"; a folder may include
# itself and the layers beneath its own, never a neighbour in its own layer. CI runs this. The
# build holds to the same rule at link time: each layer (each game too) is a library of its own
# that links only the layers beneath it (CMakeLists.txt).
#
#   tools/check-layers.sh          the check; prints each fault and exits 1 on any
#   tools/check-layers.sh --graph  the includes between folders, with their counts
set -euo pipefail
cd "$(dirname "$0")/../src"

# Bottom to top.
layers="base | words dialogs help | frame | games maker | app | main.cpp"

# Every "from to" pair of an #include between our own files.
grep -rHo --include='*.cpp' --include='*.h' '^#include "[^"]*"' . |
    sed 's#^\./##; s/:#include "/ /; s/"$//' |
    while read -r from to; do [ -e "$to" ] && echo "$from $to"; done |
    awk -v layers="$layers" -v mode="${1:-check}" '
        # The folder that holds a path: "games/<game>" for a game, else the first component.
        function unit_folder(path, parts) {
            split(path, parts, "/")
            return parts[1] == "games" ? parts[1] "/" parts[2] : parts[1]
        }
        function unit(path) { sub(/\.(cpp|h)$/, "", path); return path }
        BEGIN {
            n = split(layers, order, " ")
            for (i = 1; i <= n; ++i) { if (order[i] == "|") ++level; else rank[order[i]] = level }
        }
        {
            ++count
            a = unit_folder($1); b = unit_folder($2)
            if (a != b) ++edges[a " -> " b]
            top_a = a; sub(/\/.*/, "", top_a); top_b = b; sub(/\/.*/, "", top_b)
            if (!(top_a in rank)) {
                print "check-layers: " $1 ": src/" top_a " is in no layer (add it to tools/check-layers.sh)"; ++faults
            } else if (rank[top_b] > rank[top_a]) {
                print "check-layers: " $1 " includes " $2 ", a layer above its own (" top_b " over " top_a ")"; ++faults
            } else if (rank[top_b] == rank[top_a] && top_a != top_b) {
                print "check-layers: " $1 " includes " $2 ", a neighbour in its own layer"; ++faults
            } else if (top_a == "games" && top_b == "games" && a != b) {
                print "check-layers: " $1 " includes " $2 ": a game includes another game"; ++faults
            } else if (top_b == "maker" && top_a != "maker") {
                print "check-layers: " $1 " includes " $2 ": the list maker is a program of its own"; ++faults
            }
            ua = unit($1); ub = unit($2)
            if (ua != ub) includesUnit[ua, ub] = 1
        }
        END {
            if (mode == "--graph") {
                for (e in edges) printf "%5d %s\n", edges[e], e | "sort -k2"
                exit 0
            }
            for (pair in includesUnit) {
                split(pair, u, SUBSEP)
                if (u[1] < u[2] && ((u[2], u[1]) in includesUnit)) {
                    print "check-layers: " u[1] " and " u[2] " include each other"; ++faults
                }
            }
            if (faults) { print "check-layers: " faults " fault(s)"; exit 1 }
            print "check-layers: " count " includes checked, every one within its layer, no two units include each other"
        }'
