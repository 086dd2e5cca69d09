#!/usr/bin/env bash
# Fetches Debian's own source packages into a folder:
#   fetch-sources.sh DEST PACKAGE...
# The machine's apt sources are copied as deb-src entries into a private apt
# state under DEST/apt, so that the machine's own package lists stay as they
# are. A package already unpacked in DEST is not fetched again.
set -euo pipefail
dest=$1
shift
apt_dir=$dest/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/archives/partial"

# The same mirrors and suites as the machine's binary packages.
: >"$apt_dir/sources.list"
for file in /etc/apt/sources.list.d/*.sources; do
  [ -e "$file" ] || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -nE 's/^deb[[:space:]]+/deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list"
fi

apt_get=(apt-get -q
  -o "Dir::Etc::sourcelist=$apt_dir/sources.list"
  -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
  -o "Dir::State::lists=$apt_dir/lists"
  -o "Dir::Cache::archives=$apt_dir/archives"
  -o "Dir::Cache::pkgcache=$apt_dir/pkgcache.bin"
  -o "Dir::Cache::srcpkgcache=$apt_dir/srcpkgcache.bin"
  -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=$(id -un)")

missing=()
for package in "$@"; do
  compgen -G "$dest/$package-[0-9]*/" >/dev/null || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

"${apt_get[@]}" update >"$apt_dir/update.log" 2>&1 || {
  cat "$apt_dir/update.log" >&2
  exit 1
}
cd "$dest"
for package in "${missing[@]}"; do
  "${apt_get[@]}" source "$package" >"$apt_dir/source-$package.log" 2>&1 || {
    cat "$apt_dir/source-$package.log" >&2
    exit 1
  }
done
