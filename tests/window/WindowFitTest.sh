#!/usr/bin/env bash
# The window on a school laptop's small screen (SIZE, such as 1024x768 or
# 1366x768): it opens at the largest size with the picture's aspect that the
# screen holds (WINDOW_SIZE), in its middle, and shows all 25 rows through
# the sharp scaler. Made another size by the user, it shows the picture at
# the largest size inside that; in full screen the picture takes the
# screen's height, and back from full screen the window has the user's size
# again.
# Usage: WindowFitTest.sh PALIMEX CHECK DATA_DIR SIZE WINDOW_SIZE
set -euo pipefail
palimex=$1 check=$2 data=$3 size=$4 window_size=$5
source "$(dirname "$0")/XSession.sh"
require_tools Xvfb xdotool xprop evilwm
start_xvfb "$size"
screen_width=${size%x*} screen_height=${size#*x}

prepare_directories
start_palimex "$work/run"
width=${window_size%x*} height=${window_size#*x}
geometry_becomes $(((screen_width - width) / 2)) $(((screen_height - height) / 2)) "$width" "$height"
echo "the window is at $X,$Y, ${WIDTH}x$HEIGHT on a ${size} screen"
"$check" "$window" "$work/expected" "${SCREENSHOT_OUT:-$work/shot}"

echo "made 1000x700 by the user"
xdotool windowsize "$window" 1000 700
geometry_becomes '*' '*' 1000 700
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
geometry_becomes 0 0 "$screen_width" "$screen_height"
"$check" "$window" "$work/expected" "$work/shot"

echo "back from full screen"
xdotool key alt+Return
geometry_becomes '*' '*' 1000 700
"$check" "$window" "$work/expected" "$work/shot"
