#!/usr/bin/env bash
# What a pupil may put in the class folder costs the teacher's commands no
# memory: a journal whose last "line" is 1 GiB without a line end, and a
# share note of 2 GiB (sparse files, which cost no disk), read under an
# address space of 400 MB, where holding either whole would fail.
# Usage: BoundedReadsTest.sh PALIMEX-RESULTATS
set -euo pipefail
command=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cd "$work"
printf '%s\n' '{"start":"2026-11-02T09:05:00+01:00","kind":"frappe","grade":{"value":12,"class":"5E3","name":"DUPONT Marie"}}' >PALIMEX.JNL
truncate -s +1G PALIMEX.JNL
status=0
(ulimit -v 400000 && exec "$command" rapport -o rapport.html) >out 2>err || status=$?
[ "$status" -eq 0 ] || fail "rapport after a 1 GiB line: exit status $status: $(cat err)"
grep -q "DUPONT Marie" rapport.html 2>/dev/null || fail "rapport lost the line before the long one"

printf 'palimex-partage pc03 %s\n' "$(($(date +%s) + 60))" >PALIMEX.VER
truncate -s 2G PALIMEX.VER
status=0
(ulimit -v 400000 && exec "$command" partage) >out 2>err || status=$?
[ "$status" -le 1 ] || fail "partage with a 2 GiB note: exit status $status: $(cat err)"
grep -q "le poste pc03 (d'après sa note" out || fail "partage did not read the note: $(cat out)"

[ "$failures" -eq 0 ] && echo "the long line and the large note cost no memory"
exit "$failures"
