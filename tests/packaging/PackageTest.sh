#!/usr/bin/env bash
# The Debian package that cpack makes from the installation's own rules: the
# same files as the installation, its fields, dependencies that name packages
# of this system; installed and removed cleanly by dpkg in a scratch root,
# where the program it holds runs; lintian, where it is installed, finds no
# error or warning in it, nor, in a build with Debian's hardening (HARDENED
# ON: every build but the sanitizers' and the coverage's), a binary built
# without it.
# Usage: PackageTest.sh BUILD_DIR PREFIX HARDENED
set -euo pipefail
build=$1 prefix=$2 hardened=$3
for tool in cpack dpkg dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
package=$(echo "$work"/out/palimex_*.deb)
[ -f "$package" ] || { echo "FAIL: cpack made no package"; exit 1; }
field() { dpkg-deb --field "$package" "$1"; }

[ "$(field Package)" = palimex ] || fail "Package: $(field Package)"
[ "$(field Version)" = 2.55 ] || fail "Version: $(field Version)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[[ $(field Maintainer) == ?*" <"?*@?*">" ]] || fail "Maintainer without an address: $(field Maintainer)"
# Installed-Size as dpkg counts it: each file's KiB rounded up, one for each other entry.
size=$(dpkg-deb --contents "$package" |
       awk '{ $1 ~ /^-/ ? kib += int(($3 + 1023) / 1024) : kib++ } END { print kib }')
[ "$(field Installed-Size)" = "$size" ] || fail "Installed-Size: $(field Installed-Size), not $size"
[ -n "$(field Description)" ] || fail "no Description"
# Every package it depends on is one that this system has.
depends=$(field Depends)
[[ $depends == *libsdl2* ]] || fail "Depends names no SDL: $depends"
[[ $depends == *libcups2* ]] || fail "Depends names no CUPS: $depends"
for dependency in $(tr ',' '\n' <<<"$depends" | sed 's/(.*//; s/|.*//'); do
  dpkg-query -W "$dependency" >/dev/null 2>&1 || fail "depends on $dependency, which this system lacks"
done

# The same files as the installation, under /usr.
diff <(dpkg-deb --fsys-tarfile "$package" | tar -t | sed 's|^\./usr/||; /\/$/d; /^$/d' | sort) \
     <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) ||
  fail "the package and the installation hold different files"

if command -v lintian >/dev/null; then
  lintian --fail-on error,warning --display-info --tag-display-limit 0 "$package" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(grep -E '^[EW]: ' "$work/lintian.log")"
  if [ "$hardened" = ON ]; then
    ! grep -E '^.: palimex: hardening-' "$work/lintian.log" || fail "binaries built without hardening"
  fi
else
  echo "lintian is not installed: the package is not linted"
fi

# Installed and removed in a scratch root of its own: dpkg keeps its
# database there, and the libraries it depends on are the host's.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg=(dpkg --root="$root" --force-not-root --force-depends)
"${dpkg[@]}" -i "$package" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i failed"; }
[ "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' palimex)" = "install ok installed" ] ||
  fail "palimex is not installed in the scratch root"
[ "$("$root/usr/bin/palimex" --version | head -1)" = "palimex (Palimex) 2.55" ] ||
  fail "the installed program does not run"
[ -f "$root/usr/share/applications/org.palimex.Palimex.desktop" ] || fail "no desktop entry installed"
"${dpkg[@]}" -r palimex >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -r failed"; }
left=$(cd "$root" && find . -mindepth 1 ! \( -path ./var -o -path ./var/lib -o -path './var/lib/dpkg*' \))
[ -z "$left" ] || fail "dpkg -r left behind: $left"
status=$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' palimex 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = "unknown ok not-installed" ] || fail "after dpkg -r palimex is $status"

[ "$failures" -eq 0 ] && echo "the package installs and removes cleanly"
exit "$failures"
