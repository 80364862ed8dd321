#!/bin/sh
# The frame restored by the window manager, as its title-bar button does it, measured on the X
# server, over several starts of the program: 9765 x 7515 twips = 651 x 501 pixels outside, title
# bar and border included, centred on the 1600 x 1200 screen of run_under_xvfb.sh, the odd pixel
# left over going right and down: left (1600 - 651 - 1) / 2 = 474, top (1200 - 501 - 1) / 2 = 349.
# Run it under run_under_xvfb.sh --window-manager; exit code 77 (skip) when a tool is missing.
velaro=$1
starts=${2:-5}
expected="474,349 651x501"
# The real window system, whatever the test run asks of the widget tests.
unset QT_QPA_PLATFORM

for tool in xdotool wmctrl xwininfo xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool not found: restored-frame test skipped"
    exit 77
  fi
done

# Waits up to 10 s for a command to succeed.
wait_for() {
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -ge 100 ] && return 1
    sleep 0.1
  done
}

program_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
splash_focused() { [ -n "$splash" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$splash" ]; }
frame_shown() {
  frame=$(program_window 'VELARO-Entwicklerteam')
  [ -n "$frame" ] && xprop -id "$frame" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}

# Outer place and size as the X server holds them: the client window and the manager's border.
outer_geometry() {
  set -- $(xwininfo -id "$frame" | awk '/Absolute upper-left X|Absolute upper-left Y|Width:|Height:/ {print $NF}')
  x=$1 y=$2 width=$3 height=$4
  set -- $(xprop -id "$frame" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
  [ $# -eq 4 ] || return 1
  echo "$((x - $1)),$((y - $3)) $((width + $1 + $2))x$((height + $3 + $4))"
}
restored_as_expected() { [ "$(outer_geometry)" = "$expected" ]; }

# Restores the frame; settled means still the same a moment after it was first right.
restore_and_check() {
  wmctrl -ir "$frame" -b remove,maximized_vert,maximized_horz
  if wait_for restored_as_expected && sleep 0.5 && restored_as_expected; then
    echo "start $start: $1 to $(outer_geometry)"
  else
    echo "start $start: $1 to $(outer_geometry), expected $expected"
    failed=1
  fi
}

manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
if ! wait_for manager_running; then
  echo "no window manager on the display"
  exit 1
fi

failed=0
start=1
while [ "$start" -le "$starts" ]; do
  "$velaro" &
  pid=$!
  splash=""
  # The disclaimer has no title; the program's only window without a name is it.
  if ! wait_for eval 'splash=$(xdotool search --onlyvisible --classname velaro 2>/dev/null | head -n 1); splash_focused'; then
    echo "start $start: the disclaimer never had the keyboard focus"
    kill "$pid"
    exit 1
  fi
  xdotool key Return
  if ! wait_for frame_shown; then
    echo "start $start: no maximised frame after Enter on the disclaimer"
    kill "$pid"
    exit 1
  fi
  restore_and_check "restored"
  # Maximised and restored once more, as the title-bar button does it again: the same again.
  wmctrl -ir "$frame" -b add,maximized_vert,maximized_horz
  if wait_for frame_shown; then
    restore_and_check "restored again"
  else
    echo "start $start: not maximised again"
    failed=1
  fi
  wmctrl -ic "$frame"
  if ! wait_for eval '! kill -0 "$pid" 2>/dev/null'; then
    echo "start $start: the program did not end when its frame was closed"
    kill "$pid"
    exit 1
  fi
  start=$((start + 1))
done
exit $failed
