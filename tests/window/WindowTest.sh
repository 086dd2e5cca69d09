#!/usr/bin/env bash
# The window as a person sees it: palimex opens under Xvfb, its screenshot
# equals the machine's own rendering of the main screen and of the
# configuration dialog (c, then a to leave it) and of the speed training's
# settings form (v, Enter past the instructions), and typing q ends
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

# The configuration dialog, and the speed one step down on its slider.
xdotool windowfocus --sync "$window"
xdotool key c
printf 'key "c"\nwait 0.5\n' >"$work/script"
"$check" --rows 1-24 --script "$work/script" "$window" "$work/expected" "$work/dialog"
xdotool key Left
printf 'key "c"\nwait 0.5\nkey Left\nwait 0.5\n' >"$work/script"
"$check" --rows 1-24 --script "$work/script" "$window" "$work/expected" "$work/dialog"
xdotool key a
"$check" "$window" "$work/expected" "$work/shot"

# The speed training's settings form, the hare and the tortoise drawn from
# the program's character set, and the speed one step up.
xdotool key v Return
printf 'key "v"\nwait 0.5\nkey Enter\nwait 0.5\n' >"$work/script"
"$check" --rows 1-24 --script "$work/script" "$window" "$work/expected" "$work/speed"
xdotool key Right
printf 'key "v"\nwait 0.5\nkey Enter\nwait 0.5\nkey Right\nwait 0.5\n' >"$work/script"
"$check" --rows 1-24 --script "$work/script" "$window" "$work/expected" "$work/speed"
# Enter starts the training, Esc ends it and Enter closes its message; the
# form drops what is typed while it closes, so each key waits for the
# screen that answers the one before: the top of the training's phrase box
# (the phrase is drawn at random, the panel follows the time, and the
# eraser soon catches a pupil who types nothing, in a box of its own below),
# then the box of the end, without its line of the grade.
xdotool key Return
printf 'key "v"\nwait 0.5\nkey Enter\nwait 0.5\nkey Right\nwait 0.5\nkey Enter\nwait 0.5\n' >"$work/script"
"$check" --rows 4-4 --script "$work/script" "$window" "$work/expected" "$work/speed"
xdotool key Escape
printf 'key Esc\nwait 0.5\n' >>"$work/script"
"$check" --rows 9-10 --script "$work/script" "$window" "$work/expected" "$work/speed"
xdotool key Return
"$check" "$window" "$work/expected" "$work/shot"

xdotool type --delay 50 q
end_status
echo "palimex ended with exit code $status after q"
[ "$status" -eq 0 ]

start_palimex "$work/run"
kill -TERM "$palimex_pid"
end_status
echo "palimex ended with exit code $status when asked to close"
[ "$status" -eq 0 ]
