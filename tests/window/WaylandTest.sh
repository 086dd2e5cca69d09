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

# The output is the window's own size at its start: 640 by 400 dots, twice.
start_weston palimex-test 1280x800
prepare_directories
(cd "$work/run" && exec env -u DISPLAY WAYLAND_DISPLAY=palimex-test PALIMEX_FRONTEND=window "$palimex") &
palimex_pid=$!

"$check" "$compositor" "$work/expected" "${SCREENSHOT_OUT:-$work/shot}"

# The compositor takes X's focus in its own time and drops a key that comes
# before, or may lose the focus it is given: q is typed again, the keyboard
# given back to palimex, until the program has ended.
xdotool windowfocus --sync "$compositor"
for _ in $(seq 10); do
  xdotool key q
  for _ in $(seq 30); do kill -0 "$palimex_pid" 2>/dev/null || break 2; sleep 0.1; done
  give_weston_the_keyboard
done
end_status
echo "palimex ended with exit code $status after q"
[ "$status" -eq 0 ]
