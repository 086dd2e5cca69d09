#!/usr/bin/env bash
# Runs a Windows program under Wine as if it were the program itself:
#   UnderWine.sh PROGRAM.exe ARG...
# with the prefix and the quiet of WINEPREFIX and WINEDEBUG as set by the
# caller (scripts/windows/test.sh makes a fresh prefix).
exec /usr/lib/wine/wine64 "$@"
