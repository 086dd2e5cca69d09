#!/usr/bin/env bash
# Runs a test of the Windows program's real frontends in a Wine prefix of
# its own: InOwnPrefix.sh WINE COMMAND...
# A Wine server serves one desktop, made for the display of the first
# program that needs one: the tests that run side by side (the unit tests
# without a display, each window test on an Xvfb of its own) must not share
# it. The prefix is made and its server let go before the test starts, so
# that the test's first window makes the desktop on the test's display.
set -uo pipefail
wine=$1
shift
prefix=$(mktemp -d)
export WINEPREFIX=$prefix/prefix WINEDEBUG=-all
if ! "$wine" wineboot --init >"$prefix/wineboot.log" 2>&1; then
  cat "$prefix/wineboot.log"
  rm -rf "$prefix"
  exit 1
fi
wineserver=$(dirname "$wine")/wineserver
"$wineserver" -w
"$@"
status=$?
"$wineserver" -k 2>/dev/null
rm -rf "$prefix"
exit $status
