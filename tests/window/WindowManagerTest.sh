#!/usr/bin/env bash
# The window under a window manager that frames it late: one of the old
# kind, which SDL does not take for a window manager, shows the window a
# second before its frame, as one that starts beside Palimex does while it
# takes over the windows already there. The program gives its window the
# keyboard's focus itself then and is refused it, and goes on: the window
# shows the main screen, and q ends the program with exit code 0.
# Usage: WindowManagerTest.sh PALIMEX CHECK DATA_DIR
set -euo pipefail
palimex=$1 check=$2 data=$3
source "$(dirname "$0")/XSession.sh"
require_tools Xvfb xdotool
start_xvfb 1600x1000

"$check" --framing-window-manager "$work/managing" &
wm_pid=$!
for _ in $(seq 200); do [ -e "$work/managing" ] && break; sleep 0.1; done
[ -e "$work/managing" ] || { echo "the window manager did not start"; exit 1; }

prepare_directories
start_palimex "$work/run"
"$check" "$window" "$work/expected" "$work/shot"
xdotool windowfocus --sync "$window"
xdotool key q
end_status
echo "palimex ended with exit code $status after q"
[ "$status" -eq 0 ]
