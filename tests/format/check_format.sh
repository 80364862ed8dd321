#!/bin/sh
# Fails when any C++ file of the tree differs from what clang-format makes of it, naming each
# difference; exit code 77 (skip) when clang-format is not installed.
root=$1
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format not found: format check skipped"
  exit 77
fi
cd "$root" || exit 1
find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort |
  xargs clang-format --style=file --dry-run -Werror
