#!/usr/bin/env bash
# A teacher's first start, from the menu of the desktop: the installed desktop
# entry's command in an empty home, with no setting, opens the window on the
# main screen (no box about a missing configuration), in ~/Palimex, made and
# seeded with the shipped files; q ends it. Usage: FirstStartTest.sh PREFIX CHECK
set -euo pipefail
prefix=$1 check=$2
source "$(dirname "$0")/XSession.sh"
require_tools Xvfb xdotool
start_xvfb 1280x800

home=$work/home
mkdir "$home"
command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/org.palimex.Palimex.desktop")
# What a session gives a program that its menu starts: a home, a path, the
# display (and the sanitizers' settings of a sanitizer build).
(cd / && exec env -i HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" DISPLAY="$DISPLAY" \
   ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} $command) &
palimex_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Palimex$' | head -1 || true)
[ -n "$window" ] || { echo "no palimex window"; exit 1; }

for file in "$prefix"/share/palimex/*; do
  cmp "$file" "$home/Palimex/$(basename "$file")" || { echo "~/Palimex was not seeded"; exit 1; }
done
# The headless run that the window is compared with starts in a copy of that
# folder, which holds the configuration: the main screen. A box in the window
# would differ from it.
cp -r "$home/Palimex" "$work/expected"
"$check" "$window" "$work/expected" "${SCREENSHOT_OUT:-$work/shot}"

xdotool windowfocus --sync "$window"
xdotool type --delay 50 q
end_status
echo "palimex ended with exit code $status after q"
[ "$status" -eq 0 ]
