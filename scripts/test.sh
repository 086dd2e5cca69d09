#!/usr/bin/env bash
# Installs what is missing, builds Palimex twice (plain, and with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test in both,
# builds it for Windows and runs its tests under Wine, then builds the fuzz
# targets with clang and runs each for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

# The order of the rooms and the sources' layout, before anything is built.
scripts/check-includes.sh
scripts/check-format.sh

# Every build fails on a warning of the compiler, and the sources pass clang-tidy.
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALIMEX_WERROR=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
scripts/check-tidy.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"

scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DPALIMEX_SANITIZE=ON -DPALIMEX_BENCHMARKS=OFF \
  -DPALIMEX_WERROR=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"

# The Windows build: its unit and scenario tests under Wine, and its window
# and console looked at with the plain build's checkers.
scripts/windows/test.sh build-windows build

# A crash, a hang or a sanitizer report of a fuzz target fails the run; its
# input is left in build-fuzz/ to replay.
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPALIMEX_FUZZ=ON \
  -DPALIMEX_TESTS=OFF -DPALIMEX_BENCHMARKS=OFF -DPALIMEX_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz
for target in build-fuzz/tests/fuzz/*_fuzz; do
  name=$(basename "$target")
  echo "fuzzing $name for ${PALIMEX_FUZZ_SECONDS:-20} s"
  if ! "$target" -max_total_time="${PALIMEX_FUZZ_SECONDS:-20}" -timeout=10 \
      -artifact_prefix=build-fuzz/"$name"- >build-fuzz/"$name".log 2>&1; then
    cat build-fuzz/"$name".log
    exit 1
  fi
done
