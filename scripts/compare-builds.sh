#!/usr/bin/env bash
# Checks that two builds of velaro-engine answer alike, byte for byte: both run in --batch mode over the
# same generated cases. For a change that is meant to keep the behaviour: the build before it and after.
# Usage: scripts/compare-builds.sh OLD_BUILD_DIR NEW_BUILD_DIR [COUNT (default 100000)]
# Each folder must hold a built velaro-engine (cmake --build DIR --target velaro-engine).
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 OLD_BUILD_DIR NEW_BUILD_DIR [COUNT]" >&2
  exit 2
fi
old=$1/src/velaro-engine new=$2/src/velaro-engine count=${3:-100000}
for engine in "$old" "$new"; do
  if [ ! -x "$engine" ]; then
    echo "no velaro-engine in ${engine%/src/velaro-engine}: build it first" >&2
    exit 2
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$(dirname "$0")/generate-cases.sh" "$count" >"$work/cases.txt"
# Status 1 only says that some line was refused, which its output line shows; any other is a failure.
"$old" --batch <"$work/cases.txt" >"$work/old.txt" || [ $? -eq 1 ]
"$new" --batch <"$work/cases.txt" >"$work/new.txt" || [ $? -eq 1 ]

if cmp -s "$work/old.txt" "$work/new.txt"; then
  echo "the same output for $count cases"
  exit 0
fi
diff "$work/old.txt" "$work/new.txt" >"$work/diff.txt" || true
first=$(grep -m 1 -oE '^[0-9]+' "$work/diff.txt")
echo "the outputs differ, first for case $first:"
sed -n "${first}p" "$work/cases.txt"
echo "old: $(sed -n "${first}p" "$work/old.txt")"
echo "new: $(sed -n "${first}p" "$work/new.txt")"
exit 1
