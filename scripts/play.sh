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
for n in $(seq 90 190); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
"$program" "$@" &
game=$!
window=$(xdotool search --sync --onlyvisible --name "Jigsaw puzzle game for memory exercise" | head -n 1)
sleep 1
import -window "$window" -frame out/board.png
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
echo "Saved out/board.png"
