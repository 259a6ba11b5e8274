#!/usr/bin/env bash
# The virtual display of scripts/play.sh, started JIGSAW_DISPLAY_STARTS times in a row (for instance
# 200), each time as play.sh starts it: Xvfb, a check that it answers, then the window manager, which
# must own the screen every time. A fault that strikes one start in 40 shows here; the test command
# skips it (exit status 77) unless JIGSAW_DISPLAY_STARTS is set.
# Usage: JIGSAW_DISPLAY_STARTS=200 virtual_display_starts.sh VIRTUAL_DISPLAY_SH
set -euo pipefail
starts=${JIGSAW_DISPLAY_STARTS:-}
if [ -z "$starts" ]; then
  echo "skipped: set JIGSAW_DISPLAY_STARTS to the number of starts"
  exit 77
fi
source "$1"
unset DISPLAY WAYLAND_DISPLAY
log=$(mktemp)
XVFB_PID=""
WM_PID=""
stop() {
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  WM_PID=""
  XVFB_PID=""
}
trap 'stop; rm -f "$log"' EXIT

for start in $(seq 1 "$starts"); do
  start_virtual_display 640x480x24
  xdpyinfo >/dev/null 2>&1 || { echo "start $start: the virtual display did not answer"; exit 1; }
  start_window_manager "$log" 15 || { echo "start $start of $starts: the window manager did not come up"; exit 1; }
  stop
done
echo "the virtual display and its window manager came up $starts times in a row"
