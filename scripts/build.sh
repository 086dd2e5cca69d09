#!/usr/bin/env bash
# Configures and builds one build directory: build.sh [--quiet] DIR [CMAKE OPTIONS...]
# With --quiet the build's log goes to DIR/build.log and is printed only if
# the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
quiet=false
if [ "${1:-}" = --quiet ]; then
  quiet=true
  shift
fi
dir=$1
shift
if ! $quiet; then
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
  exit
fi
mkdir -p "$dir"
if ! { cmake -S . -B "$dir" "$@" && cmake --build "$dir" -j "$(nproc)"; } >"$dir/build.log" 2>&1; then
  cat "$dir/build.log" >&2
  echo "The build failed; its log is in $dir/build.log." >&2
  exit 1
fi
