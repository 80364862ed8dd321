#!/bin/sh
# Runs one program on a private virtual X server; exit code 77 (skip) when there is none to be had.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run not found: end-to-end test skipped"
  exit 77
fi
exec timeout 150 xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" "$@"
