#!/bin/sh
# Runs one program on a private virtual X server; exit code 77 (skip) when there is none to be had.
# With --window-manager first, openbox manages the server's windows while the program runs.
# The server picks a free display itself and names it once it accepts connections, so tests run in
# parallel never share or race for one; the program starts once openbox has marked the root window.
window_manager=""
if [ "$1" = "--window-manager" ]; then
  shift
  window_manager="openbox"
fi
for tool in Xvfb ${window_manager:+openbox xprop}; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool not found: end-to-end test skipped"
    exit 77
  fi
done

work=$(mktemp -d) || exit 1
server=""
manager=""
cleanup() {
  status=$?
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

mkfifo "$work/display" || exit 1
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
# Blocks until the server writes its display number, or ends without one.
read -r number <"$work/display"
if [ -z "$number" ]; then
  echo "Xvfb did not start:"
  cat "$work/server.log"
  exit 1
fi
DISPLAY=":$number"
export DISPLAY
unset XAUTHORITY

# Up: the root window names a check window and lists the maximised states the program asks for.
manager_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}
if [ -n "$window_manager" ]; then
  "$window_manager" --sm-disable >"$work/manager.log" 2>&1 &
  manager=$!
  tries=0
  until manager_ready; do
    if ! kill -0 "$manager" 2>/dev/null || [ "$tries" -ge 600 ]; then
      echo "$window_manager did not come up on $DISPLAY:"
      cat "$work/manager.log"
      exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
  done
fi

timeout 150 "$@"
