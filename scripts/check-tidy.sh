#!/usr/bin/env bash
# Runs clang-tidy over the program's sources with the checks of .clang-tidy,
# whose every finding is an error: check-tidy.sh BUILD_DIR, a build
# configured with CMAKE_EXPORT_COMPILE_COMMANDS. Says so and passes where
# clang-tidy is not installed, since the compilers' own warnings still fail
# the build. The compile commands are GCC's: its own options that clang does
# not know are let pass. The sources are those that the build compiles:
# each system's own files are checked by the build for that system.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
if ! command -v clang-tidy >/dev/null; then
  echo "clang-tidy is not installed: the sources are not checked by it"
  exit 0
fi
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! python3 -c '
import json, os, sys
root = os.path.realpath("src") + os.sep
files = {os.path.realpath(os.path.join(entry["directory"], entry["file"]))
         for entry in json.load(open(sys.argv[1]))}
sys.stdout.write("".join(f + "\0" for f in sorted(files) if f.startswith(root)))
' "$build/compile_commands.json" |
    xargs -0 -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet \
      --extra-arg=-Wno-unknown-warning-option >"$log" 2>&1; then
  grep -E "(error|warning):" "$log" | sort -u >&2 || cat "$log" >&2
  echo "clang-tidy found the above; mend them, or justify an exception in .clang-tidy" >&2
  exit 1
fi
echo "clang-tidy: no finding in src/"
