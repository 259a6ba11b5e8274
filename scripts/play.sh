#!/usr/bin/env bash
# Sets up what the game needs, builds the game alone, and starts it on the built-in picture.
# Without a display it shows the game on a virtual display with a window manager, saves a screenshot
# of the board window to out/board.png and ends the game; whatever fails there is said in a sentence.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

fail() {
  echo "play.sh: $*" >&2
  exit 1
}

# A build folder is configured once, without tests and benchmarks unless scripts/build.sh asked for
# them; afterwards the build reconfigures itself when a CMake file changes.
if [ ! -f build/CMakeCache.txt ]; then
  said=$(cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo 2>&1) ||
    { echo "$said" >&2; fail "The build could not be configured (above)."; }
fi
said=$(cmake --build build --target jigsaw 2>&1) || { echo "$said" >&2; fail "The game did not build (above)."; }
program=build/src/app/jigsaw

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi

caption="Jigsaw puzzle game for memory exercise"
wm_seconds=15
window_seconds=60
mkdir -p out
echo "No display here: showing the game on a virtual display and saving a screenshot to out/board.png."

source scripts/virtual-display.sh
wm=""
game=""
cleanup() {
  local pid
  for pid in $game $wm ${XVFB_PID:-}; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT
start_virtual_display 1024x768x24
xdpyinfo >/dev/null 2>&1 || fail "The virtual display (Xvfb) did not start within 20 seconds."

# wait_until SECONDS CHECK...: runs CHECK every tenth of a second until it succeeds; false after
# SECONDS.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# ended PID NAME LOG: fails with the last lines of LOG when the process PID has ended.
ended() {
  kill -0 "$1" 2>/dev/null && return 0
  local status=0
  wait "$1" || status=$?
  fail "$2 ended (exit status $status) before it was ready; the end of $3:
$(tail -n 15 "$3")"
}

# A window mapped while the window manager is still starting may never be shown: the game starts
# only once openbox has announced itself on the root window.
wm_ready() {
  ended "$wm" openbox out/openbox.log
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
openbox >out/openbox.log 2>&1 &
wm=$!
wait_until "$wm_seconds" wm_ready || fail "The window manager (openbox) was not ready within $wm_seconds seconds."

window_shown() {
  ended "$game" "The game" out/jigsaw.log
  window=$(xdotool search --onlyvisible --name "$caption" 2>/dev/null | head -n 1)
  [ -n "$window" ]
}
"$program" "$@" >out/jigsaw.log 2>&1 &
game=$!
wait_until "$window_seconds" window_shown ||
  fail "The game's window was not shown within $window_seconds seconds; the end of out/jigsaw.log:
$(tail -n 15 out/jigsaw.log)"

# A moment for the first paint.
sleep 1
said=$(timeout 30 import -window "$window" -frame out/board.png 2>&1) ||
  fail "The screenshot could not be taken: $said"
echo "Saved out/board.png"
