#!/bin/sh
# Runs one program on a private virtual X server; exit code 77 (skip) when there is none to be had.
# With --window-manager first, openbox manages the server's windows while the program runs.
window_manager=""
if [ "$1" = "--window-manager" ]; then
  shift
  if ! command -v openbox >/dev/null 2>&1; then
    echo "openbox not found: end-to-end test with a window manager skipped"
    exit 77
  fi
  window_manager="openbox"
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run not found: end-to-end test skipped"
  exit 77
fi
exec timeout 150 xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" sh -c '
  window_manager="$1"; shift
  if [ -n "$window_manager" ]; then
    "$window_manager" --sm-disable >/dev/null 2>&1 &
    manager=$!
  fi
  "$@"
  status=$?
  [ -n "$window_manager" ] && kill "$manager"
  exit $status' sh "$window_manager" "$@"
