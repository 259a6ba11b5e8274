#!/usr/bin/env bash
# The board window shows the icon that the desktop entry names: the window's _NET_WM_ICON holds the
# installed icon's pictures, one for every size installed, pixel for pixel (up to rounding where a
# pixel is partly transparent).
# Usage: window_icon_test.sh PROGRAM ICON_FOLDER
set -euo pipefail
program=$1
icons=$2
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d)
# The game's settings go to a config folder of the test's own.
export XDG_CONFIG_HOME=$work/config
# The games played are recorded here, not in the home folder.
export XDG_DATA_HOME=$work/data
source "$(dirname "$0")/../../scripts/virtual-display.sh"
game=""
cleanup() {
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_virtual_display 800x600x24
"$program" >"$work/program.log" 2>&1 &
game=$!

window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --name "Jigsaw puzzle game for memory exercise" 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q '=' && break
  kill -0 "$game" 2>/dev/null || { echo "the program ended:"; cat "$work/program.log"; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "no board window within 30 seconds"; exit 1; }
xprop -id "$window" -notype 32c _NET_WM_ICON >"$work/icon.txt"

for size in 16 22 24 32 48 64 128 256; do
  convert "$icons/${size}x${size}/jigsaw.png" -depth 8 "rgba:$work/$size.rgba"
done

python3 - "$work" <<'PYTHON'
import sys

work = sys.argv[1]
values = [int(v) for v in open(f"{work}/icon.txt").read().split("=", 1)[1].replace(",", " ").split()]
shown = {}
at = 0
while at + 2 <= len(values):
    width, height = values[at], values[at + 1]
    shown[(width, height)] = values[at + 2:at + 2 + width * height]
    at += 2 + width * height

faults = []
for size in (16, 22, 24, 32, 48, 64, 128, 256):
    pixels = shown.get((size, size))
    if pixels is None:
        faults.append(f"the window icon has no {size}x{size} picture (it has {sorted(shown)})")
        continue
    expected = open(f"{work}/{size}.rgba", "rb").read()
    worst = 0
    for index, argb in enumerate(pixels):
        r, g, b, a = expected[4 * index:4 * index + 4]
        alpha = argb >> 24
        got = ((argb >> 16) & 255, (argb >> 8) & 255, argb & 255)
        # Compared as the eye sees them: each channel weighted by its pixel's opacity.
        worst = max(worst, abs(alpha - a),
                    *(abs(x * alpha - y * a) // 255 for x, y in zip(got, (r, g, b))))
    if worst > 2:
        faults.append(f"the window's {size}x{size} icon differs from the installed one by up to {worst} levels")
if faults:
    print("\n".join(faults))
    sys.exit(1)
print("the window icon is the installed icon at", ", ".join(f"{w}x{h}" for w, h in sorted(shown)))
PYTHON
