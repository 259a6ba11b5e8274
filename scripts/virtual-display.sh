# Sourced by scripts that need an X display of their own.
#
# start_virtual_display SIZE: starts Xvfb on a free display (Xvfb picks the number itself, so that
# runs side by side never collide), waits until it answers, exports DISPLAY and sets XVFB_PID. The
# server never resets: by default Xvfb resets whenever its last client leaves, so that a client
# connecting just after a check has left (the window manager) would find no display.
start_virtual_display() {
  local numberfile
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$numberfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do [ -s "$numberfile" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$numberfile")"
  rm -f "$numberfile"
  for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# start_window_manager LOG SECONDS: starts openbox on the display, its output in LOG, and waits until
# it owns the screen (its check window announced on the root window and naming itself), at
# most SECONDS. Sets WM_PID. On failure says why on the error output, with the end of LOG, and
# returns 1: a window mapped while the window manager is still starting may never be shown.
start_window_manager() {
  local log=$1 seconds=$2 deadline status
  openbox >"$log" 2>&1 &
  WM_PID=$!
  deadline=$((SECONDS + seconds))
  until window_manager_owns_screen; do
    if ! kill -0 "$WM_PID" 2>/dev/null; then
      status=0
      wait "$WM_PID" || status=$?
      echo "openbox ended (exit status $status) before it was ready; the end of its output:" >&2
      tail -n 15 "$log" >&2
      return 1
    fi
    if ((SECONDS >= deadline)); then
      echo "The window manager (openbox) did not own the screen within $seconds seconds." >&2
      return 1
    fi
    sleep 0.1
  done
}

window_manager_owns_screen() {
  local check
  check=$(xprop -root -notype 32x ' $0\n' _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '{print $2}')
  [ -n "$check" ] || return 1
  # The check window is the window manager's own: it names itself on it.
  xprop -id "$check" -notype 32x ' $0\n' _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q " $check\$"
}
