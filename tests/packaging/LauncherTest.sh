#!/usr/bin/env bash
# palimex-lanceur as it meets homes and classrooms: the folder it chooses,
# what it puts in a new folder, what it never touches. The installed
# launcher runs beside a stand-in for palimex that prints where it was
# started and with which arguments. Usage: LauncherTest.sh PREFIX
set -euo pipefail
prefix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/tree/bin" "$work/tree/share"
cp "$prefix/bin/palimex-lanceur" "$work/tree/bin/"
cp -r "$prefix/share/palimex" "$work/tree/share/"
printf '#!/bin/sh\npwd\nprintf "%%s\\n" "$@"\nenv | grep "^PALIMEX_" | sort >"%s/env"\n' "$work" >"$work/tree/bin/palimex"
chmod +x "$work/tree/bin/palimex"
launcher=$work/tree/bin/palimex-lanceur
shipped=$work/tree/share/palimex

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
fresh_home() {
  rm -rf "$work/home" "$work/class"
  mkdir "$work/home"
}
# The launcher run as the desktop runs it, from / with a bare environment;
# launch_from DIR VAR=VALUE... -- ARGS runs it from DIR with those variables too.
launch() { launch_from / -- "$@"; }
launch_from() {
  local dir=$1 vars=()
  shift
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  (cd "$dir" && env -i HOME="$work/home" PATH=/usr/bin:/bin "${vars[@]}" "$launcher" "$@")
}
same_files() { cmp -s "$1" "$2" || fail "$3: $(basename "$1") differs from the shipped one"; }

# A first start in an empty home: ~/Palimex made, seeded, the program started there.
fresh_home
out=$(launch /EGA "deux mots") || fail "first start: exit status $?"
[ "$out" = "$work/home/Palimex"$'\n'"/EGA"$'\n'"deux mots" ] || fail "first start: started as: $out"
for file in "$shipped"/*; do same_files "$work/home/Palimex/$(basename "$file")" "$file" "first start"; done

# A folder that has served keeps what the teacher did to it: nothing comes back.
rm "$work/home/Palimex/METEO.PLX"
echo "@Mes phrases" >"$work/home/Palimex/PROVERBE.PLX"
launch >/dev/null || fail "second start: exit status $?"
[ ! -e "$work/home/Palimex/METEO.PLX" ] || fail "second start: a removed phrase file came back"
[ "$(cat "$work/home/Palimex/PROVERBE.PLX")" = "@Mes phrases" ] || fail "second start: a phrase file was replaced"

# A folder without a configuration is seeded, but its own files stay.
fresh_home
mkdir "$work/home/Palimex"
echo "@Mes phrases" >"$work/home/Palimex/PROVERBE.PLX"
launch >/dev/null || fail "own files: exit status $?"
[ "$(cat "$work/home/Palimex/PROVERBE.PLX")" = "@Mes phrases" ] || fail "own files: PROVERBE.PLX was replaced"
same_files "$work/home/Palimex/PALIMEX.CFG" "$shipped/PALIMEX.CFG" "own files"
same_files "$work/home/Palimex/METEO.PLX" "$shipped/METEO.PLX" "own files"

# The classroom folder of the user's settings (~ for the home), seeded; no ~/Palimex.
fresh_home
mkdir -p "$work/home/.config/palimex" "$work/home/salle 12"
printf '# la salle\n  dossier-classe =  ~/salle 12  \n' >"$work/home/.config/palimex/palimex.conf"
out=$(launch) || fail "classroom: exit status $?"
[ "$out" = "$work/home/salle 12" ] || fail "classroom: started in $out"
[ -e "$work/home/salle 12/PALIMEX.CFG" ] || fail "classroom: not seeded"
[ ! -e "$work/home/Palimex" ] || fail "classroom: ~/Palimex was made too"

# A classroom folder that is not there (a share not mounted): no start, a
# message, and no folder made in its place.
fresh_home
mkdir -p "$work/home/.config/palimex"
echo "dossier-classe = $work/class" >"$work/home/.config/palimex/palimex.conf"
status=0
out=$(launch 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "missing classroom: exit status $status"
[[ $out == *"dossier de la classe « $work/class »"*introuvable* ]] || fail "missing classroom: said: $out"
[ ! -e "$work/class" ] && [ ! -e "$work/home/Palimex" ] || fail "missing classroom: a folder was made"

# A misspelled setting stops the launcher with its name and the known ones,
# rather than start Palimex in the personal folder.
for case in "dossier_classe|dossier_classe = $work/class" "Dossier-Classe|Dossier-Classe = $work/class" \
    "dossier-clase|dossier-clase=$work/class" "nom-du-compte oui|  nom-du-compte oui"; do
  name=${case%%|*} line=${case#*|}
  fresh_home
  mkdir -p "$work/home/.config/palimex" "$work/class"
  printf '# réglages\n%s\n' "$line" >"$work/home/.config/palimex/palimex.conf"
  status=0
  out=$(launch 2>&1) || status=$?
  [ "$status" -eq 1 ] || fail "misspelled « $line »: exit status $status"
  [[ $out == *"réglage inconnu « $name »"*"dossier-classe, nom-du-compte et classe"* ]] ||
    fail "misspelled « $line »: said: $out"
  [ ! -e "$work/home/Palimex" ] || fail "misspelled « $line »: started in ~/Palimex"
done

# Folders whose names look like options or cd's "-", and a relative folder
# while CDPATH names another place that has one of that name: the folder
# started in is the one checked and seeded, beside the launcher's own.
for name in -P - salle; do
  fresh_home
  mkdir -p "$work/home/.config/palimex" "$work/home/$name" "$work/elsewhere/$name"
  echo "dossier-classe = $name" >"$work/home/.config/palimex/palimex.conf"
  out=$(launch_from "$work/home" CDPATH="$work/elsewhere" -- 2>&1) || fail "folder \"$name\": exit status $?: $out"
  [ "$out" = "$work/home/$name" ] || fail "folder \"$name\": started as: $out"
  same_files "$work/home/$name/PALIMEX.CFG" "$shipped/PALIMEX.CFG" "folder \"$name\""
  [ -z "$(ls -A "$work/elsewhere/$name")" ] || fail "folder \"$name\": the one along CDPATH was seeded"
  rm -rf "$work/elsewhere"
done

# Settings that are there but cannot be read may name the classroom: no
# start in ~/Palimex, but a message. Root reads any file, so the settings
# are a folder (and, for another user, a file without read permission).
unreadable_settings() {
  status=0
  out=$(launch 2>&1) || status=$?
  [ "$status" -eq 1 ] || fail "$1: exit status $status: $out"
  [[ $out == *"impossible de lire les réglages « $work/home/.config/palimex/palimex.conf »"* ]] ||
    fail "$1: said: $out"
  [ ! -e "$work/home/Palimex" ] || fail "$1: ~/Palimex was made"
}
fresh_home
mkdir -p "$work/home/.config/palimex/palimex.conf"
unreadable_settings "settings that are a folder"
if [ "$(id -u)" -ne 0 ]; then
  fresh_home
  mkdir -p "$work/home/.config/palimex"
  echo "dossier-classe = $work/class" >"$work/home/.config/palimex/palimex.conf"
  chmod 000 "$work/home/.config/palimex/palimex.conf"
  unreadable_settings "settings without read permission"
fi

# What the identity entry shows already typed comes from the settings
# alone: nothing by default, whatever the environment held; the account's
# name and the class of the classroom's folder when they say so; no class
# without a classroom's folder; a wrong value is told.
hints() {
  launch_from / PALIMEX_NOM_DU_COMPTE=oui PALIMEX_CLASSE=9Z -- >/dev/null || fail "$1: exit status $?"
  [ "$(cat "$work/env")" = "$2" ] || fail "$1: the program was given: $(cat "$work/env")"
}
fresh_home
hints "no identity settings" ""
mkdir -p "$work/home/.config/palimex" "$work/class"
printf 'dossier-classe = %s\nnom-du-compte = oui\nclasse = 4B \n' "$work/class" >"$work/home/.config/palimex/palimex.conf"
hints "name and class" $'PALIMEX_CLASSE=4B\nPALIMEX_NOM_DU_COMPTE=oui'
printf 'nom-du-compte = non\nclasse = 4B\n' >"$work/home/.config/palimex/palimex.conf"
hints "a class without a classroom's folder" ""
printf 'nom-du-compte = peut-être\n' >"$work/home/.config/palimex/palimex.conf"
status=0
out=$(launch 2>&1) || status=$?
[ "$status" -eq 1 ] && [[ $out == *"réglage nom-du-compte « peut-être » : oui ou non."* ]] ||
  fail "a wrong nom-du-compte: $status, $out"

# A home where ~/Palimex cannot be made.
fresh_home
touch "$work/home/Palimex"
status=0
out=$(launch 2>&1) || status=$?
[ "$status" -eq 1 ] && [[ $out == *"impossible de créer le dossier"* ]] || fail "no folder: $status, $out"

[ "$failures" -eq 0 ] && echo "every case passed"
exit "$failures"
