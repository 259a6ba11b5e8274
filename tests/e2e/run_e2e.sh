#!/usr/bin/env bash
# Runs one end-to-end test against the real program: a virtual X display of its own, a window manager
# and a session bus (for the accessibility bus), all ended when the test ends.
# Usage: run_e2e.sh PROGRAM TEST_SCRIPT [ARGS...]
set -euo pipefail
program=$1
script=$2
shift 2

for n in $(seq 90 190); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

export DISPLAY=$display
for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- /usr/bin/python3 "$script" "$program" "$@" 2> >(grep -v -E '^dbus-daemon|fd limit' >&2)
