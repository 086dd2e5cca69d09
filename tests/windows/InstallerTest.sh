#!/usr/bin/env bash
# The MSI as a technician deploys it, in a fresh Wine prefix: a silent
# install puts the programs in Program Files, the Start menu's entry, and
# the class folder with its phrase files and default configuration; the
# installed program, started in the class folder, finds them (its main
# screen without the configuration's error, a training on a phrase); a
# silent removal takes the programs away and leaves the class's files,
# its results among them.
# Usage: InstallerTest.sh WINE MSI
set -euo pipefail
wine=$1 msi=$2
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }
[ -f "$msi" ] || { echo "SKIP: no $msi (wixl is not installed)"; exit 77; }
source "$(dirname "$0")/ConsoleSession.sh"
export WINEPREFIX=$work/prefix WINEDEBUG=-all
"$wine" wineboot --init >"$work/wineboot.log" 2>&1
drive=$WINEPREFIX/drive_c
installed="$drive/Program Files/Palimex"
class=$drive/ProgramData/Palimex/Classe

"$wine" msiexec /i "$msi" /qn
for file in palimex.exe palimex-window.dll palimex-resultats.exe "Guide de l'enseignant.txt"; do
  [ -f "$installed/$file" ] || { echo "not installed: $file"; exit 1; }
done
for file in PROVERBE.PLX DEBUTANT.PLX PALIMEX.CFG; do
  [ -f "$class/$file" ] || { echo "not in the class folder: $file"; exit 1; }
done
find "$drive" -path '*Start Menu/Programs/Palimex/Palimex.lnk' | grep -q . ||
  { echo "no Start menu entry"; exit 1; }

palimex=$work/installed-palimex
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine" "$installed/palimex.exe" >"$palimex"
chmod +x "$palimex"
start_console "$class"
wait_for "Cliquez sur un bouton"
if screen | grep -qF "Impossible de charger"; then
  echo "the installed program found no configuration"
  screen
  exit 1
fi
run_a_training

printf 'the class' >"$class/PALIMEX.RES"
"$wine" msiexec /x "$msi" /qn
[ ! -e "$installed/palimex.exe" ] || { echo "palimex.exe is still installed"; exit 1; }
for file in PROVERBE.PLX PALIMEX.CFG PALIMEX.RES; do
  [ -f "$class/$file" ] || { echo "the removal took the class's $file"; exit 1; }
done
echo "installed, run and removed; the class folder holds: $(ls "$class" | tr '\n' ' ')"
