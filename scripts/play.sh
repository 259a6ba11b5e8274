#!/usr/bin/env bash
# Sets up what the game needs, builds the game alone, and starts it on the built-in picture, or on the
# picture named as its argument.
# Without a display it shows the game on a virtual display with a window manager, saves a screenshot
# of the game's window on top (the board, or the picture editor over it when a picture was named) to
# out/board.png and ends the game; whatever fails there is said in a sentence, and a screenshot that
# shows nothing but black is said to be one, never saved as a success.
# JIGSAW_BUILD_DIR (default build) is the build folder, JIGSAW_OUT_DIR (default out) where the
# screenshot and the logs go.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

fail() {
  echo "play.sh: $*" >&2
  exit 1
}

build=${JIGSAW_BUILD_DIR:-build}
out=${JIGSAW_OUT_DIR:-out}
# A build folder is configured once, without tests and benchmarks unless scripts/build.sh asked for
# them; afterwards the build reconfigures itself when a CMake file changes.
if [ ! -f "$build/CMakeCache.txt" ]; then
  said=$(cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo 2>&1) ||
    { echo "$said" >&2; fail "The build could not be configured (above)."; }
fi
said=$(cmake --build "$build" --target jigsaw 2>&1) || { echo "$said" >&2; fail "The game did not build (above)."; }
program=$build/src/app/jigsaw

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi

caption="Jigsaw puzzle game for memory exercise"
wm_seconds=15
window_seconds=60
shot_seconds=20
mkdir -p "$out"
shot=$out/board.png
echo "No display here: showing the game on a virtual display and saving a screenshot to $shot."

source scripts/virtual-display.sh
WM_PID=""
game=""
cleanup() {
  local pid
  for pid in $game $WM_PID ${XVFB_PID:-}; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT
start_virtual_display 1024x768x24
xdpyinfo >/dev/null 2>&1 || fail "The virtual display (Xvfb) did not start within 20 seconds."
start_window_manager "$out/openbox.log" "$wm_seconds" || fail "The window manager is needed to show the game."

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

# game_running: fails the script with the end of the game's log when the game has ended.
game_running() {
  kill -0 "$game" 2>/dev/null && return 0
  local status=0
  wait "$game" || status=$?
  fail "The game ended (exit status $status) before it was shown; the end of $out/jigsaw.log:
$(tail -n 15 "$out/jigsaw.log")"
}

window_shown() {
  game_running
  [ -n "$(xdotool search --onlyvisible --name "$caption" 2>/dev/null | head -n 1)" ]
}

# The window on top: the last of the window manager's stacking list that is shown.
top_window() {
  local window
  for window in $(xprop -root -notype _NET_CLIENT_LIST_STACKING 2>/dev/null | tr -d ',' | grep -o '0x[0-9a-f]*' | tac); do
    if xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

# With a picture named, the picture editor opens over the board: the shot waits for a second window.
windows_expected=1
[ $# -gt 0 ] && windows_expected=2
windows_shown() {
  game_running
  [ "$(xdotool search --all --onlyvisible --pid "$game" --name '.' 2>/dev/null | wc -l)" -ge "$windows_expected" ]
}

# shoot: the window on top, with its frame, into $shot, once its own pixels are more than black (a
# window shows black until it has painted); sets shot_caption to its caption.
shoot() {
  game_running
  local window brightest
  window=$(top_window) || return 1
  brightest=$(timeout 30 import -window "$window" -depth 8 ppm:- 2>/dev/null | convert ppm:- -format '%[max]' info: 2>/dev/null) ||
    return 1
  [ -n "$brightest" ] && [ "$brightest" != 0 ] || return 1
  said=$(timeout 30 import -window "$window" -frame "$shot" 2>&1) || return 1
  shot_caption=$(xdotool getwindowname "$window" 2>/dev/null || true)
}

"$program" "$@" >"$out/jigsaw.log" 2>&1 &
game=$!
wait_until "$window_seconds" window_shown ||
  fail "The game's window was not shown within $window_seconds seconds; the end of $out/jigsaw.log:
$(tail -n 15 "$out/jigsaw.log")"
wait_until "$window_seconds" windows_shown ||
  fail "The picture editor was not shown over the board within $window_seconds seconds; the end of $out/jigsaw.log:
$(tail -n 15 "$out/jigsaw.log")"
rm -f "$shot"
wait_until "$shot_seconds" shoot ||
  fail "The game's window on top showed nothing but black for $shot_seconds seconds: no screenshot was saved."
echo "Saved $shot (the window \"$shot_caption\")"
