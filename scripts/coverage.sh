#!/usr/bin/env bash
# How much of the program's sources the tests run: coverage.sh [DIR]
# Builds the tree with gcc's coverage counters in DIR (build-coverage by
# default), runs every test of that build (the fuzz targets and the Windows
# build aside), and writes gcovr's report into build/coverage/: summary.txt
# (lines and branches by room of src/), files.txt (by file) and index.html
# (every line, to read in a browser). Branches that only an exception takes
# are left out of the branch figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
dir=${1:-build-coverage}
report=build/coverage
scripts/build.sh --quiet "$dir" -DCMAKE_BUILD_TYPE=Debug -DPALIMEX_COVERAGE=ON -DPALIMEX_BENCHMARKS=OFF
find "$dir" -name '*.gcda' -delete
status=0
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" >"$dir/tests.log" 2>&1 || status=$?
tail -n 3 "$dir/tests.log"
# A program that a test left to end on its own may still be writing its
# counters: they are read once every program of the build has ended.
build_dir=$(cd "$dir" && pwd)
for _ in $(seq 120); do pgrep -f "^$build_dir/" >/dev/null || break; sleep 0.5; done
mkdir -p "$report"
# gcovr writes every report to a file of its own: given /dev/null as root,
# it would remove it.
gcovr -j "$(nproc)" --root . --object-directory "$dir" --filter 'src/' --exclude-throw-branches \
  --exclude-unreachable-branches --gcov-ignore-parse-errors \
  --txt "$report/files.txt" --json-summary "$report/summary.json" \
  --html-details "$report/index.html"
python3 scripts/coverage-rooms.py "$report/summary.json" >"$report/summary.txt"
cat "$report/summary.txt"
if [ "$status" -ne 0 ]; then
  echo "some tests failed (their log: $dir/tests.log): the figures count the runs as they went." >&2
fi
exit "$status"
