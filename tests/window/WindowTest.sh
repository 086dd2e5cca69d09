#!/usr/bin/env bash
# The window as a person sees it: palimex opens under Xvfb, its screenshot
# equals the machine's own rendering of the main screen, and typing q ends
# it with exit code 0; so does a request to close (SIGTERM reaches the
# program as the window's close). Usage: WindowTest.sh PALIMEX CHECK DATA_DIR
set -euo pipefail
palimex=$1 check=$2 data=$3
source "$(dirname "$0")/XSession.sh"
require_tools Xvfb xdotool
start_xvfb 1600x1000

prepare_directories
start_palimex "$work/run"

"$check" "$window" "$work/expected" "${SCREENSHOT_OUT:-$work/shot}"

xdotool windowfocus --sync "$window"
xdotool type --delay 50 q
end_status
echo "palimex ended with exit code $status after q"
[ "$status" -eq 0 ]

start_palimex "$work/run"
sleep 0.5
kill -TERM "$palimex_pid"
end_status
echo "palimex ended with exit code $status when asked to close"
[ "$status" -eq 0 ]
