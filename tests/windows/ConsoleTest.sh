#!/usr/bin/env bash
# The Windows program's console frontend under Wine, in a real terminal
# through tmux, as a pupil uses it: the main screen, a typing training whose
# panel counts the keys typed, Esc and its message, and q, which ends the
# program with exit code 0.
# Usage: ConsoleTest.sh PALIMEX CHECK DATA_DIR
# (PALIMEX runs the Windows program; CHECK is the Linux build's
# palimex-window-check, which writes the default configuration.)
set -euo pipefail
palimex=$1 check=$2 data=$3
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }
[ -x "$check" ] || { echo "SKIP: no Linux build's $check to prepare the folder with"; exit 77; }
source "$(dirname "$0")/ConsoleSession.sh"
mkdir "$work/run"
cp "$data"/* "$work/run"
"$check" --prepare "$work/run"
start_console "$work/run"
run_a_training
