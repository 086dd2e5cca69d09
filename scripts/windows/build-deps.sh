#!/usr/bin/env bash
# Builds, for Windows, the libraries that Debian ships for Linux alone, from
# Debian's own source packages, as static libraries installed in PREFIX:
#   build-deps.sh PREFIX
# Sources are fetched into PREFIX/../sources (fetch-sources.sh), and a
# library already installed in PREFIX is not built again.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$(mkdir -p "$1" && cd "$1" && pwd)
sources=$(dirname "$prefix")/sources
toolchain=$root/cmake/mingw-w64.cmake
jobs=$(nproc)

packages=(zlib libxlsxwriter simdjson libsdl2 nlohmann-json3 googletest)
"$root/scripts/windows/fetch-sources.sh" "$sources" "${packages[@]}"

source_of() { compgen -G "$sources/$1-[0-9]*/" | head -n 1; }

# Builds and installs one CMake project, quietly: its log is shown on failure.
cmake_install() {
  local name=$1 dir=$2
  shift 2
  local build=$sources/build-$name log=$sources/build-$name.log
  if ! { cmake -S "$dir" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DPALIMEX_WINDOWS_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
      cmake --build "$build" -j "$jobs" && cmake --install "$build"; } >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
  fi
}

built() { [ -e "$prefix/.built-$1" ]; }
mark_built() { touch "$prefix/.built-$1"; }

if ! built zlib; then
  # zlib's own CMake project also makes a DLL: its static library alone is taken.
  dir=$(source_of zlib)
  build=$sources/build-zlib
  { cmake -S "$dir" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$build" -j "$jobs" --target zlibstatic; } >"$build.log" 2>&1 ||
    { cat "$build.log" >&2; exit 1; }
  install -D -m 644 "$build/libzlibstatic.a" "$prefix/lib/libz.a"
  install -D -m 644 -t "$prefix/include" "$dir/zlib.h" "$build/zconf.h"
  mark_built zlib
fi
if ! built libxlsxwriter; then
  cmake_install libxlsxwriter "$(source_of libxlsxwriter)" -DZLIB_ROOT="$prefix" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  mark_built libxlsxwriter
fi
if ! built simdjson; then
  cmake_install simdjson "$(source_of simdjson)" -DSIMDJSON_DEVELOPER_MODE=OFF
  mark_built simdjson
fi
if ! built libsdl2; then
  cmake_install libsdl2 "$(source_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  mark_built libsdl2
fi
if ! built nlohmann-json3; then
  cmake_install nlohmann-json3 "$(source_of nlohmann-json3)" -DJSON_BuildTests=OFF
  mark_built nlohmann-json3
fi
if ! built googletest; then
  cmake_install googletest "$(source_of googletest)"
  mark_built googletest
fi
