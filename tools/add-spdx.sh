#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file of the program its licence line, or with --check lists the files
# that lack one and fails. Running it again changes nothing: a file that already carries an
# SPDX line in its first lines is left as it is.
#
#   tools/add-spdx.sh           add the line where it is missing
#   tools/add-spdx.sh --check   list the files without it; exit status 1 if there are any
#
# Which files, and where the line goes:
#   .cpp and .h files under src/, tests/, fuzz/ and tools/: "// SPDX-..." as the first line
#   shell and Python scripts (.sh, .py, or a shell or Python shebang): "# SPDX-..." after the
#     shebang (and after a Python coding line, which must stay in the first two lines)
#   CMake files (CMakeLists.txt, .cmake): "# SPDX-..." as the first line
# The data, the asset tables and debian/ (described by debian/copyright) have no such line.
set -euo pipefail
cd "$(dirname "$0")/.."

identifier="SPDX-License-Identifier: GPL-3.0-or-later"
check=false
case "${1:-}" in
  --check) check=true ;;
  "") ;;
  *) sed -n '2,/^[^#]/{/^#/p}' "$0" | grep -v 'SPDX-License-Identifier' | sed 's/^# \{0,1\}//'; exit 2 ;;
esac

# Prints cpp, script or cmake for a file that needs the line, nothing for the others.
kind_of() {
  local file=$1
  case $file in
    data/* | assets/* | debian/*) return 0 ;;
    src/*.cpp | src/*.h | tests/*.cpp | tests/*.h | fuzz/*.cpp | fuzz/*.h | tools/*.cpp | tools/*.h)
      echo cpp; return 0 ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake) echo cmake; return 0 ;;
    *.sh | *.py) echo script; return 0 ;;
  esac
  if head -n 1 "$file" | grep -Eq '^#!.*[/ ](sh|bash|dash|python[0-9.]*)( |$)'; then
    echo script
  fi
}

has_line() {
  head -n 3 "$1" | grep -q 'SPDX-License-Identifier:'
}

# The number of lines that must stay above the licence line.
lines_above() {
  local file=$1 kind=$2 above=0
  [ "$kind" = script ] || { echo 0; return; }
  head -n 1 "$file" | grep -q '^#!' && above=1
  # PEP 263: a coding declaration counts only on the first or second line.
  if [ "$above" -eq 1 ] && sed -n 2p "$file" | grep -Eq '^[ \t\f]*#.*coding[:=]'; then
    above=2
  elif [ "$above" -eq 0 ] && sed -n 1p "$file" | grep -Eq '^[ \t\f]*#.*coding[:=]'; then
    above=1
  fi
  echo "$above"
}

add_line() {
  local file=$1 kind=$2 comment='#'
  [ "$kind" = cpp ] && comment='//'
  local above
  above=$(lines_above "$file" "$kind")
  local with_line
  with_line=$(mktemp)
  awk -v above="$above" -v line="$comment $identifier" '
    NR == above + 1 { print line; done = 1 }
    { print }
    END { if (!done) print line }' "$file" >"$with_line"
  # Copied back into the same file, so that its mode (the executable bit) stays.
  cat "$with_line" >"$file"
  rm -f "$with_line"
}

# The whole run is one function, called on the same line as the exit: bash reads a script as
# it goes, and this script is one of the files it edits.
main() {
  missing=0
  while IFS= read -r file; do
    [ -f "$file" ] || continue
    kind=$(kind_of "$file")
    [ -n "$kind" ] || continue
    has_line "$file" && continue
    missing=$((missing + 1))
    if $check; then
      echo "no SPDX line: $file"
    else
      add_line "$file" "$kind"
      echo "added: $file"
    fi
  done < <(git ls-files --cached --others --exclude-standard)

  if $check; then
    if [ "$missing" -gt 0 ]; then
      echo "$missing source files lack the line \"$identifier\": run tools/add-spdx.sh" >&2
      exit 1
    fi
    echo "Every source file carries an SPDX licence line."
  else
    echo "Added the SPDX line to $missing files."
  fi
}

main "$@"; exit
