#!/usr/bin/env bash
# Builds Palimex for Windows (build.sh) and runs its tests under Wine:
#   scripts/windows/test.sh [DIR [LINUX_BUILD]]   (default: build-windows)
# Wine runs in a fresh prefix of DIR, made anew each time, with nothing
# installed in it; the tests' Windows processes are started by CTest. The
# tests of the window and the console look at them with the checkers of
# LINUX_BUILD, a Linux build of the tree with its tests.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${1:-build-windows}
linux_build=${2:+$(cd "$2" && pwd)}
scripts/windows/build.sh "$dir" -DPALIMEX_LINUX_BUILD="$linux_build"
dir=$(cd "$dir" && pwd)

wine=/usr/lib/wine/wine64
if [ ! -x "$wine" ]; then
  echo "Wine (Debian's wine64) is not installed: the Windows tests are not run." >&2
  exit 0
fi
export WINEPREFIX=$dir/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
# The prefix is made once, before the tests start side by side.
"$wine" wineboot --init >"$dir/wineboot.log" 2>&1 || {
  cat "$dir/wineboot.log" >&2
  exit 1
}
ctest --test-dir "$dir/windows" --output-on-failure -j "$(nproc)"
