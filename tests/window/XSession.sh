# Sourced by the window tests: a private X display on Xvfb, the palimex
# window on it, and everything stopped and removed on the way out.
#   require_tools TOOL...     skips the test (status 77) if one is missing
#   start_xvfb WIDTHxHEIGHT   starts Xvfb and sets DISPLAY; $work is a fresh directory
#   start_palimex DIR [OUT]   runs $palimex in DIR (its output to the file OUT); sets
#                             $palimex_pid and $window, the window's X id, once the
#                             window is on the screen
#   end_status                waits up to 20 s for palimex to end; sets $status
#   geometry_becomes X Y W H  waits for $window to be at X,Y (which may be *) and W by H
#   start_window_manager      a small window manager, for what only one does (full screen),
#                             waited for until it manages the screen
#   start_weston SOCKET WxH   a Wayland compositor in a window of the display, its kiosk
#                             shell showing every window full screen; sets $compositor
#   give_weston_the_keyboard  a right click in $compositor, whose shell gives the keyboard
#                             to the window clicked
#   prepare_directories [--password WORD]
#                             $work/run for the window's program and $work/expected for
#                             the headless run it is compared with: copies of $data, with
#                             the default configuration (and WORD as its password)

require_tools() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
}

work=$(mktemp -d)
xvfb_pid=
wm_pid=
weston_pid=
palimex_pid=
cleanup() {
  # palimex ends before its display does, so that it ends as a user's
  # would (and, in a coverage build, writes its counters).
  if [ -n "$palimex_pid" ] && kill "$palimex_pid" 2>/dev/null; then
    for _ in $(seq 100); do kill -0 "$palimex_pid" 2>/dev/null || break; sleep 0.1; done
  fi
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset: the layout that a test sets stays when its last client leaves.
start_xvfb() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.1; done
  exec 3>&-
  export DISPLAY=":$(head -1 "$work/display")"
}

# A program that opens its window while a window manager is starting meets
# neither the screen without one nor the screen with one, but the window
# manager taking its window over: the tests start palimex once it is there.
start_window_manager() {
  # evilwm finds no font of its own choice on a bare Xvfb; "fixed" is built in.
  evilwm --fn fixed --bw 0 >"$work/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "evilwm did not start"
  cat "$work/wm.log"
  exit 1
}

start_weston() {
  mkdir -m 700 "$work/xdg"
  export XDG_RUNTIME_DIR=$work/xdg
  weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman --no-config \
    --socket="$1" --width="${2%x*}" --height="${2#*x}" >"$work/weston.log" 2>&1 &
  weston_pid=$!
  compositor=$(timeout 20 xdotool search --sync --class '^Weston' | head -1 || true)
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$1" ] && break; sleep 0.1; done
  if [ -z "$compositor" ] || [ ! -S "$XDG_RUNTIME_DIR/$1" ]; then
    echo "weston did not start"
    cat "$work/weston.log"
    exit 1
  fi
}

# weston 10's X backend drops a FocusIn that ends a batch of the X events it
# reads: its keyboard is left without a focus, which no later FocusIn brings
# back (the next FocusOut forgets the window that had it). Its kiosk shell
# gives the keyboard to the window clicked; palimex's main screen takes a
# right click for nothing.
give_weston_the_keyboard() {
  xdotool mousemove --window "$compositor" 640 400 click 3
}

prepare_directories() {
  mkdir "$work/run" "$work/expected"
  if compgen -G "$data/*" >/dev/null; then cp "$data"/* "$work/run"; cp "$data"/* "$work/expected"; fi
  "$check" --prepare "$@" "$work/run" "$work/expected"
}

start_palimex() {
  (cd "$1" && PALIMEX_FRONTEND=window exec "$palimex" >"${2:-/dev/stdout}") &
  palimex_pid=$!
  # The window is made hidden and shown when the program first waits for
  # input; X gives no picture of a window that is not on the screen.
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Palimex$' | head -1 || true)
  if [ -z "$window" ]; then
    echo "no palimex window"
    exit 1
  fi
}

geometry_becomes() {
  for _ in $(seq 100); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # shellcheck disable=SC2053  # X and Y are patterns
    [[ $X == $1 && $Y == $2 && $WIDTH == "$3" && $HEIGHT == "$4" ]] && return 0
    sleep 0.1
  done
  echo "the window is at $X,$Y, ${WIDTH}x$HEIGHT, not $1,$2, $3x$4"
  exit 1
}

end_status() {
  status=0
  for _ in $(seq 200); do kill -0 "$palimex_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$palimex_pid" 2>/dev/null; then
    # Where it waits, and what the compositor said, for whoever reads the failure.
    echo "palimex is still running, waiting in $(cat "/proc/$palimex_pid/wchan" 2>/dev/null)"
    [ -s "$work/weston.log" ] && tail -20 "$work/weston.log"
    exit 1
  fi
  wait "$palimex_pid" || status=$?
  palimex_pid=
}
