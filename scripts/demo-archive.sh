#!/usr/bin/env bash
# Writes the audit's demonstration archive (cases from the engine's generator, 30 % operated with another
# amount, 2.9° a mm with 2° of noise) into a new SQLite file, and prints its audit.
# Usage: scripts/demo-archive.sh FILE [CASES] [BUILD_DIR]
set -euo pipefail
[[ $# -ge 1 && $# -le 3 ]] || {
  echo "usage: $0 FILE [CASES] [BUILD_DIR]" >&2
  exit 2
}
build=${3:-build}
cmake --build "$build" --target velaro-demo-archive velaro-archive >/dev/null
"$build/src/archive/velaro-demo-archive" "$1" "${2:-1000}"
"$build/src/archive/velaro-archive" --archive "$1" audit
