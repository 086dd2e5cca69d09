#!/usr/bin/env bash
# Installs what is missing, builds Palimex and starts it in a working
# directory (run/ by default) seeded with the shipped phrase files. Files
# already there, such as a school's results, are never overwritten.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
workdir=${PALIMEX_WORKDIR:-$root/run}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
mkdir -p "$workdir"
if compgen -G "$root/data/*" >/dev/null; then cp -n "$root"/data/* "$workdir"/; fi
cd "$workdir"
exec "$root/build/src/palimex" "$@"
