#!/usr/bin/env bash
# The Windows program's window under Wine, as a pupil of a French school
# meets it: on an AZERTY keyboard the window shows the main screen as the
# machine renders it; a typing training of five minutes earns a grade,
# recorded under the pupil's name typed with the dead circumflex (Jérôme),
# in the class that the PC's environment gives the identity entry typed;
# and Alt+F4 closes the window, the program ending with exit code 0.
# Usage: WindowGradeTest.sh WINE PALIMEX CHECK RESULTATS DATA_DIR
# (PALIMEX runs the Windows program; CHECK and RESULTATS are the Linux
# build's palimex-window-check and palimex-resultats.)
set -euo pipefail
wine=$1 palimex=$2 check=$3 resultats=$4 data=$5
source "$(dirname "$0")/../window/XSession.sh"
require_tools Xvfb xdotool setxkbmap
[ -x "$check" ] || { echo "SKIP: no Linux build's $check to look at the window with"; exit 77; }
start_xvfb 2048x1280
setxkbmap fr
prepare_directories
# The class as a technician gives it to the PC (setx /M, or a group
# policy's environment item): the machine's environment in the registry.
"$wine" reg add 'HKLM\System\CurrentControlSet\Control\Session Manager\Environment' \
  /v PALIMEX_CLASSE /d 3A /f >/dev/null
start_palimex "$work/run"
"$check" "$window" "$work/expected" "$work/shot"
# The window opens at the largest size that the display's usable area takes,
# which Wine, on a loaded machine, may give as a smaller screen's; the rows
# are read at a whole scale: twice the picture.
xdotool windowsize "$window" 1280 800
geometry_becomes '*' '*' 1280 800

shows() { "$check" --read 1-25 "$window" "$work/expected" 2>/dev/null | grep -qF "$1"; }
# Waits until the window's rows show TEXT.
wait_for_text() {
  for _ in $(seq 150); do
    shows "$1" && return 0
    sleep 0.2
  done
  echo "the window never showed \"$1\"; it shows:"
  "$check" --read 1-25 "$window" "$work/expected" || true
  exit 1
}
# Presses KEY until the window shows TEXT: under Wine, without a window
# manager, the window may take the focus a moment after X gives it.
press_until() {
  for _ in $(seq 5); do
    xdotool windowfocus --sync "$window" key "$1"
    for _ in $(seq 15); do
      shows "$2" && return 0
      sleep 0.2
    done
  done
  wait_for_text "$2"
}

press_until f "Avant de commencer"
press_until Return "Recopiez exactement cette phrase"
# The phrase as the window shows it, typed as it stands, then five minutes.
phrase=$("$check" --read 6-6 "$window" "$work/expected" | sed -e 's/^[^│]*│ *//' -e 's/ *│.*$//')
echo "typing \"$phrase\""
xdotool type --delay 80 "$phrase"
# Until the training's own clock has passed five minutes, at most seven.
for _ in $(seq 420); do
  shows "Temps:  5:0" && break
  sleep 1
done
wait_for_text "Temps:  5:0"
# Past five minutes, Esc ends the training on its grade and the pupil's form.
xdotool key Escape
wait_for_text "Votre note est"
wait_for_text "Saisissez scrupuleusement"
xdotool type --delay 80 dupont
xdotool key Return
# J, é (its own key), r, ô (the dead circumflex, then o), m, e.
xdotool key --delay 80 J eacute r dead_circumflex o m e Return
# The class stands typed.
wait_for_text "Classe: 3A"
xdotool key Return
wait_for_text "Cliquez sur un bouton"

results=$("$resultats" exporter "$work/run/PALIMEX.RES" | tr -d '\r')
echo "$results"
# The phrase typed whole: a grade above nothing.
grep -q '^"3A";"DUPONT Jérôme";[1-9][0-9]*;"Frappe"$' <<<"$results"

xdotool key alt+F4
end_status
echo "palimex ended with exit code $status after Alt+F4"
[ "$status" -eq 0 ]
