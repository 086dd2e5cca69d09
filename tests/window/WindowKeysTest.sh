#!/usr/bin/env bash
# The window's keyboard as a pupil meets it, on a French keyboard under X:
# Alt+Enter fills the screen and gives the window back; a dead key, keys
# that type accented letters and AltGr type the copied phrase of a training;
# Ctrl with letters edits the password entry; Ctrl+Pause ends the program
# with "^C" and exit code 255. After each step the window must show what the
# program shows headless after the same keys.
# Usage: WindowKeysTest.sh PALIMEX CHECK DATA_DIR
set -euo pipefail
palimex=$1 check=$2 data=$3
source "$(dirname "$0")/XSession.sh"
require_tools Xvfb xdotool xprop setxkbmap evilwm

screen_size=2048x1280  # the window opens at 3 dots a dot; full screen is 3.2
start_xvfb "$screen_size"
setxkbmap fr
[ "$(setxkbmap -query | awk '$1 == "layout:" { print $2 }')" = fr ]
start_window_manager  # full screen is the window manager's to give

prepare_directories --password ABC
# The phrase of the training, in code page 437: ê à ç « and a full stop.
for dir in run expected; do printf '@Essai\r\n\210\205\207\256.\r\n' >"$work/$dir/PROVERBE.PLX"; done
start_palimex "$work/run" "$work/console"

# shows ROWS SCRIPT: the window's rows of cells ROWS (FIRST-LAST) are those
# that the program shows headless after the replay script SCRIPT.
shows() {
  printf '%s\n' "$2" >"$work/script"
  "$check" --rows "$1" --script "$work/script" "$window" "$work/expected" "$work/shot"
}
main_screen() { "$check" "$window" "$work/expected" "$work/shot"; }
main_screen
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
window_width=$WIDTH window_height=$HEIGHT

echo "Alt+Enter twice: full screen and back"
xdotool key alt+Return
geometry_becomes 0 0 "${screen_size%x*}" "${screen_size#*x}"
main_screen
xdotool key alt+Return
geometry_becomes '*' '*' "$window_width" "$window_height"
main_screen

echo "French text in the typing training"
training='key "f"
wait 0.5'
xdotool key f
shows 1-24 "$training"
training+='
key Enter
wait 0.5'
xdotool key Return
shows 4-8 "$training"
# By key codes, as the keys lie on a French keyboard: ^ (dead) then e, à, ç,
# and AltGr (the right Alt) with z for «.
training+='
key "êàç«"
wait 0.5'
xdotool key 34 26 19 18 keydown 108 key 25 keyup 108
shows 4-8 "$training"
# Esc: the end of the exercise, told in a box (whose grade line is left out:
# it follows the time the letters took).
training+='
key Esc
wait 0.5'
xdotool key Escape
shows 9-12 "$training"
xdotool key Return
main_screen

echo "Ctrl with letters in the password entry"
password='key "c"
wait 0.5'
xdotool key c
shows 10-14 "$password"
# Ctrl+S and Ctrl+H (Backspace) erase a letter each.
password+='
key "abcx" Ctrl+S Ctrl+H
wait 0.5'
xdotool key a b c x ctrl+s ctrl+h
shows 10-14 "$password"
# Ctrl+A erases all, Ctrl+D recalls one letter.
password+='
key Ctrl+A Ctrl+D
wait 0.5'
xdotool key ctrl+a ctrl+d
shows 10-14 "$password"
# Ctrl+F recalls "abcx", Ctrl+H leaves "abc", Ctrl+Q, Ctrl+W and Ctrl+Z type
# nothing, Ctrl+M is Enter: the password is right and the configuration
# opens; a leaves it, and the main menu is back.
xdotool key ctrl+f ctrl+h ctrl+q ctrl+w ctrl+z ctrl+m
password+='
key Ctrl+F Ctrl+H Ctrl+Q Ctrl+W Ctrl+Z Ctrl+M
wait 0.5'
shows 3-23 "$password"
xdotool key a
main_screen

echo "Ctrl+Pause"
xdotool key ctrl+Pause
end_status
echo "palimex ended with exit code $status after Ctrl+Pause, having printed: $(od -An -c "$work/console")"
[ "$status" -eq 255 ]
printf '^C\r\n' | cmp - "$work/console"
