#!/usr/bin/env bash
# The MSI as a technician deploys it, in a fresh Wine prefix: a silent
# install puts the programs in Program Files, the Start menu's entry, and
# the class folder with its phrase files and default configuration; the
# installed program, started in the class folder, finds them (its main
# screen without the configuration's error, a training on a phrase); an
# upgrade to the next version leaves the class folder as the class made
# it; a silent removal takes the programs away and leaves the class's
# files, its results among them. Installed again into a folder of the
# technician's choosing, the upgrade keeps that folder.
# Usage: InstallerTest.sh WINE MSI UPGRADE_MSI
set -euo pipefail
wine=$1 msi=$2 upgrade=$3
command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 77; }
[ -f "$msi" ] && [ -f "$upgrade" ] || { echo "SKIP: no $msi or $upgrade (wixl or msibuild is not installed)"; exit 77; }
source "$(dirname "$0")/ConsoleSession.sh"
export WINEPREFIX=$work/prefix WINEDEBUG=-all
"$wine" wineboot --init >"$work/wineboot.log" 2>&1
# msiexec with its arguments; a failure says its status. Windows Installer's
# "another installation is in progress" (1618), with which Wine's installer
# service may answer while it is still ending the last one, is waited out.
msiexec_quietly() {
  local status
  for _ in $(seq 30); do
    status=0
    "$wine" msiexec "$@" || status=$?
    [ "$status" -eq 1618 ] || break
    sleep 1
  done
  [ "$status" -eq 0 ] || { echo "msiexec $*: exit status $status"; exit 1; }
}
drive=$WINEPREFIX/drive_c
installed="$drive/Program Files/Palimex"
class=$drive/ProgramData/Palimex/Classe

msiexec_quietly /i "$msi" /qn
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

# What the class made of its folder: results, the teacher's configuration,
# a phrase file it did without.
printf 'the class' >"$class/PALIMEX.RES"
printf 'the teacher\r\n' >>"$class/PALIMEX.CFG"
rm "$class/METEO.PLX"
cp -p "$class/PALIMEX.CFG" "$work/teacher.cfg"
msiexec_quietly /i "$upgrade" /qn
# (Whole outputs through grep: grep -q, leaving early, would fail the
# pipeline on the writer's broken pipe.)
"$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s | tr -d '\r' |
  grep 'DisplayVersion.*2\.[0-9]*\.1$' >/dev/null || { echo "the upgrade is not installed"; exit 1; }
cmp "$class/PALIMEX.CFG" "$work/teacher.cfg" || { echo "the upgrade wrote over the teacher's configuration"; exit 1; }
[ ! -e "$class/METEO.PLX" ] || { echo "the upgrade put back a phrase file that the class had removed"; exit 1; }

msiexec_quietly /x "$upgrade" /qn
[ ! -e "$installed/palimex.exe" ] || { echo "palimex.exe is still installed"; exit 1; }
for file in PROVERBE.PLX PALIMEX.CFG PALIMEX.RES; do
  [ -f "$class/$file" ] || { echo "the removal took the class's $file"; exit 1; }
done
echo "installed, run, upgraded and removed; the class folder holds: $(ls "$class" | tr '\n' ' ')"

chosen=$drive/Classes/5E3
msiexec_quietly /i "$msi" 'CLASSFOLDER=C:\Classes\5E3\' /qn
[ -f "$chosen/PALIMEX.CFG" ] || { echo "the chosen class folder was not made"; exit 1; }
msiexec_quietly /i "$upgrade" /qn
"$wine" reg query 'HKLM\Software\Palimex' /v DossierDeClasse | tr -d '\r' | grep -F 'C:\Classes\5E3\' >/dev/null ||
  { echo "the upgrade forgot the chosen class folder"; exit 1; }
strings -e l "$(find "$drive" -path '*Start Menu/Programs/Palimex/Palimex.lnk')" | grep -F 'C:\Classes\5E3\' >/dev/null ||
  { echo "the upgrade's Start menu entry starts elsewhere than in the chosen class folder"; exit 1; }
echo "the upgrade kept the class folder C:\Classes\5E3"
