#!/usr/bin/env bash
# The Windows program's window under Wine and a window manager, as a pupil
# meets it: Alt+Enter fills the screen, the picture still the machine's
# rendering, and Alt+Enter again gives the window back at its size.
# Usage: WindowFullScreenTest.sh PALIMEX CHECK DATA_DIR
# (PALIMEX runs the Windows program; CHECK is the Linux build's
# palimex-window-check.)
set -euo pipefail
palimex=$1 check=$2 data=$3
source "$(dirname "$0")/../window/XSession.sh"
require_tools Xvfb xdotool evilwm
[ -x "$check" ] || { echo "SKIP: no Linux build's $check to look at the window with"; exit 77; }
screen_size=2048x1280
start_xvfb "$screen_size"
start_window_manager  # full screen is the window manager's to give
prepare_directories
start_palimex "$work/run"
"$check" "$window" "$work/expected" "$work/shot"
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
window_width=$WIDTH window_height=$HEIGHT

xdotool key alt+Return
geometry_becomes 0 0 "${screen_size%x*}" "${screen_size#*x}"
"$check" "$window" "$work/expected" "$work/shot"
xdotool key alt+Return
geometry_becomes '*' '*' "$window_width" "$window_height"
"$check" "$window" "$work/expected" "$work/shot"
echo "full screen and back at ${window_width}x$window_height"
xdotool key q
end_status
[ "$status" -eq 0 ]
