#!/usr/bin/env bash
# Screen capture on Wayland through the desktop portal: the program on a headless Weston (which has no
# system tray), a stand-in portal (screenshot_portal.py) on a private session bus answering in turn
# with a picture file (to the tray menu's entry, and to the board's and the editor's capture commands,
# which need no tray), with a cancel and not at all, and then no portal on the bus.
# Usage: portal_capture_test.sh PORTAL_CAPTURE_CHECK PICTURE
set -euo pipefail
check=$1
picture=$(realpath "$2")
here=$(dirname "$0")
source "$here/wayland-session.sh"
start_wayland_session
export QT_QPA_PLATFORM=wayland

portal=""
stop_portal() {
  [ -n "$portal" ] && kill "$portal" 2>/dev/null && wait "$portal" 2>/dev/null || true
  portal=""
}
trap 'stop_portal; stop_wayland_session' EXIT

# start_portal MODE [PICTURE]: the stand-in, once it owns its name on the bus (at most 10 seconds).
start_portal() {
  local ready="$WAYLAND_SESSION_DIR/portal-ready"
  rm -f "$ready"
  /usr/bin/python3 "$here/screenshot_portal.py" "$ready" "$@" >>"$WAYLAND_SESSION_DIR/portal.log" &
  portal=$!
  for _ in $(seq 1 100); do [ -s "$ready" ] && return 0; sleep 0.1; done
  echo "The stand-in portal did not start within 10 seconds." >&2
  return 1
}

# A path with a space and a character the address must escape.
sent="$WAYLAND_SESSION_DIR/screen shot #1.png"
cp "$picture" "$sent"

start_portal answer "$sent"
"$check" answered "$sent"
"$check" withouttray "$sent"
stop_portal
start_portal cancel
"$check" cancelled
stop_portal
start_portal silent
"$check" silent
stop_portal
"$check" absent

# Every capture asked the portal without a dialog of its own, each with a handle token.
calls=$(grep -c "^Screenshot token=jigsaw[0-9]* interactive=False$" "$WAYLAND_SESSION_DIR/portal.log" || true)
if [ "$calls" != 5 ]; then
  echo "The portal was asked $calls times as expected, not 5:" >&2
  cat "$WAYLAND_SESSION_DIR/portal.log" >&2
  exit 1
fi
echo "Screen capture through the portal checked: answered, cancelled, silent and absent."
