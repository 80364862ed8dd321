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
  stop_server 2>/dev/null
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

# Starts the server; sets DISPLAY once it accepts connections.
start_server() {
  rm -f "$work/display"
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
}

# Up: the root window names a check window and lists the maximised states the program asks for.
manager_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}

# Waits up to 60 s for the manager's marks; fails when it ends before.
start_manager() {
  "$window_manager" --sm-disable >"$work/manager.log" 2>&1 &
  manager=$!
  tries=0
  until manager_ready; do
    kill -0 "$manager" 2>/dev/null && [ "$tries" -lt 600 ] || return 1
    tries=$((tries + 1))
    sleep 0.1
  done
}

stop_server() {
  kill $manager $server 2>/dev/null
  wait
  manager=""
  server=""
}

unset XAUTHORITY
start_server
# A display number another test's server has just given up can be unreachable for a moment (seen
# once in many parallel runs): a manager that cannot reach the server is tried on a new one.
attempt=1
while [ -n "$window_manager" ] && ! start_manager; do
  echo "$window_manager did not come up on $DISPLAY:"
  cat "$work/manager.log" "$work/server.log"
  [ "$attempt" -ge 3 ] && exit 1
  attempt=$((attempt + 1))
  stop_server
  start_server
done

timeout 150 "$@"
