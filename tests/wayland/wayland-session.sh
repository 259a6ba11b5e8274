# Sourced by the Wayland tests: a headless Weston compositor and a private session bus of their own,
# both ended by stop_wayland_session (set as the EXIT trap by start_wayland_session).
#
# start_wayland_session: makes a private runtime folder (0700, as Wayland wants it), starts Weston on
# a socket of a unique name in it, waits a bounded time for the socket, starts a session bus, and
# exports XDG_RUNTIME_DIR, WAYLAND_DISPLAY and DBUS_SESSION_BUS_ADDRESS. Works as root, without any
# display. WAYLAND_SESSION_DIR is the runtime folder, also a scratch folder for the test.

WESTON_PID=""
SESSION_BUS_PID=""

stop_wayland_session() {
  [ -n "$SESSION_BUS_PID" ] && kill "$SESSION_BUS_PID" 2>/dev/null || true
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  [ -n "${WAYLAND_SESSION_DIR:-}" ] && rm -rf "$WAYLAND_SESSION_DIR"
  return 0
}

start_wayland_session() {
  command -v weston >/dev/null || { echo "weston is not installed (Debian package weston)." >&2; return 1; }
  WAYLAND_SESSION_DIR=$(mktemp -d)
  chmod 0700 "$WAYLAND_SESSION_DIR"
  trap stop_wayland_session EXIT
  export XDG_RUNTIME_DIR=$WAYLAND_SESSION_DIR
  # The program's settings stay inside the session too.
  export XDG_CONFIG_HOME=$WAYLAND_SESSION_DIR/config
  # The games played are recorded here, not in the home folder.
  export XDG_DATA_HOME=$WAYLAND_SESSION_DIR/data
  # The program's kept game goes there too, never into the home's state folder.
  export XDG_STATE_HOME=$WAYLAND_SESSION_DIR/state
  export WAYLAND_DISPLAY="jigsaw-test-$$"
  unset DISPLAY
  weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 \
    >"$WAYLAND_SESSION_DIR/weston.log" 2>&1 &
  WESTON_PID=$!
  for _ in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
    kill -0 "$WESTON_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; then
    echo "Weston did not open its socket within 10 seconds:" >&2
    cat "$WAYLAND_SESSION_DIR/weston.log" >&2
    return 1
  fi

  local address="$WAYLAND_SESSION_DIR/bus-address"
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$address" >/dev/null 2>&1 &
  SESSION_BUS_PID=$!
  for _ in $(seq 1 100); do [ -s "$address" ] && break; sleep 0.1; done
  if [ ! -s "$address" ]; then
    echo "The session bus did not start within 10 seconds." >&2
    return 1
  fi
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address")
  export DBUS_SESSION_BUS_ADDRESS
}
