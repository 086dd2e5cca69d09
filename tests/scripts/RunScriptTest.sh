#!/usr/bin/env bash
# scripts/run.sh on a fresh clone: the working folder that it makes is given
# the phrase files and the default configuration that the launcher gives a
# new folder (without which the program opens on an "Erreur" box); a folder
# that has served keeps its own. Building and installing are stood in for:
# the build's default configuration is put where the build puts it, and the
# program is a stand-in that prints where it was started.
# Usage: RunScriptTest.sh SOURCE_DIR DEFAULT_CONFIG
set -euo pipefail
source_dir=$1 default_config=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

clone=$work/clone
mkdir -p "$clone/scripts"
cp "$source_dir/scripts/run.sh" "$clone/scripts/"
cp -r "$source_dir/data" "$clone/"
printf '#!/bin/sh\nexit 0\n' >"$clone/scripts/install-deps.sh"
cat >"$clone/scripts/build.sh" <<STUB
#!/bin/sh
[ "\$1" = --quiet ] && shift
mkdir -p "\$1/src" "\$1/packaging"
cp "$default_config" "\$1/packaging/PALIMEX.CFG"
printf '#!/bin/sh\npwd\n' >"\$1/src/palimex"
chmod +x "\$1/src/palimex"
STUB
chmod +x "$clone/scripts/install-deps.sh" "$clone/scripts/build.sh"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$("$clone/scripts/run.sh" | tail -1) || fail "first run: exit status $?"
[ "$out" = "$clone/run" ] || fail "first run: started in $out"
cmp -s "$clone/run/PALIMEX.CFG" "$default_config" || fail "first run: run/ has not the default configuration"
for file in "$clone"/data/*; do
  cmp -s "$file" "$clone/run/$(basename "$file")" || fail "first run: $(basename "$file") was not seeded"
done

# The teacher's configuration and phrase files stay as they are.
echo configured >"$clone/run/PALIMEX.CFG"
echo "@Mes phrases" >"$clone/run/PROVERBE.PLX"
"$clone/scripts/run.sh" >/dev/null || fail "second run: exit status $?"
[ "$(cat "$clone/run/PALIMEX.CFG")" = configured ] || fail "second run: the configuration was replaced"
[ "$(cat "$clone/run/PROVERBE.PLX")" = "@Mes phrases" ] || fail "second run: a phrase file was replaced"

[ "$failures" -eq 0 ] && echo "every case passed"
exit "$failures"
