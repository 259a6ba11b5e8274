#!/usr/bin/env bash
# The real program on a headless Weston with Qt's Wayland platform, driven over the accessibility bus
# (wayland_board_e2e.py).
# Usage: wayland_board_test.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
source "$here/wayland-session.sh"
start_wayland_session
/usr/bin/python3 "$here/wayland_board_e2e.py" "$1"
