# Sourced by scripts that need an X display of their own.
# start_virtual_display SIZE: starts Xvfb on a free display (Xvfb picks the number itself, so that
# runs side by side never collide), waits until it answers, exports DISPLAY and sets XVFB_PID.
start_virtual_display() {
  local numberfile
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do [ -s "$numberfile" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$numberfile")"
  rm -f "$numberfile"
  for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}
