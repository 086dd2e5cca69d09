#!/usr/bin/env bash
# Every installed command answers --help and --version in French, as
# command-line programs do; palimex takes them as it takes its own switches
# (whole, trimmed, in any case), and its usage text for "/?" stays its own.
# The replay runner of the tests, which is not installed, does the same.
# The settings of the environment are in the help and the manual page.
# Usage: HelpTest.sh PREFIX REPLAY
set -euo pipefail
prefix=$1 replay=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for command in "$prefix"/bin/* "$replay"; do
  name=$(basename "$command")
  help=$("$command" --help) || fail "$name --help: exit status $?"
  [[ $help == "Utilisation : $name "* ]] || fail "$name --help begins: ${help%%$'\n'*}"
  version=$("$command" --version) || fail "$name --version: exit status $?"
  [ "${version%%$'\n'*}" = "$name (Palimex) 2.55" ] || fail "$name --version begins: ${version%%$'\n'*}"
  [[ $version == *"GPL version 3 ou ultérieure"* ]] || fail "$name --version names no licence"
  # Every line fits a terminal of 80 columns, counted in characters.
  export LC_ALL=C.UTF-8
  while IFS= read -r line; do
    [ "${#line}" -le 79 ] || fail "$name --help: a line of ${#line} characters: $line"
  done <<<"$help"
done

# A wrong command line is answered with the help's own usage lines.
for command in "$prefix"/bin/palimex-resultats "$prefix"/bin/palimex-phrases; do
  name=$(basename "$command")
  help=$("$command" --help)
  usage=$(printf '%s\n' "$help" | awk 'NR == 1 || (started && /^ /) { started = 1; print; next } { exit }')
  status=0
  answer=$("$command" bidule 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 2 ] || fail "$name bidule: exit status $status"
  [[ $answer == *"$usage"$'\n'"Pour en savoir plus : $name --help"* ]] ||
    fail "$name bidule: the usage differs from the help's: $answer"
done

palimex=$prefix/bin/palimex
for asked in " --HELP " "--Help"; do
  [ "$("$palimex" "$asked" 2>&1)" = "$("$palimex" --help)" ] || fail "palimex \"$asked\" gives no help"
done
[ "$("$palimex" /EGA --help 2>&1)" = "$("$palimex" --help)" ] || fail "palimex /EGA --help gives no help"
[ "$("$palimex" " --version")" = "$("$palimex" --version)" ] || fail "palimex \" --version\" gives no version"
usage=$("$palimex" /?)
[[ $usage == "Palimex 2.55 - "* && $usage == *"Syntaxe: PALIMEX  [ /CGA | /EGA ]"* ]] ||
  fail "palimex /? no longer prints its usage: $usage"

manual=$(gzip -dc "$prefix/share/man/man1/palimex.1.gz")
for variable in PALIMEX_FRONTEND PALIMEX_PRINTER PALIMEX_PRINTER_TIMEOUT; do
  [[ $("$palimex" --help) == *"$variable"[[:space:]]* ]] || fail "palimex --help says nothing of $variable"
  [[ $manual == *"$variable"* ]] || fail "man palimex says nothing of $variable"
done

[ "$failures" -eq 0 ] && echo "every command answers --help and --version"
exit "$failures"
