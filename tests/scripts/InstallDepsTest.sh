#!/usr/bin/env bash
# scripts/install-deps.sh while another apt holds dpkg's lock, as an
# automatic upgrade does on a school's PC: it waits for the lock and
# installs, rather than failing at once. The package that it is told is
# missing is one already installed, so that apt has nothing to change.
# Usage: InstallDepsTest.sh SCRIPT
set -euo pipefail
script=$1
[ "$(id -u)" -eq 0 ] || { echo "SKIP: only root installs packages"; exit 77; }
for tool in apt-get dpkg-query python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
holder=
trap '{ [ -z "$holder" ] || kill "$holder" 2>/dev/null; } || true; rm -rf "$work"' EXIT

# dpkg-query says that cmake is missing, and the truth about the others.
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
for last; do :; done
[ "$last" = cmake ] && exit 1
exec /usr/bin/dpkg-query "$@"
STUB
chmod +x "$work/bin/dpkg-query"

# dpkg's lock, held for two seconds as apt itself holds it: the lock of a
# copy of dpkg's state, which the script is told to use, so that the
# machine's own apt is never kept waiting by the test.
mkdir "$work/dpkg"
cp /var/lib/dpkg/status "$work/dpkg/status"
python3 - "$work/dpkg/lock-frontend" "$work/held" <<'HOLD' &
import fcntl, sys, time
lock = open(sys.argv[1], "a")
fcntl.lockf(lock, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(2)
HOLD
holder=$!
for _ in $(seq 100); do [ -e "$work/held" ] && break; sleep 0.1; done
[ -e "$work/held" ] || { echo "the lock was not taken"; exit 1; }

status=0
PATH=$work/bin:$PATH PALIMEX_DPKG_STATE=$work/dpkg "$script" run || status=$?
echo "install-deps.sh ended with status $status"
[ "$status" -eq 0 ]
