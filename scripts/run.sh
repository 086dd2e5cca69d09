#!/usr/bin/env bash
# Installs what running needs and is missing, builds Palimex (without its
# tests, quietly unless the build fails) and starts it in a working directory
# (run/ by default) seeded with the shipped phrase files and, where Palimex
# has never run, the default configuration that the launcher gives a new
# folder, so that the first sight is the main screen. Files already there,
# such as a school's results, are never overwritten.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
workdir=${PALIMEX_WORKDIR:-$root/run}
"$root/scripts/install-deps.sh" run
echo "Building Palimex..."
"$root/scripts/build.sh" --quiet "$root/build-run" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPALIMEX_TESTS=OFF -DPALIMEX_BENCHMARKS=OFF
mkdir -p "$workdir"
if compgen -G "$root/data/*" >/dev/null; then cp -n "$root"/data/* "$workdir"/; fi
[ -e "$workdir/PALIMEX.CFG" ] || cp "$root/build-run/packaging/PALIMEX.CFG" "$workdir/"
cd "$workdir"
exec "$root/build-run/src/palimex" "$@"
