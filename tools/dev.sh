#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs Ludomot on Debian 12.
#
#   tools/dev.sh play           install what is missing, build, start the game
#   tools/dev.sh test           install what is missing, build, run every test headless
#   tools/dev.sh test-sanitize  the same tests in a build with AddressSanitizer, UBSan and
#                               leak detection
#   tools/dev.sh fuzz [SECONDS | -runs=N]
#                               build the libFuzzer targets (clang) and run each on its seed
#                               corpus, 60 s each unless told; a crash, leak or sanitizer
#                               report fails
#   tools/dev.sh soak [EVENTS]  the monkey soak (tools/soak.sh) of the sanitizer build,
#                               3000 events unless told
#   tools/dev.sh package        the Debian package in build-deb/, checked by lintian
#
# Installing needs root, or sudo for a normal user. LUDOMOT_WERROR=1 (CI) turns compiler
# warnings into errors.
set -euo pipefail

cd "$(dirname "$0")/.."
top=$PWD

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins libgl-dev
  fonts-comic-neue fonts-liberation2 fonts-dejavu-core
)
test_packages=(pulseaudio pulseaudio-utils xvfb openbox x11-utils)
fuzz_packages=(clang libclang-rt-14-dev)
soak_packages=(xvfb x11-utils libx11-dev libxtst-dev gdb python3)

# Leaks are reported; the few that system libraries make for themselves are listed, each with
# its reason, in this file.
export LSAN_OPTIONS="suppressions=$top/tools/lsan-suppressions.txt:print_suppressions=0"

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  local dir=$1; shift
  # A developer's ccache, when there is one, makes rebuilds of other trees quick.
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  local werror=OFF
  [ "${LUDOMOT_WERROR:-0}" = 1 ] && werror=ON
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUDOMOT_WERROR=$werror \
    "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

run_tests() {
  local dir=$1
  # Only a package build may skip the real-audio test.
  (cd "$dir" && unset LUDOMOT_SKIP_AUDIO_TEST &&
     QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "$(nproc)")
}

# The Debian package (debian/), built from a copy of the working tree in build-deb/ since
# dpkg-buildpackage writes its results beside the source folder. The package build runs the
# tests (debian/rules skips the real-audio one); DEB_BUILD_OPTIONS=nocheck leaves them out.
package_packages=(dpkg-dev debhelper lintian appstream desktop-file-utils)
build_package() {
  local out=$top/build-deb
  rm -rf "$out"
  mkdir -p "$out/ludomot"
  # Tracked and new files, without what git ignores (build trees) or what was deleted.
  (cd "$top" && comm -23 <(git ls-files --cached --others --exclude-standard | sort) \
                         <(git ls-files --deleted | sort) |
     tar --verbatim-files-from -T - -cf - | tar -C "$out/ludomot" -xf -)
  (cd "$out/ludomot" &&
     DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -b -us -uc)
  local deb
  deb=$(ls "$out"/ludomot_*.deb)
  echo "== package: built ${deb#"$top"/}"
  dpkg-deb --field "$deb" Package Version Architecture Depends Recommends | sed 's/^/== package:   /'

  # What ships: its desktop entry and its AppStream metadata.
  local shipped=$out/shipped
  dpkg-deb -x "$deb" "$shipped"
  desktop-file-validate "$shipped"/usr/share/applications/*.desktop
  echo "== package: desktop-file-validate passed"
  appstreamcli validate --no-net "$shipped"/usr/share/metainfo/*.metainfo.xml
  echo "== package: appstreamcli validate --no-net passed"
  lintian --fail-on error --display-info "$out"/ludomot_*.changes
  echo "== package: lintian found no errors"
}

case "${1:-}" in
  play)
    install_missing "${packages[@]}"
    build "$top/build" -DLUDOMOT_TESTS=OFF
    exec "$top/build/bin/ludomot"
    ;;
  test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    # "play" may have configured build/ without its tests.
    build "$top/build" -DLUDOMOT_TESTS=ON
    run_tests "$top/build"
    ;;
  test-sanitize)
    install_missing "${packages[@]}" "${test_packages[@]}"
    build "$top/build-sanitize" -DLUDOMOT_SANITIZE=ON -DLUDOMOT_TESTS=ON
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests "$top/build-sanitize"
    ;;
  fuzz)
    install_missing "${packages[@]}" "${fuzz_packages[@]}"
    CC=clang CXX=clang++ build "$top/build-fuzz" -DLUDOMOT_FUZZ=ON -DLUDOMOT_TESTS=OFF
    limit=${2:-60}
    [[ $limit == -* ]] || limit="-max_total_time=$limit"
    # Each run writes its input as a file: in memory that costs a third of what it does on disk.
    [ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
    for target in field_reader catalogue user_words kvtml; do
      # New inputs go to the build's corpus; the seeds in the tree are only read.
      mkdir -p "$top/build-fuzz/corpus/$target" "$top/build-fuzz/artifacts"
      log="$top/build-fuzz/fuzz_$target.log"
      echo "fuzz $target: running ($limit)"
      if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
          "$top/build-fuzz/bin/fuzz_$target" "$limit" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
          -artifact_prefix="$top/build-fuzz/artifacts/$target-" \
          "$top/build-fuzz/corpus/$target" "$top/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz $target: FAILED (input in build-fuzz/artifacts/)"
        exit 1
      fi
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
      seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
      coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1)
      rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
      echo "fuzz $target: $runs runs in ${seconds:-?} s, $coverage, peak RSS ${rss} MB, corpus $(ls "$top/build-fuzz/corpus/$target" | wc -l) new + $(ls "$top/fuzz/corpus/$target" | wc -l) seeds: no crash, leak or sanitizer report"
    done
    ;;
  soak)
    install_missing "${packages[@]}" "${test_packages[@]}" "${soak_packages[@]}"
    [ -x "$top/build-sanitize/bin/ludomot" ] || build "$top/build-sanitize" -DLUDOMOT_SANITIZE=ON
    exec "$top/tools/soak.sh" "${2:-3000}"
    ;;
  package)
    install_missing "${packages[@]}" "${package_packages[@]}"
    build_package
    ;;
  *)
    # The comment at the top, without its licence line.
    sed -n '2,/^[^#]/{/^#/p}' "$0" | grep -v 'SPDX-License-Identifier' | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
