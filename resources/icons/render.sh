#!/usr/bin/env bash
# Renders the program's icon (resources/jigsaw.svg) at the sizes desktops ask for, into
# resources/icons/SIZExSIZE/jigsaw.png. Run it after changing the SVG and commit the pictures; the
# build installs them and builds them into the program as its window icon. Needs rsvg-convert
# (Debian package librsvg2-bin).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$here/${size}x${size}"
  rsvg-convert --width "$size" --height "$size" --format png --output "$here/${size}x${size}/jigsaw.png" \
    "$here/../jigsaw.svg"
done
