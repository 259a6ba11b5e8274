#!/usr/bin/env bash
# Runs one end-to-end test against the real program: a virtual X display of its own, a window manager
# and a session bus (for the accessibility bus), all ended when the test ends.
# Usage: run_e2e.sh PROGRAM TEST_SCRIPT [ARGS...]
set -euo pipefail
program=$1
script=$2
shift 2

source "$(dirname "$0")/../../scripts/virtual-display.sh"
start_virtual_display 1280x1024x24
xvfb=$XVFB_PID
wm=""
tray=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$tray" ] && kill "$tray" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  [ -n "${XDG_RUNTIME_DIR:-}" ] && rm -rf "$XDG_RUNTIME_DIR"
  [ -n "${config:-}" ] && rm -rf "$config"
  [ -n "${XDG_DATA_HOME:-}" ] && rm -rf "$XDG_DATA_HOME"
  [ -n "${state_home:-}" ] && rm -rf "$state_home"
  [ -n "${cache_home:-}" ] && rm -rf "$cache_home"
  [ -n "${wmlog:-}" ] && rm -f "$wmlog" || true
}
trap cleanup EXIT

wmlog=$(mktemp)
start_window_manager "$wmlog" 15
wm=$WM_PID
# A system tray in the top right corner, for the commands that go to the tray.
trayer --edge top --align right --widthtype request --height 32 --SetDockType true >/dev/null 2>&1 &
tray=$!
# Until the tray's window is shown.
for _ in $(seq 1 100); do
  xdotool search --onlyvisible --class trayer >/dev/null 2>&1 && break
  sleep 0.05
done

# A config folder of its own, empty at the start: the program's settings are this test's alone, kept
# from one start of the program to the next within the test.
config=$(mktemp -d)
export XDG_CONFIG_HOME=$config

# A runtime folder of its own, so that the session and accessibility buses of runs side by side
# never meet.
export XDG_RUNTIME_DIR=$(mktemp -d)
# A data folder of its own, so that the games played are recorded there and not in the home folder.
export XDG_DATA_HOME=$(mktemp -d)
# A state folder of its own: the game a test leaves unfinished is offered to no other test, and the
# home's is never touched.
state_home=$(mktemp -d)
export XDG_STATE_HOME=$state_home
# A cache folder of its own: the thumbnails a test makes never go to the home's.
cache_home=$(mktemp -d)
export XDG_CACHE_HOME=$cache_home
dbus-run-session -- /usr/bin/python3 "$script" "$program" "$@" 2> >(grep -v -E '^dbus-daemon|fd limit' >&2)
