#!/usr/bin/env bash
# Builds Palimex for Windows on Debian, with its tests:
#   scripts/windows/build.sh [DIR [CMAKE OPTIONS...]]   (default: build-windows)
# Installs what it needs (install-deps.sh windows), builds the libraries
# from Debian's source packages into DIR/deps (once: they are kept), the
# build-time tools natively into DIR/host-tools, and the Windows programs
# into DIR/windows. The build's log is printed only if it fails.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${1:-build-windows}
shift || true
scripts/install-deps.sh windows
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

scripts/windows/build-deps.sh "$dir/deps/prefix"

log=$dir/build.log
if ! {
  cmake -S . -B "$dir/host-tools" -DPALIMEX_TESTS=OFF -DPALIMEX_BENCHMARKS=OFF &&
    cmake --build "$dir/host-tools" -j "$(nproc)" --target palimex-make-help palimex-make-default-config &&
    cmake -S . -B "$dir/windows" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALIMEX_WERROR=ON -DPALIMEX_BENCHMARKS=OFF \
      -DPALIMEX_WINDOWS_PREFIX="$dir/deps/prefix" -DPALIMEX_HOST_TOOLS="$dir/host-tools" "$@" &&
    cmake --build "$dir/windows" -j "$(nproc)"
} >"$log" 2>&1; then
  cat "$log" >&2
  echo "The Windows build failed; its log is in $log." >&2
  exit 1
fi
echo "Windows programs in $dir/windows/src"
