#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the game on the built-in picture.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
program=build/src/app/jigsaw

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi

mkdir -p out
echo "No display here: showing the game on a virtual display and saving a screenshot to out/board.png."
source scripts/virtual-display.sh
start_virtual_display 1024x768x24
trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
openbox >/dev/null 2>&1 &
"$program" "$@" &
game=$!
window=$(xdotool search --sync --onlyvisible --name "Jigsaw puzzle game for memory exercise" | head -n 1)
sleep 1
import -window "$window" -frame out/board.png
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
echo "Saved out/board.png"
