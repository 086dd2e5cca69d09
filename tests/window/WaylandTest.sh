#!/usr/bin/env bash
# The window on a Wayland display without X: palimex runs under weston, a
# compositor that is itself a window of an Xvfb (so that xdotool can type
# into it), with its kiosk shell, which shows every window full screen. The
# compositor's picture equals the machine's own rendering of the main
# screen, and q ends the program with exit code 0.
# Usage: WaylandTest.sh PALIMEX CHECK DATA_DIR
set -euo pipefail
palimex=$1 check=$2 data=$3
source "$(dirname "$0")/XSession.sh"
require_tools Xvfb xdotool weston
start_xvfb 1600x1000

weston_pid=
trap '[ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; cleanup' EXIT
mkdir -m 700 "$work/xdg"
export XDG_RUNTIME_DIR=$work/xdg
# The output is the window's own size at its start: 640 by 400 dots, twice.
weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman --no-config \
  --socket=palimex-test --width=1280 --height=800 >"$work/weston.log" 2>&1 &
weston_pid=$!
compositor=$(timeout 20 xdotool search --sync --class '^Weston' | head -1 || true)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/palimex-test" ] && break; sleep 0.1; done
if [ -z "$compositor" ] || [ ! -S "$XDG_RUNTIME_DIR/palimex-test" ]; then
  echo "weston did not start"
  cat "$work/weston.log"
  exit 1
fi

mkdir "$work/run" "$work/expected"
if compgen -G "$data/*" >/dev/null; then cp "$data"/* "$work/run"; cp "$data"/* "$work/expected"; fi
"$check" --prepare "$work/run" "$work/expected"
(cd "$work/run" && exec env -u DISPLAY WAYLAND_DISPLAY=palimex-test PALIMEX_FRONTEND=window "$palimex") &
palimex_pid=$!

"$check" "$compositor" "$work/expected" "${SCREENSHOT_OUT:-$work/shot}"

xdotool windowfocus --sync "$compositor"
xdotool key q
end_status
echo "palimex ended with exit code $status after q"
[ "$status" -eq 0 ]
