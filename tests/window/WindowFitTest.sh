#!/usr/bin/env bash
# The window on a school laptop's small screen (SIZE, such as 1024x768 or
# 1366x768): it opens inside the screen, in its middle, dot for dot, and
# shows all 25 rows; in full screen the picture takes the screen's height
# and still shows all 25 rows, scaled sharp.
# Usage: WindowFitTest.sh PALIMEX CHECK DATA_DIR SIZE
set -euo pipefail
palimex=$1 check=$2 data=$3 size=$4
source "$(dirname "$0")/XSession.sh"
require_tools Xvfb xdotool xprop evilwm
start_xvfb "$size"
screen_width=${size%x*} screen_height=${size#*x}

prepare_directories
start_palimex "$work/run"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "the window is at $X,$Y, ${WIDTH}x$HEIGHT on a ${size} screen"
# Scale 2 would not fit: scale 1, in the middle.
[ "$WIDTH" -eq 640 ] && [ "$HEIGHT" -eq 400 ]
[ "$X" -eq $(((screen_width - 640) / 2)) ] && [ "$Y" -eq $(((screen_height - 400) / 2)) ]
"$check" "$window" "$work/expected" "$work/shot"

echo "full screen"
start_window_manager  # full screen is the window manager's to give
# The window manager takes the open window over in its own time (the window
# is unmapped and mapped again meanwhile): the focus and the key are tried
# again until the window takes the whole screen.
for _ in $(seq 5); do
  xdotool windowfocus --sync "$window" 2>/dev/null || { sleep 0.5; continue; }
  xdotool key alt+Return
  for _ in $(seq 40); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -eq "$screen_width" ] && [ "$HEIGHT" -eq "$screen_height" ] && break 2
    sleep 0.1
  done
done
echo "the window is ${WIDTH}x$HEIGHT"
[ "$WIDTH" -eq "$screen_width" ] && [ "$HEIGHT" -eq "$screen_height" ]
"$check" "$window" "$work/expected" "$work/shot"
