#!/usr/bin/env bash
# The window's mouse as a teacher uses it: clicks (a press and a release of
# the left button over a cell, sent together) on the main menu's buttons, the teacher
# module's Imprimer, which prints the results to the printer that
# PALIMEX_PRINTER names (a file here, which gets the printout's bytes), and
# in the configuration dialog the phrase list, the speed slider and
# Enregistrer, which saves what was clicked. After each step the window
# shows what the program shows headless after the same clicks; Quitter le
# logiciel, clicked, ends the program with exit code 0.
# Usage: WindowClicksTest.sh PALIMEX CHECK REPLAY DATA_DIR
set -euo pipefail
palimex=$1 check=$2 replay=$3 data=$4
source "$(dirname "$0")/XSession.sh"
require_tools Xvfb xdotool
start_xvfb 2048x1280

prepare_directories
cp "$work/run/PALIMEX.CFG" "$work/default.cfg"
# One grade in the class's results, for the teacher module to list and print.
"$replay" --dir "$work/run" <"$(dirname "$0")/../support/GradedTraining.replay" >/dev/null
cp "$work/run/PALIMEX.RES" "$work/expected/"
export PALIMEX_PRINTER=$work/printed
start_palimex "$work/run"
"$check" "$window" "$work/expected" "$work/shot"

# The replay of the clicks so far, for the headless run to compare with.
script=""
# click COLUMN ROW: a press and a release over that cell of the window,
# together, as a touchpad's tap or a remote desktop sends them.
click() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((($1 - 1) * WIDTH / 80 + WIDTH / 160)) \
    $((($2 - 1) * HEIGHT / 25 + HEIGHT / 50)) click 1
  script+="mouse $1 $2 left"$'\n'"wait 0.1"$'\n'"mouse $1 $2"$'\n'"wait 0.6"$'\n'
  sleep 0.6
}
# Rows 1 to 24 show what the program shows headless after the same clicks
# (the status row's clock aside).
shows_the_same() {
  printf 'wait 0.4\n%s' "$script" >"$work/script"
  "$check" --rows 1-24 --script "$work/script" "$window" "$work/expected" "$work/shot" && return
  echo "the window shows:"
  "$check" --read 1-25 "$window" "$work/expected" || true
  exit 1
}

echo "Programme Prof, then Imprimer"
click 14 20
shows_the_same
click 32 23
for _ in $(seq 50); do [ -s "$work/printed" ] && break; sleep 0.2; done
# The pupil's name in code page 437, in the table's frame.
grep -q $'DUPONT J\x82r\x93me' "$work/printed" || { echo "the printout lacks the pupil"; exit 1; }
grep -q $'\xc9\xcd' "$work/printed" || { echo "the printout lacks its frame"; exit 1; }
shows_the_same
click 70 23

echo "Configuration: the phrase list, the slider, Enregistrer"
click 38 20
shows_the_same
click 10 9
click 58 9
shows_the_same
click 20 20
shows_the_same
# The program run headless through the same clicks saved its settings in
# $work/expected: the window saved the same phrase file and speed, not the
# default ones.
cmp -s "$work/run/PALIMEX.CFG" "$work/expected/PALIMEX.CFG" && ! cmp -s "$work/run/PALIMEX.CFG" "$work/default.cfg" ||
  { echo "the clicked settings were not saved as the program saves them headless"; exit 1; }

echo "Quitter le logiciel"
click 65 20
end_status
echo "palimex ended with exit code $status"
[ "$status" -eq 0 ]
