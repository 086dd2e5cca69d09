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
rm -rf "$WINEPREFIX" "$dir/keeper.fifo"
# The prefix is made once, before the tests start side by side.
"$wine" wineboot --init >"$dir/wineboot.log" 2>&1 || {
  cat "$dir/wineboot.log" >&2
  exit 1
}
# A Windows process that waits for the whole run keeps the prefix's server
# and its services up: a server that ends between two tests, as it does
# when idle for a moment, may refuse the next test's process; and services
# that a test started would hold its output open. It reads a replay's
# script from a FIFO until the run closes it.
mkfifo "$dir/keeper.fifo"
"$wine" "$dir/windows/src/palimex-replay.exe" <"$dir/keeper.fifo" >/dev/null 2>&1 &
keeper=$!
exec 7>"$dir/keeper.fifo"
stop_keeper() {
  exec 7>&-
  wait "$keeper" || true
  rm -f "$dir/keeper.fifo"
}
trap stop_keeper EXIT
ctest --test-dir "$dir/windows" --output-on-failure -j "$(nproc)"
